// Drives over scratch directories for the catalogue and screen tests: C: the writable home
// whose current directory C:\KELVRA is the program directory, B: the read-only program disk,
// A: a diskette; plus builders of screen-file bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/form_catalogue.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "platform/script_keyboard.h"
#include "platform/video_adapter.h"
#include "tests/platform/temp_dir.h"
#include "ui/toolkit.h"

namespace kelvra::core::testing {

inline std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

inline std::string PageBreak(int page) { return "-" + Byte(page); }

inline std::string TextItem(int row, int column, int kind, const std::string& text) {
  return Byte(row) + Byte(column) + Byte(kind) + text + Byte(0xFF);
}

// A field; the supporting type byte is written only when there is one or a label follows.
inline std::string FieldItem(int row, int column, int kind, int lengthByte,
                             std::optional<int> supporting = std::nullopt,
                             std::optional<std::string> label = std::nullopt) {
  std::string out = Byte(row) + Byte(column) + Byte(kind) + Byte(lengthByte);
  if (supporting || label) out += Byte(supporting.value_or(0));
  if (label) out += *label;
  return out + Byte(0xFF);
}

// A form screen file: the index of 77 little-endian values, then each type's screen.
inline std::string FormScreenFile(const std::map<int, std::string>& screens) {
  std::string body;
  std::string index(kScreenIndexBytes, '\0');
  for (const auto& [type, bytes] : screens) {
    const auto offset = static_cast<std::uint32_t>(kScreenIndexBytes + body.size());
    for (int b = 0; b < 4; ++b) {
      index[static_cast<std::size_t>((type - 1) * 4 + b)] = static_cast<char>((offset >> (8 * b)) & 0xFF);
    }
    body += bytes;
  }
  return index + body;
}

class ProgramDiskTest : public ::testing::Test {
 protected:
  ProgramDiskTest() : files(MakeMap()) {
    files.SelectDrive('C');
    files.ChangeDirectory("C:\\KELVRA");
  }

  platform::DriveMap MakeMap() {
    tmp.MakeDir("c/KELVRA");
    platform::DriveMap map;
    map.Map('A', tmp.MakeDir("a"));
    map.Map('B', tmp.MakeDir("b"), true);
    map.Map('C', tmp.Sub("c"));
    return map;
  }

  // Host files by drive letter: Put('C', ...) lands in the program directory.
  void Put(char drive, const std::string& name, const std::string& bytes) {
    tmp.Write(HostName(drive, name), bytes);
  }
  void Remove(char drive, const std::string& name) {
    std::filesystem::remove(tmp.Sub(HostName(drive, name)));
  }
  static std::string HostName(char drive, const std::string& name) {
    return drive == 'C' ? "c/KELVRA/" + name : std::string(1, static_cast<char>(drive - 'A' + 'a')) + "/" + name;
  }

  // The text of row 24 from column 3, where notices appear.
  std::string NoticeRow() { return adapter.Memory().RowBytes(24).substr(2, 23); }

  platform::testing::TempDir tmp;
  platform::DosFileSystem files;
  platform::VirtualAdapter adapter;
  platform::ScriptKeyboard keys;
  platform::VirtualConsole console;
  platform::FixedClock clock;
  ui::Toolkit tk{adapter, keys, console, clock};
};

}  // namespace kelvra::core::testing
