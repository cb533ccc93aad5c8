#include "core/setup_menu.h"

#include <string>

#include "platform/dos_files.h"
#include "ui/bar_menu.h"
#include "ui/entry_context.h"
#include "ui/furniture.h"
#include "ui/input_screen.h"
#include "ui/key_bar.h"
#include "ui/key_labels.h"
#include "ui/messages.h"
#include "ui/page_fields.h"
#include "ui/screen_text.h"
#include "ui/video.h"

namespace kelvra::core {

namespace {

constexpr std::size_t kF10Slot = 9;
constexpr std::size_t kDriveRootLength = 3;  // "C:\"

void SwitchMenuScreens(SetUpMenuContext& ctx, std::string_view file) {
  if (ctx.SwitchMenuScreens) {
    ctx.SwitchMenuScreens(file);
  } else {
    ctx.tk.MenuScreenFile = std::string(file);
  }
}

DriveCapacity CapacityOf(SetUpMenuContext& ctx) {
  return ctx.capacity ? ctx.capacity : DosDriveCapacity(ctx.fs);
}

void UpperCase(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

// Clears the screen for a set-up page (a message on row 24 stays until its key), draws the
// key bar of the key set in force, paints the set-up header, and draws the clock and the
// indicators again over what was cleared.
void ClearForPage(ui::Toolkit& tk) {
  tk.CurrentAttr = tk.roles.AttrBlank;
  ui::ClearRect(tk, 1, 1, tk.MessageShown != 0 ? 23 : platform::kScreenRows, platform::kScreenCols);
  tk.redraw = {};
  ui::ShowKeyBar(tk);
  ui::PaintScreenText(tk, 0, kSetUpHeaderPage);
  ui::ShowIndicators(tk, true);
  ui::ShowClock(tk);
}

// The key set of the set-up pages: Esc and F10 (shown as Return) go back; on the menu Enter
// also ends a choice, on a screen the key it names.
void SetKeys(ui::Toolkit& tk, bool menu, ui::KeyCode alsoEnds = 0) {
  ui::ResetKeySet(tk);
  std::size_t slot = 0;
  if (menu) tk.ExitKeyList[slot++] = ui::key::kEnter;
  tk.ExitKeyList[slot++] = ui::key::kEsc;
  tk.ExitKeyList[slot] = alsoEnds;
  tk.KeyAssignment[kF10Slot] = ui::label::kReturn;
  tk.PagingAllowed = 0;
}

void DrawMenu(ui::Toolkit& tk) {
  SetKeys(tk, true);
  ClearForPage(tk);
  ui::PaintScreenText(tk, 0, kSetUpMenuPage);
}

}  // namespace

ui::KeyCode RunSetUpScreen(SetUpMenuContext& ctx, int page, std::span<const SetUpSetting> settings,
                           ui::KeyCode alsoEnds) {
  ui::Toolkit& tk = ctx.tk;
  ui::ScreenFields* fields = ctx.screens.ScreenFieldsOf(0);
  if (fields == nullptr) return ui::key::kEsc;
  OptionsRecord record;
  record.Bind(*fields, page, settings);
  record.Load(ctx.options);

  ui::EntryContext entry;
  entry.screens = &ctx.screens;
  entry.records = &record;
  entry.AutoAdvance = ctx.options.AutoAdvance;
  entry.RoundToDollars = ctx.options.RoundToDollars;
  entry.PathExists = [&ctx](std::string_view path) { return DirectoryExists(ctx.fs, path); };

  SetKeys(tk, false, alsoEnds);
  ClearForPage(tk);
  ui::ShowPageFields(tk, entry, 0, page, true);
  const ui::KeyCode key = ui::RunInputScreen(tk, entry, 0, page);

  // The menu set may have been read again meanwhile; bind to what is loaded now.
  if (ui::ScreenFields* now = ctx.screens.ScreenFieldsOf(0); now != nullptr) fields = now;
  record.Store(ctx.options);
  record.Unbind(*fields);
  return key == 0 ? ui::key::kEsc : key;
}

bool DirectoryExists(platform::DosFileSystem& fs, std::string_view path) {
  std::string dir(path);
  while (!dir.empty() && dir.back() == ' ') dir.pop_back();
  if (dir.size() > kDriveRootLength && dir.back() == '\\') dir.pop_back();
  if (dir.empty()) return false;
  // A drive's root has no directory entry of its own: it exists when the drive answers.
  if (dir.size() <= kDriveRootLength && DriveOfDirectory(dir) != 0 && (dir.size() == 2 || dir[2] == '\\')) {
    return fs.FreeSpace(DriveOfDirectory(dir)).ok();
  }
  platform::DosFindData found;
  const platform::DosResult r = fs.FindFirst(dir, platform::kAttrDirectory, found);
  return r.ok() && (found.attribute & platform::kAttrDirectory) != 0;
}

ui::KeyCode DirectoriesScreen(SetUpMenuContext& ctx) {
  Options& o = ctx.options;
  std::string oldTemp = o.TempDirectory;
  UpperCase(oldTemp);
  const ui::KeyCode key = RunSetUpScreen(ctx, kDirectoriesPage, kDirectorySettings);
  UpperCase(o.TempDirectory);
  UpperCase(o.DataDirectory);
  UpperCase(o.PriorYearDirectory);
  o.DirectoryStale = true;
  if (o.TempDirectory != oldTemp && MoveTempWorkFile(ctx.fs, ctx.temp, o.TempDirectory) == 0) {
    ui::ShowMessage(ctx.tk, ui::msg::kTempStorageError);
  }
  ctx.temp.TempFileMode = ComputeTempFileMode(o, CapacityOf(ctx));
  CloseTempWorkFile(ctx.fs, ctx.temp);
  if (ctx.temp.TempFileMode == kKeepOpen) ReopenTempWorkFile(ctx.fs, ctx.temp);
  return key;
}

ui::KeyCode ProgramOptionsScreen(SetUpMenuContext& ctx) {
  const ui::KeyCode key = RunSetUpScreen(ctx, kProgramOptionsPage, kProgramOptionSettings);
  ApplyColours(ctx.options, ctx.tk.roles);
  return key;
}

ui::KeyCode PreparerScreen(SetUpMenuContext& ctx) {
  return RunSetUpScreen(ctx, kPreparerPage, kPreparerSettings);
}

ui::KeyCode SetUpMenu(SetUpMenuContext& ctx) {
  ui::Toolkit& tk = ctx.tk;
  const std::uint16_t callerPosition = tk.MenuPosition;
  SwitchMenuScreens(ctx, kSetUpScreenFile);
  std::uint16_t position = 0;
  bool redraw = true;
  ui::KeyCode key = 0;
  for (bool done = false; !done;) {
    if (redraw) DrawMenu(tk);
    redraw = true;
    tk.MenuPosition = position;
    key = ui::RunMenu(tk, kSetUpMenuPage);
    position = tk.MenuPosition;
    switch (key) {
      case '1':
        DirectoriesScreen(ctx);
        break;
      case '2':
        ProgramOptionsScreen(ctx);
        break;
      case '3':
        PreparerScreen(ctx);
        break;
      case ui::key::kEsc:
      case 'Q':
      case 'q':
      case ui::key::kF10:
        done = true;
        break;
      default:
        ui::ShowMessage(tk, ui::msg::kInvalidValue);
        redraw = false;
        break;
    }
  }
  SwitchMenuScreens(ctx, kMainScreenFile);
  tk.MenuPosition = callerPosition;
  return key;
}

}  // namespace kelvra::core
