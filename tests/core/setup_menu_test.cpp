// The set-up menu and its three screens on the virtual platform, over the menu screens the
// data compiler built: C: the writable home (the program directory C:\KELVRA), B: the
// program disk.
#include "core/setup_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/form_catalogue.h"
#include "core/screen_store.h"
#include "platform/clock.h"
#include "platform/dos_files.h"
#include "platform/key_script.h"
#include "platform/script_keyboard.h"
#include "platform/video_adapter.h"
#include "tests/platform/temp_dir.h"
#include "ui/field_value.h"
#include "ui/toolkit.h"

namespace kelvra::core {
namespace {

constexpr std::uint32_t kHardDisk = 40'000'000;
constexpr std::uint32_t kDiskette144 = 1'457'664;

// Remembers every screen it shows, so that what a screen showed before the next one replaced
// it (and a message that the next key cleared) can still be seen.
class RecordingConsole final : public platform::Console {
 public:
  void Present(const platform::ScreenMemory& screen) override { shown.push_back(screen); }
  void Beep() override {}
  void Suspend() override {}
  void Resume() override {}
  // A showing whose row holds the text, or nullptr.
  const platform::ScreenMemory* Showing(int row, std::string_view text) const {
    for (const auto& screen : shown) {
      if (screen.RowBytes(row).find(text) != std::string::npos) return &screen;
    }
    return nullptr;
  }
  bool Showed(std::string_view text) const { return Showing(24, text) != nullptr; }
  std::vector<platform::ScreenMemory> shown;
};

class SetUpMenuTest : public ::testing::Test {
 protected:
  SetUpMenuTest() : fs(MakeMap()) {
    fs.SelectDrive('C');
    fs.ChangeDirectory("C:\\KELVRA");
    tk.screenText = &store;
    temp.Name = TempWorkFileName(options.TempDirectory);
  }
  platform::DriveMap MakeMap() {
    tmp.MakeDir("c/KELVRA");
    tmp.MakeDir("c/WORK");
    platform::DriveMap map;
    map.Map('C', tmp.Sub("c"));
    map.Map('B', KELVRA_DATA_DIR, true);
    return map;
  }

  // Runs the set-up menu over the keys of a script; the script must leave the menu.
  ui::KeyCode Run(std::string_view script) {
    const platform::KeyScript parsed = platform::ParseKeyScript(script);
    EXPECT_TRUE(parsed.ok()) << script;
    for (const auto& k : parsed.keys) keys.Push(k);
    const ui::KeyCode key = SetUpMenu(ctx);
    EXPECT_EQ(keys.Pending(), 0u) << script;
    return key;
  }
  std::string Row(int row) { return adapter.Memory().RowBytes(row); }

  platform::testing::TempDir tmp;
  platform::DosFileSystem fs;
  platform::VirtualAdapter adapter;
  platform::ScriptKeyboard keys;
  RecordingConsole console;
  platform::FixedClock clock;
  ui::Toolkit tk{adapter, keys, console, clock};
  FormTable forms{};
  ScreenStore store{forms, fs, tk};
  Options options = DefaultOptions("C:\\KELVRA", 'C');
  TempWorkFile temp;
  std::uint32_t capacity = kHardDisk;
  SetUpMenuContext ctx{tk,
                       fs,
                       options,
                       temp,
                       store,
                       [this](std::string_view file) { store.UseMenuScreenFile(file); },
                       [this](char) { return capacity; }};
};

TEST_F(SetUpMenuTest, TheMenuLeavesOnItsKeysForTheMainMenuScreens) {
  const struct {
    const char* keys;
    ui::KeyCode result;
  } cases[] = {
      {"<Esc>", ui::key::kEsc},
      {"<F10>", ui::key::kF10},
      {"Q", 'Q'},
      {"q", 'Q'},  // the item's hot key in either case
      {"<Down><Down><Down><Enter>", 'Q'},
      {"x<Esc>", ui::key::kEsc},  // a key no item has is ignored
  };
  for (const auto& c : cases) {
    tk.MenuPosition = 7;
    EXPECT_EQ(Run(c.keys), c.result) << c.keys;
    EXPECT_EQ(tk.MenuScreenFile, kMainScreenFile) << c.keys;
    EXPECT_EQ(tk.MenuPosition, 7) << c.keys;
  }
}

TEST_F(SetUpMenuTest, TheMenuIsDrawnInItsFrameUnderTheHeader) {
  Run("<Esc>");  // leaving does not draw over the menu
  EXPECT_NE(Row(1).find("Kelvra 1993"), std::string::npos);
  EXPECT_EQ(static_cast<unsigned char>(Row(7)[17]), 0xC9);  // the frame's top left corner
  EXPECT_NE(Row(8).find("SET-UP MENU"), std::string::npos);
  EXPECT_NE(Row(10).find("1  Directories"), std::string::npos);
  EXPECT_EQ(Row(25).substr(72, 8), "F0Return");
}

TEST_F(SetUpMenuTest, DirectoriesAreCheckedCompletedAndUpperCased) {
  Run("1"
      "<C-End>c:\\work<Enter>"    // data: an existing directory
      "<C-End>c:\\nosuch<Enter>"  // prior year: refused, the field stays
      "<C-End>d<Enter>"           // prior year: a drive letter is that drive's root
      "<Enter><Enter><Enter>"     // temporary, list files, conversion
      "<Enter>"                   // descriptions
      "7"                         // the list order takes 1..4 only
      "3<Esc><Esc>");
  EXPECT_EQ(options.DataDirectory, "C:\\WORK");
  EXPECT_EQ(options.PriorYearDirectory, "D:\\");
  EXPECT_EQ(options.TempDirectory, "C:\\KELVRA");
  EXPECT_EQ(options.ListSortOrder, '3');
  EXPECT_TRUE(options.DirectoryStale);
  EXPECT_TRUE(console.Showed("Drive and/or path invalid."));
  EXPECT_TRUE(console.Showed("Invalid value"));
}

TEST_F(SetUpMenuTest, ANewTemporaryDirectoryTakesTheWorkFileAlong) {
  tmp.Write("c/KELVRA/TEMP!.S93", "parked");
  ASSERT_EQ(ReopenTempWorkFile(fs, temp), 1);
  Run("1<Enter><Enter><C-End>c:\\work<Esc><Esc>");
  EXPECT_EQ(options.TempDirectory, "C:\\WORK");
  ASSERT_EQ(temp.Name.substr(0, 13), "C:\\WORK\\TEMP!") << temp.Name;
  EXPECT_FALSE(tmp.Exists("c/KELVRA/TEMP!.S93"));
  EXPECT_EQ(tmp.Read("c/WORK/" + temp.Name.substr(8)), "parked");
  EXPECT_EQ(temp.TempFileMode, kKeepOpen);
  EXPECT_TRUE(temp.IsOpen());  // kept open, reopened for update
  CloseTempWorkFile(fs, temp);
}

TEST_F(SetUpMenuTest, OnASmallDriveTheWorkFileIsClosedAfterTheDirectories) {
  tmp.Write("c/KELVRA/TEMP!.S93", "parked");
  ASSERT_EQ(ReopenTempWorkFile(fs, temp), 1);
  capacity = kDiskette144;
  Run("1<Esc><Esc>");
  EXPECT_EQ(temp.TempFileMode, kOpenPerUse);
  EXPECT_FALSE(temp.IsOpen());
  EXPECT_EQ(tmp.Read("c/KELVRA/TEMP!.S93"), "parked");
}

TEST_F(SetUpMenuTest, ColoursAreCheckedAndAppliedWhenTheScreenIsLeft) {
  Run("2"
      "4<Enter>"   // screen background 4 (red)
      "16<Enter>"  // text: refused, 0..15 only
      "14<Enter>"  // text: yellow
      "<End>y"     // the last switch: skip W-2 entries
      "<Esc><Esc>");
  EXPECT_EQ(options.Colours[kScreenBackground], 4);
  EXPECT_EQ(options.Colours[kTextColour], 14);
  EXPECT_EQ(options.SkipW2Fields, 'Y');
  EXPECT_TRUE(console.Showed("Invalid value"));
  EXPECT_EQ(tk.roles.BackColour, 0x40);
  EXPECT_EQ(tk.roles.AttrText, 0x4E);
  EXPECT_EQ(tk.roles.AttrBlank, 0x47);
}

TEST_F(SetUpMenuTest, PreparerDataIsTypedInTheOrderOfTheReturn) {
  Run("3"
      "x"  // self-employed (one cell: moves on by itself)
      "JANE Q PREPARER<Enter>"
      "PREPARER & CO<Enter>"
      "100 MAIN ST<Enter>"
      "SPRINGFIELD<Enter>"
      "IL"  // state fills its field
      "62701<Enter>"
      "371234567"  // full fields move on by themselves
      "123456789"
      "2175550100"
      "P1234<Esc><Esc>");
  EXPECT_EQ(options.PreparerSelfEmployed, 'X');
  EXPECT_EQ(options.PreparerName, "JANE Q PREPARER");
  EXPECT_EQ(options.PreparerFirm, "PREPARER & CO");
  EXPECT_EQ(options.PreparerAddress, "100 MAIN ST");
  EXPECT_EQ(options.PreparerCity, "SPRINGFIELD");
  EXPECT_EQ(options.PreparerState, "IL");
  EXPECT_EQ(options.PreparerZip, "62701");
  EXPECT_EQ(options.PreparerEin, "37-1234567");
  EXPECT_EQ(options.PreparerSsn, "123-45-6789");
  EXPECT_EQ(options.PreparerPhone, "217-555-0100");
  EXPECT_EQ(options.PreparerFilerId, "P1234");
}

TEST_F(SetUpMenuTest, SettingsShowOnTheirScreens) {
  options.PreparerName = "JOHN DOE";
  options.Colours[kMenuColour] = 0;
  options.Colours[kHotColour] = 14;
  Run("3<Esc>2<Esc><Esc>");
  EXPECT_NE(console.Showing(6, "JOHN DOE"), nullptr);
  const platform::ScreenMemory* colours = console.Showing(13, "Menu items");
  ASSERT_NE(colours, nullptr);
  EXPECT_EQ(colours->RowBytes(13).substr(35, 2), " 0");  // colour 0 is black, shown as 0
  EXPECT_EQ(colours->RowBytes(14).substr(35, 2), "14");
}

TEST_F(SetUpMenuTest, DirectoriesExistAsDirectoriesOrDriveRoots) {
  tmp.Write("c/KELVRA/NOTES.TXT", "a file, not a directory");
  const struct {
    const char* path;
    bool exists;
  } cases[] = {
      {"C:\\WORK", true},
      {"c:\\work\\  ", true},
      {"C:\\", true},
      {"C:", true},
      {"C:\\NOSUCH", false},
      {"Q:\\", false},
      {"C:\\KELVRA\\NOTES.TXT", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(DirectoryExists(fs, c.path), c.exists) << c.path;
}

// The authored pages hold the fields the screens bind, in their order and classes.
TEST_F(SetUpMenuTest, TheSetUpPagesHoldTheSettingsFields) {
  store.UseMenuScreenFile(kSetUpScreenFile);
  ui::ScreenFields* fields = store.ScreenFieldsOf(0);
  ASSERT_NE(fields, nullptr);
  const struct {
    int page;
    std::span<const SetUpSetting> settings;
  } pages[] = {
      {kDirectoriesPage, kDirectorySettings},
      {kProgramOptionsPage, kProgramOptionSettings},
      {kPreparerPage, kPreparerSettings},
  };
  for (const auto& p : pages) {
    const int first = fields->pageFirstField[static_cast<std::size_t>(p.page)];
    const int end = fields->pageFirstField[static_cast<std::size_t>(p.page) + 1];
    ASSERT_EQ(static_cast<std::size_t>(end - first), p.settings.size()) << "page " << p.page;
    for (std::size_t i = 0; i < p.settings.size(); ++i) {
      const ui::FieldDef& f = fields->fields[static_cast<std::size_t>(first) + i];
      EXPECT_EQ(ui::FieldTypeOf(f), FieldClassOf(p.settings[i])) << "page " << p.page << " field " << i;
      EXPECT_GE(f.FieldLength, SettingLength(p.settings[i])) << "page " << p.page << " field " << i;
      EXPECT_LE(f.FieldCol + f.FieldLength, 80) << "page " << p.page << " field " << i;
      EXPECT_GE(f.FieldRow, 3);
      EXPECT_LE(f.FieldRow, 22);
      if (p.page == kDirectoriesPage && FieldClassOf(p.settings[i]) == 'A') {
        EXPECT_TRUE(f.HasLabel("DIR")) << "field " << i;
      }
    }
  }
}

}  // namespace
}  // namespace kelvra::core
