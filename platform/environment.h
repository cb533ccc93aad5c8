// Configuration read from environment variables, through a lookup that tests replace with a
// table of their own so that nothing depends on the real environment of the test run.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace kelvra::platform {

// The value of a variable, or nothing when it is not set. An empty value counts as not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The environment of this process.
EnvironmentLookup ProcessEnvironment();

// A fixed table of variables.
EnvironmentLookup EnvironmentFrom(std::map<std::string, std::string> variables);

}  // namespace kelvra::platform
