#include "returns/save_dialogue.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/menu_screen.h"
#include "ui/entry_context.h"
#include "ui/field_value.h"
#include "ui/furniture.h"
#include "ui/input_screen.h"
#include "ui/key_bar.h"
#include "ui/key_input.h"
#include "ui/key_labels.h"
#include "ui/page_fields.h"
#include "ui/screen_text.h"
#include "ui/video.h"
#include "ui/window.h"

namespace kelvra::returns {

namespace {

// The record the dialogue's fields are bound to while it runs.
constexpr std::uint8_t kDialogueRecordId = 0x53;
constexpr std::size_t kF2Slot = 1;
constexpr std::size_t kF10Slot = 9;

// The frame of the replace question, whose background is put back after it.
constexpr int kQuestionTop = 9;
constexpr int kQuestionLeft = 13;
constexpr int kQuestionBottom = 17;
constexpr int kQuestionRight = 67;

// A screen's key set, kept to be put back when the dialogue ends.
struct KeySet {
  std::array<std::uint16_t, ui::kFunctionKeys> assignment{};
  std::array<ui::KeyCode, ui::kExitKeySlots> exitKeys{};
  std::uint8_t paging = 0;

  static KeySet Of(const ui::Toolkit& tk) { return {tk.KeyAssignment, tk.ExitKeyList, tk.PagingAllowed}; }
  void Restore(ui::Toolkit& tk) const {
    tk.KeyAssignment = assignment;
    tk.ExitKeyList = exitKeys;
    tk.PagingAllowed = paging;
  }
};

// The three texts of the dialogue, as the fields of its page show and edit them: the fields
// of the page in order, each its text and a NUL.
class DialogueRecord final : public ui::ValueRecords {
 public:
  DialogueRecord(ui::ScreenFields& screen, int page) : screen_(screen) {
    const std::size_t count = screen.fields.size();
    const auto p = static_cast<std::size_t>(page);
    const std::size_t first = std::min<std::size_t>(screen.pageFirstField[p], count);
    const std::size_t end = std::max(first, std::min<std::size_t>(screen.pageFirstField[p + 1], count));
    std::size_t offset = 0;
    for (std::size_t f = first; f < end && fields_.size() < kTexts; ++f) {
      ui::FieldDef& field = screen.fields[f];
      if (ui::FieldTypeOf(field) != 'A') continue;
      field.FieldValue = {kDialogueRecordId, static_cast<std::uint16_t>(offset)};
      offset += ui::StorageWidth(field);
      fields_.push_back(f);
    }
    bytes_.assign(offset, 0);
  }
  ~DialogueRecord() override {
    for (const std::size_t f : fields_) {
      if (f < screen_.fields.size() && screen_.fields[f].FieldValue.record == kDialogueRecordId) {
        screen_.fields[f].FieldValue = {};
      }
    }
  }
  DialogueRecord(const DialogueRecord&) = delete;
  DialogueRecord& operator=(const DialogueRecord&) = delete;

  bool Complete() const { return fields_.size() == kTexts; }
  // The screen's field index of text i.
  int FieldOf(std::size_t i) const { return i < fields_.size() ? static_cast<int>(fields_[i]) : -1; }
  void Set(std::size_t i, std::string_view text) {
    if (i < fields_.size()) ui::WriteFieldText(*this, screen_.fields[fields_[i]], text);
  }
  std::string Get(std::size_t i) {
    return i < fields_.size() ? ui::ReadFieldText(*this, screen_.fields[fields_[i]]) : std::string{};
  }

  std::span<std::uint8_t> Record(std::uint8_t id) override {
    return id == kDialogueRecordId ? std::span<std::uint8_t>(bytes_) : std::span<std::uint8_t>{};
  }

  static constexpr std::size_t kTexts = 3;  // directory, return name, description

 private:
  ui::ScreenFields& screen_;
  std::vector<std::size_t> fields_;
  std::vector<std::uint8_t> bytes_;
};

enum Text : std::size_t { kDirectoryText, kNameText, kDescriptionText };

std::string Fitted(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// DOS keeps its file names in capitals.
std::string UpperCased(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

void SetDialogueKeys(ui::Toolkit& tk) {
  ui::ResetKeySet(tk);
  tk.KeyAssignment[kF2Slot] = ui::label::kSave;
  tk.KeyAssignment[kF10Slot] = ui::label::kReturn;
  tk.ExitKeyList[0] = ui::key::kEsc;
  tk.ExitKeyList[1] = ui::KeyCode{'+'};
  tk.PagingAllowed = 0;
}

void DrawDialogue(core::System& sys, ui::EntryContext& entry) {
  core::DrawMenuPage(sys, kSaveDialoguePage);
  SetDialogueKeys(sys.tk);
  ui::ShowKeyBar(sys.tk);
  ui::ShowPageFields(sys.tk, entry, 0, kSaveDialoguePage, false);
}

}  // namespace

ReplaceAnswer AskToReplace(core::System& sys) {
  ui::Toolkit& tk = sys.tk;
  std::vector<std::uint8_t> under(static_cast<std::size_t>((kQuestionBottom - kQuestionTop + 1) *
                                                           (kQuestionRight - kQuestionLeft + 1) * 2));
  ui::SaveRect(tk, kQuestionTop, kQuestionLeft, kQuestionBottom, kQuestionRight, under);
  tk.CurrentAttr = tk.roles.AttrBlank;
  ui::ClearRect(tk, kQuestionTop, kQuestionLeft, kQuestionBottom, kQuestionRight);
  ui::PaintScreenText(tk, 0, kReplaceQuestionPage);
  ReplaceAnswer answer = ReplaceAnswer::kDoNotSave;
  for (bool asked = true; asked;) {
    asked = false;
    switch (ui::ReadKey(tk)) {
      case '1': answer = ReplaceAnswer::kReplaceKeepingBackup; break;
      case '2': answer = ReplaceAnswer::kReplaceWithoutBackup; break;
      case '3':
      case ui::key::kEsc: answer = ReplaceAnswer::kDoNotSave; break;
      default:
        tk.console.Beep();
        asked = true;
        break;
    }
  }
  ui::RestoreRect(tk, kQuestionTop, kQuestionLeft, kQuestionBottom, kQuestionRight, under);
  return answer;
}

int SaveDialogue(core::System& sys) {
  ui::Toolkit& tk = sys.tk;
  const KeySet callerKeys = KeySet::Of(tk);
  const std::string oldName = sys.CurrentReturnName;
  ui::ScreenFields* screen = sys.screens.ScreenFieldsOf(0);
  if (screen == nullptr) return 0;
  DialogueRecord record(*screen, kSaveDialoguePage);
  if (!record.Complete()) return 0;
  record.Set(kDirectoryText, sys.options.DataDirectory);
  record.Set(kNameText, sys.CurrentReturnName);
  record.Set(kDescriptionText, sys.ReturnDescription);

  ui::EntryContext entry;
  entry.screens = &sys.screens;
  entry.records = &record;
  entry.AutoAdvance = sys.options.AutoAdvance;
  entry.RoundToDollars = sys.options.RoundToDollars;
  // The directory is rarely changed: the dialogue starts on the return's name, and a text
  // entered afresh is typed over as a whole.
  entry.ReplaceOnFirstKey = 'Y';
  const int nameField = record.FieldOf(kNameText);

  int result = 0;
  for (bool draw = true;;) {
    if (draw) DrawDialogue(sys, entry);
    draw = false;
    const ui::KeyCode key = ui::RunInputScreen(tk, entry, 0, kSaveDialoguePage, nameField);
    if (key == ui::key::kEsc || key == ui::key::kF10) break;
    if (key != ui::key::kF2 && key != ui::KeyCode{'+'}) {
      tk.console.Beep();
      continue;
    }
    const std::string directory = SaveDirectoryPath(record.Get(kDirectoryText));
    sys.CurrentReturnName = Fitted(UpperCased(record.Get(kNameText)), core::kReturnNameLength);
    sys.ReturnDescription = Fitted(record.Get(kDescriptionText), core::kReturnDescriptionLength);
    record.Set(kNameText, sys.CurrentReturnName);
    if (SaveReturnFile(sys, directory, [&sys] { return AskToReplace(sys); }) == 1) {
      if (sys.CurrentReturnName != oldName) sys.options.DirectoryStale = true;
      HoldReturnOpen(sys, directory);
      result = 1;
      break;
    }
    draw = true;
  }
  callerKeys.Restore(tk);
  ui::ShowKeyBar(tk);
  return result;
}

}  // namespace kelvra::returns
