// The facts about a form type that are not its screen: what a form source declares before
// its first page (the size of its line data, how its fields are bound, where its copies may
// hang, how its routine is called, where it prints and where it is listed).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelvra::formc {

// `attach STEM.FIELD`, or `attach STEM N` for a parent that has no screen yet.
struct AttachSource {
  std::string parentStem;
  std::optional<std::string> fieldName;
  std::optional<int> fieldNumber;
  int line = 0;
};

// `print order=N [spouse=N] [mode=forms|substitute|draft] [nographic] [statements]`, or
// `print none`.
struct PrintSource {
  bool none = false;
  int order = 0;
  std::optional<int> spouseOrder;
  std::optional<char> mode;  // 'F' forms mode, 'S' substitute mode, 'D' draft
  bool graphic = true;
  bool statements = false;  // the supporting statements print at this place, with its copies
  int line = 0;
};

struct TraitsSource {
  std::optional<int> size;
  int sizeLine = 0;
  std::optional<std::string> setup;  // generic, main, rows, shared, view, explicit
  int setupLine = 0;
  std::optional<std::string> shares;  // the stem whose record this form's data lies in
  int sharesLine = 0;
  std::optional<std::string> calc;  // copy, index (the routine's argument); none when absent
  int calcLine = 0;
  bool owner = false;   // the first field says whose form it is and starts as the taxpayer's
  bool person = false;  // the taxpayer's and the spouse's copies print at places of their own
  bool perLine = false; // a line holds at most one copy of it, found through the line's state
  std::vector<AttachSource> attach;
  std::optional<PrintSource> print;
  std::optional<int> list;  // place in the list of form types
  int listLine = 0;
};

// The names `setup` takes, in the order of the generated SetUpKind after kNone.
inline constexpr const char* kSetUpNames[] = {"generic", "main",  "rows",
                                              "shared",  "view",  "explicit"};

// True when `word` is a traits statement; the statement's tokens (the word first) are then
// stored into `traits`, or `error` says what is wrong with them.
bool TraitStatement(const std::vector<std::string>& tokens, int line, TraitsSource& traits,
                    std::string& error);

}  // namespace kelvra::formc
