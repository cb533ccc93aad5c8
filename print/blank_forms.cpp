#include "print/blank_forms.h"

#include <array>

#include "core/form_tables.h"
#include "forms/form_types.h"
#include "ui/key_bar.h"
#include "ui/key_labels.h"
#include "ui/list_menu.h"
#include "ui/menu_items.h"
#include "ui/messages.h"
#include "ui/screen_text.h"
#include "ui/video.h"

namespace kelvra::print {

namespace {

// The form list is page 17 of the main menu screens: a title, three lines of help, then
// the item lines, twelve characters each.
constexpr int kFormListPage = 17;
constexpr std::size_t kFixedLines = 4;
constexpr std::size_t kHelpLine = 2;
constexpr std::size_t kItemWidth = 12;
constexpr std::uint8_t kHotKeyBit = 0x20;
constexpr std::uint8_t kRowBits = 0x1F;
constexpr std::uint8_t kMenuClass = 2 << 6;
constexpr std::size_t kF10Slot = 9;

constexpr std::string_view kMarkingHelp =
    "Space or + checks a form, - unchecks it; Enter prints the checked forms.";

// The page's texts as the list shows them for blank forms; put back when the list ends, so
// that the form editor's list keeps its own.
class BlankFormsPage {
 public:
  BlankFormsPage(ui::ScreenPages& pages, const core::System& sys, const std::vector<std::uint8_t>& types)
      : pages_(pages), saved_(pages.lines) {
    const std::size_t first = pages.pageFirstLine[kFormListPage];
    const std::size_t end = pages.pageFirstLine[kFormListPage + 1];
    pages.lines[first].text = kBlankFormsTitle;
    pages.lines[first].column = static_cast<std::uint8_t>((80 - kBlankFormsTitle.size()) / 2 + 1);
    pages.lines[first + kHelpLine].text = kMarkingHelp;
    for (std::size_t i = first + kFixedLines, k = 0; i < end; ++i, ++k) {
      ui::ScreenLine& line = pages.lines[i];
      const auto row = static_cast<std::uint8_t>(line.rowByte & kRowBits);
      if (k >= types.size()) {
        line.rowByte = row;
        line.text.assign(kItemWidth, ' ');
      } else {
        line.rowByte = static_cast<std::uint8_t>(row | kHotKeyBit | kMenuClass);
        line.text = sys.forms[types[k]].DisplayName.substr(0, kItemWidth);
      }
    }
  }
  ~BlankFormsPage() { pages_.lines = saved_; }
  BlankFormsPage(const BlankFormsPage&) = delete;
  BlankFormsPage& operator=(const BlankFormsPage&) = delete;

 private:
  ui::ScreenPages& pages_;
  std::vector<ui::ScreenLine> saved_;
};

void SetListKeys(ui::Toolkit& tk) {
  ui::ResetKeySet(tk);
  tk.KeyAssignment[kF10Slot] = ui::label::kReturn;
  tk.ExitKeyList[0] = ui::key::kEnter;
  tk.ExitKeyList[1] = ui::key::kEsc;
  tk.ExitKeyList[2] = ui::key::kF10;
  tk.PagingAllowed = 0;
}

}  // namespace

std::vector<std::uint8_t> BlankFormTypes(const core::System& sys) {
  std::vector<std::uint8_t> types;
  for (const std::uint8_t t : core::FormListOrder) {
    if (t == core::kEndOfFormList) break;
    if (t == forms::type::F4562H || t > core::kLastFormType || sys.forms[t].ScreenOffset == 0) continue;
    if (sys.forms[t].Flagged() && t != forms::type::ESTWK) continue;
    types.push_back(t);
  }
  return types;
}

std::optional<std::vector<std::uint8_t>> ChooseBlankForms(core::System& sys) {
  ui::ScreenPages* pages = sys.screens.ScreenTextOf(0);
  if (pages == nullptr || pages->lastPage < kFormListPage) return std::nullopt;
  const std::vector<std::uint8_t> types = BlankFormTypes(sys);
  std::array<std::uint8_t, core::kFormTypeCount> marks{};
  marks.fill(ui::kNoMark);
  int line = -1;
  {
    const BlankFormsPage page(*pages, sys, types);
    ui::Toolkit& tk = sys.tk;
    SetListKeys(tk);
    tk.CurrentAttr = tk.roles.AttrBlank;
    ui::ClearRect(tk, 3, 1, 23, 80);
    ui::ShowKeyBar(tk);
    ui::PaintScreenText(tk, 0, kFormListPage);
    tk.MenuPosition = 0;
    ui::FormPickList list;
    list.itemFormTypes = types;
    list.fullNameOf = [&sys](std::uint8_t t) { return sys.forms[t].Title; };
    list.marks = marks;
    list.markingMode = true;
    line = ui::RunListMenu(tk, kFormListPage, list);
  }
  if (line < 0) return std::nullopt;
  std::vector<std::uint8_t> chosen;
  for (const std::uint8_t t : types) {
    if (marks[t] == ui::kCheckMark) chosen.push_back(t);
  }
  return chosen;
}

void PrintBlankForms(core::System& sys, const BlankFormSteps& steps) {
  if (sys.CurrentReturnName.find_first_not_of(' ') == std::string::npos) sys.CurrentReturnName = "TAX     ";
  // The forms are chosen before the output is opened: a choice of none, or Esc, leaves an
  // earlier list file as it was.
  const std::optional<std::vector<std::uint8_t>> chosen = ChooseBlankForms(sys);
  if (!chosen || chosen->empty()) {
    if (chosen) ui::ShowMessage(sys.tk, ui::msg::kNothingToPrint);
    return;
  }
  if (!steps.openOutput || steps.openOutput()) {
    for (const std::uint8_t t : *chosen) {
      for (int copy = 0; copy < steps.copies; ++copy) {
        if (steps.printForm && steps.printForm(t) == ui::key::kEsc) break;
      }
    }
  }
  if (steps.closeOutput) steps.closeOutput();
}

}  // namespace kelvra::print
