#include "platform/terminal_capabilities.h"

#include <curses.h>
#include <term.h>

namespace kelvra::platform {

int TerminalColours(const char* term) {
  if (term == nullptr || *term == '\0') return -1;
  int error = 0;
  // -1 for the file descriptor: only the entry is read, the terminal's modes are left alone.
  if (setupterm(const_cast<char*>(term), -1, &error) != OK) return -1;
  const int colours = tigetnum(const_cast<char*>("colors"));
  del_curterm(cur_term);
  return colours;
}

}  // namespace kelvra::platform
