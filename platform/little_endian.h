// Little-endian numbers in byte arrays: the byte order of every file and record the program
// reads and writes (return files, screen and catalogue files, the temporary work file, line
// data and the return-wide block). Every layer reads and writes them through these helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvra::platform {

// The unsigned number the bytes hold, low byte first; at most four bytes are read.
constexpr std::uint32_t LoadLittleEndian(std::span<const std::uint8_t> bytes) {
  std::uint32_t value = 0;
  const std::size_t count = bytes.size() < 4 ? bytes.size() : 4;
  for (std::size_t i = count; i-- > 0;) value = (value << 8) | bytes[i];
  return value;
}

// The value's low bytes into every byte given, low byte first (zeros beyond four bytes).
constexpr void StoreLittleEndian(std::span<std::uint8_t> bytes, std::uint32_t value) {
  for (std::uint8_t& b : bytes) {
    b = static_cast<std::uint8_t>(value & 0xFFu);
    value >>= 8;
  }
}

constexpr std::uint16_t LoadLe16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(LoadLittleEndian(bytes.subspan(at, 2)));
}
constexpr std::uint32_t LoadLe32(std::span<const std::uint8_t> bytes, std::size_t at) {
  const std::span<const std::uint8_t, 4> b = bytes.subspan(at).first<4>();
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}
constexpr void StoreLe16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
  StoreLittleEndian(bytes.subspan(at, 2), value);
}
constexpr void StoreLe32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
  const std::span<std::uint8_t, 4> b = bytes.subspan(at).first<4>();
  for (std::size_t i = 0; i < 4; ++i) b[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The same over text buffers, for files read or built as strings.
inline std::uint32_t LoadLe32(std::string_view bytes, std::size_t at) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  return LoadLe32(std::span<const std::uint8_t>(data, bytes.size()), at);
}

inline void AppendLe16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}
inline void AppendLe32(std::string& out, std::uint32_t value) {
  for (int k = 0; k < 4; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFFu);
}

}  // namespace kelvra::platform
