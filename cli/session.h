// The program started for a sub-command: a System over a virtual screen, with no preparer at
// the keyboard. The program disk is found as the screen program finds it and the settings
// (the data directory among them) are read from the writable home, so a script sees the
// same returns the preparer does. The clock is the machine's unless KELVRA_CLOCK fixes it, as
// for a headless run of the screen program.
#pragma once

#include <optional>
#include <string>

#include "core/clock_setting.h"
#include "core/system.h"
#include "core/upper_layers.h"
#include "platform/environment.h"
#include "platform/host_services.h"
#include "platform/platform.h"
#include "platform/script_keyboard.h"
#include "platform/video_adapter.h"
#include "ui/toolkit.h"

namespace kelvra::cli {

class Session {
 public:
  explicit Session(const platform::EnvironmentLookup& environment, const core::UpperLayers& upper = {});
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs the program's start-up. Nothing when the program can run, else the text of the
  // message it would have ended with.
  std::optional<std::string> Start();

  core::System& sys() { return sys_; }

  // The message the last operation left on the message line; empty when none is up.
  std::string MessageLine() const;
  // Takes the message down, so the next operation's message is its own.
  void ClearMessage();

  // The DOS directory ("D:\") that stands for the host directory: a drive not mapped yet is
  // mapped to it, once per directory (mappedNow tells whether this call mapped it). Nothing
  // when every drive letter is taken.
  std::optional<std::string> DriveFor(const std::string& hostDirectory, bool* mappedNow = nullptr);
  // Unmaps the drive of a DOS directory that DriveFor mapped, so that a command over many
  // directories never runs out of letters.
  void ReleaseDrive(const std::string& drive);

 private:
  std::string hostTempRoot_;  // the host's temporary directory ($TMPDIR, else /tmp)
  platform::VirtualAdapter video_;
  platform::ScriptKeyboard keyboard_;
  platform::VirtualConsole console_;
  core::RunClock clock_;
  platform::HostServices services_;
  platform::Platform host_;
  ui::Toolkit tk_;
  core::System sys_;
  // A command needs nothing written in the home: when the temporary directory of the
  // settings cannot take a work file (a read-only home), the work file goes into a private
  // directory of the host's temporary directory, removed when the session ends.
  void UsePrivateTempDirectory();

  std::string privateTempDir_;
  bool started_ = false;
};

}  // namespace kelvra::cli
