#include "cli/json_input.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <unordered_set>
#include <vector>

namespace kelvra::cli {

namespace {

using nlohmann::json;

// "line 3, column 14": where the byte at offset `consumed - 1` stands in the text.
std::string PlaceInText(std::string_view text, std::size_t consumed) {
  const std::size_t end = std::min(consumed, text.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i + 1 < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  const std::size_t column = end > lineStart ? end - lineStart : 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's own account of what it found, without its prefix and position, and with the
// token it quotes cut.
std::string ParseDetail(const std::string& what) {
  std::string detail = what;
  // "[json.exception.parse_error.101] parse error at line 1, column 4: syntax error ..."
  if (detail.rfind("[json.exception", 0) == 0) {
    if (const std::size_t end = detail.find("] "); end != std::string::npos) detail.erase(0, end + 2);
  }
  if (detail.rfind("parse error", 0) == 0) {
    if (const std::size_t colon = detail.find(": "); colon != std::string::npos) detail.erase(0, colon + 2);
  }
  const std::string lastRead = "last read: '";
  if (const std::size_t at = detail.find(lastRead); at != std::string::npos) {
    const std::size_t start = at + lastRead.size();
    const std::size_t end = detail.rfind('\'');
    if (end != std::string::npos && end >= start) {
      // The token as plain text: bytes beyond ASCII (perhaps not UTF-8 at all) as \xHH.
      std::string token;
      for (const char c : QuotedText(std::string_view(detail).substr(start, end - start))) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
          token += c;
          continue;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", byte);
        token += hex;
      }
      detail = detail.substr(0, start) + token + detail.substr(end);
    }
  }
  constexpr std::size_t kDetailLimit = 200;
  return detail.size() > kDetailLimit ? detail.substr(0, kDetailLimit) + "..." : detail;
}

// Walks the text a byte at a time for the parser, keeping count of how far it has read, so
// that a refusal of this reader's own (a duplicate key, a nesting too deep) has a place.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, const char* begin, std::size_t* consumed)
      : at_(at), begin_(begin), consumed_(consumed) {}
  reference operator*() const {
    *consumed_ = std::max(*consumed_, static_cast<std::size_t>(at_ - begin_) + 1);
    return *at_;
  }
  CountingIterator& operator++() {
    ++at_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++at_;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }
  bool operator!=(const CountingIterator& other) const { return at_ != other.at_; }

 private:
  const char* at_;
  const char* begin_;
  std::size_t* consumed_;
};

// The library's document builder, with the depth and the keys of each open object watched.
class BoundedReader {
 public:
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  BoundedReader(json& doc, std::string_view text, const std::size_t& consumed)
      : builder_(doc, false), text_(text), consumed_(consumed) {}

  bool null() { return builder_.null(); }
  bool boolean(bool value) { return builder_.boolean(value); }
  bool number_integer(number_integer_t value) { return builder_.number_integer(value); }
  bool number_unsigned(number_unsigned_t value) { return builder_.number_unsigned(value); }
  bool number_float(number_float_t value, const string_t& text) { return builder_.number_float(value, text); }
  bool string(string_t& value) { return builder_.string(value); }
  bool binary(binary_t& value) { return builder_.binary(value); }

  bool start_object(std::size_t count) {
    if (!Deeper()) return false;
    keys_.emplace_back();
    return builder_.start_object(count);
  }
  bool key(string_t& name) {
    if (!keys_.back().insert(name).second) {
      return Refuse("the key \"" + QuotedText(name) + "\" is given twice in one object");
    }
    return builder_.key(name);
  }
  bool end_object() {
    keys_.pop_back();
    --depth_;
    return builder_.end_object();
  }
  bool start_array(std::size_t count) { return Deeper() && builder_.start_array(count); }
  bool end_array() {
    --depth_;
    return builder_.end_array();
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    if (!error_) error_ = PlaceInText(text_, position) + ": " + ParseDetail(e.what());
    return false;
  }

  const std::optional<std::string>& error() const { return error_; }

 private:
  bool Deeper() {
    if (++depth_ > kJsonDepthLimit) {
      return Refuse("nested deeper than " + std::to_string(kJsonDepthLimit) + " levels");
    }
    return true;
  }
  bool Refuse(const std::string& why) {
    error_ = PlaceInText(text_, consumed_) + ": " + why;
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<json> builder_;
  std::string_view text_;
  const std::size_t& consumed_;
  std::size_t depth_ = 0;
  std::vector<std::unordered_set<std::string>> keys_;
  std::optional<std::string> error_;
};

}  // namespace

JsonInput ParseJsonInput(std::string_view text) {
  JsonInput input;
  if (text.size() > kJsonInputLimitBytes) {
    input.error = "line 1, column 1: longer than " + std::to_string(kJsonInputLimitBytes / (1024 * 1024)) +
                  " MB, the most an import reads";
    return input;
  }
  std::size_t consumed = 0;
  BoundedReader reader(input.doc, text, consumed);
  const CountingIterator begin(text.data(), text.data(), &consumed);
  const CountingIterator end(text.data() + text.size(), text.data(), &consumed);
  const bool parsed = json::sax_parse(begin, end, &reader);
  if (!parsed || reader.error()) {
    input.error = reader.error().value_or(PlaceInText(text, consumed) + ": not JSON");
    input.doc = json();
  }
  return input;
}

std::string QuotedText(std::string_view text) {
  if (text.size() <= kQuotedTextLimit) return std::string(text);
  std::size_t cut = kQuotedTextLimit;
  // Back to the start of a UTF-8 character, so the quote stays valid text.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

std::string QuotedValue(const json& value) {
  if (value.is_array()) return "an array";
  if (value.is_object()) return "an object";
  if (value.is_string()) return "\"" + QuotedText(value.get_ref<const std::string&>()) + "\"";
  return QuotedText(value.dump());
}

}  // namespace kelvra::cli
