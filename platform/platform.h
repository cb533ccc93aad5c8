// The host services the logic runs on, gathered in one place so that a run on the terminal
// and a test on the virtual platform hand the same shape to the rest of the program.
#pragma once

namespace kelvra::platform {

class VideoAdapter;
class Keyboard;
class Console;
class Clock;
class DosFileSystem;
class PrinterPorts;
class ProgramRunner;
class MemoryBlocks;

struct Platform {
  VideoAdapter& video;
  Keyboard& keyboard;
  Console& console;
  Clock& clock;
  DosFileSystem& files;
  PrinterPorts& printers;
  ProgramRunner& programs;
  MemoryBlocks& memory;
};

}  // namespace kelvra::platform
