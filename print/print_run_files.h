// The files a print run reads over and over: the print files of the forms, the laser
// overlays and the printer driver. A run reads each of them from the disk once, the first
// time a form or a return asks for it, and answers from memory after that (a file that was
// not found stays not found for the run); the next run reads them afresh.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/print_file.h"

namespace kelvra::platform {
class DosFileSystem;
}

namespace kelvra::print {

class PrintRunFiles {
 public:
  explicit PrintRunFiles(platform::DosFileSystem& files) : files_(files) {}
  PrintRunFiles(const PrintRunFiles&) = delete;
  PrintRunFiles& operator=(const PrintRunFiles&) = delete;

  // Whole files by DOS path, for the print files and overlays.
  FileLookup Lookup();
  // The text of a driver file as its lines read it, by DOS path.
  std::optional<std::string> DriverText(std::string_view path);

 private:
  platform::DosFileSystem& files_;
  FileLookup disk_;
  std::map<std::string, std::optional<std::vector<std::uint8_t>>, std::less<>> bytes_;
  std::map<std::string, std::optional<std::string>, std::less<>> driverTexts_;
};

// A run over several returns: while the scope lives, the print runs of its returns share one
// set of run files (the program has one thread, and runs do not nest).
class PrintRunScope {
 public:
  explicit PrintRunScope(platform::DosFileSystem& files);
  ~PrintRunScope();
  PrintRunScope(const PrintRunScope&) = delete;
  PrintRunScope& operator=(const PrintRunScope&) = delete;

  // The files of the scope that lives, or nullptr outside one.
  static PrintRunFiles* Current();

 private:
  PrintRunFiles files_;
  PrintRunFiles* outer_;
};

}  // namespace kelvra::print
