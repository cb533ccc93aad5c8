#include "platform/terminal_capabilities.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace kelvra::platform {

int TerminalColours(const char* term) {
  if (term == nullptr || *term == '\0') return -1;
  int error = 0;
  if (setupterm(const_cast<char*>(term), STDOUT_FILENO, &error) != OK) return -1;
  return tigetnum(const_cast<char*>("colors"));
}

}  // namespace kelvra::platform
