// Arbitrary bytes as a return file, loaded over a return of the compiled program disk: the
// load either takes the file or refuses it with a message, and either way the form store's
// counts stay within the copy table.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include "core/form_memory.h"
#include "core/form_places.h"
#include "core/system.h"
#include "core/temp_work_file.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/memory_blocks.h"
#include "platform/printer_ports.h"
#include "platform/program_runner.h"
#include "platform/script_keyboard.h"
#include "platform/video_adapter.h"
#include "returns/return_reader.h"
#include "tests/fuzz/fuzz_drive.h"
#include "ui/toolkit.h"

namespace {

using namespace kelvra;

// The catalogue and the form screens the data compiler built, copied once to the scratch
// drive where the loader reads them.
void PutProgramDisk() {
  static const bool put = [] {
    for (const char* name : {"FIFORMS.S93", "FI93.S93"}) {
      std::ifstream in(std::string(KELVRA_DATA_DIR) + "/" + name, std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      const std::string text = bytes.str();
      fuzz::Require(!text.empty());
      fuzz::WriteProgramFile(name, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }
    std::filesystem::create_directories(fuzz::ScratchDir() + "/WORK");
    return true;
  }();
  (void)put;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PutProgramDisk();
  platform::DosFileSystem files(fuzz::ScratchDrives());
  files.SelectDrive('C');
  platform::VirtualAdapter adapter;
  platform::ScriptKeyboard keys;
  platform::VirtualConsole console;
  platform::FixedClock clock;
  platform::PrinterPorts printers{fuzz::ScratchDir(), platform::EnvironmentFrom({})};
  platform::ProgramRunner programs{console};
  platform::MemoryBlocks memory;
  platform::Platform host{adapter, keys, console, clock, files, printers, programs, memory};
  ui::Toolkit tk{adapter, keys, console, clock};
  core::System sys{host, tk};

  if (core::LoadCatalogue(files, sys.forms) != 1) return 0;
  sys.store.places = core::GeneratedPlaces();
  sys.options.TempDirectory = "C:\\WORK";
  sys.temp.Name = core::TempWorkFileName(sys.options.TempDirectory);
  sys.temp.TempFileMode = core::kKeepOpen;
  if (core::ReserveFormMemory(sys) != 1) return 0;

  const int loaded = returns::LoadReturnBytes(sys, std::span<const std::uint8_t>(data, size), {});
  fuzz::Require(loaded == 0 || loaded == 1);
  fuzz::Require(sys.store.LastCopyIndex >= 0 && sys.store.LastCopyIndex <= core::kLastCopySlot);
  fuzz::Require(sys.store.returnWide.size() == core::kReturnWideBlockBytes);
  // Each input parks its copies in a work file of its own.
  core::CloseTempWorkFile(files, sys.temp);
  files.Delete(sys.temp.Name);
  return 0;
}
