#include "core/join_path.h"

namespace kelvra::core {

namespace {

void AppendWithoutBlanks(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c != ' ') out += c;
  }
}

}  // namespace

std::string JoinPath(std::string_view directory, std::string_view name,
                     std::string_view extension) {
  std::string path;
  AppendWithoutBlanks(path, directory);
  if (path.size() > 3) path += '\\';
  AppendWithoutBlanks(path, name);
  AppendWithoutBlanks(path, extension);
  return path;
}

}  // namespace kelvra::core
