// formc: compiles the form and menu sources into the program disk's screen files, the form
// catalogue and the generated field headers.
#include <iostream>

#include "tools/formc/drivers.h"

int main(int argc, char** argv) {
  return kelvra::formc::RunFormc(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
