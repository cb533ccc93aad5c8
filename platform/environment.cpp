#include "platform/environment.h"

#include <cstdlib>
#include <utility>

namespace kelvra::platform {

EnvironmentLookup ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
  };
}

EnvironmentLookup EnvironmentFrom(std::map<std::string, std::string> variables) {
  return [table = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    auto it = table.find(name);
    if (it == table.end() || it->second.empty()) return std::nullopt;
    return it->second;
  };
}

}  // namespace kelvra::platform
