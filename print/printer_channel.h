// The one output path of printing: every byte of a print run goes through a PrinterChannel,
// and the driver's control codes and bit images are asked for by number on it.
#pragma once

#include <cstdint>

namespace kelvra::print {

// The one path every printed byte takes, and the driver's codes and images on it.
class PrinterChannel {
 public:
  virtual ~PrinterChannel() = default;
  virtual void SendByte(std::uint8_t b) = 0;  // to the printer port or the list file
  virtual void SendCode(char code) = 0;       // control code 'A'..'O' of the driver
  virtual void SendImage(int image) = 0;      // bit image 1..43 of the driver
};

}  // namespace kelvra::print
