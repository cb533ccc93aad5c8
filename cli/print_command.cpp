#include "cli/print_command.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

#include "cli/quiet_print_screen.h"
#include "cli/return_files.h"
#include "cli/session.h"
#include "core/join_path.h"
#include "platform/dos_files.h"
#include "platform/keyboard.h"
#include "platform/printer_ports.h"
#include "print/pdf_destination.h"
#include "print/print_run.h"
#include "print/printer_driver.h"
#include "print/printer_output.h"
#include "ui/messages.h"

namespace kelvra::cli {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kListExtension = ".LDT";

// What the script asked for.
struct PrintRequest {
  std::optional<char> formsMode;    // '1'..'4'
  std::optional<char> printerType;  // '1'..'6'
  std::optional<std::string> to;
  bool toDirectory = false;
  bool pdf = false;     // --pdf: the target takes a PDF of each return instead of its list file
  int printerPort = 0;  // 1..4 when --to names a printer port (LPT1..LPT4)
  std::vector<ReturnPath> returns;
  std::vector<std::string> files;  // as named, for the messages
};

// The printer port LPT1..LPT4 a --to word names (in either case); 0 for any other word.
int PrinterPortOf(std::string_view word) {
  if (word.size() != 4 || word[3] < '1' || word[3] > '4') return 0;
  for (std::size_t i = 0; i < 3; ++i) {
    if (std::toupper(static_cast<unsigned char>(word[i])) != "LPT"[i]) return 0;
  }
  return word[3] - '0';
}

// The forms mode a --mode word stands for.
std::optional<char> FormsModeOf(std::string_view word) {
  if (word == "draft") return '1';
  if (word == "data") return '2';
  if (word == "laser") return '3';
  if (word == "graphic") return '4';
  return std::nullopt;
}

// The settings of a script's run: the preparer's, with the command's choices, always into a
// list file in the directory given, with no pause for paper and no picking of forms.
print::PrintSettings RunSettings(const core::Options& options, const PrintRequest& request,
                                 const std::string& listDirectory) {
  print::PrintSettings o = print::PrintSettingsOf(options, print::run_mode::kPaper);
  o.PrintToList = 'Y';
  // A destination that names a PDF makes the run write NAME.PDF there instead of NAME.LDT.
  o.ListDirectory = request.pdf ? listDirectory + "*" + std::string(print::kPdfExtension) : listDirectory;
  o.PauseEachPage = 'N';
  // Nobody picks forms from a list, and blank forms are not a return's print.
  if (o.PrintScope == '2' || o.PrintScope == '4') o.PrintScope = '1';
  if (request.formsMode) {
    // The mode asked for is the mode printed, not the Data Only of a run written to disk.
    o.ListToDisk = 'N';
    o.FormsMode = *request.formsMode;
    // Substitute forms have no graphic print: they print as substitutes then.
    o.SubstituteMode = *request.formsMode == '4' ? '1' : *request.formsMode;
  }
  if (request.printerType) {
    // The driver's own codes: codes typed for another printer would not fit it.
    o.PrinterType = *request.printerType;
    o.CodesState = 'D';
  }
  return o;
}

// A directory of the run's own where each list file is made before it goes where it was
// asked to go, so a return that fails to print leaves nothing behind.
class RunDirectory {
 public:
  RunDirectory() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "kelvra-print-XXXXXX").string();
    if (!ec && ::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~RunDirectory() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  RunDirectory(const RunDirectory&) = delete;
  RunDirectory& operator=(const RunDirectory&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::optional<std::string> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

// Writes the list file whole or not at all: into a name of its own beside the target,
// renamed over the target once every byte is written and the file closed without an error,
// so a full disk leaves no list file cut short. A list file is printer output that a run
// makes again at will, so it is not committed to the disk one return at a time (a commit
// per return would cost more than printing it). A target that exists and is no regular file
// (a terminal, a pipe) is written in place: it cannot be replaced. 0, or the error number
// of the failure.
int WriteBytes(const std::string& path, const std::string& bytes) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return out.fail() ? EIO : 0;
  }
  std::string temporary = path + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return errno;
  int error = 0;
  for (std::size_t at = 0; error == 0 && at < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = n < 0 ? errno : ENOSPC;
    else at += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  // The old list file goes first: renamed over, it would make the file system write the new
  // one to the disk at once, which costs more than the print. The name holds the old file,
  // none or the new one, never part of one.
  if (error == 0 && ::unlink(path.c_str()) != 0 && errno != ENOENT) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temporary.c_str());
  return error;
}

// The messages of a disk that failed under the run.
bool IsDiskMessage(const std::string& message) {
  for (const ui::MessageCode code : {ui::msg::kTempStorageError, ui::msg::kDisketteError, ui::msg::kDiskDriveError}) {
    if (message == ui::MessageText(code).substr(1)) return true;
  }
  return false;
}

// Prints one return; its exit code.
class ReturnPrinter {
 public:
  ReturnPrinter(Session& session, const PrintRequest& request, std::string runDrive, CommandIo& io)
      : session_(session), request_(request), runDrive_(std::move(runDrive)), io_(io),
        runFiles_(session.sys().host.files) {}

  int Print(const std::string& file, const ReturnPath& path) {
    if (const FileOutcome loaded = LoadReturnFile(session_, path); loaded.exitCode != 0) {
      return Fail(file, loaded.error, loaded.exitCode);
    }
    core::System& sys = session_.sys();
    const std::optional<std::string> target = TargetOf(path.name);
    if (!target) return Fail(file, "the list directory of the options cannot be reached", kFileError);
    if (request_.printerPort != 0 && !PrinterReady()) {
      return Fail(file, "LPT" + std::to_string(request_.printerPort) + ": Printer not ready.", kFileError);
    }

    session_.ClearMessage();
    QuietPrintScreen screen;
    // A list file's bytes stay in memory and go straight where they were asked to go; a PDF
    // is made in the run's directory and read from there.
    std::optional<std::vector<std::uint8_t>> listBytes;
    const int result = print::PrintReturnInMemory(sys, RunSettings(sys.options, request_, runDrive_), screen,
                                                  &runFiles_, request_.pdf ? nullptr : &listBytes);

    const platform::HostPath madePath =
        sys.host.files.ResolveHostPath(core::JoinPath(runDrive_, path.name, Extension()));
    const std::string made = madePath.ok() ? madePath.path : std::string();
    std::vector<std::string> messages = screen.Messages();
    if (const std::string line = session_.MessageLine(); !line.empty()) messages.push_back(line);
    // A copy that could not be brought back from the temporary work file, or a list file
    // the disk could not take, leaves the print without a part of the return: it failed.
    const auto diskFailure = std::find_if(messages.begin(), messages.end(), IsDiskMessage);
    if (result == print::kStopPrinting || diskFailure != messages.end()) {
      std::error_code ec;
      fs::remove(made, ec);
      const std::string why = diskFailure != messages.end() ? *diskFailure
                              : messages.empty()            ? std::string("printing stopped")
                                                            : messages.front();
      return Fail(file, why, kFileError);
    }
    // Messages that did not stop the run (a driver or an overlay not found) are warnings.
    for (const std::string& message : messages)
      io_.err << "kelvra print: " << file << ": " << message << "\n";

    std::optional<std::string> bytes;
    if (request_.pdf) {
      bytes = ReadBytes(made);
      std::error_code ec;
      fs::remove(made, ec);
    } else if (listBytes) {
      bytes = std::string(listBytes->begin(), listBytes->end());
    }
    if (!bytes)
      return Fail(file, request_.pdf ? "the PDF was not made" : "the list file was not made", kFileError);
    if (request_.printerPort != 0) return SendToPrinter(file, *bytes);
    if (target->empty()) {
      io_.out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
      io_.out.flush();
      return io_.out.good() ? kDone : Fail(file, "standard output cannot be written", kFileError);
    }
    if (const int error = WriteBytes(*target, *bytes); error != 0) {
      return Fail(file, *target + ": cannot be written (" + std::strerror(error) + ")", kFileError);
    }
    io_.out << file << ": printed into " << *target << "\n";
    return kDone;
  }

 private:
  std::string_view Extension() const { return request_.pdf ? print::kPdfExtension : kListExtension; }

  bool PrinterReady() {
    const std::uint8_t status = session_.sys().host.printers.Status(request_.printerPort);
    return (status & print::kPrinterNotReadyBits) == 0;
  }

  // The print stream of the return as one job of the printer port: the bytes a paper run
  // sends the printer are the bytes of its list file.
  int SendToPrinter(const std::string& file, const std::string& bytes) {
    platform::PrinterPorts& ports = session_.sys().host.printers;
    for (const char c : bytes) ports.Write(request_.printerPort, static_cast<std::uint8_t>(c));
    const std::uint8_t status = ports.Close(request_.printerPort);
    const std::string port = "LPT" + std::to_string(request_.printerPort);
    if ((status & print::kPrinterNotReadyBits) != 0)
      return Fail(file, port + ": the printer did not take the job", kFileError);
    io_.out << file << ": printed on " << port << "\n";
    return kDone;
  }

  // The host file the list file goes to; empty for standard output; nothing when the list
  // directory of the options stands for no directory of this machine.
  std::optional<std::string> TargetOf(const std::string& name) const {
    if (request_.to && *request_.to == "-") return std::string();
    if (request_.to && request_.toDirectory) {
      return (fs::path(*request_.to) / (name + std::string(Extension()))).string();
    }
    if (request_.to) return *request_.to;
    core::System& sys = session_.sys();
    const platform::HostPath host =
        sys.host.files.ResolveHostPath(core::JoinPath(sys.options.ListDirectory, name, Extension()));
    if (!host.ok()) return std::nullopt;
    return host.path;
  }

  int Fail(const std::string& file, const std::string& why, int code) {
    io_.err << "kelvra print: " << file << ": " << why << "\n";
    return code;
  }

  Session& session_;
  const PrintRequest& request_;
  std::string runDrive_;
  CommandIo& io_;
  // The driver and print files, read once for every return of the command.
  print::PrintRunFiles runFiles_;
};

int Worse(int a, int b) { return a > b ? a : b; }

// Reads the arguments; the exit code when they do not make a request (or asked for help).
std::optional<int> ReadRequest(const std::vector<std::string>& args, PrintRequest& request, CommandIo& io) {
  const auto value = [&args, &io](std::size_t& i) -> std::optional<std::string> {
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      io.err << "kelvra print: " << args[i] << " needs a value (see kelvra print --help)\n";
      return std::nullopt;
    }
    return args[++i];
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") {
      WritePrintHelp(io.out);
      return kDone;
    }
    if (arg == "--mode") {
      const std::optional<std::string> word = value(i);
      if (!word) return kBadInput;
      request.formsMode = FormsModeOf(*word);
      if (!request.formsMode) {
        io.err << "kelvra print: unknown mode " << *word << " (draft, data, laser or graphic)\n";
        return kBadInput;
      }
    } else if (arg == "--printer") {
      const std::optional<std::string> type = value(i);
      if (!type) return kBadInput;
      if (type->size() != 1 || print::PrinterTypeName((*type)[0]).empty()) {
        io.err << "kelvra print: unknown printer type " << *type << " (1 to 6)\n";
        return kBadInput;
      }
      request.printerType = (*type)[0];
    } else if (arg == "--to" || arg == "--pdf") {
      if (request.to) {
        io.err << "kelvra print: give one of --to and --pdf, once\n";
        return kBadInput;
      }
      request.to = value(i);
      if (!request.to) return kBadInput;
      request.pdf = arg == "--pdf";
    } else if (arg.size() > 1 && arg[0] == '-') {
      io.err << "kelvra print: unknown option " << arg << " (see kelvra print --help)\n";
      return kBadInput;
    } else {
      request.files.push_back(arg);
    }
  }
  if (request.files.empty()) {
    io.err << "kelvra print: no return named (see kelvra print --help)\n";
    return kBadInput;
  }
  for (const std::string& file : request.files) {
    std::string error;
    const std::optional<ReturnPath> path = SplitReturnPath(file, error);
    if (!path) {
      io.err << "kelvra print: " << file << ": " << error << "\n";
      return kBadInput;
    }
    request.returns.push_back(*path);
  }
  if (request.to) request.printerPort = PrinterPortOf(*request.to);
  if (request.pdf && request.printerPort != 0) {
    io.err << "kelvra print: --pdf " << *request.to << ": a PDF goes into a file or a directory\n";
    return kBadInput;
  }
  if (request.to && *request.to != "-" && request.printerPort == 0) {
    std::error_code ec;
    request.toDirectory = fs::is_directory(*request.to, ec);
  }
  if (request.to && !request.toDirectory && request.printerPort == 0 && request.files.size() > 1) {
    io.err << "kelvra print: " << (request.pdf ? "--pdf " : "--to ") << *request.to
           << ": several returns go into a directory\n";
    return kBadInput;
  }
  return std::nullopt;
}

}  // namespace

void WritePrintHelp(std::ostream& out) {
  out << "Usage: kelvra print FILE.R93... [--mode draft|data|laser|graphic] [--to FILE|DIRECTORY|LPTn]\n"
         "                    [--pdf FILE|DIRECTORY] [--printer TYPE]\n"
         "\n"
         "Prints each return as the screen program's print run does, with the print settings\n"
         "of the options, into a list file: NAME.LDT in the list directory of the options\n"
         "unless --to says otherwise.\n"
         "\n"
         "  --mode M        the print mode: draft, data (Data Only), laser or graphic for the\n"
         "                  main forms; the substitute forms print in the same mode, or as\n"
         "                  substitutes in graphic mode\n"
         "  --to FILE       the list file of the one return named; - for standard output\n"
         "  --to DIRECTORY  an existing directory: NAME.LDT of each return there\n"
         "  --to LPTn       the printer port LPT1 to LPT4, as the screen program prints\n"
         "                  (KELVRA_LPTn names its file or |command), one job a return\n"
         "  --pdf FILE      the pages the printer would print, as a PDF of the one return\n"
         "                  named; - for standard output\n"
         "  --pdf DIRECTORY an existing directory: NAME.PDF of each return there\n"
         "  --printer TYPE  the printer whose driver codes the list file holds (and whose\n"
         "                  pitch, spacing and emphasis the PDF shows):\n";
  for (char type = '1'; type <= '6'; ++type) {
    out << "                    " << type << " " << print::PrinterTypeName(type) << "\n";
  }
  out << "\n"
         "Exit status: 0 done, 2 bad input (an unknown option or mode, a file that is not a\n"
         "return), 3 a file or disk error, or a print file that is not on the program disk.\n";
}

namespace {

// Prints the returns of the request over the session; the worst exit code.
int PrintRequested(Session& session, const PrintRequest& request, CommandIo& io) {
  const RunDirectory runDirectory;
  const std::optional<std::string> runDrive =
      runDirectory.ok() ? session.DriveFor(runDirectory.path()) : std::nullopt;
  if (!runDrive) {
    io.err << "kelvra print: no temporary directory for the list files\n";
    return kFileError;
  }
  ReturnPrinter printer(session, request, *runDrive, io);
  int result = kDone;
  for (std::size_t i = 0; i < request.returns.size(); ++i) {
    const std::string& file = request.files[i];
    try {
      result = Worse(result, printer.Print(file, request.returns[i]));
    } catch (const platform::InputExhausted&) {
      io.err << "kelvra print: " << file << ": the program waited for a key\n";
      result = Worse(result, kFileError);
    }
  }
  return result;
}

}  // namespace

int PrintCommand(const std::vector<std::string>& args, CommandIo& io) {
  PrintRequest request;
  if (const std::optional<int> code = ReadRequest(args, request, io)) return *code;
  Session session(io.environment, io.upper);
  if (const std::optional<std::string> fatal = session.Start()) {
    io.err << "kelvra print: " << *fatal << "\n";
    return kFileError;
  }
  return PrintRequested(session, request, io);
}

int PrintCommand(Session& session, const std::vector<std::string>& args, CommandIo& io) {
  PrintRequest request;
  if (const std::optional<int> code = ReadRequest(args, request, io)) return *code;
  return PrintRequested(session, request, io);
}

}  // namespace kelvra::cli
