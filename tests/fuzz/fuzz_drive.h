// A scratch directory mapped as the drives (C: the current one, the program directory) for the
// fuzz targets, made once per process; every input is written there as a program file.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos_files.h"

namespace kelvra::fuzz {

// Made at the first use and removed with its files when the process ends.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvra-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    dir_ = pattern;
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

inline const std::string& ScratchDir() {
  static const Scratch scratch;
  return scratch.dir();
}

inline void WriteProgramFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(ScratchDir() + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// C: and the diskette drives B: and A: all show the scratch directory, so that the drive
// fallbacks read the same input instead of ending every later read on an empty drive.
inline platform::DriveMap ScratchDrives() {
  platform::DriveMap map;
  map.Map('C', ScratchDir());
  map.Map('B', ScratchDir(), true);
  map.Map('A', ScratchDir(), true);
  return map;
}

// Stops the run with a crash that libFuzzer reports, when a loader broke a rule it keeps.
inline void Require(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace kelvra::fuzz
