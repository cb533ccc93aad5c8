// The set-up menu and its three input screens: the directories, the program options (screen
// colours and switches) and the paid preparer's data. The menu and the screens are pages of
// the menu screens "FISCRN3.S93"; their fields are bound to the settings here.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "core/options.h"
#include "core/options_record.h"
#include "core/temp_work_file.h"
#include "ui/key_codes.h"
#include "ui/screen_fields.h"
#include "ui/toolkit.h"

namespace kelvra::platform {
class DosFileSystem;
}

namespace kelvra::core {

inline constexpr std::string_view kSetUpScreenFile = "FISCRN3.S93";
inline constexpr std::string_view kMainScreenFile = "FISCRN1.S93";

inline constexpr int kSetUpHeaderPage = 1;
inline constexpr int kSetUpMenuPage = 2;
inline constexpr int kDirectoriesPage = 3;
inline constexpr int kProgramOptionsPage = 4;
inline constexpr int kPreparerPage = 5;

// The settings of each input screen, in the order of the page's fields.
inline constexpr std::array kDirectorySettings = {
    SetUpSetting::kDataDirectory, SetUpSetting::kPriorYearDirectory,  SetUpSetting::kTempDirectory,
    SetUpSetting::kListDirectory, SetUpSetting::kConversionDirectory, SetUpSetting::kShowDescriptions,
    SetUpSetting::kListSortOrder,
};
inline constexpr std::array kProgramOptionSettings = {
    SetUpSetting::kScreenBackground, SetUpSetting::kTextColour,     SetUpSetting::kBrightColour,
    SetUpSetting::kFieldColour,      SetUpSetting::kMessageColour,  SetUpSetting::kStatusColour,
    SetUpSetting::kBarBackground,    SetUpSetting::kMenuColour,     SetUpSetting::kHotColour,
    SetUpSetting::kFrameColour,      SetUpSetting::kRoundToDollars, SetUpSetting::kAutoAdvance,
    SetUpSetting::kSkipW2Fields,
};
inline constexpr std::array kPreparerSettings = {
    SetUpSetting::kPreparerSelfEmployed, SetUpSetting::kPreparerName,    SetUpSetting::kPreparerFirm,
    SetUpSetting::kPreparerAddress,      SetUpSetting::kPreparerCity,    SetUpSetting::kPreparerState,
    SetUpSetting::kPreparerZip,          SetUpSetting::kPreparerEin,     SetUpSetting::kPreparerSsn,
    SetUpSetting::kPreparerPhone,        SetUpSetting::kPreparerFilerId,
};

struct SetUpMenuContext {
  ui::Toolkit& tk;
  platform::DosFileSystem& fs;
  Options& options;
  TempWorkFile& temp;
  // The fields of the menu screens that are loaded (form type 0).
  ui::ScreenFieldSource& screens;
  // Makes another menu-screen file the menu screens: names it in the toolkit and forgets the
  // menu set loaded, so that the next request reads it. Unset: only the name is changed.
  std::function<void(std::string_view file)> SwitchMenuScreens;
  // Drive sizes for the temporary work-file mode; unset: asked of the file system.
  DriveCapacity capacity;
};

// Runs the set-up menu until Esc, Q, q or F10, which it returns after switching the menu
// screens back to the main ones. The caller's MenuPosition is kept.
ui::KeyCode SetUpMenu(SetUpMenuContext& ctx);

// The input screens, each until Esc or F10 (returned). After the directories the three
// main directories are upper-cased, the return list is marked stale, the work file follows a
// new temporary directory and its mode is decided again; after the program options the
// screen colours are applied.
ui::KeyCode DirectoriesScreen(SetUpMenuContext& ctx);
ui::KeyCode ProgramOptionsScreen(SetUpMenuContext& ctx);
ui::KeyCode PreparerScreen(SetUpMenuContext& ctx);

// Runs field entry over one page of the menu screens, under their header, with its fields
// bound to the settings in order, and copies the edited values back into the options.
// Returns the key that ended the entry (Esc when the menu set has no fields). A screen may
// name one more key that ends it beside Esc and F10.
ui::KeyCode RunSetUpScreen(SetUpMenuContext& ctx, int page, std::span<const SetUpSetting> settings,
                           ui::KeyCode alsoEnds = 0);

// Whether a DOS path names an existing directory (a trailing backslash allowed).
bool DirectoryExists(platform::DosFileSystem& fs, std::string_view path);

}  // namespace kelvra::core
