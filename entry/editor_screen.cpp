#include "entry/editor_screen.h"

#include <array>
#include <string>

#include "entry/editor_navigation.h"
#include "ui/key_bar.h"
#include "ui/key_labels.h"
#include "ui/text_helpers.h"
#include "ui/video.h"

namespace kelvra::entry {

namespace {

constexpr std::array<std::uint16_t, ui::kFunctionKeys> kEditorLabels = {
    ui::label::kHelp,   ui::label::kSave, ui::label::kLetters, ui::label::kRecalc, ui::label::kMenu,
    ui::label::kSupp,   ui::label::kPrint, ui::label::kForms,  ui::label::kOvride, ui::label::kReturn,
};

constexpr std::size_t kReturnNameWidth = 8;

}  // namespace

void SetEditorKeySet(ui::Toolkit& tk) {
  ui::ResetKeySet(tk);
  tk.KeyAssignment = kEditorLabels;
  std::size_t slot = 0;
  auto exitKey = [&](ui::KeyCode key) { tk.ExitKeyList[slot++] = key; };
  exitKey(ui::key::kEsc);
  exitKey(ui::key::kAltT);
  exitKey(ui::key::kAltQ);
  for (int i = 0; i < kAltPageKeys; ++i) exitKey(static_cast<ui::KeyCode>(kAltPageFirst + i));
  for (const ui::KeyCode key : {ui::key::kAltD, ui::KeyCode{'+'}, ui::key::kAltF, ui::key::kAltS, ui::key::kAltR,
                                ui::key::kAltA, ui::key::kAltK, ui::key::kAltX}) {
    exitKey(key);
  }
  tk.PagingAllowed = 1;
}

void ShowEditorHeading(ui::Toolkit& tk, std::string_view formName, std::string_view returnName) {
  tk.CurrentAttr = tk.roles.AttrBright;
  const int length = static_cast<int>(formName.size());
  ui::PutString(tk, kHeadingRow, std::max((80 - length) / 2, 1), formName);
  std::string name(returnName.substr(0, kReturnNameWidth));
  name.resize(kReturnNameWidth, ' ');
  ui::PutChar(tk, kHeadingRow, kFileNameOpenColumn, '[');
  ui::PutString(tk, kHeadingRow, kFileNameOpenColumn + 1, name);
  ui::PutChar(tk, kHeadingRow, kFileNameOpenColumn + 1 + static_cast<int>(kReturnNameWidth), ']');
}

void ShowPageLine(ui::Toolkit& tk, int page, int pageCount) {
  tk.CurrentAttr = tk.roles.AttrStatus;
  ui::PutString(tk, kPageLineRow, kPageLineColumn, "PG ");
  ui::PutString(tk, kPageLineRow, kPageLineColumn + 3, ui::RightJustifiedInteger(page, 2));
  ui::PutString(tk, kPageLineRow, kPageLineColumn + 5, " of ");
  ui::PutString(tk, kPageLineRow, kPageLineColumn + 9, std::to_string(pageCount));
}

}  // namespace kelvra::entry
