#include "cli/return_files.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/new_return.h"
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

}  // namespace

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

FileOutcome LoadReturnFile(Session& session, const ReturnPath& path) {
  core::System& sys = session.sys();
  const std::optional<std::string> drive = session.DriveFor(path.hostDirectory);
  if (!drive) return {3, "no drive letter is free for its directory"};
  core::ClearReturnInMemory(sys);
  session.ClearMessage();
  sys.CurrentReturnName = path.name;
  sys.CurrentReturnName.resize(core::kReturnNameLength, ' ');
  const DataDirectoryAt at(sys, *drive);
  if (returns::ReadReturn(sys) == 1) return {};
  std::string message = session.MessageLine();
  if (message.empty()) message = "cannot be loaded";
  const bool broken = message == ui::MessageText(ui::msg::kErrorLoadingReturn).substr(1);
  return {broken ? 2 : 3, message};
}

FileOutcome SaveReturnFile(Session& session, const ReturnPath& path) {
  core::System& sys = session.sys();
  const std::optional<std::string> drive = session.DriveFor(path.hostDirectory);
  if (!drive) return {3, "no drive letter is free for its directory"};
  session.ClearMessage();
  sys.CurrentReturnName = path.name;
  sys.CurrentReturnName.resize(core::kReturnNameLength, ' ');
  if (returns::SaveReturnFile(sys, *drive, [] { return returns::ReplaceAnswer::kReplaceKeepingBackup; }) == 1) {
    return {};
  }
  std::string message = session.MessageLine();
  if (message.empty()) message = "cannot be saved";
  return {3, message};
}

}  // namespace kelvra::cli
