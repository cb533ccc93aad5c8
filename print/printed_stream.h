// The pages a printer puts on paper from the bytes a print run sends it: through the control
// codes and bit images of the driver that made them on a dot-matrix printer, and through the
// PCL a laser printer reads (the driver's codes, the laser overlays, the raster images).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "print/driver_tables.h"
#include "print/printed_page.h"

namespace kelvra::print {

// printerType '1'..'6' as in the options: '5' and '6' are laser printers.
std::vector<PrintedPage> PrintedPagesOf(std::span<const std::uint8_t> bytes, const DriverTables& driver,
                                        char printerType);

// Dot-matrix printers: the codes A..O of the driver by their meaning (reset, underline,
// pitch, emphasis, line spacing, double-strike, bit image), carriage return, line feed and
// form feed; an escape sequence the driver does not name is passed over.
std::vector<PrintedPage> DotMatrixPages(std::span<const std::uint8_t> bytes, const DriverTables& driver);

// Laser printers: PCL 5 cursor positioning (rows, columns, decipoints, relative moves, the
// pushed and popped position), pitch, stroke weight, underlining, line spacing, top margin,
// raster graphics and reset; other commands are read and passed over.
std::vector<PrintedPage> PclPages(std::span<const std::uint8_t> bytes);

}  // namespace kelvra::print
