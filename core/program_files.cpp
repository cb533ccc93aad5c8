#include "core/program_files.h"

#include <filesystem>
#include <system_error>

namespace kelvra::core {

std::string FindProgramDisk(const platform::EnvironmentLookup& environment) {
  if (auto dir = environment("KELVRA_DRIVE_B")) return *dir;
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const auto bin = exe.parent_path();
  for (const auto& candidate : {bin.parent_path() / "data", bin.parent_path() / "share" / "kelvra"}) {
    if (std::filesystem::is_directory(candidate, ec)) return candidate.string();
  }
  return {};
}

}  // namespace kelvra::core
