#include "tools/formc/form_traits_source.h"

#include <charconv>
#include <string_view>

namespace kelvra::formc {

namespace {

constexpr int kLargestDataSize = 0xFFFF;
constexpr int kLargestRank = 9999;

std::optional<int> Int(std::string_view s) {
  int v = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

bool IsStem(std::string_view s) {
  if (s.empty() || s.size() > 8 || s[0] < 'A' || s[0] > 'Z') return false;
  for (const char c : s) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

bool IsName(std::string_view s) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

std::optional<int> Rank(std::string_view text, std::string& error) {
  const auto v = Int(text);
  if (!v || *v < 1 || *v > kLargestRank) {
    error = "a place in an order is a number 1..9999, not '" + std::string(text) + "'";
    return std::nullopt;
  }
  return v;
}

bool Once(bool seen, const std::string& word, std::string& error) {
  if (seen) error = "a form has one '" + word + "' line";
  return !seen;
}

bool Print(const std::vector<std::string>& tok, int line, TraitsSource& traits, std::string& error) {
  if (!Once(traits.print.has_value(), "print", error)) return true;
  PrintSource p;
  p.line = line;
  if (tok.size() == 2 && tok[1] == "none") {
    p.none = true;
    traits.print = p;
    return true;
  }
  bool ordered = false;
  for (std::size_t k = 1; k < tok.size(); ++k) {
    const std::string& t = tok[k];
    if (t.rfind("order=", 0) == 0) {
      const auto v = Rank(std::string_view(t).substr(6), error);
      if (!v) return true;
      p.order = *v;
      ordered = true;
    } else if (t.rfind("spouse=", 0) == 0) {
      const auto v = Rank(std::string_view(t).substr(7), error);
      if (!v) return true;
      p.spouseOrder = *v;
    } else if (t == "mode=forms") {
      p.mode = 'F';
    } else if (t == "mode=substitute") {
      p.mode = 'S';
    } else if (t == "mode=draft") {
      p.mode = 'D';
    } else if (t == "nographic") {
      p.graphic = false;
    } else if (t == "statements") {
      p.statements = true;
    } else {
      error = "unknown print option '" + t + "'";
      return true;
    }
  }
  if (!ordered) {
    error = "write 'print order=N' with the form's place in the print order, or 'print none'";
    return true;
  }
  traits.print = p;
  return true;
}

bool Attach(const std::vector<std::string>& tok, int line, TraitsSource& traits, std::string& error) {
  AttachSource a;
  a.line = line;
  if (tok.size() == 2) {
    const std::size_t dot = tok[1].find('.');
    if (dot != std::string::npos && IsStem(tok[1].substr(0, dot)) && IsName(tok[1].substr(dot + 1))) {
      a.parentStem = tok[1].substr(0, dot);
      a.fieldName = tok[1].substr(dot + 1);
      traits.attach.push_back(a);
      return true;
    }
  } else if (tok.size() == 3 && IsStem(tok[1])) {
    const auto n = Int(tok[2]);
    if (n && *n >= 0 && *n <= 254) {
      a.parentStem = tok[1];
      a.fieldNumber = *n;
      traits.attach.push_back(a);
      return true;
    }
  }
  error = "write 'attach STEM.FIELD' (or 'attach STEM N' while STEM has no screen)";
  return true;
}

}  // namespace

bool TraitStatement(const std::vector<std::string>& tok, int line, TraitsSource& traits,
                    std::string& error) {
  const std::string& word = tok[0];
  if (word == "size") {
    if (!Once(traits.size.has_value(), word, error)) return true;
    const auto v = tok.size() == 2 ? Int(tok[1]) : std::nullopt;
    if (!v || *v < 1 || *v > kLargestDataSize) {
      error = "write 'size N', the bytes of line data of one copy (1..65535)";
      return true;
    }
    traits.size = *v;
    traits.sizeLine = line;
    return true;
  }
  if (word == "setup") {
    if (!Once(traits.setup.has_value(), word, error)) return true;
    if (tok.size() == 2) {
      for (const char* name : kSetUpNames) {
        if (tok[1] == name) {
          traits.setup = tok[1];
          traits.setupLine = line;
          return true;
        }
      }
    }
    error = "write 'setup generic|main|rows|shared|view|explicit'";
    return true;
  }
  if (word == "shares") {
    if (!Once(traits.shares.has_value(), word, error)) return true;
    if (tok.size() != 2 || !IsStem(tok[1])) {
      error = "write 'shares STEM' with the catalogue stem of the form whose record this one uses";
      return true;
    }
    traits.shares = tok[1];
    traits.sharesLine = line;
    return true;
  }
  if (word == "calc") {
    if (!Once(traits.calc.has_value(), word, error)) return true;
    if (tok.size() != 2 || (tok[1] != "copy" && tok[1] != "index")) {
      error = "write 'calc copy' (the routine takes the copy number) or 'calc index'";
      return true;
    }
    traits.calc = tok[1];
    traits.calcLine = line;
    return true;
  }
  if (word == "owner" || word == "person" || word == "perline") {
    bool& flag = word == "owner" ? traits.owner : word == "person" ? traits.person : traits.perLine;
    if (!Once(flag, word, error)) return true;
    if (tok.size() != 1) error = "'" + word + "' takes nothing after it";
    flag = true;
    return true;
  }
  if (word == "attach") return Attach(tok, line, traits, error);
  if (word == "print") return Print(tok, line, traits, error);
  if (word == "list") {
    if (!Once(traits.list.has_value(), word, error)) return true;
    if (tok.size() != 2) {
      error = "write 'list N' with the form's place in the list of form types";
      return true;
    }
    traits.list = Rank(tok[1], error);
    traits.listLine = line;
    return true;
  }
  return false;
}

}  // namespace kelvra::formc
