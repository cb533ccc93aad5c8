#include "tools/formc/source_parser.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/cp437.h"
#include "tools/formc/catalogue.h"

namespace kelvra::formc {

namespace {

constexpr int kMaxPage = 29;
constexpr int kRows = 25;
constexpr int kColumns = 80;
constexpr int kMaxFieldLength = 127;

// Masks the field editor and the field checks know; a mask is stored as the field's label.
constexpr std::array<std::string_view, 27> kMasks = {
    "SSN", "MDY", "DT1", "DT2", "PH",  "EID", "DIR", "TO",  "EE",  "YSJ", "mm",  "dd",  "X",  "SorD",
    "1-2", "1-3", "1-4", "1-5", "1-6", "1-7", "UP",  "DCN", "wage", "ZIP", "YR",  "MD", "0-15",
};

constexpr std::string_view kFieldClasses = "ABYIN$%Z@X";

std::string ToUtf8(const std::u32string& s) {
  std::string out;
  for (const char32_t c : s) platform::AppendUtf8(out, c);
  return out;
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

std::u32string Trim(const std::u32string& s) {
  std::size_t a = 0;
  std::size_t b = s.size();
  while (a < b && IsBlank(s[a])) ++a;
  while (b > a && IsBlank(s[b - 1])) --b;
  return s.substr(a, b - a);
}

std::optional<int> ParseInt(const std::string& s) {
  int v = 0;
  const auto* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || ptr != end || s.empty()) return std::nullopt;
  return v;
}

bool IsKey(std::string_view key) {
  if (key.empty()) return false;
  return std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Splits a statement into blank-separated tokens; a quoted string (with its escapes) stays
// inside one token.
std::vector<std::u32string> Tokens(const std::u32string& line) {
  std::vector<std::u32string> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) break;
    std::u32string token;
    bool quoted = false;
    while (i < line.size() && (quoted || !IsBlank(line[i]))) {
      const char32_t c = line[i];
      if (quoted && c == U'\\' && i + 1 < line.size()) {
        token += c;
        token += line[i + 1];
        i += 2;
        continue;
      }
      if (c == U'"') quoted = !quoted;
      token += c;
      ++i;
    }
    tokens.push_back(token);
  }
  return tokens;
}

class Parser {
 public:
  Parser(const std::string& file, Diagnostics& diags) : diags_(diags) { src_.file = file; }

  ScreenSource Run(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t nl = text.find('\n', start);
      if (nl == std::string_view::npos) nl = text.size();
      std::string line(text.substr(start, nl - start));
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
      if (nl == text.size()) break;
      start = nl + 1;
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();

    for (std::size_t k = 0; k < lines.size(); ++k) {
      lineNo_ = static_cast<int>(k) + 1;
      const auto decoded = DecodeUtf8(lines[k]);
      if (!decoded) {
        Error("line is not valid UTF-8");
        continue;
      }
      if (pictureRow_ > 0) {
        PictureLine(*decoded);
        continue;
      }
      const std::u32string trimmed = Trim(*decoded);
      if (trimmed.empty() || trimmed[0] == U'#') continue;
      Statement(*decoded, trimmed);
    }
    if (pictureRow_ > 0) {
      lineNo_ = pictureStart_;
      Error("picture has no 'end' line");
    }
    if (!headerSeen_) {
      lineNo_ = 0;
      Error("source has no 'form' or 'menu' line");
    } else if (!src_.isMenu && !src_.catalogue && !catalogueSeen_) {
      lineNo_ = src_.headerLine;
      Error("form source has no 'catalogue' line");
    }
    return std::move(src_);
  }

 private:
  void Error(std::string message) { diags_.Error(src_.file, lineNo_, std::move(message)); }

  SourcePage* CurrentPage() {
    if (src_.pages.empty() || inFields_) {
      Error("this statement belongs to a page: write 'page N' first");
      return nullptr;
    }
    return &src_.pages.back();
  }

  std::optional<int> Number(const std::u32string& token, int low, int high, const char* what) {
    const auto v = ParseInt(ToUtf8(token));
    if (!v || *v < low || *v > high) {
      Error(std::string(what) + " '" + ToUtf8(token) + "' is outside " + std::to_string(low) +
            ".." + std::to_string(high));
      return std::nullopt;
    }
    return v;
  }

  void Statement(const std::u32string& raw, const std::u32string& line) {
    const std::vector<std::u32string> tok = Tokens(line);
    const std::string word = ToUtf8(tok[0]);
    if (!headerSeen_ && word != "form" && word != "menu") {
      Error("source must start with a 'form' or 'menu' line");
      headerSeen_ = true;  // report this once
      return;
    }
    if (word == "page") {
      inFields_ = false;
      return Page(tok);
    }
    if (inFields_) return FieldLine(line, tok);
    if (word == "form" || word == "menu") return Header(word, tok);
    if (word == "catalogue") return Catalogue(raw);
    if (word == "box") return Box(tok);
    if (word == "layout") return Layout(tok);
    if (Trait(tok)) return;
    if (word == "screen") return Screen(tok);
    if (word == "line") return Line(line, tok);
    if (word == "field") return Field(tok);
    if (word == "fields") {
      if (tok.size() != 1) Error("'fields' takes nothing after it");
      inFields_ = true;
      return;
    }
    Error("unknown statement '" + word + "'");
  }

  void Header(const std::string& word, const std::vector<std::u32string>& tok) {
    if (headerSeen_ && src_.headerLine != 0) {
      Error("a source has one 'form' or 'menu' line");
      return;
    }
    headerSeen_ = true;
    src_.headerLine = lineNo_;
    if (tok.size() != 2) {
      Error("write '" + word + (word == "form" ? " N'" : " FISCRNK.S93'"));
      return;
    }
    if (word == "form") {
      const auto v = ParseInt(ToUtf8(tok[1]));
      if (!v || *v < 1 || *v > core::kLastFormType) {
        Error("FormType " + ToUtf8(tok[1]) + " is outside 1..76");
        return;
      }
      src_.formType = *v;
      return;
    }
    src_.isMenu = true;
    std::string name = ToUtf8(tok[1]);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    if (name.size() != 11 || name.compare(0, 6, "FISCRN") != 0 || name[6] < '1' ||
        name[6] > '4' || name.compare(7, 4, ".S93") != 0) {
      Error("menu file must be FISCRN1.S93 .. FISCRN4.S93");
      return;
    }
    src_.menuNumber = name[6] - '0';
  }

  void Catalogue(const std::u32string& raw) {
    if (src_.isMenu) {
      Error("menu sources have no catalogue line");
      return;
    }
    if (catalogueSeen_) {
      Error("a form has one catalogue line");
      return;
    }
    catalogueSeen_ = true;
    std::u32string rest = Trim(raw).substr(std::u32string(U"catalogue").size());
    rest = Trim(rest);
    const std::string text = ToUtf8(rest);
    std::string error;
    if (!ParseCatalogueLine(text, error)) {
      Error(error);
      return;
    }
    src_.catalogue = text;
    src_.catalogueLine = lineNo_;
  }

  // The form's traits stand before its first page, like its catalogue line.
  bool Trait(const std::vector<std::u32string>& tok) {
    std::vector<std::string> words;
    for (const std::u32string& t : tok) words.push_back(ToUtf8(t));
    TraitsSource traits = src_.traits;
    std::string error;
    if (!TraitStatement(words, lineNo_, traits, error)) return false;
    if (src_.isMenu) {
      Error("menu sources have no '" + words[0] + "' line");
    } else if (!src_.pages.empty()) {
      Error("'" + words[0] + "' belongs before the first page");
    } else if (!error.empty()) {
      Error(error);
    } else {
      src_.traits = std::move(traits);
    }
    return true;
  }

  void Layout(const std::vector<std::u32string>& tok) {
    if (src_.isMenu) {
      Error("menu sources have no line data to share");
      return;
    }
    if (!src_.pages.empty()) {
      Error("'layout' belongs before the first page");
      return;
    }
    if (src_.layoutRef) {
      Error("a form has one 'layout' line");
      return;
    }
    if (tok.size() != 2 || !IsFieldName(ToUtf8(tok[1]))) {
      Error("write 'layout STEM' with the catalogue stem of the form whose places to use");
      return;
    }
    src_.layoutRef = ToUtf8(tok[1]);
    src_.layoutLine = lineNo_;
  }

  void Page(const std::vector<std::u32string>& tok) {
    if (tok.size() != 2) {
      Error("write 'page N'");
      return;
    }
    const auto v = ParseInt(ToUtf8(tok[1]));
    if (!v || *v < 0) {
      Error("page number '" + ToUtf8(tok[1]) + "' is not a number 0..29");
      return;
    }
    if (*v > kMaxPage) {
      Error("page " + std::to_string(*v) + " is above 29");
      return;
    }
    if (!src_.pages.empty() && *v <= src_.pages.back().number) {
      Error("page " + std::to_string(*v) + " must come after page " +
            std::to_string(src_.pages.back().number));
      return;
    }
    SourcePage page;
    page.number = *v;
    page.line = lineNo_;
    src_.pages.push_back(std::move(page));
  }

  void Box(const std::vector<std::u32string>& tok) {
    SourcePage* page = CurrentPage();
    if (page == nullptr) return;
    if (tok.size() != 5) {
      Error("write 'box TOP LEFT BOTTOM RIGHT'");
      return;
    }
    if (page->box) {
      Error("a page has one box");
      return;
    }
    const auto top = Number(tok[1], 1, kRows, "box row");
    const auto left = Number(tok[2], 1, kColumns, "box column");
    const auto bottom = Number(tok[3], 1, kRows, "box row");
    const auto right = Number(tok[4], 1, kColumns, "box column");
    if (!top || !left || !bottom || !right) return;
    if (*top >= *bottom || *left >= *right) {
      Error("box corners must be top < bottom and left < right");
      return;
    }
    page->box = SourceBox{*top, *left, *bottom, *right, lineNo_};
  }

  void Screen(const std::vector<std::u32string>& tok) {
    if (CurrentPage() == nullptr) return;
    if (tok.size() != 2) {
      Error("write 'screen ROW'");
      return;
    }
    const auto row = Number(tok[1], 1, kRows, "row");
    if (!row) return;
    pictureRow_ = *row;
    pictureStart_ = lineNo_;
  }

  void PictureLine(const std::u32string& line) {
    if (Trim(line) == U"end") {
      pictureRow_ = 0;
      return;
    }
    const int row = pictureRow_++;
    if (line.empty()) {
      Error("picture row needs a prefix: '|', '!', ':', ';' or '>'");
      return;
    }
    int colour = 0;
    bool hot = false;
    switch (line[0]) {
      case U'|': colour = 0; break;
      case U'!': colour = 1; break;
      case U':': colour = 2; break;
      case U';': colour = 3; break;
      case U'>': colour = 2; hot = true; break;
      default:
        Error("picture row needs a prefix: '|', '!', ':', ';' or '>'");
        return;
    }
    if (row > kRows) {
      Error("picture row " + std::to_string(row) + " is outside 1..25");
      return;
    }
    PictureRow(line.substr(1), row, colour, hot);
  }

  struct Cell {
    char32_t ch;
    bool escaped;
  };

  void PictureRow(const std::u32string& body, int row, int colour, bool hot) {
    std::vector<Cell> cells;
    for (std::size_t i = 0; i < body.size(); ++i) {
      if (body[i] == U'\\' && i + 1 < body.size() && (body[i + 1] == U'[' || body[i + 1] == U']')) {
        cells.push_back({body[i + 1], true});
        ++i;
      } else if (body[i] < 0x20) {
        Error("picture rows hold no tabs or control characters");
        return;
      } else {
        cells.push_back({body[i], false});
      }
    }
    while (!cells.empty() && cells.back().ch == U' ' && !cells.back().escaped) cells.pop_back();

    SourcePage& page = src_.pages.back();
    std::vector<bool> isBreak(cells.size(), false);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const Cell& c = cells[i];
      if (c.escaped) continue;
      if (c.ch == U']') {
        Error("']' at column " + std::to_string(i + 1) + " closes no field; write \\] for the character");
        return;
      }
      if (c.ch != U'[') continue;
      std::size_t close = i + 1;
      while (close < cells.size() && !(cells[close].ch == U']' && !cells[close].escaped)) {
        if (cells[close].ch == U'[' && !cells[close].escaped) break;
        ++close;
      }
      const int column = static_cast<int>(i) + 2;
      if (close >= cells.size() || cells[close].ch != U']') {
        Error("field at column " + std::to_string(column) + " has no closing ']'");
        return;
      }
      std::u32string inside;
      for (std::size_t k = i + 1; k < close; ++k) inside += cells[k].ch;
      const std::u32string key = Trim(inside);
      const std::size_t leading = inside.find_first_not_of(U' ');
      if (key.empty()) {
        Error("field at column " + std::to_string(column) + " has no key");
        return;
      }
      if (leading != 0 || key.find(U' ') != std::u32string::npos) {
        Error("field at column " + std::to_string(column) +
              " must hold its key at the left and nothing else");
        return;
      }
      if (!IsKey(ToUtf8(key))) {
        Error("field key '" + ToUtf8(key) + "' must be upper-case letters, digits or '_'");
        return;
      }
      for (std::size_t k = i; k <= close; ++k) isBreak[k] = true;
      page.placements.push_back(
          SourcePlacement{row, column, static_cast<int>(close - i - 1), ToUtf8(key), lineNo_});
      i = close;
    }
    // A closing bracket may stand just past the last column; nothing else may.
    for (std::size_t i = kColumns; i < cells.size(); ++i) {
      if (!(i == kColumns && isBreak[i] && cells[i].ch == U']')) {
        Error("picture row is wider than 80 columns");
        return;
      }
    }

    std::size_t i = 0;
    while (i < cells.size()) {
      if (isBreak[i] || cells[i].ch == U' ') {
        ++i;
        continue;
      }
      const std::size_t first = i;
      std::size_t last = i;
      int blanks = 0;
      while (i < cells.size() && !isBreak[i]) {
        if (cells[i].ch == U' ') {
          if (++blanks >= 3) break;
        } else {
          blanks = 0;
          last = i;
        }
        ++i;
      }
      SourceText text{row, static_cast<int>(first) + 1, colour, hot, {}, lineNo_};
      for (std::size_t k = first; k <= last; ++k) text.text.push_back({false, cells[k].ch});
      page.texts.push_back(std::move(text));
    }
  }

  void Line(const std::u32string& line, const std::vector<std::u32string>& tok) {
    SourcePage* page = CurrentPage();
    if (page == nullptr) return;
    if (tok.size() < 4 || tok.back().empty() || tok.back()[0] != U'"') {
      Error("write 'line ROW COL [class=N] [hot] \"text\"'");
      return;
    }
    const auto row = Number(tok[1], 1, kRows, "row");
    const auto column = Number(tok[2], 1, kColumns, "column");
    if (!row || !column) return;
    SourceText text{*row, *column, 0, false, {}, lineNo_, true};
    for (std::size_t k = 3; k + 1 < tok.size(); ++k) {
      const std::string opt = ToUtf8(tok[k]);
      if (opt == "hot") {
        text.hot = true;
      } else if (opt.rfind("class=", 0) == 0) {
        const auto v = ParseInt(opt.substr(6));
        if (!v || *v < 0 || *v > 3) {
          Error("colour class must be 0..3");
          return;
        }
        text.colourClass = *v;
      } else {
        Error("unknown option '" + opt + "' of a line");
        return;
      }
    }
    // The text is the rest of the statement from its opening quote.
    std::size_t pos = line.rfind(tok.back());
    std::string error;
    const auto units = ParseQuoted(line, pos, error);
    if (!units) {
      Error(error);
      return;
    }
    if (pos != line.size()) {
      Error("nothing may follow the quoted text of a line");
      return;
    }
    if (text.column + CellCount(*units) - 1 > kColumns) {
      Error("text runs past column 80");
      return;
    }
    text.text = *units;
    page->texts.push_back(std::move(text));
  }

  void Field(const std::vector<std::u32string>& tok) {
    SourcePage* page = CurrentPage();
    if (page == nullptr) return;
    if (tok.size() != 5) {
      Error("write 'field ROW COL WIDTH KEY'");
      return;
    }
    const auto row = Number(tok[1], 1, kRows, "row");
    const auto column = Number(tok[2], 1, kColumns, "column");
    const auto width = Number(tok[3], 0, kMaxFieldLength, "field width");
    if (!row || !column || !width) return;
    const std::string key = ToUtf8(tok[4]);
    if (!IsKey(key)) {
      Error("field key '" + key + "' must be upper-case letters, digits or '_'");
      return;
    }
    page->placements.push_back(SourcePlacement{*row, *column, *width, key, lineNo_});
  }

  void FieldLine(const std::u32string& line, const std::vector<std::u32string>& tok) {
    SourceField f;
    f.line = lineNo_;
    f.key = ToUtf8(tok[0]);
    if (std::all_of(f.key.begin(), f.key.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
      Error("'" + f.key + "' cannot stand in a fields section: write 'page N' first");
      return;
    }
    if (!IsKey(f.key)) {
      Error("field key '" + f.key + "' must be upper-case letters, digits or '_'");
      return;
    }
    if (tok.size() < 2) {
      Error("field " + f.key + " needs a class (one of A B Y I N $ % Z @ X)");
      return;
    }
    const std::string cls = ToUtf8(tok[1]);
    if (cls.size() != 1 || kFieldClasses.find(cls[0]) == std::string_view::npos) {
      Error("unknown field class '" + cls + "' (one of A B Y I N $ % Z @ X)");
      return;
    }
    f.fieldClass = cls[0];
    std::vector<std::string> seen;
    for (std::size_t k = 2; k < tok.size(); ++k) {
      const std::string opt = ToUtf8(tok[k]);
      const std::size_t eq = opt.find('=');
      const std::string name = opt.substr(0, eq);
      if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
        Error("option '" + name + "' given twice");
        return;
      }
      seen.push_back(name);
      const std::string value = eq == std::string::npos ? "" : opt.substr(eq + 1);
      const bool hasValue = eq != std::string::npos;
      auto number = [&](int low, int high) -> std::optional<int> {
        const auto v = ParseInt(value);
        if (!v || *v < low || *v > high) {
          Error("option " + name + "= must be " + std::to_string(low) + ".." +
                std::to_string(high));
          return std::nullopt;
        }
        return v;
      };
      if (name == "alt" && !hasValue) {
        f.alt = true;
      } else if (name == "flag" && !hasValue) {
        f.flag = true;
      } else if (name == "name" && hasValue) {
        if (!IsFieldName(value)) {
          Error("field name '" + value + "' must be an upper-case letter, then letters, digits or '_'");
          return;
        }
        f.name = value;
      } else if (name == "len" && hasValue) {
        if (!(f.length = number(0, kMaxFieldLength))) return;
      } else if (name == "supp" && hasValue) {
        if (!(f.supportingType = number(0, core::kLastFormType))) return;
      } else if (name == "number" && hasValue) {
        if (!(f.number = number(0, 255))) return;
      } else if (name == "at" && hasValue) {
        const std::size_t dot = value.find('.');
        if (value == "none") {
          f.noPlace = true;
        } else if (dot != std::string::npos) {
          if (!IsFieldName(value.substr(0, dot)) || !IsFieldName(value.substr(dot + 1))) {
            Error("at= by reference is written at=STEM.NAME, as at=F1040.L7");
            return;
          }
          f.placeRef = value;
        } else if (!(f.offset = number(0, 65535))) {
          return;
        }
      } else if (name == "rows" && hasValue) {
        if (!(f.rows = number(1, 255))) return;
      } else if (name == "mask" && hasValue) {
        if (std::find(kMasks.begin(), kMasks.end(), value) == kMasks.end()) {
          Error("unknown mask '" + value + "'");
          return;
        }
        UnitText units;
        for (const char c : value) units.push_back({false, static_cast<char32_t>(c)});
        f.label = units;
        f.isMask = true;
      } else if (name == "label" && hasValue) {
        // Re-read the value from the statement so that blanks inside the quotes survive.
        const std::size_t at = line.find(tok[k]);
        std::size_t pos = at + 6;
        std::string error;
        const auto units = ParseQuoted(line, pos, error);
        if (!units || pos != at + tok[k].size()) {
          Error(units ? "label must be one quoted text" : error);
          return;
        }
        f.label = *units;
      } else {
        Error("unknown option '" + opt + "'");
        return;
      }
    }
    if (std::count(seen.begin(), seen.end(), "label") && std::count(seen.begin(), seen.end(), "mask")) {
      Error("a field has a label or a mask, not both");
      return;
    }
    if (f.rows && (f.offset || f.noPlace || f.placeRef)) {
      Error("a row-table column takes its place from the table: remove at=");
      return;
    }
    if (f.name.empty()) {
      if (!IsFieldName(f.key)) {
        Error("key '" + f.key + "' is no field name: give it a name=");
        return;
      }
      f.name = f.key;
    }
    src_.fields.push_back(std::move(f));
  }

  ScreenSource src_;
  Diagnostics& diags_;
  int lineNo_ = 0;
  bool headerSeen_ = false;
  bool inFields_ = false;
  bool catalogueSeen_ = false;
  int pictureRow_ = 0;  // next picture row while inside a picture, else 0
  int pictureStart_ = 0;
};

}  // namespace

bool IsFieldName(std::string_view name) {
  if (name.empty() || name[0] < 'A' || name[0] > 'Z') return false;
  return IsKey(name);
}

ScreenSource ParseSource(std::string_view text, const std::string& file, Diagnostics& diags) {
  return Parser(file, diags).Run(text);
}

}  // namespace kelvra::formc
