#include "returns/directory_fields.h"

#include <algorithm>

#include "core/setup_menu.h"
#include "ui/entry_context.h"
#include "ui/field_value.h"
#include "ui/input_screen.h"
#include "ui/key_bar.h"
#include "ui/key_labels.h"
#include "ui/page_fields.h"

namespace kelvra::returns {

namespace {

constexpr std::uint8_t kDirectoryRecordId = 0x44;
constexpr std::size_t kF10Slot = 9;

class DirectoryRecord final : public ui::ValueRecords {
 public:
  std::span<std::uint8_t> Record(std::uint8_t id) override {
    if (id != kDirectoryRecordId) return {};
    return bytes_;
  }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

std::string Cleaned(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

ui::KeyCode EditDirectoryFields(core::System& sys, int page, std::vector<std::string*> texts) {
  ui::ScreenFields* screen = sys.screens.ScreenFieldsOf(0);
  if (screen == nullptr || page < 0 || static_cast<std::size_t>(page) + 1 >= screen->pageFirstField.size()) {
    return ui::key::kEsc;
  }
  const std::size_t first = std::min<std::size_t>(screen->pageFirstField[static_cast<std::size_t>(page)],
                                                  screen->fields.size());
  const std::size_t end = std::min<std::size_t>(screen->pageFirstField[static_cast<std::size_t>(page) + 1],
                                                screen->fields.size());
  if (end <= first) return ui::key::kEsc;

  DirectoryRecord record;
  std::vector<std::size_t> bound;  // the field of each text
  std::size_t offset = 0;
  for (std::size_t i = 0; i < texts.size() && first + i < end; ++i) {
    ui::FieldDef& field = screen->fields[first + i];
    field.FieldValue = {kDirectoryRecordId, static_cast<std::uint16_t>(offset)};
    offset += ui::StorageWidth(field);
    bound.push_back(first + i);
  }
  record.bytes().assign(offset, 0);
  std::vector<ui::FieldDef> boundFields;  // as bound, for reading the texts back
  for (std::size_t i = 0; i < bound.size(); ++i) {
    boundFields.push_back(screen->fields[bound[i]]);
    ui::WriteFieldText(record, boundFields.back(), *texts[i]);
  }

  ui::EntryContext entry;
  entry.screens = &sys.screens;
  entry.records = &record;
  entry.AutoAdvance = sys.options.AutoAdvance;
  entry.RoundToDollars = sys.options.RoundToDollars;
  entry.FinishKey = ui::key::kEnter;  // Enter past the last field ends the screen
  entry.PathExists = [&sys](std::string_view path) { return core::DirectoryExists(sys.host.files, path); };

  ui::Toolkit& tk = sys.tk;
  ui::ResetKeySet(tk);
  tk.ExitKeyList[0] = ui::key::kEsc;
  tk.KeyAssignment[kF10Slot] = ui::label::kReturn;
  tk.PagingAllowed = 0;
  ui::ShowKeyBar(tk);
  ui::ShowPageFields(tk, entry, 0, page, true);
  const ui::KeyCode key = ui::RunInputScreen(tk, entry, 0, page);

  // The menu screens may have been read again meanwhile: unbind what is loaded now.
  if (ui::ScreenFields* now = sys.screens.ScreenFieldsOf(0); now != nullptr) screen = now;
  for (std::size_t i = 0; i < bound.size(); ++i) {
    *texts[i] = Cleaned(ui::ReadFieldText(record, boundFields[i]));
    if (bound[i] < screen->fields.size() && screen->fields[bound[i]].FieldValue.record == kDirectoryRecordId) {
      screen->fields[bound[i]].FieldValue = {};
    }
  }
  return key == 0 ? ui::key::kEsc : key;
}

}  // namespace kelvra::returns
