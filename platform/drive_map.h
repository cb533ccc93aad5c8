// Which host directory stands behind each DOS drive letter. A drive that is not mapped
// behaves like an empty diskette drive; a read-only drive like a write-protected one.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/environment.h"

namespace kelvra::platform {

struct DriveMapping {
  std::string hostDir;  // absolute host directory that is the drive's root
  bool readOnly = false;
};

class DriveMap {
 public:
  static constexpr int kDriveCount = 26;

  // 0 for A (or a) .. 25 for Z; nothing for a character that is not a drive letter.
  static std::optional<int> DriveIndex(char letter);

  // The default map: C: the writable home (created when missing), B: the program disk
  // (read-only), every other drive unmapped; KELVRA_DRIVE_A .. KELVRA_DRIVE_Z override any
  // drive. B: stays read-only whatever directory it names: it is the program disk.
  static DriveMap FromEnvironment(const std::string& programDiskDir,
                                  const EnvironmentLookup& environment);

  void Map(char drive, const std::string& hostDir, bool readOnly = false);
  void Unmap(char drive);
  void SetReadOnly(char drive, bool readOnly);

  // The drive's mapping, or null when the drive is not mapped (or the letter is no drive).
  const DriveMapping* Find(char drive) const;
  const DriveMapping* Find(int driveIndex) const;

 private:
  std::array<std::optional<DriveMapping>, kDriveCount> drives_;
};

// The writable home the environment names: $KELVRA_HOME, else $XDG_DATA_HOME/kelvra (only an
// absolute XDG_DATA_HOME counts), else $HOME/.local/share/kelvra; empty when none is set.
std::string WritableHomeFromEnvironment(const EnvironmentLookup& environment);

// Creates the directory and any missing parents with permissions 0700. True when the
// directory exists afterwards.
bool EnsurePrivateDirectory(const std::string& dir);

}  // namespace kelvra::platform
