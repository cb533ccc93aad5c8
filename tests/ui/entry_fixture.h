// Field entry on the virtual platform: fixed screens of fields, records of value bytes, and
// a console that remembers every message the screen showed.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_script.h"
#include "ui/entry_context.h"
#include "ui/field_value.h"
#include "ui_fixture.h"

namespace kelvra::ui::fixture {

class FixedFields final : public ScreenFieldSource {
 public:
  ScreenFields* ScreenFieldsOf(std::uint8_t formType) override {
    const auto it = screens.find(formType);
    return it == screens.end() ? nullptr : &it->second;
  }
  std::map<std::uint8_t, ScreenFields> screens;
};

class FixedRecords final : public ValueRecords {
 public:
  std::span<std::uint8_t> Record(std::uint8_t id) override {
    const auto it = records.find(id);
    return it == records.end() ? std::span<std::uint8_t>{} : std::span<std::uint8_t>(it->second);
  }
  std::map<std::uint8_t, std::vector<std::uint8_t>> records;
};

// Keeps the screen as it was at every showing, so what an edit drew, and a message that the
// next key clears, can still be seen.
class MessageConsole final : public platform::Console {
 public:
  void Present(const platform::ScreenMemory& screen) override {
    rows24.push_back(screen.RowBytes(24));
    shown.push_back(screen);
  }
  void Beep() override { ++beeps; }
  void Suspend() override {}
  void Resume() override {}
  bool Showed(std::string_view text) const {
    for (const auto& row : rows24) {
      if (row.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> rows24;
  std::vector<platform::ScreenMemory> shown;
  int beeps = 0;
};

inline constexpr std::uint8_t kValues = 1;  // the record every test field is bound to

class EntryTest : public ::testing::Test {
 protected:
  EntryTest() {
    tk.screenText = &texts;
    records.records[kValues].assign(512, 0);
    ctx.screens = &fields;
    ctx.records = &records;
    ctx.ReturnUnchanged = &unchanged;
    ctx.FieldState = states;
  }

  // Appends a field to a page of the form type's screen (pages in ascending order), bound to
  // the next free place of the value record; returns its field index.
  int Add(std::uint8_t formType, int page, char type, int length, int row, int col,
          std::optional<std::string> label = std::nullopt, std::uint8_t flags = 0) {
    static constexpr std::string_view kLetters = "ABYIN$%Z@X";
    FieldDef f;
    f.FieldRow = static_cast<std::uint8_t>(row);
    f.FieldCol = static_cast<std::uint8_t>(col);
    f.FieldCode = static_cast<std::uint8_t>(kLetters.find(type) | flags);
    f.FieldLength = static_cast<std::uint8_t>(length);
    f.FieldLabel = std::move(label);
    f.FieldValue = {kValues, nextOffset};
    nextOffset = static_cast<std::uint16_t>(nextOffset + StorageWidth(f));
    ScreenFields& screen = fields.screens[formType];
    screen.fields.push_back(f);
    for (int q = page + 1; q < 31; ++q) screen.pageFirstField[static_cast<std::size_t>(q)] =
        static_cast<std::uint8_t>(screen.fields.size());
    screen.lastPage = std::max(screen.lastPage, page);
    return static_cast<int>(screen.fields.size()) - 1;
  }

  FieldDef& Field(std::uint8_t formType, int index) {
    return fields.screens[formType].fields[static_cast<std::size_t>(index)];
  }

  void Keys(std::string_view script) {
    const platform::KeyScript parsed = platform::ParseKeyScript(script);
    ASSERT_TRUE(parsed.ok()) << script;
    for (const auto& k : parsed.keys) keys.Push(k);
  }

  std::int32_t Number(std::uint8_t formType, int index) {
    return ReadFieldNumber(records, Field(formType, index));
  }
  std::string Text(std::uint8_t formType, int index) { return ReadFieldText(records, Field(formType, index)); }
  void SetNumber(std::uint8_t formType, int index, std::int32_t v) {
    WriteFieldNumber(records, Field(formType, index), v);
  }
  void SetText(std::uint8_t formType, int index, std::string_view v) {
    WriteFieldText(records, Field(formType, index), v);
  }

  platform::ScreenMemory& screen() { return adapter.Memory(); }
  std::string Chars(int row, int column, int count) {
    return screen().RowBytes(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(count));
  }

  platform::VirtualAdapter adapter;
  platform::ScriptKeyboard keys;
  MessageConsole console;
  platform::FixedClock clock;
  FixedScreenText texts;
  FixedFields fields;
  FixedRecords records;
  std::vector<std::uint8_t> states = std::vector<std::uint8_t>(64, 0);
  std::uint8_t unchanged = 1;
  std::uint16_t nextOffset = 0;
  Toolkit tk{adapter, keys, console, clock};
  EntryContext ctx;
};

}  // namespace kelvra::ui::fixture
