#include "cli/session.h"

#include <unistd.h>

#include <cstdlib>

#include "core/program_files.h"
#include "core/start_up.h"
#include "platform/drive_map.h"
#include "ui/furniture.h"
#include "ui/messages.h"

namespace kelvra::cli {

Session::Session(const platform::EnvironmentLookup& environment, const core::UpperLayers& upper)
    : hostTempRoot_(environment("TMPDIR").value_or("/tmp")),
      clock_(core::ClockFromEnvironment(environment).fixed),
      services_(console_, core::FindProgramDisk(environment), environment),
      host_{video_,           keyboard_,          console_,           clock_,
            services_.files, services_.printers, services_.programs, services_.memory},
      tk_(video_, keyboard_, console_, clock_),
      sys_(host_, tk_) {
  sys_.upper = upper;
}

Session::~Session() {
  // The settings are the preparer's: a sub-command reads them and never writes them back.
  // Only the temporary work file goes, as at the end of every run.
  if (!started_) return;
  platform::DosFileSystem& files = sys_.host.files;
  files.CloseAll();
  sys_.temp.Handle = -1;
  if (!sys_.temp.Name.empty()) files.Delete(sys_.temp.Name);
  if (!privateTempDir_.empty()) ::rmdir(privateTempDir_.c_str());
}

std::optional<std::string> Session::Start() {
  started_ = true;
  if (const std::optional<ui::MessageCode> fatal = core::StartUp(sys_, core::kProgramPath)) {
    return std::string(ui::MessageText(*fatal).substr(1));
  }
  if (!sys_.host.files.FileExists(sys_.temp.Name)) UsePrivateTempDirectory();
  return std::nullopt;
}

void Session::UsePrivateTempDirectory() {
  std::string pattern = hostTempRoot_;
  if (pattern.empty() || pattern.back() != '/') pattern += '/';
  pattern += "kelvra-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) return;
  const std::optional<std::string> drive = DriveFor(pattern);
  if (!drive) {
    ::rmdir(pattern.c_str());
    return;
  }
  privateTempDir_ = pattern;
  sys_.options.TempDirectory = *drive;
  // A drive of its own, unlike the data directory's: the file stays open, as on a hard disk.
  sys_.temp.TempFileMode = core::kKeepOpen;
  core::ClaimTempWorkFile(sys_.host.files, sys_.temp, *drive);
}

std::string Session::MessageLine() const {
  if (tk_.MessageShown == 0) return {};
  std::string line = video_.Memory().RowText(ui::kMessageRow);
  while (!line.empty() && line.back() == ' ') line.pop_back();
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : line.substr(first);
}

void Session::ClearMessage() {
  ui::ClearMessageArea(tk_);
  tk_.MessageShown = 0;
}

void Session::ReleaseDrive(const std::string& drive) {
  if (!drive.empty() && drive[0] >= 'D' && drive[0] <= 'Z') sys_.host.files.drives().Unmap(drive[0]);
}

std::optional<std::string> Session::DriveFor(const std::string& hostDirectory, bool* mappedNow) {
  if (mappedNow != nullptr) *mappedNow = false;
  platform::DriveMap& drives = sys_.host.files.drives();
  for (char letter = 'D'; letter <= 'Z'; ++letter) {
    const platform::DriveMapping* mapping = drives.Find(letter);
    if (mapping != nullptr && mapping->hostDir == hostDirectory) return std::string{letter, ':', '\\'};
  }
  for (char letter = 'D'; letter <= 'Z'; ++letter) {
    if (drives.Find(letter) == nullptr) {
      drives.Map(letter, hostDirectory);
      if (mappedNow != nullptr) *mappedNow = true;
      return std::string{letter, ':', '\\'};
    }
  }
  return std::nullopt;
}

}  // namespace kelvra::cli
