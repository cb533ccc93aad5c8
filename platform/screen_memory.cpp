#include "platform/screen_memory.h"

#include "platform/cp437.h"

namespace kelvra::platform {

ScreenMemory::ScreenMemory() {
  for (int i = 0; i < kScreenBytes; i += 2) {
    bytes_[static_cast<std::size_t>(i)] = ' ';
    bytes_[static_cast<std::size_t>(i + 1)] = 0x07;
  }
}

Cell ScreenMemory::At(int row, int col) const {
  if (!InScreen(row, col)) return Cell{};
  const auto at = static_cast<std::size_t>(Offset(row, col));
  return Cell{bytes_[at], bytes_[at + 1]};
}

void ScreenMemory::Set(int row, int col, std::uint8_t ch, std::uint8_t attr) {
  if (!InScreen(row, col)) return;
  const auto at = static_cast<std::size_t>(Offset(row, col));
  bytes_[at] = ch;
  bytes_[at + 1] = attr;
}

std::string ScreenMemory::RowText(int row) const {
  std::string out;
  for (int col = 1; col <= kScreenCols; ++col) out += Cp437ToUtf8(At(row, col).ch);
  return out;
}

std::string ScreenMemory::RowBytes(int row) const {
  std::string out;
  for (int col = 1; col <= kScreenCols; ++col) out += static_cast<char>(At(row, col).ch);
  return out;
}

}  // namespace kelvra::platform
