#include "platform/unique_files.h"

#include <unistd.h>

#include <random>
#include <string_view>

namespace kelvra::platform {

char NameDigit(std::uint32_t n, int i) {
  constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (; i > 0; --i) n /= 36;
  return kDigits[n % 36];
}

UniqueFile CreateUniqueFile(DosFileSystem& fs, std::uint32_t count,
                            const std::function<std::string(std::uint32_t)>& pathFor) {
  static std::uint32_t calls = 0;
  std::random_device random;
  const std::uint32_t first = (random() ^ static_cast<std::uint32_t>(::getpid()) * 2654435761u ^ ++calls) % count;
  UniqueFile made{DosError::kFileExists, {}};
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string path = pathFor((first + i) % count);
    const DosResult created = fs.CreateNew(path);
    if (created.ok()) {
      fs.Close(static_cast<int>(created.value));
      return {DosError::kNone, std::move(path)};
    }
    made.error = created.error;
    if (created.error != DosError::kFileExists) break;
  }
  return made;
}

}  // namespace kelvra::platform
