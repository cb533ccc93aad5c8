// printdump: prints a compiled print file back in the print source notation.
#include <iostream>

#include "tools/printc/printc_driver.h"

int main(int argc, char** argv) {
  return kelvra::printc::RunPrintDump(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                      std::cerr);
}
