#include "ui/input_screen.h"

#include "entry_fixture.h"
#include "ui/page_fields.h"
#include "ui/video.h"

namespace kelvra::ui {
namespace {

constexpr std::uint8_t kScreen = 5;

class InputScreenTest : public fixture::EntryTest {
 protected:
  InputScreenTest() {
    tk.ExitKeyList[0] = key::kEsc;
    ctx.AutoAdvance = 'N';
  }
  KeyCode Run(std::uint8_t formType, int page, std::string_view script) {
    Keys(script);
    return RunInputScreen(tk, ctx, formType, page);
  }
  // Whether the message appeared on the screen since the console had shown `from` screens.
  bool ShowedSince(std::size_t from, std::string_view text) const {
    for (std::size_t i = from; i < console.rows24.size(); ++i) {
      if (console.rows24[i].find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(InputScreenTest, FieldNavigationWrapsAndSkips) {
  const int f0 = Add(kScreen, 1, 'A', 3, 5, 20);
  Add(kScreen, 1, 'A', 3, 5, 30, std::nullopt, kFieldSkipped);
  const int f2 = Add(kScreen, 1, 'A', 3, 6, 20);
  const int f3 = Add(kScreen, 1, 'A', 3, 6, 30);
  const int f4 = Add(kScreen, 1, 'A', 3, 8, 20);
  tk.CurrentAttr = 0x07;
  PutString(tk, 10, 1, "KEEP");  // the caller's page: not painted again
  // Down goes to a later row (f3 shares f2's row), and from the last row to the first field;
  // Tab past the end and Up before the start wrap; the skipped field is never entered.
  EXPECT_EQ(Run(kScreen, 1, "a<Tab><Down><Tab><Up><Home><End><S-Tab><End><Down><Esc>"), key::kEsc);
  std::vector<int> visited;  // the field being edited at each key
  for (const auto& shown : console.shown) {
    for (int f = 0; f < 5; ++f) {
      const FieldDef& d = Field(kScreen, f);
      if (shown.cursorRow == d.FieldRow && shown.cursorCol >= d.FieldCol && shown.cursorCol < d.FieldCol + 3) {
        visited.push_back(f);
      }
    }
  }
  EXPECT_EQ(visited, (std::vector<int>{f0, f0, f2, f4, f0, f4, f0, f4, f3, f4, f0}));
  EXPECT_EQ(Text(kScreen, f0), "a  ");
  EXPECT_EQ(Chars(10, 1, 4), "KEEP");
}

TEST_F(InputScreenTest, FinishKeyEndsTheScreenPastItsLastField) {
  Add(kScreen, 1, 'A', 3, 5, 20, std::nullopt, kFieldSkipped);
  Add(kScreen, 1, 'A', 3, 6, 20);
  const int last = Add(kScreen, 1, 'A', 3, 7, 20);
  ctx.FinishKey = '+';
  EXPECT_EQ(Run(kScreen, 1, "<Tab>x<Enter>"), '+');
  EXPECT_EQ(Text(kScreen, last), "x  ");
  EXPECT_EQ(Run(kScreen, 1, "<S-Tab><Tab>"), '+');  // Shift-Tab wraps back without finishing
  ctx.FinishKey = 0;
  EXPECT_EQ(Run(kScreen, 1, "<Tab><Tab><Esc>"), key::kEsc);
}

TEST_F(InputScreenTest, PagingShowsTheOtherPageAndWraps) {
  texts.screens[kScreen] = fixture::PagesOf(
      {{}, {fixture::Text(3, 1, "One")}, {fixture::Text(3, 1, "Two")}, {fixture::Text(3, 1, "Three")}});
  const int p1 = Add(kScreen, 1, 'A', 3, 5, 20);
  const int p2 = Add(kScreen, 2, 'A', 3, 7, 20);
  const int p3 = Add(kScreen, 3, 'A', 3, 9, 20);
  tk.PagingAllowed = 1;
  EXPECT_EQ(Run(kScreen, 1, "<PgDn>a<PgDn>b<PgDn>c<PgUp>d<PgUp><PgUp>e<Esc>"), key::kEsc);
  EXPECT_EQ(Text(kScreen, p1), "e  ");
  EXPECT_EQ(Text(kScreen, p2), "a  ");
  EXPECT_EQ(Text(kScreen, p3), "d  ");
  EXPECT_EQ(Chars(3, 1, 5), "One  ");
  EXPECT_EQ(Chars(9, 19, 5), "     ");  // page 3's field went with its page
  EXPECT_EQ(screen().At(9, 20).attr, tk.roles.AttrBlank);
}

TEST_F(InputScreenTest, HelpKeysEndAtOnceWithoutTheCheck) {
  Add(kScreen, 1, 'A', 8, 5, 20, std::string("DIR"));
  tk.KeyAssignment[0] = 1;
  tk.ExitKeyList[1] = key::kAltF1;
  tk.ExitKeyList[2] = key::kAlt1;
  for (const auto& [script, result] : {std::pair{"1<F1>", key::kF1}, std::pair{"1<Alt-F1>", key::kAltF1},
                                       std::pair{"1<Alt-1>", key::kAlt1}}) {
    EXPECT_EQ(Run(kScreen, 1, script), result) << script;
  }
  EXPECT_FALSE(console.Showed("Drive and/or path invalid."));
  // Any other exit key is checked, and a refused value keeps the user on the field.
  EXPECT_EQ(Run(kScreen, 1, "1<Esc>c<Esc>"), key::kEsc);
  EXPECT_TRUE(console.Showed("Drive and/or path invalid."));
  EXPECT_EQ(Text(kScreen, 0), "C:\\     ");
}

TEST_F(InputScreenTest, DirectoryFields) {
  const int dir = Add(kScreen, 1, 'A', 12, 5, 20, std::string("DIR"));
  std::vector<std::string> asked;
  ctx.PathExists = [&](std::string_view path) {
    asked.emplace_back(path);
    return path == "C:\\tax";
  };
  const struct {
    const char* typed;
    const char* stored;  // empty: refused
  } cases[] = {
      {"c", "C:\\"},         {"d:", "D:\\"},      {"e:\\", "E:\\"}, {"fg", "F:\\"},
      {"c:\\tax", "C:\\tax"}, {"c:\\nope", ""},   {"1:", ""},       {" c", ""},
  };
  for (const auto& c : cases) {
    const std::size_t from = console.rows24.size();
    // A refused text is cleared so the screen can end: an empty directory is accepted.
    EXPECT_EQ(Run(kScreen, 1, std::string(c.typed) + "<Esc><C-End><Esc>"), key::kEsc);
    const bool refused = *c.stored == '\0';
    EXPECT_EQ(keys.Pending(), refused ? 0u : 2u) << c.typed;
    while (keys.Pending() > 0) keys.ReadKey();
    EXPECT_EQ(ShowedSince(from, "Drive and/or path invalid."), refused) << c.typed;
    std::string stored = c.stored;
    stored.resize(12, ' ');
    EXPECT_EQ(Text(kScreen, dir), stored) << c.typed;
    EXPECT_EQ(Chars(5, 20, 12), stored) << c.typed;
  }
  EXPECT_EQ(asked, (std::vector<std::string>{"C:\\tax", "C:\\nope"}));
}

TEST_F(InputScreenTest, ToDirectoryMustDifferFromTheOneBefore) {
  const int from = Add(kScreen, 1, 'A', 8, 5, 20, std::string("DIR"));
  const int to = Add(kScreen, 1, 'A', 8, 6, 20, std::string("TO"));
  SetText(kScreen, from, "C:\\");
  EXPECT_EQ(Run(kScreen, 1, "<Tab>c:\\<Esc>d<Esc>"), key::kEsc);
  EXPECT_TRUE(console.Showed("TO drive cannot be same as FROM drive"));
  EXPECT_EQ(Text(kScreen, to), "D:\\     ");
}

TEST_F(InputScreenTest, SetUpScreenValueChecks) {
  auto addPage = [&](int page, int count) {
    for (int i = 0; i < count; ++i) Add(0, page, 'A', 2, 5 + i, 40);
  };
  addPage(3, 7);
  addPage(4, 11);
  addPage(8, 7);
  const ScreenFields& menus = fields.screens[0];
  const struct {
    const char* file;
    int page, fieldOfPage;
    const char* value;
    int accepted;
  } cases[] = {
      {"FISCRN3.S93", 3, 6, "4", 1},  {"FISCRN3.S93", 3, 6, "5", 0},  {"FISCRN3.S93", 3, 6, "0", 0},
      {"FISCRN3.S93", 3, 6, "", 0},   {"FISCRN3.S93", 3, 5, "9", 1},  {"FISCRN1.S93", 3, 6, "5", 1},
      {"FISCRN3.S93", 4, 0, "15", 1}, {"FISCRN3.S93", 4, 9, "16", 0}, {"FISCRN3.S93", 4, 3, "1a", 0},
      {"FISCRN3.S93", 4, 1, "_7", 1}, {"FISCRN3.S93", 4, 2, "", 1},   {"FISCRN3.S93", 4, 10, "99", 1},
      {"FISCRN2.S93", 8, 0, "4", 1},  {"FISCRN2.S93", 8, 0, "5", 0},  {"FISCRN2.S93", 8, 1, "4", 0},
      {"FISCRN2.S93", 8, 2, "2", 1},  {"FISCRN2.S93", 8, 2, "3", 0},  {"FISCRN2.S93", 8, 5, "9", 1},
      {"FISCRN2.S93", 8, 5, "", 0},   {"FISCRN2.S93", 8, 4, "x", 1},
  };
  for (const auto& c : cases) {
    tk.MenuScreenFile = c.file;
    const int f = menus.pageFirstField[static_cast<std::size_t>(c.page)] + c.fieldOfPage;
    SetText(0, f, c.value);
    const std::size_t from = console.rows24.size();
    EXPECT_EQ(CheckInputField(tk, ctx, 0, c.page, f), c.accepted) << c.file << " " << c.page << " " << c.value;
    EXPECT_EQ(ShowedSince(from, "Invalid value"), c.accepted == 0) << c.file << " " << c.page << " " << c.value;
  }
}

TEST_F(InputScreenTest, BlankProgramDirectoriesAreLookedFor) {
  for (int i = 0; i < 7; ++i) Add(0, 8, 'A', 10, 5 + i, 40);
  std::vector<int> lookedFor;
  ctx.FindProgramDirectory = [&](std::uint8_t formType, int field) {
    EXPECT_EQ(formType, 0);
    lookedFor.push_back(field);
    SetText(0, field, "C:\\NELCO");
  };
  SetText(0, 3, "D:\\OWN");
  tk.MenuScreenFile = "FISCRN4.S93";
  for (int f = 0; f < 7; ++f) EXPECT_EQ(CheckInputField(tk, ctx, 0, 8, f), 1);
  EXPECT_TRUE(lookedFor.empty());
  tk.MenuScreenFile = "FISCRN3.S93";
  for (int f = 0; f < 7; ++f) EXPECT_EQ(CheckInputField(tk, ctx, 0, 8, f), 1);
  EXPECT_EQ(lookedFor, (std::vector<int>{0, 6}));
  EXPECT_EQ(Chars(11, 40, 10), "C:\\NELCO  ");
  EXPECT_EQ(Text(0, 3), "D:\\OWN    ");
}

}  // namespace
}  // namespace kelvra::ui
