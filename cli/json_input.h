// JSON as an import reads it: a document of bounded size and depth, with no key given twice
// in one object, and every refusal a short message with its line and column. Nothing an
// input holds is echoed whole into a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kelvra::cli {

// The largest JSON text an import reads: a return of every copy the table holds, each with
// all its fields, stays far below it.
inline constexpr std::size_t kJsonInputLimitBytes = 8u * 1024 * 1024;
// The deepest nesting of arrays and objects an import reads (a return's JSON nests four).
inline constexpr std::size_t kJsonDepthLimit = 64;
// The most characters of an input's text that a message quotes.
inline constexpr std::size_t kQuotedTextLimit = 40;

struct JsonInput {
  nlohmann::json doc;
  std::string error;  // "line 3, column 14: syntax error ...", empty when the text is sound
  bool ok() const { return error.empty(); }
};

// Parses text within the limits above. Numbers beyond the range of a double, text that is
// not UTF-8, a duplicate key, a nesting too deep and a text too long are errors like a syntax
// error.
JsonInput ParseJsonInput(std::string_view text);

// An input's text as a message quotes it: cut to kQuotedTextLimit characters (whole UTF-8
// characters) with "..." after a cut.
std::string QuotedText(std::string_view text);

// A JSON value as a message shows it: a number, true, false or null as written, a string
// quoted and cut, an array or object only as "an array" or "an object".
std::string QuotedValue(const nlohmann::json& value);

}  // namespace kelvra::cli
