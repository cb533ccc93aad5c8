#include "print/print_run_files.h"

#include "print/printer_driver.h"

namespace kelvra::print {

FileLookup PrintRunFiles::Lookup() {
  return [this](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
    if (const auto held = bytes_.find(path); held != bytes_.end()) return held->second;
    if (!disk_) disk_ = DosFileLookup(files_);
    return bytes_.emplace(std::string(path), disk_(path)).first->second;
  };
}

std::optional<std::string> PrintRunFiles::DriverText(std::string_view path) {
  if (const auto held = driverTexts_.find(path); held != driverTexts_.end()) return held->second;
  return driverTexts_.emplace(std::string(path), ReadDriverText(files_, path)).first->second;
}

namespace {
PrintRunFiles* currentRunFiles = nullptr;
}  // namespace

PrintRunScope::PrintRunScope(platform::DosFileSystem& files) : files_(files), outer_(currentRunFiles) {
  currentRunFiles = &files_;
}

PrintRunScope::~PrintRunScope() { currentRunFiles = outer_; }

PrintRunFiles* PrintRunScope::Current() { return currentRunFiles; }

}  // namespace kelvra::print
