#include "cli/return_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <system_error>

#include "cli/subcommands.h"
#include "core/join_path.h"
#include "core/new_return.h"
#include "platform/dos_files.h"
#include "returns/return_reader.h"
#include "returns/return_save.h"
#include "ui/messages.h"

namespace kelvra::cli {
namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Points the session's data directory at the return's directory; the old one comes back
// when the operation ends, so the settings the session holds stay the preparer's.
class DataDirectoryAt {
 public:
  DataDirectoryAt(core::System& sys, std::string directory) : sys_(sys), saved_(sys.options.DataDirectory) {
    sys_.options.DataDirectory = std::move(directory);
  }
  ~DataDirectoryAt() { sys_.options.DataDirectory = saved_; }
  DataDirectoryAt(const DataDirectoryAt&) = delete;
  DataDirectoryAt& operator=(const DataDirectoryAt&) = delete;

 private:
  core::System& sys_;
  std::string saved_;
};

// A drive letter for the return's directory while one load or save lasts: a letter mapped
// for it is released at the end, so a command over any number of directories never runs out
// of letters.
class DriveLoan {
 public:
  DriveLoan(Session& session, const std::string& hostDirectory) : session_(session) {
    drive_ = session.DriveFor(hostDirectory, &mapped_);
  }
  ~DriveLoan() {
    if (drive_ && mapped_) session_.ReleaseDrive(*drive_);
  }
  DriveLoan(const DriveLoan&) = delete;
  DriveLoan& operator=(const DriveLoan&) = delete;
  const std::optional<std::string>& drive() const { return drive_; }

 private:
  Session& session_;
  std::optional<std::string> drive_;
  bool mapped_ = false;
};

// Why the return file on the drive cannot be loaded before the load tries: nothing when it
// is a plain file the load may open.
std::optional<FileOutcome> UnloadableFile(platform::DosFileSystem& files, const std::string& dosPath) {
  const platform::HostPath host = files.ResolveHostPath(dosPath);
  if (!host.ok() && host.error == platform::DosError::kAccessDenied) {
    return FileOutcome{kFileError, "refused: a link that leads out of its directory"};
  }
  struct stat st {};
  if (!host.ok() || ::stat(host.path.c_str(), &st) != 0) return FileOutcome{kFileError, "file not found"};
  if (!S_ISREG(st.st_mode)) return FileOutcome{kFileError, "not a regular file"};
  return std::nullopt;
}

}  // namespace

std::string SaveFailure(Session& session, const std::string& hostDirectory) {
  if (::access(hostDirectory.c_str(), W_OK | X_OK) != 0) return "cannot write in " + hostDirectory;
  std::string message = session.MessageLine();
  return message.empty() ? "cannot be saved" : message;
}

std::optional<ReturnPath> SplitReturnPath(const std::string& path, std::string& error) {
  const std::filesystem::path file(path);
  const std::string extension = Upper(file.extension().string());
  const std::string name = Upper(file.stem().string());
  if (extension != returns::kReturnExtension || !returns::IsPlainReturnName(name)) {
    error = "not a return file name (NAME.R93, NAME at most eight letters or digits)";
    return std::nullopt;
  }
  std::error_code ec;
  std::filesystem::path directory = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  directory = std::filesystem::weakly_canonical(std::filesystem::absolute(directory, ec), ec);
  if (ec || !std::filesystem::is_directory(directory, ec)) {
    error = "no such directory";
    return std::nullopt;
  }
  return ReturnPath{directory.string(), name};
}

bool ShowsWorkFileError(const Session& session) {
  return session.MessageLine() == ui::MessageText(ui::msg::kTempStorageError).substr(1);
}

FileOutcome LoadReturnFile(Session& session, const ReturnPath& path) {
  core::System& sys = session.sys();
  const DriveLoan loan(session, path.hostDirectory);
  const std::optional<std::string>& drive = loan.drive();
  if (!drive) return {kFileError, "no drive letter is free for its directory"};
  core::ClearReturnInMemory(sys);
  session.ClearMessage();
  sys.CurrentReturnName = path.name;
  sys.CurrentReturnName.resize(core::kReturnNameLength, ' ');
  if (std::optional<FileOutcome> refused =
          UnloadableFile(sys.host.files, core::JoinPath(*drive, path.name, returns::kReturnExtension))) {
    return *refused;
  }
  const DataDirectoryAt at(sys, *drive);
  if (returns::ReadReturn(sys) == 1) return {};
  if (ShowsWorkFileError(session)) return {kFileError, std::string(kWorkFileFull)};
  std::string message = session.MessageLine();
  if (message.empty()) message = "cannot be loaded";
  const bool broken = message == ui::MessageText(ui::msg::kErrorLoadingReturn).substr(1);
  return {broken ? 2 : 3, message};
}

FileOutcome SaveReturnFile(Session& session, const ReturnPath& path) {
  core::System& sys = session.sys();
  const DriveLoan loan(session, path.hostDirectory);
  const std::optional<std::string>& drive = loan.drive();
  if (!drive) return {kFileError, "no drive letter is free for its directory"};
  session.ClearMessage();
  sys.CurrentReturnName = path.name;
  sys.CurrentReturnName.resize(core::kReturnNameLength, ' ');
  if (returns::SaveReturnFile(sys, *drive, [] { return returns::ReplaceAnswer::kReplaceKeepingBackup; }) == 1) {
    // Saved; what the save said (a form it could not write) is passed on.
    return {0, session.MessageLine()};
  }
  return {kFileError, SaveFailure(session, path.hostDirectory)};
}

}  // namespace kelvra::cli
