// The services that come from the host whatever shows the screen: DOS files and drives,
// printer ports, other programs and memory blocks, set up from the environment.
#pragma once

#include <string>

#include "platform/dos_files.h"
#include "platform/drive_map.h"
#include "platform/environment.h"
#include "platform/memory_blocks.h"
#include "platform/printer_ports.h"
#include "platform/program_runner.h"

namespace kelvra::platform {

// The directory of the writable home (drive C:), where the printers' default files go.
inline std::string WritableDirectory(const DosFileSystem& files) {
  const DriveMapping* c = files.drives().Find('C');
  return c ? c->hostDir : std::string();
}

struct HostServices {
  // programDiskDir: the directory of the installed data files (drive B:).
  HostServices(Console& console, const std::string& programDiskDir, const EnvironmentLookup& environment)
      : files(DriveMap::FromEnvironment(programDiskDir, environment)),
        printers(WritableDirectory(files), environment),
        programs(console),
        memory(MemoryBlocks::FromEnvironment(environment)) {}

  DosFileSystem files;
  PrinterPorts printers;
  ProgramRunner programs;
  MemoryBlocks memory;
};

}  // namespace kelvra::platform
