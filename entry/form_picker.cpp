#include "entry/form_picker.h"

#include <string>

#include "core/attach_search.h"
#include "core/copy_add.h"
#include "core/copy_selection.h"
#include "core/form_store.h"
#include "core/form_tables.h"
#include "entry/form_addition.h"
#include "forms/form_types.h"
#include "ui/key_bar.h"
#include "ui/key_labels.h"
#include "ui/list_menu.h"
#include "ui/menu_items.h"
#include "ui/screen_text.h"
#include "ui/video.h"

namespace kelvra::entry {

namespace {

constexpr std::size_t kF10Slot = 9;
constexpr std::size_t kItemWidth = 12;
constexpr std::uint8_t kHotKeyBit = 0x20;
constexpr std::uint8_t kRowBits = 0x1F;
constexpr int kPlainClass = 2;
constexpr int kHeldClass = 3;

bool Holds(const core::System& sys, std::uint8_t t) {
  if (core::IsMainFormType(t)) return sys.store.copies[0].CopyType == t;
  return sys.forms[t].CopyCount > 0;
}

bool SingleCopy(const core::System& sys, std::uint8_t t) { return sys.forms[t].MaxCopies <= 1; }

void SetPickerKeySet(ui::Toolkit& tk) {
  ui::ResetKeySet(tk);
  tk.KeyAssignment[kF10Slot] = ui::label::kReturn;
  tk.ExitKeyList[0] = ui::key::kEnter;
  tk.ExitKeyList[1] = ui::key::kEsc;
  tk.ExitKeyList[2] = ui::key::kF10;
  tk.PagingAllowed = 0;
}

// Writes the forms into the page's item lines: each form's name, bright when the return
// holds it; the lines after the last form are blank and no items.
void FillItems(core::System& sys, ui::ScreenPages& pages, const std::vector<std::uint8_t>& types) {
  const std::size_t first = pages.pageFirstLine[kFormPickerPage] + kFormPickerFixedLines;
  const std::size_t end = pages.pageFirstLine[kFormPickerPage + 1];
  for (std::size_t i = first, k = 0; i < end; ++i, ++k) {
    ui::ScreenLine& line = pages.lines[i];
    const auto row = static_cast<std::uint8_t>(line.rowByte & kRowBits);
    if (k >= types.size()) {
      line.rowByte = row;
      line.text.assign(kItemWidth, ' ');
      continue;
    }
    const std::uint8_t t = types[k];
    const int colourClass = Holds(sys, t) ? kHeldClass : kPlainClass;
    line.rowByte = static_cast<std::uint8_t>(row | kHotKeyBit | (colourClass << 6));
    line.text = sys.forms[t].DisplayName.substr(0, kItemWidth);
  }
}

// The page with its items drawn in their own colour: held forms bright, the others plain.
void ShowList(ui::Toolkit& tk, ui::ScreenPages& pages) {
  // The common frame on rows 1 and 2 stays.
  tk.CurrentAttr = tk.roles.AttrBlank;
  ui::ClearRect(tk, 3, 1, 23, 80);
  ui::ShowKeyBar(tk);
  ui::PaintScreenText(tk, 0, kFormPickerPage);
  for (const std::size_t i : ui::MenuItemLines(pages, kFormPickerPage)) {
    const ui::ScreenLine& line = pages.lines[i];
    ui::DrawMenuItem(tk, line, line.ColourClass() == kHeldClass ? tk.roles.AttrHot : tk.roles.AttrMenu, ' ');
  }
}

class Picker {
 public:
  Picker(FormEditor& editor, const CopyChooser& chooseCopy)
      : ed_(editor), sys_(editor.sys), chooseCopy_(chooseCopy) {}

  // Goes to the form of type t. False when the list is to be left.
  bool Pick(std::uint8_t t) {
    if (!Holds(sys_, t)) {
      const AddVerdict verdict = MayAddForm(ed_, t);
      if (verdict == AddVerdict::kLeaveForSwitch) return false;
      if (verdict == AddVerdict::kMayAdd) Add(t);
    } else if (core::IsMainFormType(t)) {
      ed_.EditorExit = kUnwindToMainForm;  // the main form is the editor's outermost level
    } else if (SingleCopy(sys_, t)) {
      ed_.EditForm(sys_.forms[t].FirstCopy);
    } else {
      const AddVerdict verdict = MayAddForm(ed_, t);
      if (verdict == AddVerdict::kLeaveForSwitch) return false;
      if (verdict == AddVerdict::kMayAdd) {
        Add(t);
      } else {
        const int chosen = chooseCopy_ ? chooseCopy_(ed_, t) : sys_.forms[t].FirstCopy;
        if (chosen > 0) ed_.EditForm(chosen);
      }
    }
    return ed_.EditorExit == kStayInEditor;
  }

 private:
  // Where a new copy of t hangs: its parent's copy (the main form, the parent type's first
  // copy, or a parent copy made for it) and the parent's line. Nothing when the parent could
  // not be made; the store has said why.
  struct Place {
    int parent = -1;
    core::Attachment at;
  };

  Place PlaceFor(std::uint8_t t) {
    const auto at = core::FindAttachment(t, sys_.store.copies[0].CopyType);
    if (!at) return {};
    if (core::IsMainFormType(at->parentType)) return {0, *at};
    if (sys_.forms[at->parentType].CopyCount > 0) return {sys_.forms[at->parentType].FirstCopy, *at};
    const Place grand = PlaceFor(at->parentType);
    if (grand.parent < 0) return {};
    const int made = core::AddFormCopy(sys_, at->parentType, grand.parent, grand.at.field, grand.at.field2);
    if (made <= 0) return {};
    return {made, *at};
  }

  void Add(std::uint8_t t) {
    const Place place = PlaceFor(t);
    if (place.parent < 0) return;
    if (SingleCopy(sys_, t)) {
      const int made = core::AddFormCopy(sys_, t, place.parent, place.at.field, place.at.field2);
      if (made > 0) ed_.EditForm(made);
      return;
    }
    // The parent's line opens its supporting detail, with its copies and a new one.
    const std::uint8_t parentType = sys_.store.copies[static_cast<std::size_t>(place.parent)].CopyType;
    if (sys_.screens.MakeScreenCurrent(parentType) != 1 || core::SelectCopy(sys_, parentType, place.parent) != 1) {
      return;
    }
    if (ed_.commands.SupportingDetail) ed_.commands.SupportingDetail(ed_, place.parent, place.at.field);
  }

  FormEditor& ed_;
  core::System& sys_;
  const CopyChooser& chooseCopy_;
};

}  // namespace

CopyChooser CopyListChooser(std::shared_ptr<CopyListMemory> memory) {
  return [memory](FormEditor& editor, std::uint8_t t) {
    core::System& sys = editor.sys;
    std::vector<int> copies;
    for (int c = sys.forms[t].FirstCopy; c > 0 && copies.size() < core::kCopySlots;) {
      copies.push_back(c);
      const int next = sys.store.copies[static_cast<std::size_t>(c)].NextCopy;
      if (next == c) break;
      c = next;
    }
    if (copies.empty()) return -1;
    return ChooseCopy(sys, *memory, t, 0, 0, copies, static_cast<int>(copies.size()));
  };
}

std::vector<std::uint8_t> FormPickerTypes(const core::System& sys) {
  std::vector<std::uint8_t> types;
  for (const std::uint8_t t : core::FormListOrder) {
    if (t == core::kEndOfFormList) break;
    // The home's Form 4562 line is not offered: it is reached only from the line it details.
    if (t == forms::type::F4562H || t > core::kLastFormType || sys.forms[t].ScreenOffset == 0) continue;
    types.push_back(t);
  }
  return types;
}

void FormPicker(FormEditor& editor, const CopyChooser& chooseCopy) {
  core::System& sys = editor.sys;
  ui::Toolkit& tk = sys.tk;
  Picker picker(editor, chooseCopy);
  for (;;) {
    ui::ScreenPages* pages = sys.screens.ScreenTextOf(0);
    if (pages == nullptr || pages->lastPage < kFormPickerPage) return;
    const std::vector<std::uint8_t> types = FormPickerTypes(sys);
    FillItems(sys, *pages, types);
    const std::vector<std::size_t> itemLines = ui::MenuItemLines(*pages, kFormPickerPage);

    std::size_t item = 0;
    if (editor.MainFormSwitch == kSwitchAndResumePick) {
      // The return has just become a Form 1040 return for the form picked before.
      editor.MainFormSwitch = kNoSwitch;
      item = static_cast<std::size_t>(editor.FormPickerItem);
    } else {
      SetPickerKeySet(tk);
      ShowList(tk, *pages);
      const auto remembered = static_cast<std::size_t>(editor.FormPickerItem);
      tk.MenuPosition = remembered < itemLines.size() ? static_cast<std::uint16_t>(itemLines[remembered]) : 0;
      ui::FormPickList list;
      list.itemFormTypes = types;
      list.fullNameOf = [&sys](std::uint8_t t) { return sys.forms[t].Title; };
      const int line = ui::RunListMenu(tk, kFormPickerPage, list);
      if (line < 0) return;
      while (item < itemLines.size() && itemLines[item] != static_cast<std::size_t>(line)) ++item;
      editor.FormPickerItem = static_cast<int>(item);
    }
    if (item >= types.size()) return;
    if (!picker.Pick(types[item])) return;
  }
}

}  // namespace kelvra::entry
