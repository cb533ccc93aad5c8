#include "entry/held_forms.h"

#include <algorithm>
#include <string>

#include "core/form_tables.h"
#include "forms/fiscrn1_fields.h"
#include "ui/key_bar.h"
#include "ui/key_input.h"
#include "ui/key_labels.h"
#include "ui/screen_text.h"
#include "ui/text_helpers.h"
#include "ui/video.h"

namespace kelvra::entry {

namespace {

namespace screen = forms::fiscrn1;

constexpr int kPagerRow = 22;
constexpr int kPgUpColumn = 11;
constexpr int kPgDnColumn = 17;
constexpr int kListTop = 3;
constexpr int kListBottom = 22;

class HeldList {
 public:
  HeldList(core::System& sys, int page, HeldForms& held) : sys_(sys), tk_(sys.tk), page_(page), held_(held) {}

  bool Ready() {
    ui::ScreenFields* menus = sys_.screens.ScreenFieldsOf(0);
    if (menus == nullptr || menus->fields.size() <= screen::HELD_DESCRIPTION) return false;
    mark_ = menus->fields[screen::HELD_MARK];
    form_ = menus->fields[screen::HELD_FORM];
    parent_ = menus->fields[screen::HELD_PARENT];
    line_ = menus->fields[screen::HELD_LINE];
    description_ = menus->fields[screen::HELD_DESCRIPTION];
    return true;
  }

  ui::KeyCode Run() {
    for (;;) {
      const int top = current_ - current_ % kHeldFormsPerScreen;
      if (top != shownTop_) DrawScreen(top);
      DrawEntry(current_, tk_.roles.AttrSelect);
      const ui::KeyCode key = ui::ReadKey(tk_);
      DrawEntry(current_, tk_.roles.AttrMenu);
      const int last = std::max(Count() - 1, 0);
      switch (key) {
        case ui::key::kSpace:
        case '+':
        case '-':
          if (Count() > 0) {
            std::uint8_t& mark = held_.CopyMarks[static_cast<std::size_t>(current_)];
            if (key == '+') {
              mark = kCopyMarked;
            } else if (key == '-') {
              mark = kCopyUnmarked;
            } else {
              mark = mark == kCopyMarked ? kCopyUnmarked : kCopyMarked;
            }
            current_ = std::min(current_ + 1, last);
          }
          break;
        case ui::key::kTab:
        case ui::key::kDown: current_ = std::min(current_ + 1, last); break;
        case ui::key::kShiftTab:
        case ui::key::kUp: current_ = std::max(current_ - 1, 0); break;
        case ui::key::kPgUp: current_ = std::max(current_ - kHeldFormsPerScreen, 0); break;
        case ui::key::kPgDn: current_ = std::min(current_ + kHeldFormsPerScreen, last); break;
        case ui::key::kHome: current_ = 0; break;
        case ui::key::kEnd: current_ = last - last % kHeldFormsPerScreen; break;
        case ui::key::kEnter:
        case ui::key::kEsc:
        case ui::key::kF10:
          return key;
        default:
          break;
      }
    }
  }

 private:
  int Count() const { return static_cast<int>(held_.copies.size()); }

  void DrawScreen(int top) {
    tk_.CurrentAttr = tk_.roles.AttrBlank;
    ui::ClearRect(tk_, kListTop, 1, kListBottom, 80);
    ui::PaintScreenText(tk_, 0, 1);
    ui::PaintScreenText(tk_, 0, kHeldFormsPage);
    if (page_ != kHeldFormsPage) ui::PaintScreenText(tk_, 0, page_);
    for (int i = 0; i < kHeldFormsPerScreen; ++i) DrawEntry(top + i, tk_.roles.AttrMenu);
    tk_.CurrentAttr = tk_.roles.AttrMenu;
    if (top > 0) ui::PutString(tk_, kPagerRow, kPgUpColumn, "PGUP");
    if (top + kHeldFormsPerScreen < Count()) ui::PutString(tk_, kPagerRow, kPgDnColumn, "PGDN");
    shownTop_ = top;
  }

  void Put(const ui::FieldDef& field, int offset, std::string_view text) {
    ui::PutString(tk_, field.FieldRow + offset, field.FieldCol, ui::LeftJustified(text, field.FieldLength));
  }

  // An entry: its mark, the form's short name, the form and line it hangs from (not for the
  // main form) and the copy's description. Past the last entry the row is blank.
  void DrawEntry(int entry, std::uint8_t attr) {
    const int offset = entry % kHeldFormsPerScreen;
    tk_.CurrentAttr = attr;
    if (entry >= Count()) {
      for (const ui::FieldDef* f : {&mark_, &form_, &parent_, &line_, &description_}) Put(*f, offset, "");
      return;
    }
    const core::FormCopy& copy = sys_.store.copies[static_cast<std::size_t>(held_.copies[static_cast<std::size_t>(entry)])];
    Put(mark_, offset, std::string(1, static_cast<char>(held_.CopyMarks[static_cast<std::size_t>(entry)])));
    Put(form_, offset, sys_.forms[copy.CopyType].DisplayName);
    const bool main = entry == 0 && held_.copies.front() == 0;
    Put(parent_, offset, main ? std::string_view() : std::string_view(sys_.forms[copy.ParentType].DisplayName));
    Put(line_, offset, main ? std::string_view() : copy.ParentLineText());
    Put(description_, offset, std::string_view(copy.Description.data(), copy.Description.size()));
  }

  core::System& sys_;
  ui::Toolkit& tk_;
  int page_;
  HeldForms& held_;
  ui::FieldDef mark_, form_, parent_, line_, description_;
  int current_ = 0;
  int shownTop_ = -1;
};

}  // namespace

std::vector<int> CollectHeldForms(const core::System& sys) {
  std::vector<int> copies;
  for (const std::uint8_t t : core::FormListOrder) {
    if (t == core::kEndOfFormList) break;
    if (core::IsMainFormType(t)) {
      if (sys.store.copies[0].CopyType == t) copies.push_back(0);
      continue;
    }
    const core::FormEntry& entry = sys.forms[t];
    int at = entry.FirstCopy;
    for (int steps = 0; at != 0 && steps < entry.CopyCount && copies.size() < kMaxHeldForms; ++steps) {
      copies.push_back(at);
      const int next = sys.store.copies[static_cast<std::size_t>(at)].NextCopy;
      if (next == at) break;
      at = next;
    }
  }
  if (copies.size() > kMaxHeldForms) copies.resize(kMaxHeldForms);
  return copies;
}

ui::KeyCode HeldFormsList(core::System& sys, int page, HeldForms& held) {
  held.copies = CollectHeldForms(sys);
  held.CopyMarks.fill(kCopyUnmarked);
  HeldList list(sys, page, held);
  if (!list.Ready()) return ui::key::kEsc;
  ui::Toolkit& tk = sys.tk;
  ui::ResetKeySet(tk);
  tk.KeyAssignment[9] = ui::label::kReturn;
  tk.PagingAllowed = 0;
  ui::ShowKeyBar(tk);
  return list.Run();
}

bool PickFormsToPrint(core::System& sys, std::array<bool, core::kCopySlots>& marks) {
  HeldForms held;
  if (HeldFormsList(sys, kPrintFormsPage, held) != ui::key::kEnter) return false;
  marks.fill(false);
  for (std::size_t i = 0; i < held.copies.size(); ++i) {
    const int slot = held.copies[i];
    if (held.CopyMarks[i] == kCopyMarked && slot >= 0 && static_cast<std::size_t>(slot) < marks.size()) {
      marks[static_cast<std::size_t>(slot)] = true;
    }
  }
  return true;
}

void FormList(FormEditor& editor) {
  HeldForms held;
  if (HeldFormsList(editor.sys, kHeldFormsPage, held) != ui::key::kEnter) return;
  for (std::size_t i = 0; i < held.copies.size(); ++i) {
    if (held.CopyMarks[i] != kCopyMarked) continue;
    if (held.copies[i] == 0) {
      // The main form is the outermost level: the levels above it are left.
      editor.EditorExit = kUnwindToMainForm;
    } else {
      editor.EditForm(held.copies[i]);
    }
    return;
  }
}

}  // namespace kelvra::entry
