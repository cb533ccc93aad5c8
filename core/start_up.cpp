#include "core/start_up.h"

#include <algorithm>
#include <cctype>

#include "core/form_memory.h"
#include "core/join_path.h"
#include "platform/dos_files.h"
#include "platform/video_adapter.h"
#include "ui/furniture.h"
#include "ui/video.h"

namespace kelvra::core {
namespace {

// Bits 4 and 5 of the equipment word both set: an 80x25 monochrome display.
constexpr std::uint16_t kMonochromeEquipment = 0x0030;

bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// Takes the program's directory as the current drive and directory, as the program's own data
// files are opened there by bare name.
void EnterProgramDirectory(System& sys, std::string_view programPath) {
  platform::DosFileSystem& files = sys.host.files;
  sys.ProgramDirectory = files.CurrentPath();
  const std::string directory = ProgramDirectoryOf(programPath);
  if (directory.empty() || EqualNoCase(directory, sys.ProgramDirectory)) return;
  files.SelectDrive(directory[0]);
  files.ChangeDirectory(directory);
  sys.ProgramDirectory = directory;
}

}  // namespace

std::string ProgramDirectoryOf(std::string_view programPath) {
  std::string path(programPath);
  std::transform(path.begin(), path.end(), path.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const std::size_t slash = path.rfind('\\');
  if (slash == std::string::npos) return {};
  path.resize(slash == 0 ? 1 : slash);
  return path;
}

std::optional<ui::MessageCode> StartUp(System& sys, std::string_view programPath) {
  ui::Toolkit& tk = sys.tk;
  platform::DosFileSystem& files = sys.host.files;

  ui::InitVideo(tk);
  sys.DisplayType =
      (sys.host.video.EquipmentWord() & kMonochromeEquipment) == kMonochromeEquipment ? 'M' : 'C';
  tk.DisplayType = sys.DisplayType;
  tk.roles = ui::DefaultAttributeRoles(sys.DisplayType);

  // A critical error is recorded and the failing call returns an error; nobody is asked.
  files.SetCriticalErrorHandler([&sys](int code) { sys.CriticalErrorCode = code & 0x0F; });

  EnterProgramDirectory(sys, programPath);

  sys.temp.TempFileMode = StartUpOptions(files, sys.ProgramDirectory, sys.DisplayType, sys.options, tk.roles);

  ui::SaveCursorShape(tk);
  ui::HideCursor(tk);

  if (LoadCatalogue(files, sys.forms) == 0) return ui::msg::kProgramDiskNotInstalled;

  sys.CurrentReturnName.assign(kReturnNameLength, ' ');
  sys.ReturnDescription.assign(kReturnDescriptionLength, ' ');

  if (ReserveFormMemory(sys) == 0) return ui::msg::kNotEnoughMemory;

  tk.CurrentAttr = tk.roles.AttrBlank;
  ui::ClearRect(tk, 1, 1, 25, 80);

  sys.screens.UseMenuScreenFile(kFirstMenuScreenFile);
  if (sys.screens.MakeScreenCurrent(0) == 0) {
    // The settings may name a place the menus cannot come from; the defaults get one more try.
    sys.options = DefaultOptions(sys.ProgramDirectory, sys.DisplayType);
    tk.roles = ui::DefaultAttributeRoles(sys.DisplayType);
    sys.temp.TempFileMode = DefaultTempFileMode(sys.ProgramDirectory, DosDriveCapacity(files));
    if (sys.screens.MakeScreenCurrent(0) == 0) return ui::msg::kProgramDiskNotInstalled;
  }

  ClaimTempWorkFile(files, sys.temp, sys.options.TempDirectory);
  return std::nullopt;
}

void FatalExit(System& sys, ui::MessageCode code) {
  ui::ShowMessage(sys.tk, code);
  ui::ShowCursor(sys.tk);
  sys.tk.console.Present(sys.tk.Screen());
}

}  // namespace kelvra::core
