// screendump: prints a compiled menu screen file, or one form of the form screen file, in the
// notation of the sources.
#include <iostream>

#include "forms/form_traits.h"
#include "tools/formc/drivers.h"

int main(int argc, char** argv) {
  const auto ownLayout = [](int t) {
    return t > 0 && t < static_cast<int>(kelvra::forms::kFormTraits.size()) &&
           kelvra::forms::kFormTraits[static_cast<std::size_t>(t)].setUp != kelvra::forms::SetUpKind::kGeneric;
  };
  return kelvra::formc::RunScreenDump(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                      std::cerr, ownLayout);
}
