#include "entry/form_editor.h"

#include <array>
#include <cstdlib>
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "core/copy_delete.h"
#include "forms/f1040_fields.h"
#include "forms/form_traits.h"
#include "core/copy_selection.h"
#include "core/form_access.h"
#include "core/form_binding.h"
#include "entry/calculator.h"
#include "entry/editor_navigation.h"
#include "entry/editor_screen.h"
#include "entry/empty_copy.h"
#include "entry/form_deletion.h"
#include "entry/running_tax_line.h"
#include "forms/form_types.h"
#include "forms/stmt_fields.h"
#include "forms/w2_fields.h"
#include "ui/amount_text.h"
#include "ui/field_editor.h"
#include "ui/field_value.h"
#include "ui/furniture.h"
#include "ui/key_bar.h"
#include "ui/key_input.h"
#include "ui/messages.h"
#include "ui/page_fields.h"
#include "ui/screen_text.h"
#include "ui/video.h"
#include "ui/yes_no.h"

namespace kelvra::entry {

namespace {

// The W-2 fields a preparer may choose to pass over: the control number and the employee's
// own name and address, which the return already holds.
constexpr std::array<int, 4> kW2SkippableFields = {forms::w2::CONTROL_NUMBER, forms::w2::EMPLOYEE_NAME,
                                                   forms::w2::EMPLOYEE_ADDRESS, forms::w2::EMPLOYEE_CITY};
// The calculated-line marker ('C') or the override marker ('O') stands this far left of a field.
constexpr int kMarkerOffset = 3;
// Where the clock starts on the heading row; the heading is cleared up to it.
constexpr int kClockColumn = 66;

const forms::FormTraits& TraitsOf(std::uint8_t t) {
  static constexpr forms::FormTraits kNone{};
  return t < forms::kFormTraits.size() ? forms::kFormTraits[t] : kNone;
}

// One level of the editor: the copy it edits and where the preparer is on it.
class EditorLevel {
 public:
  EditorLevel(FormEditor& editor, int copyIndex)
      : ed_(editor), sys_(editor.sys), tk_(editor.sys.tk), index_(copyIndex),
        type_(editor.sys.store.copies[static_cast<std::size_t>(copyIndex)].CopyType),
        ordinal_(editor.sys.store.copies[static_cast<std::size_t>(copyIndex)].Ordinal),
        depth_(editor.OpenCopies.size()), afresh_(editor.OpenedAfresh) {
    ed_.OpenedAfresh = false;
    ed_.OpenCopies.push_back(copyIndex);
  }
  ~EditorLevel() { ed_.OpenCopies.resize(depth_); }
  EditorLevel(const EditorLevel&) = delete;
  EditorLevel& operator=(const EditorLevel&) = delete;

  void Run() {
    if (!MakeLive()) return;
    PrepareForm();
    ui::ScreenFields* screen = Screen();
    if (screen == nullptr) return;
    at_ = FirstFieldOf(*screen, 1);
    for (;;) {
      screen = Screen();
      if (screen == nullptr) return;
      // A field that lies on another page brings its page with it.
      if (at_.field >= 0 && PageOfField(*screen, at_.field) != at_.page) {
        at_.page = PageOfField(*screen, at_.field);
        RequestRedraw(true);
      }
      if (index_ == 0 && ed_.EditorExit == kUnwindToMainForm) {
        if (ed_.MainFormSwitch != kNoSwitch) SwitchMainForm();
        ed_.EditorExit = kStayInEditor;
        RequestRedraw(true);
      }
      if (redraw_ && ed_.EditorExit == kStayInEditor && ed_.MainFormSwitch == kNoSwitch && !Redraw()) return;

      ui::KeyCode key = 0;
      if (ed_.EditorExit != kStayInEditor) {
        key = ui::key::kF10;
      } else if (ed_.MainFormSwitch == kSwitchAndResumePick) {
        key = ui::key::kF8;
      } else if (at_.field >= 0) {
        before_ = FieldBytes(at_.field);
        ui::EntryContext ctx = ed_.EntryContextFor(type_);
        std::uint8_t unchanged = 1;
        ctx.ReturnUnchanged = &unchanged;
        const int result = ui::EditField(tk_, ctx, type_, at_.field);
        if (unchanged == 0) {
          sys_.ReturnUnchanged = 0;
          entered_ = true;
        }
        if (result == 0) return;  // the screen is gone
        key = static_cast<ui::KeyCode>(std::abs(result));
      } else {
        key = ui::ReadKey(tk_);  // a page with nothing to type into
      }

      if (key != ui::key::kF1 && at_.field >= 0 && ed_.commands.CheckField &&
          !ed_.commands.CheckField(sys_, type_, at_.field)) {
        RestoreField(at_.field, before_);
        continue;
      }
      if (type_ == forms::type::STMT) ShowStatementTotal();
      if (Act(key)) return;
    }
  }

 private:
  // Makes this level's copy the live one of its type, its screen current.
  bool MakeLive() {
    if (sys_.screens.MakeScreenCurrent(type_) != 1) return false;
    return core::SelectCopy(sys_, type_, index_) == 1;
  }

  ui::ScreenFields* Screen() { return sys_.screens.ScreenFieldsOf(type_); }

  // The stored bytes of a field of this level's screen; empty when it has no value place.
  std::vector<std::uint8_t> FieldBytes(int fieldIndex) {
    ui::ScreenFields* screen = Screen();
    if (screen == nullptr || static_cast<std::size_t>(fieldIndex) >= screen->fields.size()) return {};
    const std::span<std::uint8_t> bytes =
        ui::ValueBytes(sys_.store, screen->fields[static_cast<std::size_t>(fieldIndex)]);
    return {bytes.begin(), bytes.end()};
  }

  // A refused entry gives way to the value the field held before it was edited, shown again,
  // so that nothing the check rejects stays in the return.
  void RestoreField(int fieldIndex, const std::vector<std::uint8_t>& before) {
    ui::ScreenFields* screen = Screen();
    if (screen == nullptr || static_cast<std::size_t>(fieldIndex) >= screen->fields.size()) return;
    const std::span<std::uint8_t> bytes =
        ui::ValueBytes(sys_.store, screen->fields[static_cast<std::size_t>(fieldIndex)]);
    if (bytes.size() != before.size()) return;
    std::copy(before.begin(), before.end(), bytes.begin());
    ui::EntryContext ctx = ed_.EntryContextFor(type_);
    ui::ShowField(tk_, ctx, type_, at_.page, fieldIndex);
  }

  void RequestRedraw(bool full) {
    redraw_ = true;
    full_ = full_ || full;
  }

  void Recalc(int copyIndex) {
    if (ed_.commands.RecalcChain) ed_.commands.RecalcChain(sys_, copyIndex);
  }

  void PrepareForm() {
    // A worksheet view chooses its rows from what the calculation published, each time it
    // is opened.
    if (TraitsOf(type_).setUp == forms::SetUpKind::kWorksheetView) {
      core::SetUpForm(sys_, type_);
      return;
    }
    ui::ScreenFields* screen = Screen();
    if (screen == nullptr || screen->fields.empty()) return;
    // A form that belongs to the taxpayer or the spouse starts as the taxpayer's ('1').
    if (TraitsOf(type_).ownerField) {
      const ui::FieldDef& owner = screen->fields.front();
      if (IsBlankValue(owner)) {
        if (ui::FieldTypeOf(owner) == 'A') {
          ui::WriteFieldText(sys_.store, owner, "1");
        } else {
          ui::WriteFieldNumber(sys_.store, owner, '1');
        }
      }
    }
    if (type_ == forms::type::W2) {
      const bool skip = sys_.options.SkipW2Fields == 'Y';
      for (const int f : kW2SkippableFields) {
        if (static_cast<std::size_t>(f) >= screen->fields.size()) continue;
        std::uint8_t& code = screen->fields[static_cast<std::size_t>(f)].FieldCode;
        code = static_cast<std::uint8_t>(skip ? code | ui::kFieldSkipped : code & ~ui::kFieldSkipped);
      }
    }
  }

  bool IsBlankValue(const ui::FieldDef& field) {
    if (ui::FieldTypeOf(field) == 'A') {
      return ui::ReadFieldText(sys_.store, field).find_first_not_of(std::string_view(" \0", 2)) ==
             std::string::npos;
    }
    const std::int32_t value = ui::ReadFieldNumber(sys_.store, field);
    return value == 0 || value == ' ';
  }

  // The form's name; a line detail statement names the line it details instead.
  std::string Title() const {
    if (type_ != forms::type::STMT) return sys_.forms[type_].DisplayName;
    const core::FormCopy& copy = sys_.store.copies[static_cast<std::size_t>(index_)];
    return sys_.forms[copy.ParentType].DisplayName + " Line " + std::string(copy.ParentLineText());
  }

  // After forms were deleted this level's copy may stand at another index and carry another
  // number: the deletion followed it. A slot that holds another type is searched by type and
  // number. False when the copy is not there any more.
  bool FindCopyAgain() {
    int& followed = ed_.OpenCopies[depth_];
    if (core::IsMainFormType(type_)) followed = 0;
    if (followed < 0) return false;
    const core::FormCopy& slot = sys_.store.copies[static_cast<std::size_t>(followed)];
    if (followed <= sys_.store.LastCopyIndex && slot.CopyType == type_) {
      index_ = followed;
      ordinal_ = slot.Ordinal;
      return true;
    }
    const int found = core::FindCopy(sys_, type_, ordinal_);
    if (found <= 0) return false;
    index_ = followed = found;
    return true;
  }

  // False when the copy is gone, which ends the level.
  bool Redraw() {
    if (!FindCopyAgain()) return false;
    Recalc(index_);
    MakeLive();
    const std::uint8_t blank = tk_.roles.AttrBlank;
    if (full_) {
      tk_.CurrentAttr = blank;
      ui::ClearRect(tk_, 1, 1, 23, 80);
      ui::ClearRect(tk_, 25, 1, 25, 80);
      if (tk_.MessageShown == 0) ui::ClearRect(tk_, 24, 1, 24, 80);
    }
    SetEditorKeySet(tk_);
    ui::ShowKeyBar(tk_);
    ui::ShowIndicators(tk_, true);
    tk_.redraw.lastTimeText.clear();  // the clock is drawn again at the next key wait
    if (full_) {
      // The common frame of the menu screens, under the editor's own heading: the menus'
      // header text gives way to it on every page of the form.
      ui::PaintScreenText(tk_, 0, 1);
      tk_.CurrentAttr = blank;
      ui::ClearRect(tk_, kHeadingRow, 1, kHeadingRow, kClockColumn - 1);
    }
    ui::EntryContext ctx = ed_.EntryContextFor(type_);
    ui::ShowPageFields(tk_, ctx, type_, at_.page, full_);
    ShowEditorHeading(tk_, Title(), sys_.CurrentReturnName);
    const ui::ScreenFields* screen = Screen();
    ShowPageLine(tk_, at_.page, screen != nullptr ? PageCount(*screen) : 1);
    if (tk_.MessageShown == 0 && ed_.commands.ShowRunningTax) ed_.commands.ShowRunningTax(sys_);
    redraw_ = false;
    full_ = false;
    return true;
  }

  // The return becomes a Form 1040 return; the editor goes on at its first page.
  void SwitchMainForm() {
    if (ed_.commands.ChangeToForm1040) ed_.commands.ChangeToForm1040(ed_);
    type_ = sys_.store.copies[0].CopyType;
    ordinal_ = sys_.store.copies[0].Ordinal;
    if (ed_.MainFormSwitch == kSwitchTo1040) ed_.MainFormSwitch = kNoSwitch;
    MakeLive();
    if (ui::ScreenFields* screen = Screen()) at_ = FirstFieldOf(*screen, 1);
  }

  // The total of a line detail statement's rows follows every field typed, on the page that
  // shows the total line.
  void ShowStatementTotal() {
    ui::ScreenFields* screen = Screen();
    if (screen == nullptr || forms::stmt::TOTAL >= screen->fields.size()) return;
    if (PageOfField(*screen, forms::stmt::TOTAL) != at_.page) return;
    const ui::FieldDef& total = screen->fields[forms::stmt::TOTAL];
    tk_.CurrentAttr = tk_.roles.AttrField;
    ui::PutString(tk_, total.FieldRow, total.FieldCol,
                  ui::FormatAmount(ui::StoredAmount(StatementRowsTotal(sys_)), total.FieldLength, 2));
  }

  // F9 on a calculated line: the preparer's value stands against the calculation, or gives
  // way to it again.
  void ToggleOverride() {
    ui::ScreenFields* screen = Screen();
    if (screen == nullptr || at_.field < 0) return;
    const ui::FieldDef& field = screen->fields[static_cast<std::size_t>(at_.field)];
    const int column = field.FieldCol - kMarkerOffset;
    if (column < 1) return;
    const std::uint8_t marker = ui::ReadChar(tk_, field.FieldRow, column);
    if (marker != 'C' && marker != 'O') return;
    std::uint8_t& state = sys_.store.FieldStateOf(type_)[static_cast<std::size_t>(at_.field)];
    state = static_cast<std::uint8_t>(state ^ core::kOverriddenValue);
    const bool overridden = (state & core::kOverriddenValue) != 0;
    tk_.CurrentAttr = overridden ? tk_.roles.AttrBright : tk_.roles.AttrText;
    ui::PutChar(tk_, field.FieldRow, column, overridden ? 'O' : 'C');
    sys_.ReturnUnchanged = 0;
    entered_ = true;
  }

  // '+': the calculator over the line, its saved result pasted in. A line that a supporting
  // form supplies takes nothing.
  void Calculator() {
    if (at_.field < 0) return;
    ui::EntryContext ctx = ed_.EntryContextFor(type_);
    const std::optional<calc::Amount> result = RunCalculator(tk_, ctx, type_, at_.field);
    ui::ScreenFields* screen = Screen();
    const std::uint8_t state = ctx.StateOf(at_.field);
    if (!result || screen == nullptr || (state >= 1 && state <= core::kAttachedCopyBits)) return;
    if (PasteCalculatorResult(sys_.store, screen->fields[static_cast<std::size_t>(at_.field)], *result) == 1) {
      sys_.ReturnUnchanged = 0;
    }
  }

  template <typename Command, typename... Args>
  void Call(const Command& command, Args&&... args) {
    if (command) command(std::forward<Args>(args)...);
  }

  // Acts on the key that ended the field. True when this level is left.
  bool Act(ui::KeyCode key) {
    ui::ScreenFields* screen = Screen();
    if (screen == nullptr) return true;
    if (IsNavigationKey(key)) {
      const EditorPlace to = MoveFrom(*screen, at_, key);
      if (to.page != at_.page) RequestRedraw(true);
      at_ = to;
      return false;
    }
    bool full = true;
    EditorCommands& c = ed_.commands;
    switch (key) {
      case ui::key::kEsc:
      case ui::key::kF10:
        return Leave();
      case ui::key::kF1: Call(c.Help, sys_); break;
      case ui::key::kF2:
        Recalc(index_);
        if (c.SaveReturn) sys_.ReturnUnchanged = static_cast<std::uint8_t>(c.SaveReturn(sys_) == 1 ? 1 : 0);
        break;
      case ui::key::kF3: Call(c.Letters, sys_); break;
      case ui::key::kF4: full = false; break;
      case ui::key::kF5:
        if (c.EditorMenu) {
          const ui::KeyCode chosen = c.EditorMenu(ed_);
          if (chosen != 0 && chosen != ui::key::kF5) return Act(chosen);
        }
        break;
      case ui::key::kF6: Call(c.SupportingDetail, ed_, index_, at_.field); break;
      case ui::key::kF7:
        Recalc(index_);
        Call(c.Print, sys_);
        break;
      case ui::key::kF8:
        Recalc(index_);
        Call(c.FormPicker, ed_);
        break;
      case ui::key::kF9:
        ToggleOverride();
        full = false;
        break;
      case '+': Calculator(); break;
      case ui::key::kAltA:
        // The change is made at the main form, once every level above it has been left.
        if (sys_.store.copies[0].CopyType != forms::type::F1040 && c.ChangeToForm1040) {
          ed_.MainFormSwitch = kSwitchTo1040;
          ed_.EditorExit = kUnwindToMainForm;
        }
        break;
      case ui::key::kAltD:
        if (c.DeleteForms && c.DeleteForms(ed_, index_)) return true;
        break;
      case ui::key::kAltF: Call(c.FileUtilities, sys_); break;
      case ui::key::kAltK: Call(c.Review, sys_); break;
      case ui::key::kAltQ:
        ed_.EditorExit = kLeaveEditor;
        Recalc(index_);
        break;
      case ui::key::kAltR: Call(c.FormList, ed_); break;
      case ui::key::kAltS: Call(c.SetUp, sys_); break;
      case ui::key::kAltT: Call(c.Summary, sys_); break;
      case ui::key::kAltX: ToggleRunningTax(sys_.options); break;
      default:
        tk_.console.Beep();
        return false;
    }
    RequestRedraw(full);
    return false;
  }

  // Esc, F10, or a level left on the way out. True when the level ends.
  // A worksheet just created for a line and left as it came: nothing typed or overridden in
  // it, and no form hanging from it.
  bool LeftAsCreated() {
    if (!afresh_ || entered_ || index_ == 0 || !sys_.forms[type_].Flagged()) return false;
    const core::FieldStateArray& states = sys_.store.FieldStateOf(type_);
    return std::none_of(states.begin(), states.end(), [](std::uint8_t s) { return s != 0; });
  }

  // Takes this level's copy out of the return; the form it hung from is figured again.
  bool DropCopy() {
    const core::FormCopy copy = sys_.store.copies[static_cast<std::size_t>(index_)];
    if (core::DeleteCopy(sys_, index_, false) != 1) return false;
    FollowCompaction(sys_, ed_.OpenCopies);
    core::CompactCopyTable(sys_);
    Recalc(core::IsMainFormType(copy.ParentType) ? 0 : core::FindCopy(sys_, copy.ParentType, copy.ParentOrdinal));
    return true;
  }

  bool Leave() {
    bool deleted = false;
    if (type_ == forms::type::STMT || type_ == forms::type::DEPEND) {
      ui::ScreenFields* screen = Screen();
      // Nothing was posted from an empty statement, so the line it hung from keeps its value.
      if (screen != nullptr && IsEmptyStatement(sys_, type_, *screen)) deleted = DropCopy();
    } else if (LeftAsCreated()) {
      deleted = DropCopy();
    }
    if (!deleted) {
      Recalc(index_);
      Call(ed_.commands.DescribeCopy, sys_, index_);
    }
    if (index_ != 0) return true;
    if (sys_.ReturnUnchanged != 1 && ui::AskYesNo(tk_, kQuitQuestion) != 1) {
      Recalc(index_);
      if (!ed_.commands.SaveReturn || ed_.commands.SaveReturn(sys_) != 1) {
        // The return is not saved: the preparer stays with it.
        ed_.EditorExit = kStayInEditor;
        RequestRedraw(true);
        return false;
      }
      sys_.ReturnUnchanged = 1;
    }
    ui::ClearNotice(tk_);
    return true;
  }

  FormEditor& ed_;
  core::System& sys_;
  ui::Toolkit& tk_;
  int index_;
  std::uint8_t type_;
  std::uint8_t ordinal_;
  std::size_t depth_;  // this level's entry in the editor's OpenCopies
  EditorPlace at_;
  std::vector<std::uint8_t> before_;  // the field being edited as it was before the edit
  bool afresh_;                       // the copy was created for the line it was opened from
  bool entered_ = false;              // something was typed or overridden on this level
  bool redraw_ = true;
  bool full_ = true;
};

}  // namespace

FormEditor::FormEditor(core::System& system, EditorCommands editorCommands)
    : sys(system), commands(std::move(editorCommands)), OpenCopies(system.OpenCopies) {}

ui::EntryContext FormEditor::EntryContextFor(std::uint8_t formType) {
  ui::EntryContext ctx;
  ctx.screens = &sys.screens;
  ctx.records = &sys.store;
  ctx.FieldState = sys.store.FieldStateOf(formType);
  ctx.AutoAdvance = sys.options.AutoAdvance;
  ctx.RoundToDollars = sys.options.RoundToDollars;
  ctx.ReturnUnchanged = &sys.ReturnUnchanged;
  return ctx;
}

int FormEditor::EditForm(int copyIndex) {
  EditorExit = kStayInEditor;
  MainFormSwitch = kNoSwitch;
  sys.tk.CurrentAttr = sys.tk.roles.AttrBlank;
  ui::ClearRect(sys.tk, 1, 1, 25, 80);
  if (copyIndex < 0 || copyIndex > sys.store.LastCopyIndex) return 0;
  EditorLevel(*this, copyIndex).Run();
  return EditorExit != kStayInEditor ? 1 : 0;
}

core::UpperLayers FormEditorLayers(EditorCommands commands) {
  core::UpperLayers upper;
  upper.EditForm = [commands](core::System& sys, int copyIndex) {
    FormEditor editor(sys, commands);
    editor.EditForm(copyIndex);
  };
  return upper;
}

}  // namespace kelvra::entry
