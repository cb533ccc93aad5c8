#include "entry/copy_list.h"

#include <algorithm>
#include <string>

#include "entry/copy_create.h"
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
constexpr int kPgUpColumn = 22;
constexpr int kPgDnColumn = 28;

// " 1." .. "99.": the item's number, right-aligned in three columns.
std::string NumberLabel(int item) {
  std::string s = std::to_string(item + 1) + ".";
  if (s.size() < 3) s.insert(0, 3 - s.size(), ' ');
  return s;
}

class CopyList {
 public:
  CopyList(core::System& sys, std::uint8_t t, std::span<const int> copies, int slotCount)
      : sys_(sys), tk_(sys.tk), t_(t), copies_(copies),
        count_(std::max(slotCount, static_cast<int>(copies.size()))) {}

  bool Ready() {
    ui::ScreenFields* menus = sys_.screens.ScreenFieldsOf(0);
    if (menus == nullptr || menus->fields.size() <= screen::COPY_LIST_ITEM) return false;
    header_ = menus->fields[screen::COPY_LIST_FORM];
    number_ = menus->fields[screen::COPY_LIST_NUMBER];
    item_ = menus->fields[screen::COPY_LIST_ITEM];
    return true;
  }

  // The item shown on the screen row: a copy's description, "New Copy", or blanks past the
  // last slot.
  std::string ItemText(int item) const {
    if (item < static_cast<int>(copies_.size())) {
      const core::FormCopy& copy = sys_.store.copies[static_cast<std::size_t>(copies_[static_cast<std::size_t>(item)])];
      return std::string(copy.Description.begin(), copy.Description.end());
    }
    return item < count_ ? std::string(kNewCopyText) : std::string();
  }

  void DrawItem(int item, std::uint8_t attr) {
    const int row = item_.FieldRow + (item - top_);
    tk_.CurrentAttr = attr;
    ui::PutString(tk_, row, item_.FieldCol - 1, " " + ui::LeftJustified(ItemText(item), item_.FieldLength) + " ");
  }

  void DrawScreen() {
    ui::PaintScreenText(tk_, 0, kCopyListPage);
    tk_.CurrentAttr = tk_.roles.AttrHot;
    ui::PutString(tk_, header_.FieldRow, header_.FieldCol, ui::LeftJustified(sys_.forms[t_].DisplayName, header_.FieldLength));
    for (int i = 0; i < kCopyListItemsPerScreen; ++i) {
      const int item = top_ + i;
      tk_.CurrentAttr = tk_.roles.AttrMenu;
      ui::PutString(tk_, number_.FieldRow + i, number_.FieldCol,
                    item < count_ ? NumberLabel(item) : std::string(number_.FieldLength, ' '));
      DrawItem(item, item < count_ ? tk_.roles.AttrHot : tk_.roles.AttrMenu);
    }
    tk_.CurrentAttr = tk_.roles.AttrMenu;
    if (top_ > 0) ui::PutString(tk_, kPagerRow, kPgUpColumn, "PGUP");
    if (top_ + kCopyListItemsPerScreen < count_) ui::PutString(tk_, kPagerRow, kPgDnColumn, "PGDN");
    shownTop_ = top_;
  }

  // The item chosen with Enter, or -1 for Esc and F10.
  int Run(int start) {
    current_ = std::clamp(start, 0, std::max(count_ - 1, 0));
    top_ = start >= kCopyListItemsPerScreen ? current_ : 0;
    shownTop_ = -1;
    for (;;) {
      if (top_ != shownTop_) DrawScreen();
      DrawItem(current_, tk_.roles.AttrSelect);
      const ui::KeyCode key = ui::ReadKey(tk_);
      DrawItem(current_, tk_.roles.AttrHot);
      switch (key) {
        case ui::key::kTab:
        case ui::key::kDown:
          if (current_ + 1 < count_) {
            ++current_;
            if (current_ >= top_ + kCopyListItemsPerScreen) top_ = current_;
          }
          break;
        case ui::key::kShiftTab:
        case ui::key::kUp:
          if (current_ > 0) {
            --current_;
            if (current_ < top_) top_ = std::max(0, current_ - (kCopyListItemsPerScreen - 1));
          }
          break;
        case ui::key::kPgUp:
          top_ = std::max(0, top_ - kCopyListItemsPerScreen);
          current_ = std::max(0, current_ - kCopyListItemsPerScreen);
          break;
        case ui::key::kPgDn:
          if (top_ + kCopyListItemsPerScreen < count_) {
            top_ += kCopyListItemsPerScreen;
            current_ = std::min(count_ - 1, current_ + kCopyListItemsPerScreen);
          }
          break;
        case ui::key::kEnter:
          if (count_ > 0) return current_;
          break;
        case ui::key::kEsc:
        case ui::key::kF10:
          return -1;
        default:
          break;
      }
    }
  }

  int count() const { return count_; }

 private:
  core::System& sys_;
  ui::Toolkit& tk_;
  std::uint8_t t_;
  std::span<const int> copies_;
  int count_;
  ui::FieldDef header_, number_, item_;
  int current_ = 0;
  int top_ = 0;
  int shownTop_ = -1;
};

}  // namespace

int ChooseCopy(core::System& sys, CopyListMemory& memory, std::uint8_t t, int parentIndex, int fieldIndex,
               std::span<const int> copies, int slotCount) {
  CopyList list(sys, t, copies, slotCount);
  if (!list.Ready()) return -1;
  ui::Toolkit& tk = sys.tk;
  ui::ResetKeySet(tk);
  tk.KeyAssignment[9] = ui::label::kReturn;
  tk.PagingAllowed = 0;
  ui::ShowKeyBar(tk);

  const int item = list.Run(memory.position);
  if (item < 0) return -1;
  memory.position = item + 1 >= list.count() ? 0 : item + 1;
  if (item < static_cast<int>(copies.size())) return copies[static_cast<std::size_t>(item)];
  return CreateCopy(sys, t, parentIndex, fieldIndex);
}

}  // namespace kelvra::entry
