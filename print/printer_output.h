// The single path every printed byte leaves the system by: the open list file of a run that
// prints to a list, else the printer port of the options (LPT1..LPT4).
#pragma once

#include <cstdint>
#include <vector>

#include "print/print_settings.h"

namespace kelvra::core {
struct System;
}
namespace kelvra::platform {
class DosFileSystem;
class PrinterPorts;
}  // namespace kelvra::platform

namespace kelvra::print {

class PrinterOutput {
 public:
  // The run's settings give PrintToList and PrinterPort.
  PrinterOutput(platform::DosFileSystem& files, platform::PrinterPorts& ports, const PrintSettings& settings)
      : files_(files), ports_(ports), settings_(settings) {}
  ~PrinterOutput() { FlushListFile(); }
  PrinterOutput(const PrinterOutput&) = delete;
  PrinterOutput& operator=(const PrinterOutput&) = delete;

  // The list file the run opened; with PrintToList 'Y' the bytes go there. Without one (the
  // list file could not be created) they go to the printer. Bytes for the list file are
  // gathered and written a block at a time: ClearListFile and FlushListFile write what waits.
  void SetListFile(int handle);
  void ClearListFile();
  bool HasListFile() const { return listFile_ >= 0; }
  // True once a write of the list file failed (a full disk): the file is not whole, and
  // nothing more is written to it. SetListFile starts a file afresh.
  bool ListFileFailed() const { return listFailed_; }
  // Writes the bytes that wait for the list file (before the run waits for a key, and before
  // the file is closed).
  void FlushListFile();

  // A run made into a PDF keeps its bytes in memory instead of a list file, until the
  // capture is cleared (nullptr). While capturing, HasListFile is false.
  void CaptureInto(std::vector<std::uint8_t>* bytes) { capture_ = bytes; }
  bool Capturing() const { return capture_ != nullptr; }

  // Printer errors are not checked byte by byte; the ready check comes before a run.
  void SendByte(std::uint8_t b);
  // Ends the printer job of the current port: the bytes are pushed out and the port's file
  // or command is closed.
  void EndPrinterJob();

 private:
  platform::DosFileSystem& files_;
  platform::PrinterPorts& ports_;
  const PrintSettings& settings_;
  int listFile_ = -1;
  std::vector<std::uint8_t> pending_;
  bool listFailed_ = false;
  std::vector<std::uint8_t>* capture_ = nullptr;
};

// The port number 1..4 of PrinterPort '1'..'4' (LPT1 for another character).
int PrinterPortNumber(char printerPort);

// Status bits that keep the printer from printing: time-out, I/O error, out of paper, and the
// acknowledge line.
inline constexpr std::uint8_t kPrinterNotReadyBits = 0x01 | 0x08 | 0x20 | 0x40;

// Asks the port of the options for its status; when it is not ready, shows "Printer not
// ready. Correct and press any key." and waits for a key. False when that key was Esc. The
// caller asks only when a paper run prints to the printer.
[[nodiscard]] bool CheckPrinterReady(core::System& sys);

}  // namespace kelvra::print
