// Keyword values: the texts a print file asks for by name where a printed form shows a value
// that is not one of its own fields or that needs a rule (name lines, check boxes derived
// from yes/no answers, references to statements, the preparer block, electronic-filing
// items). A keyword that is not known, or whose data is blank or zero, prints nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/system.h"
#include "print/depreciation_references.h"
#include "print/name_lines.h"
#include "print/print_settings.h"

namespace kelvra::print {

// Tab stops A..G that the detail-row keywords print at.
inline constexpr std::size_t kTabStopCount = 7;

// What the keywords of one print pass share with the page being printed.
struct KeywordPass {
  NameLines names;          // built at the start of the pass
  int copyIndex = 0;        // the slot of the copy being printed
  bool electronic = false;  // an electronic-filing run
  bool dataOnly = false;    // columns read from the print file move by the column offset
  int columnOffset = 0;
  char preparerSwitch = 'N';  // 'Y': the preparer keywords print the options' data
  std::array<int, kTabStopCount> tabStops{};
  // The print file's next byte (nothing at its end), for keywords that read columns.
  std::function<std::optional<std::uint8_t>()> nextByte;
  // Set to make the field value that follows the keyword print nothing.
  std::function<void(bool)> setSuppress;
  // The depreciation statements the pass's forms referred to.
  DepreciationReferences depreciation;
};

// A pass over the return in memory: its name lines, the run's kind and column offset.
KeywordPass StartKeywordPass(core::System& sys, const PrintSettings& settings);

// Two digit characters of the print file as a column (tens, units); a byte that is not a
// digit counts as 0. In Data Only mode the column offset is added.
int ReadColumn(KeywordPass& pass);

// An item of the return that a supporting statement may stand for.
struct StatementItem {
  std::string text;               // the item's own text, or its amount as printed
  std::string_view statement;     // the statement's number in an electronic run: "STM004"
  bool suppressesAmount = false;  // the reference takes the place of the amount that follows
  bool blankOnPaper = false;      // on paper the marker itself is not printed
};

// The item's own text; where it holds the marker "See Statement" (or "See Stmt"), an
// electronic run prints the statement's number instead, and an item that takes the place of
// its amount makes the field value that follows print nothing.
std::string StatementReference(KeywordPass& pass, const StatementItem& item);

// True when the keyword values know the keyword (compared exactly, case and length); a print
// file naming any other prints nothing there.
bool IsKnownKeyword(std::string_view keyword);

// The value of the keyword, compared exactly (case and length), for the copy in the pass.
std::string KeywordValue(core::System& sys, KeywordPass& pass, std::string_view keyword);

// The keyword hook of the page output, bound to the system and the pass.
using KeywordSource = std::function<std::string(std::string_view keyword)>;
KeywordSource MakeKeywordSource(core::System& sys, KeywordPass& pass);

}  // namespace kelvra::print
