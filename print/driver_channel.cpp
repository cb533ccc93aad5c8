#include "print/driver_channel.h"

#include <array>
#include <string>
#include <vector>

#include "platform/little_endian.h"
#include "print/control_bytes.h"
#include "print/printer_driver.h"

namespace kelvra::print {

namespace {
}

void DriverChannel::SendText(std::string_view text) {
  for (char c : text) output_.SendByte(static_cast<std::uint8_t>(c));
}

void DriverChannel::SendCode(char code) {
  if (code < 'A' || code > 'O') return;
  for (std::uint8_t b : tables_.Code(code - 'A')) output_.SendByte(b);
}

void DriverChannel::SendImage(int image) {
  const std::size_t n = tables_.ImageLength(image);
  if (n == 0) return;
  if (!IsLaserPrinter(settings_.PrinterType)) {
    // The image's length goes first, low byte first.
    std::array<std::uint8_t, 2> length{};
    platform::StoreLe16(length, 0, static_cast<std::uint16_t>(n));
    for (const std::uint8_t b : length) output_.SendByte(b);
    tables_.ForEachImageByte(image, [this](std::uint8_t b) { output_.SendByte(b); });
    return;
  }
  const std::size_t row = n > 8 ? n / 8 : 1;
  output_.SendByte(kEscapeByte);
  SendText("&a" + std::to_string(verticalPosition_ ? *verticalPosition_ : 0) + "V");
  const std::string rowStart = "*b" + std::to_string(row) + "W";
  std::size_t inRow = 0;
  tables_.ForEachImageByte(image, [&](std::uint8_t b) {
    if (inRow == 0) {
      output_.SendByte(kEscapeByte);
      SendText("*r1A");
      output_.SendByte(kEscapeByte);
      SendText(rowStart);
    }
    output_.SendByte(b);
    if (++inRow == row) inRow = 0;
  });
  SendCode('O');
}

}  // namespace kelvra::print
