// The range of FormType numbers: 0 is the pseudo form of the menu screens, 1..76 the real
// forms. The data compiler and the program share it.
#pragma once

#include <cstdint>

namespace kelvra::core {

inline constexpr int kFormTypeCount = 77;
inline constexpr std::uint8_t kLastFormType = 76;

}  // namespace kelvra::core
