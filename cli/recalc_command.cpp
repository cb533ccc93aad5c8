#include "cli/recalc_command.h"

#include "calc/recalc_driver.h"
#include "cli/return_files.h"
#include "cli/return_snapshot.h"
#include "cli/session.h"
#include "platform/keyboard.h"

namespace kelvra::cli {
namespace {

// The worse of two exit codes: a file error outweighs bad input, which outweighs a check.
int Worse(int a, int b) { return a > b ? a : b; }

int RecalcOne(Session& session, const std::string& file, bool check, CommandIo& io) {
  std::string error;
  const std::optional<ReturnPath> path = SplitReturnPath(file, error);
  if (!path) {
    io.err << "kelvra recalc: " << file << ": " << error << "\n";
    return kBadInput;
  }
  if (const FileOutcome loaded = LoadReturnFile(session, *path); loaded.exitCode != 0) {
    io.err << "kelvra recalc: " << file << ": " << loaded.error << "\n";
    return loaded.exitCode;
  }
  core::System& sys = session.sys();
  const ReturnSnapshot before = check ? TakeSnapshot(sys) : ReturnSnapshot{};
  session.ClearMessage();
  calc::RecalcReturn(sys);
  // A copy the work file could not take is not in the figures: nothing is saved.
  if (ShowsWorkFileError(session)) {
    io.err << "kelvra recalc: " << file << ": " << kWorkFileFull << "\n";
    return kFileError;
  }
  if (!check && sys.ComputedTooLarge > 0) {
    for (const std::string& line : DescribeTooLarge(sys, TakeSnapshot(sys))) {
      io.err << "kelvra recalc: " << file << ": too large to keep: " << line << "\n";
    }
  }
  if (!check) {
    const FileOutcome saved = SaveReturnFile(session, *path);
    if (!saved.error.empty()) io.err << "kelvra recalc: " << file << ": " << saved.error << "\n";
    if (saved.exitCode != 0) return saved.exitCode;
    io.out << file << ": recalculated and saved\n";
    return kDone;
  }
  const ReturnSnapshot after = TakeSnapshot(sys);
  if (!before.complete || !after.complete) {
    io.err << "kelvra recalc: " << file << ": a copy could not be read back\n";
    return kFileError;
  }
  const std::vector<std::string> changes = DescribeChanges(sys, before, after);
  const std::vector<std::string> tooLarge = DescribeTooLarge(sys, after);
  if (changes.empty()) {
    io.out << file << ": up to date\n";
  } else {
    io.out << file << ": out of date\n";
    for (const std::string& line : changes) io.out << "  " << line << "\n";
  }
  if (!tooLarge.empty()) {
    io.out << file << ": figures too large to keep\n";
    for (const std::string& line : tooLarge) io.out << "  " << line << "\n";
  }
  return changes.empty() && tooLarge.empty() ? kDone : kCheckFailed;
}

}  // namespace

int RecalcCommand(const std::vector<std::string>& args, CommandIo& io) {
  bool check = false;
  std::vector<std::string> files;
  for (const std::string& arg : args) {
    if (arg == "-h" || arg == "--help") {
      io.out << kRecalcHelp;
      return kDone;
    }
    if (arg == "--check") {
      check = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      io.err << "kelvra recalc: unknown option " << arg << " (see kelvra recalc --help)\n";
      return kBadInput;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    io.err << "kelvra recalc: no return named (see kelvra recalc --help)\n";
    return kBadInput;
  }
  Session session(io.environment, io.upper);
  if (const std::optional<std::string> fatal = session.Start()) {
    io.err << "kelvra recalc: " << *fatal << "\n";
    return kFileError;
  }
  int result = kDone;
  for (const std::string& file : files) {
    try {
      result = Worse(result, RecalcOne(session, file, check, io));
    } catch (const platform::InputExhausted&) {
      io.err << "kelvra recalc: " << file << ": the program waited for a key\n";
      result = Worse(result, kFileError);
    }
  }
  return result;
}

}  // namespace kelvra::cli
