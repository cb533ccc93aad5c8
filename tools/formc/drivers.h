// The command lines of the two tools, as functions so that tests can run them.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kelvra::formc {

// formc --data-dir DIR --header-dir DIR SOURCE...
// Compiles every source; on success writes the data files into the data folder and the
// headers into the header folder (each only when its content changed, so that an unchanged
// header does not rebuild what includes it) and returns 0. On any error prints
// "file:line: message" lines to err, writes nothing and returns 1; 2 for a usage error.
int RunFormc(const std::vector<std::string>& args, std::ostream& err);

// screendump MENUFILE | screendump FORMSCREENFILE TYPE
// Prints the screen in source notation to out; the catalogue line of the form is added when
// FIFORMS.S93 lies beside the form screen file. Returns 0, or 1 with a message on err.
// ownLayout tells whether a form type binds its fields by a routine of its own (the program's
// traits know; without it every form is dumped as a generic one).
int RunScreenDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const std::function<bool(int formType)>& ownLayout = {});

}  // namespace kelvra::formc
