// The screens in memory: the current form's screen (one at a time, read from the form screen
// file and cached after its first read while the cache pool lasts) and the menu set of the
// menu-screen file in force (form type 0). The painter, the menus and the field editor reach
// both through the two screen source interfaces, which make the type asked for current.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "core/form_catalogue.h"
#include "ui/screen_fields.h"
#include "ui/screen_text.h"

namespace kelvra::platform {
class DosFileSystem;
}
namespace kelvra::ui {
struct Toolkit;
}

namespace kelvra::core {

inline constexpr std::string_view kWorkingNotice = "Working. Please wait...";
// The drive tried last for the form screen file, after the program directory and the program
// disk drive.
inline constexpr std::string_view kFirstDisketteDrive = "A:";

// Capacities of the screen buffers; the screen files delivered with the program fit them with
// room to spare, and a screen that does not fit is refused.
inline constexpr std::size_t kFormTextBufferBytes = 24 * 1024;
inline constexpr std::size_t kMenuTextBufferBytes = 24 * 1024;
inline constexpr std::size_t kFormLabelPoolBytes = 64 * 1024;  // shared by all forms
inline constexpr std::size_t kMenuLabelBufferBytes = 8 * 1024;  // reused at each menu load
inline constexpr std::size_t kParagraphBytes = 16;

// One loaded screen: its static text and its fields.
struct FormScreen {
  ui::ScreenPages text;
  ui::ScreenFields fields;
};

// The part of the form store's memory block kept for screen caches: taken from the front in
// whole paragraphs and never given back. Empty until the form memory is reserved.
struct ScreenCachePool {
  std::uint16_t nextSegment = 0;
  std::uint16_t freeParagraphs = 0;
};

class ScreenStore final : public ui::ScreenTextSource, public ui::ScreenFieldSource {
 public:
  using FormHook = std::function<void(std::uint8_t formType)>;

  // The menu-screen file in force is the toolkit's MenuScreenFile; the notice of a read goes
  // to the toolkit's message line.
  ScreenStore(FormTable& forms, platform::DosFileSystem& files, ui::Toolkit& toolkit);

  // Makes the screen of t available: for 0 the menu set (read once until the mark of type 0 is
  // cleared), for 1..76 the current form screen, restored from its cache or read from the
  // form screen file. Calls prepareFormAccess(t) first. 1 on success; 0 when the screen could
  // not be read, leaving the screen that was current as it was.
  [[nodiscard]] int MakeScreenCurrent(std::uint8_t t);
  // Reads t's screen from the named file at t's ScreenOffset into the menu buffers (t = 0) or
  // the form buffers, sets t's page tables and runs setUpForm(t). 1, or 0 when the file cannot
  // be opened or positioned, the type has no screen, or the screen breaks the format (then
  // nothing is changed).
  [[nodiscard]] int ReadScreen(std::uint8_t t, std::string_view fileName);
  // Hands the current form screen (that of t) over to t's cache, taking one from the pool the
  // first time when it fits, and leaves the form buffers empty for the next screen; a form
  // that gets none stays in the buffers and is read from the file again next time.
  void CacheScreen(std::uint8_t t);
  // Hands t's cached screen back to the form buffers, without a copy; the set-up routine is
  // not run again.
  void RestoreScreen(std::uint8_t t);

  // Switches the menu set to another menu-screen file; it is read at the next request.
  void UseMenuScreenFile(std::string_view name);

  // Both make the type current; nullptr when its screen cannot be read. The objects are the
  // store's own buffers, so the pointers stay valid for the store's life (their contents
  // change when another screen is made current).
  ui::ScreenPages* ScreenTextOf(std::uint8_t formType) override;
  ui::ScreenFields* ScreenFieldsOf(std::uint8_t formType) override;

  FormScreen& Form() { return form_; }
  FormScreen& Menus() { return menus_; }
  bool HasCache(std::uint8_t t) const { return t < cached_.size() && cached_[t].has_value(); }
  std::size_t LabelPoolEnd() const { return labelPoolEnd_; }

  std::uint8_t CurrentScreenType = 0;  // the form type whose screen is in the form buffers
  bool FloppyFallback = false;         // set once a screen had to be looked for on a diskette
  ScreenCachePool cachePool;
  // Sets the form access context of a type; runs first in every MakeScreenCurrent.
  FormHook prepareFormAccess;
  // The per-form set-up routine (binds the fields' values); runs after every good read.
  FormHook setUpForm;

 private:
  FormTable& forms_;
  platform::DosFileSystem& files_;
  ui::Toolkit& toolkit_;
  FormScreen form_;
  FormScreen menus_;
  // The caches; the one of the screen in the form buffers is empty while it is there.
  std::array<std::optional<FormScreen>, kFormTypeCount> cached_;
  std::uint8_t inBuffers_ = 0;  // whose screen the form buffers hold (0: none)
  // The label pool: where the next form's region starts, and each form's region size.
  std::size_t labelPoolEnd_ = 0;
  std::array<std::size_t, kFormTypeCount> labelRegion_{};
};

}  // namespace kelvra::core
