#include "ui/field_editor.h"

#include "entry_fixture.h"
#include "ui/page_fields.h"
#include "ui/video.h"

namespace kelvra::ui {
namespace {

constexpr std::uint8_t kForm = 1;

class FieldEditorTest : public fixture::EntryTest {
 protected:
  int Field(char type, int length, std::optional<std::string> label = std::nullopt, std::uint8_t flags = 0) {
    return Add(kForm, 1, type, length, ++row, 20, std::move(label), flags);
  }
  // Shows the page, then edits the field with the keys of the script.
  int Edit(int field, std::string_view script) {
    ShowPageFields(tk, ctx, kForm, 1, false);
    Keys(script);
    return EditField(tk, ctx, kForm, field);
  }
  static std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
  }
  int row = 2;
};

TEST_F(FieldEditorTest, FirstKeyAtTheStartReplacesOnlyANarrowField) {
  const int narrow = Field('A', 29);
  const int wide = Field('A', 30);
  SetText(kForm, narrow, "HELLO");
  SetText(kForm, wide, "HELLO");
  EXPECT_EQ(Edit(narrow, "J<Enter>"), key::kEnter);
  EXPECT_EQ(Text(kForm, narrow), Padded("J", 29));
  EXPECT_EQ(Edit(wide, "J<Enter>"), key::kEnter);
  EXPECT_EQ(Text(kForm, wide), Padded("JELLO", 30));
  EXPECT_EQ(unchanged, 0);
}

// A dialogue that asks for its texts to be retyped: the first key of an edit replaces a wide
// field's text too, and only the first key (not one typed after the cursor came back).
TEST_F(FieldEditorTest, ReplaceOnFirstKeyRetypesAWideField) {
  const int wide = Field('A', 50);
  ctx.ReplaceOnFirstKey = 'Y';
  SetText(kForm, wide, "C:\\RETURNS\\1993");
  EXPECT_EQ(Edit(wide, "D:\\<Enter>"), key::kEnter);
  EXPECT_EQ(Text(kForm, wide), Padded("D:\\", 50));
  EXPECT_EQ(Edit(wide, "<Right><Left>E<Enter>"), key::kEnter);
  EXPECT_EQ(Text(kForm, wide), Padded("E:\\", 50));
}

TEST_F(FieldEditorTest, MasksPunctuateDigits) {
  const struct {
    const char* mask;
    int width;
    const char* keys;
    const char* stored;
    int result;
  } cases[] = {
      {"SSN", 11, "123456789", "123-45-6789", key::kTab},
      {"SSN", 11, "123-45-6789", "123-45-6789", key::kTab},  // typed hyphens change nothing
      {"SSN", 11, "A12-3<Enter>", "A12-3", key::kEnter},     // a leading letter: no mask
      {"SSN", 11, "-12<Enter>", "-12", key::kEnter},
      {"MDY", 8, "123193", "12/31/93", key::kTab},
      {"DT1", 8, "12/31/93", "12/31/93", key::kTab},
      {"DT2", 8, "12-31-93", "12/31/93", key::kTab},
      {"PH", 12, "555-123/4567", "555-123-4567", key::kTab},
      {"EID", 10, "123456789", "12-3456789", key::kTab},
      {"EID", 10, "12<Enter>", "12", key::kEnter},  // a trailing hyphen is not kept
      {"TO", 10, "12-3<Enter>", "12-3", key::kEnter},
  };
  for (const auto& c : cases) {
    const int f = Field('A', c.width, c.mask);
    EXPECT_EQ(Edit(f, c.keys), c.result) << c.mask << " " << c.keys;
    EXPECT_EQ(Text(kForm, f), Padded(c.stored, static_cast<std::size_t>(c.width))) << c.mask << " " << c.keys;
  }
}

TEST_F(FieldEditorTest, YesNoFieldTakesEitherCaseAndRefusesDigits) {
  const int f = Field('Y', 1);
  EXPECT_EQ(Edit(f, "5y"), key::kTab);
  EXPECT_EQ(console.beeps, 1);
  EXPECT_EQ(Number(kForm, f), 'Y');
  EXPECT_EQ(Chars(3, 20, 1), "Y");
  EXPECT_EQ(Edit(f, "n"), key::kTab);
  EXPECT_EQ(Number(kForm, f), 'N');
}

TEST_F(FieldEditorTest, RefusedKeysBeepByType) {
  const struct {
    char type;
    const char* keys;  // each refused key beeps once; Enter ends the edit
    int beeps;
    std::int32_t stored;
  } cases[] = {
      {'I', "1a.-2<Enter>", 3, 12},   {'N', "1$2<Enter>", 1, 12},
      {'%', "1-$.5<Enter>", 2, 150},  {'$', "$1-a<Enter>", 1, -100},
      {'B', "<hash><Enter>", 0, '#'},
  };
  for (const auto& c : cases) {
    const int f = Field(c.type, 6);
    const int before = console.beeps;
    EXPECT_EQ(Edit(f, c.keys), key::kEnter) << c.type;
    EXPECT_EQ(console.beeps - before, c.beeps) << c.type << " " << c.keys;
    EXPECT_EQ(Number(kForm, f), c.stored) << c.type << " " << c.keys;
  }
}

TEST_F(FieldEditorTest, AutoAdvanceEndsTheEditAtTheLastPosition) {
  const int f = Field('N', 3);
  ctx.AutoAdvance = 'N';
  EXPECT_EQ(Edit(f, "1234<Enter>"), key::kEnter);  // the cursor stays on the last position
  EXPECT_EQ(Number(kForm, f), 124);
  ctx.AutoAdvance = 'Y';
  EXPECT_EQ(Edit(f, "987<Enter>"), key::kTab);
  EXPECT_EQ(Number(kForm, f), 987);
  EXPECT_EQ(keys.Pending(), 1u);
}

TEST_F(FieldEditorTest, InsertModeAndItsIndicator) {
  const int f = Field('A', 10);
  const int full = Field('A', 10);
  const int wide = Field('A', 30);
  SetText(kForm, f, "ACE");
  SetText(kForm, full, "ABCDEFGHIJ");
  SetText(kForm, wide, "ACE");

  Edit(f, "<Right><Ins>B<Enter>");
  EXPECT_EQ(Text(kForm, f), Padded("ABCE", 10));
  EXPECT_EQ(tk.InsertMode, 1);
  EXPECT_EQ(Chars(24, 65, 3), "INS");
  EXPECT_EQ(screen().At(24, 65).attr, tk.roles.AttrStatus);

  Edit(full, "<Right>x<Enter>");  // the last character falls off
  EXPECT_EQ(Text(kForm, full), "AxBCDEFGHI");
  Edit(wide, "Z<Enter>");  // a wide field keeps insert mode at its start
  EXPECT_EQ(Text(kForm, wide), Padded("ZACE", 30));
  EXPECT_EQ(tk.InsertMode, 1);

  Edit(f, "X<Enter>");  // a first key at the start of a narrow field ends insert mode
  EXPECT_EQ(Text(kForm, f), Padded("X", 10));
  EXPECT_EQ(tk.InsertMode, 0);
  EXPECT_EQ(Chars(24, 65, 3), "   ");
  EXPECT_EQ(screen().At(24, 65).attr, tk.roles.AttrBlank);

  Edit(f, "<Ins><Ins><Enter>");
  EXPECT_EQ(tk.InsertMode, 0);
  EXPECT_EQ(Chars(24, 65, 3), "   ");
}

TEST_F(FieldEditorTest, DeletingKeys) {
  const struct {
    const char* before;
    const char* keys;
    const char* after;
  } cases[] = {
      {"ABCDEF", "<Right><Right><Right><BS><Enter>", "AB DEF"},
      {"ABCDEF", "<Right><Right><Del><Enter>", "ABDEF"},
      {"ABCDEF", "<Right><Right><C-End><Enter>", "AB"},
      {"ABC", "<BS><Enter>", " BC"},      // Backspace at the start blanks the first cell
      {"ABC", "<Left><Del><Enter>", "BC"},
  };
  ctx.AutoAdvance = 'N';
  for (const auto& c : cases) {
    const int f = Field('A', 10);
    SetText(kForm, f, c.before);
    Edit(f, c.keys);
    EXPECT_EQ(Text(kForm, f), Padded(c.after, 10)) << c.before << " " << c.keys;
  }
  const int f = Field('A', 3);
  SetText(kForm, f, "ABC");
  Edit(f, "<Right><Right><Right><Right>Z<Enter>");  // Right stops at the last position
  EXPECT_EQ(Text(kForm, f), "ABZ");
}

TEST_F(FieldEditorTest, WideFieldsMoveWithinTheirText) {
  const int f = Field('A', 30);
  SetText(kForm, f, "HELLO WORLD");
  // End goes after the text; Tab steps five and leaves the field once it runs past the end.
  EXPECT_EQ(Edit(f, "<End>!<Home>J<Tab><Tab><Tab><Tab><Tab><Tab>"), key::kTab);
  EXPECT_EQ(keys.Pending(), 0u);
  EXPECT_EQ(Text(kForm, f), Padded("JELLO WORLD!", 30));
  EXPECT_EQ(Edit(f, "<Tab><Tab><S-Tab><S-Tab>X<S-Tab>"), key::kShiftTab);
  EXPECT_EQ(Text(kForm, f), Padded("XELLO WORLD!", 30));
  SetText(kForm, f, std::string(30, 'a'));
  ctx.AutoAdvance = 'N';
  Edit(f, "<End>Z<Enter>");  // End on a full field stays on its last position
  EXPECT_EQ(Text(kForm, f), std::string(29, 'a') + "Z");
}

TEST_F(FieldEditorTest, LockedFieldRefusesTypingWithAMessage) {
  const int f = Field('$', 10);
  SetNumber(kForm, f, 500);
  states[static_cast<std::size_t>(f)] = 3;
  EXPECT_EQ(Edit(f, "7<Del><Enter>"), key::kEnter);
  EXPECT_TRUE(console.Showed("Entry not permitted. Supporting form present."));
  EXPECT_EQ(Number(kForm, f), 500);
  EXPECT_EQ(unchanged, 1);
}

TEST_F(FieldEditorTest, ResultCodes) {
  const int f = Field('N', 5);
  const int wide = Field('N', 40);
  tk.ExitKeyList[0] = key::kEsc;
  tk.KeyAssignment[9] = 1;  // F10 is live
  const struct {
    const char* keys;
    std::uint8_t paging;
    int result;
    int beeps;
  } cases[] = {
      {"<Enter>", 0, key::kEnter, 0}, {"<Tab>", 0, key::kTab, 0},   {"<S-Tab>", 0, key::kShiftTab, 0},
      {"<Home>", 0, key::kHome, 0},   {"<Up>", 0, key::kUp, 0},     {"<End>", 0, key::kEnd, 0},
      {"<Down>", 0, key::kDown, 0},   {"<PgDn>", 1, key::kPgDn, 0}, {"<PgUp>", 1, key::kPgUp, 0},
      {"<PgDn><Enter>", 0, key::kEnter, 1},  // not a navigation key without paging: refused
      {"<Esc>", 0, -key::kEsc, 0},    {"<F10>", 0, -key::kF10, 0},  {"<F5><Enter>", 0, key::kEnter, 1},
  };
  for (const auto& c : cases) {
    tk.PagingAllowed = c.paging;
    const int beeps = console.beeps;
    EXPECT_EQ(Edit(f, c.keys), c.result) << c.keys;
    EXPECT_EQ(console.beeps - beeps, c.beeps) << c.keys;
  }
  EXPECT_EQ(unchanged, 1);  // moving on changes nothing
  EXPECT_EQ(Edit(wide, "<Up>"), key::kUp);
  EXPECT_EQ(Edit(wide, "<Esc>"), -key::kEsc);
  EXPECT_EQ(EditField(tk, ctx, kForm, 99), 0);
}

TEST_F(FieldEditorTest, StoresTheTextByType) {
  const struct {
    char type;
    char round;
    std::int32_t before;
    const char* keys;
    std::int32_t stored;
    const char* shown;  // 10 wide, after the edit
  } cases[] = {
      {'$', 'N', 0, "12.5<Enter>", 1250, "     12.50"},
      {'$', 'N', 0, "-3<Enter>", -300, "     -3.00"},
      {'$', 'Y', 0, "12.50<Enter>", 1300, "     13.00"},
      {'$', 'Y', 0, "-12.50<Enter>", -1300, "    -13.00"},
      {'X', 'N', 0, "12.99<Enter>", 1200, "       12."},
      {'Z', 'N', 500, "<C-End><Enter>", 0, "      0.00"},
      {'$', 'N', 500, "<C-End><Enter>", 0, "          "},
      {'$', 'N', 0, "12345678<Enter>", 0, "**********"},
      {'%', 'Y', 0, "7.5<Enter>", 750, "      7.50"},
      {'I', 'N', 0, "42<Enter>", 42, "        42"},
      {'I', 'N', 42, "<Right><Right><C-End><Enter>", 0, "          "},
      {'N', 'N', 0, "1234<Enter>", 1234, "      1234"},
  };
  for (const auto& c : cases) {
    const int f = Field(c.type, 10);
    SetNumber(kForm, f, c.before);
    ctx.RoundToDollars = c.round;
    unchanged = 1;
    Edit(f, c.keys);
    EXPECT_EQ(Number(kForm, f), c.stored) << c.type << " " << c.keys;
    EXPECT_EQ(Chars(row, 20, 10), c.shown) << c.type << " " << c.keys;
    EXPECT_EQ(unchanged, 0);
  }
}

// An entry beyond the stored amount (or the 16 bits of a whole-number field) is refused with a
// message: the field keeps its old value and shows it again, and the return is not changed.
TEST_F(FieldEditorTest, AnEntryThatDoesNotFitIsRefusedAndTheOldValueStays) {
  const struct {
    char type;
    int width;
    const char* keys;
  } cases[] = {
      {'$', 12, "99999999<Enter>"},    // once stored as 14,100,653.08
      {'$', 12, "21474837<Enter>"},    // once a negative amount
      {'$', 12, "-21474837<Enter>"},
      {'$', 12, "21474836.47<Enter>"}, // the end of the range marks a figure too large
      {'N', 12, "9999999999<Enter>"},
      {'I', 6, "40000<Enter>"},
  };
  for (const auto& c : cases) {
    const int f = Field(c.type, c.width);
    SetNumber(kForm, f, 500);
    unchanged = 1;
    console.rows24.clear();
    EXPECT_EQ(Edit(f, c.keys), key::kEnter) << c.keys;
    EXPECT_EQ(Number(kForm, f), 500) << c.keys;
    EXPECT_TRUE(console.Showed("Too large for this field: the old value is kept")) << c.keys;
    EXPECT_EQ(unchanged, 1) << c.keys;
  }
  // The largest entry that fits is taken.
  const int f = Field('$', 12);
  Edit(f, "21474836.46<Enter>");
  EXPECT_EQ(Number(kForm, f), 2'147'483'646);
  EXPECT_EQ(unchanged, 0);
}

TEST_F(FieldEditorTest, EditingDrawsTheFieldWithBlanksAround) {
  const int plain = Field('A', 4);
  const int hot = Field('A', 4, std::nullopt, kFieldHighlighted);
  SetText(kForm, plain, "AB");
  ctx.AutoAdvance = 'N';
  Edit(plain, "<Right><Enter>");
  const platform::ScreenMemory& editing = console.shown.back();
  EXPECT_EQ(editing.RowBytes(3).substr(18, 6), " AB   ");
  for (int c = 19; c <= 24; ++c) EXPECT_EQ(editing.At(3, c).attr, tk.roles.AttrKeyLabel) << c;
  EXPECT_EQ(editing.cursorCol, 21);
  EXPECT_FALSE(editing.CursorHidden());
  for (int c = 19; c <= 24; ++c) EXPECT_EQ(screen().At(3, c).attr, tk.roles.AttrField) << c;
  EXPECT_TRUE(screen().CursorHidden());

  Edit(hot, "<Enter>");
  EXPECT_EQ(console.shown.back().At(4, 20).attr, tk.roles.AttrSelect);
  EXPECT_EQ(screen().At(4, 20).attr, tk.roles.AttrHot);

  // A field that ends in the last column has no blank after it: the cell after column 80
  // is the first of the next row, whose text stays.
  const int last = Add(kForm, 1, '$', 11, 10, 70);
  PutString(tk, 11, 1, "12 Amount");
  Edit(last, "<Enter>");
  EXPECT_EQ(screen().RowText(11).substr(0, 9), "12 Amount");
  EXPECT_EQ(console.shown.back().RowText(11).substr(0, 9), "12 Amount");
}

}  // namespace
}  // namespace kelvra::ui
