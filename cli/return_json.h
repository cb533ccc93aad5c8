// The return in memory as JSON and back: the interface through which scripts, other systems
// and the whole-return tests read and state returns.
//
//   {"name": "SMITH", "description": "Smith, John and Mary",
//    "copies": [{"type": 1, "form": "1040", "copy": 1, "fields": {...}},
//               {"type": 43, "form": "W-2", "copy": 1,
//                "parent": {"type": 1, "copy": 1, "field": "L7"},
//                "description": "ACME TOOL CO",
//                "fields": {"BOX1": {"value": "30000.00", "class": "$"}}}]}
//
// Copies are listed in slot order; fields by name, each with its class and its value as the
// screen shows it, and, when its state byte is set, "supplied_by" (the index of the copy
// that supplies it) or "overridden": true.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/system.h"

namespace kelvra::cli {

// The return in memory as JSON: its name and description and every copy with the fields
// that hold a value or a state. Each copy is made live in turn, so afterwards the last copy
// of the table is live. Empty-field copies still list "fields": {}.
nlohmann::ordered_json ReturnToJson(core::System& sys);

// A value the JSON gave a field without "overridden": true, as the field held it once
// written: a recalculation may replace it.
struct GivenValue {
  std::string copyLabel;  // "W-2 copy 1"
  std::uint8_t type = 0;
  int ordinal = 0;  // the copy's number among its type in the return
  std::uint8_t field = 0;
  std::string text;  // as "value" shows it
};

// What building a return from JSON found wrong; nothing when it is whole. `given` lists the
// values written that the preparer did not mark as overridden.
struct ImportProblems {
  std::vector<std::string> errors;
  std::vector<GivenValue> given;
  // Set when a problem was the disk's (the temporary work file could not be written), not
  // the JSON's.
  bool diskError = false;
  bool ok() const { return errors.empty(); }
};

// Builds the return in memory from JSON text over a cleared return (the System as start-up
// leaves it, or after a clear): the main form of the type given (Form 1040 when no copy is a
// main form), the copies in the order listed, each attached to the parent it names (copy
// numbers are those of the JSON) or, without a parent, where the calculation would add it
// when the form has its place on the main form; then the fields. Fields may be plain
// strings; "supplied_by" is left to the attachments and "overridden" marks the value as the
// preparer's. A name given (non-empty) takes the place of the JSON's. Bad JSON is reported
// with its line and column; every other problem names the copy and the field. The return
// is not recalculated here; with problems it is only partly built and must not be saved.
ImportProblems ReturnFromJson(core::System& sys, std::string_view text, std::string_view name = {});

// The given values the return in memory no longer holds, one line each with both values:
// "W-2 copy 1: BOX3: 43000.00 given, 40000.00 computed". A copy the recalculation took away
// is named as such. Each copy is made live in turn.
std::vector<std::string> ReplacedValues(core::System& sys, const std::vector<GivenValue>& given);

}  // namespace kelvra::cli
