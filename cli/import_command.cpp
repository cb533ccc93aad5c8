#include "cli/import_command.h"

#include <fstream>
#include <iostream>

#include "calc/copy_summary.h"
#include "calc/recalc_driver.h"
#include "core/join_path.h"
#include "platform/dos_files.h"
#include "cli/json_input.h"
#include "cli/return_files.h"
#include "cli/return_json.h"
#include "cli/session.h"
#include "platform/keyboard.h"
#include "returns/return_save.h"

namespace kelvra::cli {

namespace {

// The text of a file or of standard input, read no further than one byte past the most an
// import takes, so that a huge input is refused without filling the memory.
bool ReadInput(const std::string& file, std::string& text) {
  std::ifstream opened;
  if (file != "-") {
    opened.open(file, std::ios::binary);
    if (!opened) return false;
  }
  std::istream& in = file == "-" ? std::cin : opened;
  constexpr std::size_t kChunk = 64 * 1024;
  text.clear();
  while (text.size() <= kJsonInputLimitBytes) {
    const std::size_t had = text.size();
    text.resize(had + kChunk);
    in.read(text.data() + had, static_cast<std::streamsize>(kChunk));
    text.resize(had + static_cast<std::size_t>(in.gcount()));
    if (!in) break;
  }
  return !in.bad();
}

}  // namespace

int ImportCommand(const std::vector<std::string>& args, CommandIo& io) {
  std::string name;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") {
      io.out << kImportHelp;
      return kDone;
    }
    if (arg == "--name") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        io.err << "kelvra import: --name needs a return name\n";
        return kBadInput;
      }
      name = args[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      io.err << "kelvra import: unknown option " << arg << " (see kelvra import --help)\n";
      return kBadInput;
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 1) {
    io.err << "kelvra import: name one JSON file, or - for standard input (see kelvra import --help)\n";
    return kBadInput;
  }
  const std::string& file = files[0];
  std::string text;
  if (!ReadInput(file, text)) {
    io.err << "kelvra import: " << file << ": cannot be read\n";
    return kFileError;
  }
  Session session(io.environment, io.upper);
  if (const std::optional<std::string> fatal = session.Start()) {
    io.err << "kelvra import: " << *fatal << "\n";
    return kFileError;
  }
  core::System& sys = session.sys();
  try {
    calc::KeepSummariesWithCopies(sys);
    const ImportProblems problems = ReturnFromJson(sys, text, name);
    if (!problems.ok()) {
      for (const std::string& problem : problems.errors) io.err << "kelvra import: " << file << ": " << problem << "\n";
      io.err << "kelvra import: nothing saved\n";
      return problems.diskError ? kFileError : kBadInput;
    }
    calc::RecalcReturn(sys);
    session.ClearMessage();
    // A figure the file gave that the recalculation replaced is named with both values: the
    // file may have meant it, and "overridden": true keeps it.
    const std::vector<std::string> replaced = ReplacedValues(sys, problems.given);
    for (const std::string& line : replaced) {
      io.err << "kelvra import: " << file << ": " << line << "\n";
    }
    if (!replaced.empty()) {
      io.err << "kelvra import: the recalculation replaced " << replaced.size()
             << (replaced.size() == 1 ? " value" : " values")
             << " the file gave; give a field \"overridden\": true to keep its figure\n";
    }
    const std::string saved = std::string(sys.CurrentReturnName.substr(0, sys.CurrentReturnName.find(' '))) +
                              std::string(returns::kReturnExtension);
    if (returns::SaveReturnFile(sys, sys.options.DataDirectory,
                                [] { return returns::ReplaceAnswer::kReplaceKeepingBackup; }) != 1) {
      const platform::HostPath directory = sys.host.files.ResolveHostPath(sys.options.DataDirectory);
      const std::string message = directory.ok() ? SaveFailure(session, directory.path) : session.MessageLine();
      io.err << "kelvra import: " << saved << ": " << (message.empty() ? "cannot be saved" : message) << "\n";
      return kFileError;
    }
    // The host file the data directory's return stands for, so a script can find it.
    const std::string dosPath = core::JoinPath(sys.options.DataDirectory, saved);
    const platform::HostPath host = sys.host.files.ResolveHostPath(dosPath);
    io.out << (host.ok() ? host.path : dosPath) << ": imported and saved\n";
  } catch (const platform::InputExhausted&) {
    io.err << "kelvra import: " << file << ": the program waited for a key\n";
    return kFileError;
  }
  return kDone;
}

}  // namespace kelvra::cli
