// The program as a command for scripts starts it, once per fuzz process: the scratch
// directory its writable home (and so its data directory), the compiled program disk its
// drive B:, a fixed clock. Inputs that need a whole program (return files, JSON, the return
// list) run over it; each input starts from the return it leaves.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "cli/session.h"
#include "platform/environment.h"
#include "platform/key_script.h"
#include "platform/script_keyboard.h"
#include "tests/fuzz/fuzz_drive.h"

namespace kelvra::fuzz {

inline cli::Session& ProgramSession() {
  // Made once and never ended: the process ends with it.
  static cli::Session* const session = [] {
    auto* started = new cli::Session(platform::EnvironmentFrom({{"KELVRA_HOME", ScratchDir()},
                                                                 {"KELVRA_DRIVE_B", KELVRA_DATA_DIR},
                                                                 {"KELVRA_CLOCK", "1994-04-15 10:30"}}));
    Require(!started->Start().has_value());
    return started;
  }();
  return *session;
}

// The keys of the session's keyboard, which the commands never read.
inline platform::ScriptKeyboard& SessionKeys() {
  return dynamic_cast<platform::ScriptKeyboard&>(ProgramSession().sys().host.keyboard);
}

// Types the keys of a key script on the session's keyboard.
inline void PushKeys(std::string_view script) {
  const platform::KeyScript keys = platform::ParseKeyScript(script);
  Require(keys.ok());
  for (const platform::KeyPress& key : keys.keys) SessionKeys().Push(key);
}

// Writes a file of the writable home (the data directory).
inline void WriteHomeFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(ScratchDir() + "/" + name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Removes every file of the home with the extension (".R93", ".BAK").
inline void RemoveHomeFiles(const std::string& extension) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(ScratchDir(), ec)) {
    if (entry.path().extension() == extension) std::filesystem::remove(entry.path(), ec);
  }
}

}  // namespace kelvra::fuzz
