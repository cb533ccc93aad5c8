#include "cli/export_command.h"

#include <stdexcept>

#include "calc/recalc_driver.h"
#include "cli/return_files.h"
#include "cli/return_json.h"
#include "cli/session.h"
#include "platform/keyboard.h"

namespace kelvra::cli {

int ExportCommand(const std::vector<std::string>& args, CommandIo& io) {
  bool recalc = false;
  std::vector<std::string> files;
  for (const std::string& arg : args) {
    if (arg == "-h" || arg == "--help") {
      io.out << kExportHelp;
      return kDone;
    }
    if (arg == "--recalc") {
      recalc = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      io.err << "kelvra export: unknown option " << arg << " (see kelvra export --help)\n";
      return kBadInput;
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 1) {
    io.err << "kelvra export: name one return (see kelvra export --help)\n";
    return kBadInput;
  }
  const std::string& file = files[0];
  std::string error;
  const std::optional<ReturnPath> path = SplitReturnPath(file, error);
  if (!path) {
    io.err << "kelvra export: " << file << ": " << error << "\n";
    return kBadInput;
  }
  Session session(io.environment, io.upper);
  if (const std::optional<std::string> fatal = session.Start()) {
    io.err << "kelvra export: " << *fatal << "\n";
    return kFileError;
  }
  try {
    if (const FileOutcome loaded = LoadReturnFile(session, *path); loaded.exitCode != 0) {
      io.err << "kelvra export: " << file << ": " << loaded.error << "\n";
      return loaded.exitCode;
    }
    if (recalc) calc::RecalcReturn(session.sys());
    io.out << ReturnToJson(session.sys()).dump(2) << "\n";
  } catch (const platform::InputExhausted&) {
    io.err << "kelvra export: " << file << ": the program waited for a key\n";
    return kFileError;
  } catch (const std::runtime_error& e) {
    // A copy the work file could not take (a full disk) cannot be read back.
    io.err << "kelvra export: " << file << ": " << (ShowsWorkFileError(session) ? kWorkFileFull : e.what()) << "\n";
    return kFileError;
  }
  return kDone;
}

}  // namespace kelvra::cli
