#include "returns/file_utilities.h"

#include <array>
#include <optional>
#include <string>

#include "core/menu_screen.h"
#include "platform/dos_files.h"
#include "returns/directory_fields.h"
#include "returns/file_list.h"
#include "returns/return_lock.h"
#include "ui/messages.h"
#include "ui/video.h"
#include "ui/window.h"
#include "ui/yes_no.h"

namespace kelvra::returns {

namespace {

constexpr std::string_view kReturnExtension = ".R93";
constexpr std::string_view kBackupExtension = ".BAK";
constexpr std::size_t kCopyBufferBytes = 512;

// The frame that shows what is being copied.
constexpr int kCopyFrameTop = 12;
constexpr int kCopyFrameBottom = 15;
constexpr int kCopyFrameLeft = 17;
constexpr int kCopyFrameRight = 79;
constexpr int kCopyLabelColumn = 19;
constexpr int kCopyPathColumn = 29;

bool IsLeaveKey(ui::KeyCode key) {
  return key == ui::key::kEsc || key == ui::key::kF10 || key == 'Q' || key == 'q';
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (up(a[i]) != up(b[i])) return false;
  }
  return true;
}

bool Marked(const ReturnMarks& marks, int entry) { return marks[static_cast<std::size_t>(entry)] != kUnmarked; }

// Two spellings of one file: the same path ignoring case, or the same file on the host.
bool SameFile(platform::DosFileSystem& fs, const std::string& a, const std::string& b) {
  if (SameIgnoringCase(a, b)) return true;
  const platform::HostPath hostA = fs.ResolveHostPath(a);
  const platform::HostPath hostB = fs.ResolveHostPath(b);
  return hostA.ok() && hostB.ok() && hostA.path == hostB.path;
}

void ShowCopying(ui::Toolkit& tk, CopyKind kind, const std::string& from, const std::string& to) {
  ui::DrawBox(tk, kCopyFrameTop, kCopyFrameLeft, kCopyFrameBottom, kCopyFrameRight);
  tk.CurrentAttr = tk.roles.AttrMenu;
  const int width = kCopyFrameRight - kCopyPathColumn;
  ui::PutString(tk, kCopyFrameTop + 1, kCopyLabelColumn, kind == CopyKind::kMove ? "Moving...." : "Copying...");
  ui::PutString(tk, kCopyFrameTop + 1, kCopyPathColumn, std::string_view(from).substr(0, width));
  ui::PutString(tk, kCopyFrameTop + 2, kCopyLabelColumn, "     to...");
  ui::PutString(tk, kCopyFrameTop + 2, kCopyPathColumn, std::string_view(to).substr(0, width));
}

// True, with the message shown, when another program has the return open for editing: its
// file is then neither removed nor written over.
bool ShownInUse(core::System& sys, const ReturnWriteLock& lock) {
  if (!lock.InUseElsewhere()) return false;
  ShowReturnInUse(sys, lock);
  return true;
}

// The write locks one copy holds while it runs: the target's, which it writes over, and when
// moving the source's too, which it deletes. Every program takes the two in one order (by
// lock file), so that two moves the opposite way cannot wait for each other for ever.
class CopyLocks {
 public:
  CopyLocks(core::System& sys, const std::string& from, const std::string& to, const std::string& name,
            CopyKind kind) {
    if (kind == CopyKind::kMove &&
        LockFileOf(sys.host.files, from) <= LockFileOf(sys.host.files, to)) {
      source_.emplace(sys, from, name);
    }
    target_.emplace(sys, to, name);
    if (kind == CopyKind::kMove && !source_) source_.emplace(sys, from, name);
  }
  // True, with the message shown, when another program has the source or the target open.
  bool ShownInUse(core::System& sys) const {
    return returns::ShownInUse(sys, *target_) || (source_ && returns::ShownInUse(sys, *source_));
  }

 private:
  std::optional<ReturnWriteLock> source_;
  std::optional<ReturnWriteLock> target_;
};

enum class CopyOutcome { kCopied, kWriteFailed, kStop };

// Copies one file to a new or emptied target; a target left incomplete is deleted.
CopyOutcome CopyFile(core::System& sys, const std::string& from, const std::string& to) {
  platform::DosFileSystem& fs = sys.host.files;
  const platform::DosResult source = fs.OpenStream(from, "rb");
  if (!source) {
    ui::ShowMessage(sys.tk, ui::msg::kCantOpenTaxFile);
    return CopyOutcome::kStop;
  }
  const int in = static_cast<int>(source.value);
  const platform::DosResult target = fs.OpenStream(to, "w+b");
  if (!target) {
    fs.Close(in);
    ui::ShowMessage(sys.tk, ui::msg::kCantCreateTaxFile);
    return CopyOutcome::kStop;
  }
  const int out = static_cast<int>(target.value);
  std::array<std::uint8_t, kCopyBufferBytes> buffer{};
  bool failed = false;
  for (;;) {
    const platform::DosResult got = fs.Read(in, buffer);
    if (!got) {
      failed = true;
      break;
    }
    if (got.value == 0) break;
    const std::span<const std::uint8_t> chunk(buffer.data(), got.value);
    const platform::DosResult put = fs.Write(out, chunk);
    if (!put || put.value != got.value) {
      failed = true;
      break;
    }
  }
  if (!failed && !fs.Close(out)) failed = true;
  fs.Close(in);
  if (failed) {
    fs.Close(out);
    fs.Delete(to);
    ui::ShowMessage(sys.tk, ui::msg::kDisketteError);
    return CopyOutcome::kWriteFailed;
  }
  return CopyOutcome::kCopied;
}

}  // namespace

void DeleteReturns(core::System& sys, ReturnList& list) {
  ReturnMarks marks{};
  const int chosen = ChooseReturns(sys, list, sys.options.DataDirectory, kReturnExtension, list_mode::kDelete, marks);
  sys.options.DirectoryStale = true;
  if (chosen != 1) return;
  bool asked = false;
  for (int i = 0; i < list.ReturnCount(); ++i) {
    if (!Marked(marks, i)) continue;
    if (!asked) {
      if (ui::AskYesNo(sys.tk, "Are you sure you want to delete?") != 1) return;
      asked = true;
    }
    const std::string& name = list.entries[static_cast<std::size_t>(i)].name;
    const std::optional<std::string> path = ReturnFilePath(sys.options.DataDirectory, name, kReturnExtension);
    if (!path) continue;
    const ReturnWriteLock lock(sys, sys.options.DataDirectory, name);
    if (!ShownInUse(sys, lock)) sys.host.files.Delete(*path);
  }
}

void RestoreBackups(core::System& sys, ReturnList& list) {
  ReturnMarks marks{};
  const int chosen = ChooseReturns(sys, list, sys.options.DataDirectory, kBackupExtension, list_mode::kRestore, marks);
  sys.options.DirectoryStale = true;
  if (chosen != 1) return;
  for (int i = 0; i < list.ReturnCount(); ++i) {
    if (!Marked(marks, i)) continue;
    const std::string& name = list.entries[static_cast<std::size_t>(i)].name;
    const std::optional<std::string> saved = ReturnFilePath(sys.options.DataDirectory, name, kReturnExtension);
    const std::optional<std::string> backup = ReturnFilePath(sys.options.DataDirectory, name, kBackupExtension);
    if (!saved || !backup) continue;
    const ReturnWriteLock lock(sys, sys.options.DataDirectory, name);
    if (ShownInUse(sys, lock)) continue;
    sys.host.files.Delete(*saved);  // a return already gone is no obstacle
    sys.host.files.Rename(*backup, *saved);
  }
}

void CopyReturns(core::System& sys, ReturnList& list, CopyKind kind) {
  std::string from = sys.options.DataDirectory;
  std::string to;
  core::DrawMenuPage(sys, kCopyDirectoriesPage);
  const ui::KeyCode key = EditDirectoryFields(sys, kCopyDirectoriesPage, {&from, &to});
  if (key == ui::key::kEsc || key == ui::key::kF10 || to.empty()) return;

  ReturnMarks marks{};
  const int chosen = ChooseReturns(sys, list, from, kReturnExtension, list_mode::kCopy, marks);
  sys.options.DirectoryStale = true;
  if (chosen != 1) return;
  platform::DosFileSystem& fs = sys.host.files;
  for (int i = 0; i < list.ReturnCount(); ++i) {
    if (!Marked(marks, i)) continue;
    const std::string& name = list.entries[static_cast<std::size_t>(i)].name;
    const std::optional<std::string> source = ReturnFilePath(from, name, kReturnExtension);
    const std::optional<std::string> target = ReturnFilePath(to, name, kReturnExtension);
    // Copying a file onto itself would empty it.
    if (!source || !target || SameFile(fs, *source, *target)) continue;
    const CopyLocks locks(sys, from, to, name, kind);
    if (locks.ShownInUse(sys)) continue;
    ShowCopying(sys.tk, kind, *source, *target);
    const CopyOutcome outcome = CopyFile(sys, *source, *target);
    if (outcome == CopyOutcome::kStop) return;
    if (outcome == CopyOutcome::kCopied && kind == CopyKind::kMove) fs.Delete(*source);
  }
}

void FileUtilitiesMenu(core::System& sys, ReturnList& list) {
  std::uint16_t position = 0;
  bool draw = true;
  for (;;) {
    if (draw) core::DrawMenuPage(sys, kFileUtilitiesPage);
    draw = true;
    const ui::KeyCode key = core::RunMenuFrom(sys, kFileUtilitiesPage, position);
    if (IsLeaveKey(key)) return;
    switch (key) {
      case '1': CopyReturns(sys, list, CopyKind::kCopy); break;
      case '2': DeleteReturns(sys, list); break;
      case '3': RestoreBackups(sys, list); break;
      case '4': CopyReturns(sys, list, CopyKind::kMove); break;
      default:
        ui::ShowMessage(sys.tk, ui::msg::kInvalidValue);
        draw = false;
        break;
    }
  }
}

}  // namespace kelvra::returns
