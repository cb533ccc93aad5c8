// The command line of the print compiler, as a function so that tests can run it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace kelvra::printc {

// The print file of a form's Graphic section, which the interpreter opens for Graphic mode.
std::string GraphicFileName(const std::string& stem);

// printc --out-dir DIR --forms-dir DIR SOURCE...
// Each print source NN_stem.print is compiled against the form source NN_stem.form of the
// forms folder and becomes STEM.P93 (STEM the form's catalogue stem) in the output folder,
// with GXSTEM.P93 when it has a Graphic section and NAME.HP for each laser overlay its Data
// Only pages merge; two sources merging one overlay are refused.
// On success writes every file and returns 0; on any error prints "file:line: message"
// lines to err, writes nothing and returns 1; 2 for a usage error.
int RunPrintc(const std::vector<std::string>& args, std::ostream& err);

// printdump FORMSOURCE PRINTFILE
// Prints the print file in source notation to out, naming the fields of the form source (a
// form that takes places from other forms finds them beside it). Returns 0, or 1 with a
// message on err; 2 for a usage error.
int RunPrintDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kelvra::printc
