#include "platform/drive_map.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace kelvra::platform {
namespace {

std::string AbsoluteDir(const std::string& dir) {
  std::error_code ec;
  std::filesystem::path path = std::filesystem::absolute(dir, ec);
  if (ec) path = dir;
  std::string text = path.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::optional<int> DriveMap::DriveIndex(char letter) {
  if (letter >= 'A' && letter <= 'Z') return letter - 'A';
  if (letter >= 'a' && letter <= 'z') return letter - 'a';
  return std::nullopt;
}

void DriveMap::Map(char drive, const std::string& hostDir, bool readOnly) {
  if (auto index = DriveIndex(drive)) drives_[*index] = DriveMapping{AbsoluteDir(hostDir), readOnly};
}

void DriveMap::Unmap(char drive) {
  if (auto index = DriveIndex(drive)) drives_[*index].reset();
}

void DriveMap::SetReadOnly(char drive, bool readOnly) {
  if (auto index = DriveIndex(drive); index && drives_[*index]) drives_[*index]->readOnly = readOnly;
}

const DriveMapping* DriveMap::Find(char drive) const {
  auto index = DriveIndex(drive);
  return index ? Find(*index) : nullptr;
}

const DriveMapping* DriveMap::Find(int driveIndex) const {
  if (driveIndex < 0 || driveIndex >= kDriveCount || !drives_[driveIndex]) return nullptr;
  return &*drives_[driveIndex];
}

DriveMap DriveMap::FromEnvironment(const std::string& programDiskDir,
                                   const EnvironmentLookup& environment) {
  DriveMap map;
  if (!programDiskDir.empty()) map.Map('B', programDiskDir, true);
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (auto dir = environment(std::string("KELVRA_DRIVE_") + letter)) {
      map.Map(letter, *dir, letter == 'B');
    }
  }
  if (!map.Find('C')) {
    const std::string home = WritableHomeFromEnvironment(environment);
    if (!home.empty()) {
      // A home that cannot be created stays mapped: it then answers "not ready", as a
      // missing disk would, instead of quietly moving the user's data elsewhere.
      EnsurePrivateDirectory(home);
      map.Map('C', home);
    }
  }
  return map;
}

std::string WritableHomeFromEnvironment(const EnvironmentLookup& environment) {
  if (auto home = environment("KELVRA_HOME")) return AbsoluteDir(*home);
  if (auto xdg = environment("XDG_DATA_HOME"); xdg && xdg->front() == '/') {
    return AbsoluteDir(*xdg + "/kelvra");
  }
  if (auto home = environment("HOME")) return AbsoluteDir(*home + "/.local/share/kelvra");
  return {};
}

bool EnsurePrivateDirectory(const std::string& dir) {
  if (dir.empty()) return false;
  if (IsDirectory(dir)) return true;
  const std::string absolute = AbsoluteDir(dir);
  std::size_t pos = 0;
  while (pos != std::string::npos) {
    pos = absolute.find('/', pos + 1);
    const std::string prefix = absolute.substr(0, pos);
    if (prefix.empty() || IsDirectory(prefix)) continue;
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return IsDirectory(absolute);
}

}  // namespace kelvra::platform
