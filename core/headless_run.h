// A run of the program on the virtual screen, typing a key script: `kelvra --keys FILE`, and
// the whole-program tests.
#pragma once

#include <string>
#include <vector>

#include "core/upper_layers.h"
#include "platform/clock.h"
#include "platform/environment.h"
#include "platform/keyboard.h"
#include "platform/screen_memory.h"

namespace kelvra::core {

struct HeadlessResult {
  int exitCode = 0;               // the program's, or 0 when the keys ran out first
  bool keysRanOut = false;        // the program was still waiting for a key at the end
  platform::ScreenMemory screen;  // the final screen
  int beeps = 0;
  std::string warning;  // the program's warning at the end, if any
};

HeadlessResult RunHeadless(const std::vector<platform::KeyPress>& keys, const std::vector<std::string>& args,
                           const platform::EnvironmentLookup& environment, platform::Clock& clock,
                           const UpperLayers& upper = {});

// The screen as 25 lines of UTF-8 text, each ended by a line feed, trailing blanks cut.
std::string ScreenAsText(const platform::ScreenMemory& screen);

}  // namespace kelvra::core
