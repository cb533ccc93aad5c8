// screendump: prints a compiled menu screen file, or one form of the form screen file, in the
// notation of the sources.
#include <iostream>

#include "tools/formc/drivers.h"

int main(int argc, char** argv) {
  return kelvra::formc::RunScreenDump(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                      std::cerr);
}
