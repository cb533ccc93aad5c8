// The calculator over a form line, on the virtual platform, with the menu screens the data
// compiler built (the calculator's page among them).
#include "entry/calculator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/screen_reader.h"
#include "core/screen_store.h"
#include "platform/keyboard.h"
#include "tests/ui/entry_fixture.h"
#include "ui/key_labels.h"

namespace kelvra::entry {
namespace {

using ui::fixture::EntryTest;

constexpr std::uint8_t kForm = 43;
constexpr std::uint16_t kLeftShift = 0x02;
constexpr std::uint16_t kRightShift = 0x01;
// Where the calculator's page shows its values: row, first column, width.
constexpr int kResultRow = 13;
constexpr int kEntryRow = 15;
constexpr int kValueColumn = 40;
constexpr int kValueWidth = 10;

class CalculatorTest : public EntryTest {
 protected:
  CalculatorTest() {
    std::ifstream in(std::string(KELVRA_DATA_DIR) + "/FISCRN1.S93", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    core::SpanScreenBytes source(bytes);
    const core::ScreenReadResult read =
        core::ReadScreenItems(source, {core::kMenuTextBufferBytes, core::kMenuLabelBufferBytes});
    EXPECT_TRUE(read.ok());
    ui::ScreenFields& menuFields = fields.screens[0];
    menuFields.fields = read.image.fields;
    menuFields.pageFirstField = read.image.pageFirstField;
    menuFields.lastPage = read.image.lastPage;
    ui::ScreenPages& menuText = texts.screens[0];
    menuText.lines = read.image.lines;
    menuText.pageFirstLine = read.image.pageFirstLine;
    menuText.lastPage = read.image.lastPage;
  }

  // A line of the form's screen holding the value.
  int Line(char type, std::int32_t value) {
    const int line = Add(kForm, 1, type, 11, 10, 20);
    SetNumber(kForm, line, value);
    return line;
  }

  std::optional<calc::Amount> Run(int line, std::string_view script) {
    Keys(script);
    const std::optional<calc::Amount> result = RunCalculator(tk, ctx, kForm, line);
    EXPECT_EQ(keys.Pending(), 0u) << script;
    return result;
  }

  std::string Value(int row) { return Chars(row, kValueColumn, kValueWidth); }
};

TEST_F(CalculatorTest, CalculatesLeftToRightWithAMemory) {
  const struct {
    const char* keys;
    std::int32_t line;  // a '$' line's value; 0 starts with a blank entry
    calc::Amount saved;
  } cases[] = {
      {"*3<Enter><F9>", 1250, 3750},          // the line's 12.50 is the first number
      {"<F9>", 1250, 1250},                   // nothing calculated: the line's own value
      {"<Enter><F9>", 1250, 1250},
      {"1/3<Enter><F9>", 0, 33},
      {"2/3=<F9>", 0, 67},
      {"5/0<Enter><F9>", 0, 500},             // a division by 0 leaves the result
      {"5/<Enter><F9>", 0, 500},              // and so does a blank entry
      {"2+3*4=<F9>", 0, 2000},                // no precedence: (2 + 3) x 4
      {"10-2.5=<F9>", 0, 750},
      {"2*3<Enter>4<Enter><F9>", 0, 1000},    // Enter leaves '+' pending
      {"12.345=<F9>", 0, 1234},               // a third decimal is dropped as it is typed
      {"0.05*0.5=<F9>", 0, 3},                // 2.5 cents: halves away from zero
      {"0.05-0.1=*0.5=<F9>", 0, -3},
      {"10<Enter>M4<Enter>M<F6><Enter><F9>", 0, 1400},  // M adds the result to memory
      {"10<Enter><F5>3<Enter><F5><F6><Enter><F9>", 0, -1300},  // F5 takes it away
      {"10<Enter>M<F4><F6><Enter><F9>", 0, 0},  // F4 clears the memory
      {"10<Enter>M5C<Enter><F6>+<F9>", 0, 0},   // C clears result, memory and entry
      {"10<Enter>5e<Enter><F9>", 0, 1000},      // E clears only the entry
      {"*3<Enter>C<F9>", 1250, 3750},           // F9 gives the last calculated value
      {"<F6>+<F9>", 1250, 0},                   // the memory starts at 0
  };
  for (const auto& c : cases) {
    const int line = Line('$', c.line);
    EXPECT_EQ(Run(line, c.keys), std::optional<calc::Amount>(c.saved)) << c.keys;
  }
}

TEST_F(CalculatorTest, ShowsTheLinesAmountThenTheResultAndTheKeys) {
  const int line = Line('$', 1250);
  Keys("*3<Enter><F9>");
  ASSERT_EQ(RunCalculator(tk, ctx, kForm, line), 3750);
  const platform::ScreenMemory& first = console.shown.front();  // as the first key was awaited
  EXPECT_EQ(first.RowBytes(kEntryRow).substr(kValueColumn - 1, kValueWidth), "     12.50");
  EXPECT_EQ(first.RowBytes(kResultRow).substr(kValueColumn - 1, kValueWidth), "      0.00");
  EXPECT_NE(first.RowBytes(9).find("CALCULATOR"), std::string::npos);
  EXPECT_EQ(Value(kResultRow), "     37.50");
  EXPECT_EQ(Value(kEntryRow), "          ");
  EXPECT_EQ(Chars(kEntryRow, 37, 1), "+");
  const std::string bar = screen().RowBytes(25);
  for (const char* label : {"C Mem ", "Mem - ", "R Mem ", "Save R", "NoSave"}) {
    EXPECT_NE(bar.find(label), std::string::npos) << label;
  }
  EXPECT_EQ(Number(kForm, line), 1250);  // the calculator itself never writes the line
}

TEST_F(CalculatorTest, OnlyAmountLinesStartTheEntry) {
  const struct {
    char type;
    std::int32_t value;
    calc::Amount saved;  // F9 at once
  } cases[] = {{'$', 1250, 1250}, {'Z', -700, -700}, {'X', 4200, 4200}, {'N', 37, 0}, {'%', 1500, 0}, {'I', 5, 0}};
  for (const auto& c : cases) {
    const int line = Line(c.type, c.value);
    EXPECT_EQ(Run(line, "<F9>"), c.saved) << c.type;
  }
}

TEST_F(CalculatorTest, AResultBeyondTheLimitsIsRefusedAndTheOldResultKept) {
  const struct {
    const char* keys;
    calc::Amount saved;
    bool refused;
  } cases[] = {
      {"999999.99+0.01=<F9>", 99'999'999, true},  // the highest result stands, a cent more does not
      {"0-99999.99=<F9>", -9'999'999, false},     // the lowest stands
      {"0-99999.99=-0.01=<F9>", -9'999'999, true},
      {"1000*1000=<F9>", 100'000, true},
      {"100000/0.01=<F9>", 10'000'000, true},
  };
  for (const auto& c : cases) {
    console.rows24.clear();
    const int line = Line('$', 0);
    EXPECT_EQ(Run(line, c.keys), c.saved) << c.keys;
    EXPECT_EQ(console.Showed("Calculator result exceeds Kelvra limits"), c.refused) << c.keys;
  }
}

TEST_F(CalculatorTest, TheEntryIsBlankedAfterARefusedResult) {
  const int line = Line('$', 0);
  EXPECT_EQ(Run(line, "999999.99*2=<Enter><F9>"), 99'999'999);  // the 2 is not added again
}

TEST_F(CalculatorTest, F10AndEscLeaveWithoutAResult) {
  for (const char* script : {"*3<Enter><F10>", "*3<Enter><Esc>", "<Esc>"}) {
    const int line = Line('$', 1250);
    EXPECT_EQ(Run(line, script), std::nullopt) << script;
    EXPECT_EQ(Number(kForm, line), 1250) << script;
  }
}

TEST_F(CalculatorTest, SavingRoundsToDollarsOnlyAsThePreparerAsks) {
  // Amounts typed into the calculator are never rounded: 12.50 x 2 is 25.00, not 26.00.
  const struct {
    char setting;
    const char* keys;
    calc::Amount saved;
  } cases[] = {{'Y', "12.50*2=<F9>", 2500}, {'Y', "*3<Enter><F9>", 3800}, {'N', "*3<Enter><F9>", 3750},
               {'Y', "0-12.50=<F9>", -1300}};
  for (const auto& c : cases) {
    ctx.RoundToDollars = c.setting;
    const int line = Line('$', std::string_view(c.keys).starts_with("*") ? 1250 : 0);
    EXPECT_EQ(Run(line, c.keys), c.saved) << c.setting << ' ' << c.keys;
    EXPECT_EQ(ctx.RoundToDollars, c.setting);
  }
}

// Keeps the shift state as it was at every key read.
class ShiftWatchingKeyboard final : public platform::Keyboard {
 public:
  explicit ShiftWatchingKeyboard(platform::Keyboard& inner) : inner_(inner) {}
  bool KeyAvailable(int waitMs) override { return inner_.KeyAvailable(waitMs); }
  platform::KeyPress ReadKey() override {
    during.push_back(inner_.ShiftState());
    return inner_.ReadKey();
  }
  std::uint16_t ShiftState() const override { return inner_.ShiftState(); }
  void SetShiftState(std::uint16_t state) override { inner_.SetShiftState(state); }
  std::vector<std::uint16_t> during;

 private:
  platform::Keyboard& inner_;
};

TEST_F(CalculatorTest, NumLockIsOnWithTheShiftKeysReleasedWhileItRunsAndTheStateIsGivenBack) {
  ShiftWatchingKeyboard watching(keys);
  ui::Toolkit watched{adapter, watching, console, clock};
  watched.screenText = &texts;
  const std::uint16_t kCaps = platform::kShiftCapsLock;
  const std::uint16_t kNum = platform::kShiftNumLock;
  const struct {
    std::uint16_t before, during;
  } cases[] = {
      {0, kNum},
      {static_cast<std::uint16_t>(kCaps | kLeftShift | kRightShift), static_cast<std::uint16_t>(kCaps | kNum)},
      {kNum, kNum},
      {static_cast<std::uint16_t>(kNum | platform::kShiftInsert), static_cast<std::uint16_t>(kNum | platform::kShiftInsert)},
  };
  for (const auto& c : cases) {
    for (const char* script : {"5*2<F9>", "5<F10>"}) {
      keys.SetShiftState(c.before);
      watching.during.clear();
      const int line = Line('$', 0);
      Keys(script);
      RunCalculator(watched, ctx, kForm, line);
      ASSERT_FALSE(watching.during.empty());
      for (const std::uint16_t state : watching.during) EXPECT_EQ(state, c.during) << c.before << ' ' << script;
      EXPECT_EQ(keys.ShiftState(), c.before) << script;
    }
  }
}

TEST_F(CalculatorTest, WithoutItsPageTheCalculatorDoesNotOpen) {
  fields.screens.erase(0);
  keys.SetShiftState(0);
  const int line = Line('$', 1250);
  EXPECT_EQ(RunCalculator(tk, ctx, kForm, line), std::nullopt);
  EXPECT_EQ(keys.ShiftState(), 0);
}

TEST_F(CalculatorTest, TheMenuFieldsAreUnboundAfterwards) {
  const int line = Line('$', 0);
  Run(line, "7=<F9>");
  for (const ui::FieldDef& f : fields.screens[0].fields) EXPECT_EQ(f.FieldValue.record, 0);
}

TEST_F(CalculatorTest, PastingGivesAmountLinesCentsAndNumberLinesWholeDollars) {
  const struct {
    char type;
    calc::Amount value;
    int written;
    std::int32_t stored;  // the line held 99 before
  } cases[] = {
      {'$', 3750, 1, 3750}, {'Z', -3750, 1, -3750}, {'X', 3333, 1, 3333},
      {'N', 3750, 1, 37},   {'N', -3799, 1, -37},   {'%', 3750, 0, 99},
      {'@', 3750, 0, 99},   {'I', 3750, 0, 99},
  };
  for (const auto& c : cases) {
    const int line = Line(c.type, 99);
    EXPECT_EQ(PasteCalculatorResult(records, Field(kForm, line), c.value), c.written) << c.type;
    EXPECT_EQ(Number(kForm, line), c.stored) << c.type;
  }
}

}  // namespace
}  // namespace kelvra::entry
