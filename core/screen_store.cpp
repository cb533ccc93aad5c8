#include "core/screen_store.h"

#include <string>

#include "core/form_store.h"
#include "core/join_path.h"
#include "core/screen_reader.h"
#include "platform/dos_files.h"
#include "ui/messages.h"
#include "ui/toolkit.h"

namespace kelvra::core {

namespace {

constexpr std::uint8_t kMenuType = 0;

// The text buffer holds each line's text and its NUL one after the other.
std::size_t TextBytesOf(const ui::ScreenPages& text) {
  std::size_t bytes = 0;
  for (const ui::ScreenLine& line : text.lines) bytes += line.text.size() + 1;
  return bytes;
}

}  // namespace

ScreenStore::ScreenStore(FormTable& forms, platform::DosFileSystem& files, ui::Toolkit& toolkit)
    : forms_(forms), files_(files), toolkit_(toolkit) {}

int ScreenStore::MakeScreenCurrent(std::uint8_t t) {
  if (t >= kFormTypeCount) return 0;
  if (prepareFormAccess) prepareFormAccess(t);

  if (t == kMenuType) {
    FormEntry& menus = forms_[kMenuType];
    if (menus.CopyCount != 0) return 1;
    const std::string name = toolkit_.MenuScreenFile;
    int result = ReadScreen(kMenuType, name);
    if (result == 0) {
      FloppyFallback = true;
      result = ReadScreen(kMenuType, JoinPath(kProgramDiskDrive, name));
    }
    if (result == 1) menus.CopyCount = 1;
    return result;
  }

  FormEntry& entry = forms_[t];
  if (IsMainFormType(t)) entry.CopyCount = 1;  // a main form is always one copy
  if (t == CurrentScreenType) return 1;
  // A type without a screen in the installed file has nothing to read on any drive.
  if (entry.ScreenOffset == 0) return 0;

  const std::uint8_t previous = CurrentScreenType != 0 ? CurrentScreenType : inBuffers_;
  if (CurrentScreenType != 0) {
    CacheScreen(CurrentScreenType);
  } else if (inBuffers_ != 0 && HasCache(inBuffers_)) {
    // A screen forgotten as current still goes back to the cache it came from.
    cached_[inBuffers_] = std::move(form_);
    inBuffers_ = 0;
  }
  if (entry.CachedText.segment != 0 && HasCache(t)) {
    RestoreScreen(t);
    CurrentScreenType = t;
    return 1;
  }

  int result = ReadScreen(t, FloppyFallback ? JoinPath(kProgramDiskDrive, kFormScreenFileName)
                                            : std::string(kFormScreenFileName));
  if (result == 0) {
    result = ReadScreen(t, JoinPath(kFirstDisketteDrive, kFormScreenFileName));
    FloppyFallback = true;
  }
  if (result == 1) {
    CurrentScreenType = t;
  } else if (previous != 0 && HasCache(previous)) {
    // A failed read changes nothing: the screen that was current comes back from its cache.
    RestoreScreen(previous);
  }
  return result;
}

int ScreenStore::ReadScreen(std::uint8_t t, std::string_view fileName) {
  if (t >= kFormTypeCount) return 0;
  FormEntry& entry = forms_[t];
  if (t != kMenuType && entry.ScreenOffset == 0) return 0;

  const platform::DosResult opened = files_.OpenStream(fileName, "rb");
  if (!opened) return 0;
  const int handle = static_cast<int>(opened.value);
  if (entry.ScreenOffset < 0 ||
      !files_.Seek(handle, entry.ScreenOffset, platform::SeekOrigin::kStart)) {
    files_.Close(handle);
    return 0;
  }

  ui::ShowNotice(toolkit_, kWorkingNotice);
  ScreenRoom room;
  if (t == kMenuType) {
    room = {kMenuTextBufferBytes, kMenuLabelBufferBytes};
  } else {
    // A form read again writes its labels over its own region, which cannot grow.
    room = {kFormTextBufferBytes, entry.FieldTextPos ? labelRegion_[t]
                                                     : kFormLabelPoolBytes - labelPoolEnd_};
  }
  FileScreenBytes bytes(files_, handle);
  ScreenReadResult read = ReadScreenItems(bytes, room);
  files_.Close(handle);
  if (!read.ok()) {
    ui::ClearNotice(toolkit_);
    return 0;
  }

  ScreenImage& image = read.image;
  entry.LastPage = image.lastPage;
  entry.PageFirstField = image.pageFirstField;
  entry.PageFirstLine = image.pageFirstLine;
  // Counts less one in eight bits, as the tables have always kept them.
  entry.LastField = static_cast<std::uint8_t>(image.fields.size() - 1);
  entry.LastLine = static_cast<std::uint8_t>(image.lines.size() - 1);
  if (t == kMenuType) {
    entry.FieldTextPos = 0;
  } else if (!entry.FieldTextPos) {
    entry.FieldTextPos = static_cast<std::uint32_t>(labelPoolEnd_);
    labelRegion_[t] = image.labelBytes;
    labelPoolEnd_ += image.labelBytes;
  }

  FormScreen& target = t == kMenuType ? menus_ : form_;
  if (t != kMenuType) {
    // The screen in the buffers is not lost when it still owes its cache its contents.
    if (inBuffers_ != 0 && inBuffers_ != t && HasCache(inBuffers_)) cached_[inBuffers_] = std::move(form_);
    inBuffers_ = t;
  }
  target.text.lines = std::move(image.lines);
  target.text.pageFirstLine = image.pageFirstLine;
  target.text.lastPage = image.lastPage;
  target.fields.fields = std::move(image.fields);
  target.fields.pageFirstField = image.pageFirstField;
  target.fields.lastPage = image.lastPage;

  if (setUpForm) setUpForm(t);
  ui::ClearNotice(toolkit_);
  return 1;
}

void ScreenStore::CacheScreen(std::uint8_t t) {
  if (t == kMenuType || t >= kFormTypeCount) return;
  FormEntry& entry = forms_[t];
  const std::size_t textBytes = TextBytesOf(form_.text);
  const std::size_t lineBytes = form_.text.lines.size() * kLineRecordBytes;
  const std::size_t fieldBytes = form_.fields.fields.size() * kFieldRecordBytes;
  entry.TextLength = static_cast<std::uint16_t>(textBytes);

  if (entry.CachedText.segment == 0) {
    const std::size_t paragraphs =
        (textBytes + lineBytes + fieldBytes + kParagraphBytes - 1) / kParagraphBytes;
    if (cachePool.nextSegment == 0 || paragraphs > cachePool.freeParagraphs) return;
    const std::uint16_t segment = cachePool.nextSegment;
    entry.CachedText = {segment, 0};
    entry.CachedLines = {segment, static_cast<std::uint16_t>(textBytes)};
    entry.CachedFields = {segment, static_cast<std::uint16_t>(textBytes + lineBytes)};
    cachePool.nextSegment = static_cast<std::uint16_t>(cachePool.nextSegment + paragraphs);
    cachePool.freeParagraphs = static_cast<std::uint16_t>(cachePool.freeParagraphs - paragraphs);
  }
  // Handed over, not copied: the form buffers are filled anew by the next screen.
  cached_[t] = std::move(form_);
  form_ = FormScreen{};
  inBuffers_ = 0;
}

void ScreenStore::RestoreScreen(std::uint8_t t) {
  if (!HasCache(t) || inBuffers_ == t) return;
  inBuffers_ = t;
  // Handed back, not copied; the cache takes the screen back when another one is made
  // current, changed or not.
  form_ = std::move(*cached_[t]);
}

void ScreenStore::UseMenuScreenFile(std::string_view name) {
  toolkit_.MenuScreenFile = std::string(name);
  forms_[kMenuType].CopyCount = 0;
}

ui::ScreenPages* ScreenStore::ScreenTextOf(std::uint8_t formType) {
  if (MakeScreenCurrent(formType) != 1) return nullptr;
  return formType == kMenuType ? &menus_.text : &form_.text;
}

ui::ScreenFields* ScreenStore::ScreenFieldsOf(std::uint8_t formType) {
  if (MakeScreenCurrent(formType) != 1) return nullptr;
  return formType == kMenuType ? &menus_.fields : &form_.fields;
}

}  // namespace kelvra::core
