// The loaded driver's control codes as the page interpreter asks for them: by letter, as the
// bytes a line being built takes in.
#pragma once

#include <functional>
#include <string>

#include "print/driver_tables.h"

namespace kelvra::print {

// Letters 'A'..'O'; the tables must outlive the function.
inline std::function<std::string(char code)> DriverCodeBytes(const DriverTables& tables) {
  return [&tables](char code) {
    const std::vector<std::uint8_t> bytes = tables.Code(code - 'A');
    return std::string(bytes.begin(), bytes.end());
  };
}

}  // namespace kelvra::print
