// The command line of the print compiler, as a function so that tests can run it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace kelvra::printc {

// printc --out-dir DIR --forms-dir DIR SOURCE...
// Each print source NN_stem.print is compiled against the form source NN_stem.form of the
// forms folder and becomes STEM.P93 (STEM the form's catalogue stem) in the output folder.
// On success writes every print file and returns 0; on any error prints "file:line: message"
// lines to err, writes nothing and returns 1; 2 for a usage error.
int RunPrintc(const std::vector<std::string>& args, std::ostream& err);

// printdump FORMSOURCE PRINTFILE
// Prints the print file in source notation to out, naming the fields of the form source (a
// form that takes places from other forms finds them beside it). Returns 0, or 1 with a
// message on err; 2 for a usage error.
int RunPrintDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kelvra::printc
