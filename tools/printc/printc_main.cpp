// printc: compiles the print sources into the program disk's print files.
#include <iostream>

#include "tools/printc/printc_driver.h"

int main(int argc, char** argv) {
  return kelvra::printc::RunPrintc(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
