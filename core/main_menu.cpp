#include "core/main_menu.h"

#include "core/form_access.h"
#include "core/menu_screen.h"
#include "core/new_return.h"
#include "core/setup_menu.h"
#include "core/temp_space.h"
#include "platform/dos_files.h"
#include "ui/messages.h"

namespace kelvra::core {
namespace {

constexpr int kMainMenuPage = 2;
constexpr int kReturnMenuPage = 3;

bool IsLeaveKey(ui::KeyCode key) {
  return key == ui::key::kEsc || key == ui::key::kF10 || key == 'Q' || key == 'q';
}

// The main form a new-return key of the return menu starts: 1 Form 1040, A 1040A, Z 1040EZ.
std::uint8_t NewReturnType(ui::KeyCode key) {
  if (key == 'A' || key == 'a') return 2;
  if (key == 'Z' || key == 'z') return kLastFormType;
  return 1;
}

// The temporary work file open for update again, made anew when it is not there.
int OpenTempWorkFileForUpdate(System& sys) {
  if (ReopenTempWorkFile(sys.host.files, sys.temp) == 1) return 1;
  const platform::DosResult created = sys.host.files.OpenStream(sys.temp.Name, "w+b");
  if (!created) return 0;
  sys.temp.Handle = static_cast<int>(created.value);
  ForgetTempRecords(sys.temp);  // a new, empty file
  return 1;
}

void RunSetUpMenu(System& sys) {
  SetUpMenuContext context{
      sys.tk,   sys.host.files, sys.options,
      sys.temp, sys.screens,    [&sys](std::string_view file) { sys.screens.UseMenuScreenFile(file); },
      {}};
  SetUpMenu(context);
}

}  // namespace

void ResetReturn(System& sys) {
  sys.tk.MessageShown = 0;
  sys.store.ForgetCopies(sys.forms);
  RecycleTempRecords(sys.temp);
  ClearAllLineData(sys);
  sys.clientBlocks.InstructionLetter.Flag = 'N';
  sys.clientBlocks.Statement.Flag = 'N';
}

void ReturnMenu(System& sys) {
  std::uint16_t position = 0;  // the first item each time the menu is entered
  bool draw = true;
  for (;;) {
    if (draw) DrawMenuPage(sys, kReturnMenuPage);
    draw = false;
    const ui::KeyCode key = RunMenuFrom(sys, kReturnMenuPage, position);
    if (IsLeaveKey(key)) break;
    bool leave = false;
    switch (key) {
      case '1':
      case 'A':
      case 'a':
      case 'Z':
      case 'z':
        if (CheckTempSpace(sys, '1') == 1) {
          ClearReturnInMemory(sys);
          StartNewReturn(sys, NewReturnType(key));
          leave = true;
        }
        break;
      case '2':
        if (CheckTempSpace(sys, '2') == 1) {
          ClearReturnInMemory(sys);
          const int loaded = sys.upper.LoadReturn ? sys.upper.LoadReturn(sys) : 0;
          if (loaded == 1 && sys.upper.EditForm) sys.upper.EditForm(sys, 0);
          // Only a directory without returns keeps the preparer in this menu.
          leave = loaded != 0;
          draw = !leave;
        }
        break;
      case '3':
        if (!IsMainFormType(sys.store.copies[0].CopyType)) {
          ui::ShowMessage(sys.tk, ui::msg::kLoadReturnFirst);
        } else if (sys.temp.TempFileMode == kKeepOpen && OpenTempWorkFileForUpdate(sys) == 0) {
          ui::ShowMessage(sys.tk, ui::msg::kLoadReturnFirst);
        } else {
          if (sys.upper.EditForm) sys.upper.EditForm(sys, 0);
          leave = true;
        }
        break;
      default:
        ui::ShowMessage(sys.tk, ui::msg::kInvalidValue);
        break;
    }
    if (leave) break;
  }
  // Leaving closes every open stream file; the temporary work file is opened again when a
  // return is continued. What the work file holds in memory goes to it first.
  FlushTempWorkFile(sys.host.files, sys.temp);
  sys.host.files.CloseAll();
  sys.temp.Handle = -1;
}

int MainMenu(System& sys, char firstKey) {
  std::uint16_t position = 0;
  bool draw = true;
  ui::KeyCode key = firstKey != ' ' ? static_cast<ui::KeyCode>(static_cast<unsigned char>(firstKey)) : 0;
  for (;;) {
    if (draw) DrawMenuPage(sys, kMainMenuPage);
    draw = false;
    if (key == 0) key = RunMenuFrom(sys, kMainMenuPage, position);
    if (IsLeaveKey(key)) break;
    switch (key) {
      case '1':
        ReturnMenu(sys);
        draw = true;
        break;
      case '4':
        RunSetUpMenu(sys);
        draw = true;
        break;
      case '5':
        if (sys.upper.FileUtilities) sys.upper.FileUtilities(sys);
        draw = true;
        break;
      case '2':
        if (sys.upper.PrintReturns) sys.upper.PrintReturns(sys);
        draw = true;
        break;
      case '3':
      case '9': {
        const auto& convert = key == '3' ? sys.upper.ConvertReturns : sys.upper.UpdateReturns;
        // The screen the conversion left stays unless it ended or was left with Esc.
        const int result = convert ? convert(sys) : 0;
        draw = result == 1 || result == ui::key::kEsc;
        break;
      }
      case '6':
        if (sys.upper.OutsidePrograms) sys.upper.OutsidePrograms(sys);
        draw = true;
        break;
      case '7':
        if (sys.upper.DirectoryProgram) sys.upper.DirectoryProgram(sys);
        draw = true;
        break;
      case '8':
        if (sys.upper.Form1040PC) sys.upper.Form1040PC(sys);
        draw = true;
        break;
      default:
        ui::ShowMessage(sys.tk, ui::msg::kInvalidValue);
        break;
    }
    key = 0;
  }
  return 0;
}

}  // namespace kelvra::core
