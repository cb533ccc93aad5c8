// The printer channel of a print run: bytes through the printer output, control codes and
// bit images from the loaded driver, in the form the printer class wants them.
#pragma once

#include <cstdint>

#include "print/driver_tables.h"
#include "print/printer_channel.h"
#include "print/printer_output.h"
#include "print/print_settings.h"

namespace kelvra::print {

class DriverChannel final : public PrinterChannel {
 public:
  // The run's settings give PrinterType, read at each image.
  DriverChannel(const DriverTables& tables, PrinterOutput& output, const PrintSettings& settings)
      : tables_(tables), output_(output), settings_(settings) {}

  // The page's vertical position, which a laser image is placed at; the page composer owns
  // it. Without one the image goes to position 0.
  void FollowVerticalPosition(const int* position) { verticalPosition_ = position; }

  void SendByte(std::uint8_t b) override { output_.SendByte(b); }
  // The bytes of code 'A'..'O'; nothing for another letter or a code the driver lacks.
  void SendCode(char code) override;
  // A dot-matrix printer gets the data length (low byte, high byte) and the data, after the
  // caller's code N. A laser printer gets the cursor moved to the vertical position, then the
  // data in raster rows of a eighth of the data (one byte for eight bytes or fewer), then
  // code O. An empty image sends nothing.
  void SendImage(int image) override;

 private:
  void SendText(std::string_view text);

  const DriverTables& tables_;
  PrinterOutput& output_;
  const PrintSettings& settings_;
  const int* verticalPosition_ = nullptr;
};

}  // namespace kelvra::print
