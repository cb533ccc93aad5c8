// The printer ports LPT1..LPT4 as the BIOS printer service shows them, over host targets: a
// file the bytes are appended to, or a command (run without a shell) that the bytes are piped
// into. Bytes are buffered; a print job ends with Close, which closes the file or the pipe
// and waits for the command.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/environment.h"

namespace kelvra::platform {

struct PrinterTarget {
  enum class Kind { kFile, kPipe };
  Kind kind = Kind::kFile;
  std::string file;                  // kFile: the host file
  // kFile: the directory the file must stay inside (the home, for its own LPTn.PRN): a
  // link that leads out of it, or anything there that is not a plain file, is refused as the
  // drive map refuses it. Empty for a file the user named, which is taken as it is.
  std::string confinedTo;
  std::vector<std::string> command;  // kPipe: the argument vector
};

class PrinterPorts {
 public:
  static constexpr int kPortCount = 4;
  // Status bytes, as BIOS interrupt 17h returns them.
  static constexpr std::uint8_t kStatusTimeout = 0x01;
  static constexpr std::uint8_t kStatusIoError = 0x08;
  static constexpr std::uint8_t kStatusSelected = 0x10;
  static constexpr std::uint8_t kStatusOutOfPaper = 0x20;
  static constexpr std::uint8_t kStatusNotBusy = 0x80;
  // Not busy and selected.
  static constexpr std::uint8_t kStatusReady = kStatusNotBusy | kStatusSelected;
  // A target that cannot be opened: an I/O error with the out-of-paper bits of an empty port.
  static constexpr std::uint8_t kStatusNotReady = kStatusIoError | kStatusOutOfPaper | kStatusSelected;
  // A port number outside 1..4.
  static constexpr std::uint8_t kStatusNoPort = kStatusIoError | kStatusTimeout;

  // Targets from KELVRA_LPT1 .. KELVRA_LPT4: "|command args" pipes to the command, anything
  // else is a file; by default the file LPTn.PRN in the home directory.
  PrinterPorts(const std::string& homeDir, const EnvironmentLookup& environment);
  ~PrinterPorts();
  PrinterPorts(const PrinterPorts&) = delete;
  PrinterPorts& operator=(const PrinterPorts&) = delete;

  // The target of port 1..4, or null for another number.
  const PrinterTarget* Target(int port) const;

  // Ready when the job is open and working, or when the target could be opened.
  std::uint8_t Status(int port);
  std::uint8_t Initialize(int port);
  // Sends one byte (opening the target first when no job is open) and answers the status.
  std::uint8_t Write(int port, std::uint8_t byte);
  // Pushes the buffered bytes to the target.
  std::uint8_t Flush(int port);
  // Ends the job: flushes, closes the file or the pipe and waits for the command. Ready when
  // every byte arrived (and the command ended with exit code 0).
  std::uint8_t Close(int port);
  void CloseAll();

 private:
  struct Port {
    PrinterTarget target;
    int fd = -1;
    pid_t child = -1;
    bool failed = false;  // a write of this job failed; the job answers not ready until Close
    std::vector<std::uint8_t> buffer;
  };

  Port* Find(int port);
  bool OpenJob(Port& port);
  bool FlushJob(Port& port);

  std::array<Port, kPortCount> ports_;
};

// The target that a KELVRA_LPTn value names.
PrinterTarget ParsePrinterTarget(const std::string& value);

}  // namespace kelvra::platform
