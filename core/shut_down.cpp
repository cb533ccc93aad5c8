#include "core/shut_down.h"

#include "platform/dos_files.h"
#include "ui/video.h"

namespace kelvra::core {
namespace {

// The attribute of a plain DOS screen: light grey on black.
constexpr std::uint8_t kNormalAttribute = 0x07;

struct ExitLine {
  int row;
  int column;
  const char* text;
};

constexpr ExitLine kExitScreen[] = {
    {10, 27, "THANK YOU for using Kelvra"},
    {11, 14, "Kelvra Software, P.O. Box 1993, Sacramento CA"},
    {11, 60, "95812"},
    {12, 27, "(916) 555-0193"},
};

void ClearInNormalAttribute(ui::Toolkit& tk) {
  tk.CurrentAttr = kNormalAttribute;
  ui::ClearRect(tk, 1, 1, 25, 80);
}

}  // namespace

int ShutDown(System& sys) {
  platform::DosFileSystem& files = sys.host.files;
  ClearInNormalAttribute(sys.tk);
  const int written = WriteOptions(files, sys.options);
  FlushTempWorkFile(files, sys.temp);
  RemoveTempWorkFile(sys);
  return written;
}

void RemoveTempWorkFile(System& sys) {
  platform::DosFileSystem& files = sys.host.files;
  files.CloseAll();
  sys.temp.Handle = -1;
  if (!sys.temp.Name.empty()) files.Delete(sys.temp.Name);
  ForgetTempRecords(sys.temp);
}

std::string ShowExitScreen(System& sys) {
  ui::Toolkit& tk = sys.tk;
  ClearInNormalAttribute(tk);
  for (const ExitLine& line : kExitScreen) ui::PutString(tk, line.row, line.column, line.text);
  ui::SetCursor(tk, 14, 1);
  ui::ShowCursor(tk);
  tk.console.Present(tk.Screen());

  std::string text;
  for (int row = kExitScreen[0].row; row <= kExitScreen[std::size(kExitScreen) - 1].row; ++row) {
    std::string line = tk.Screen().RowText(row);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + '\n';
  }
  return text;
}

}  // namespace kelvra::core
