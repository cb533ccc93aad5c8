// Arbitrary bytes as a menu-screen file and as a form screen file (whose head is its own
// index), through the screen store: the menu set is read, then every form type the index
// points into is made current in turn and again, so that reads, caching and restoring meet
// whatever the bytes hold.
#include <cstddef>
#include <cstdint>

#include "core/form_catalogue.h"
#include "core/screen_reader.h"
#include "core/screen_store.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/script_keyboard.h"
#include "platform/video_adapter.h"
#include "tests/fuzz/fuzz_drive.h"
#include "ui/toolkit.h"

namespace {

using namespace kelvra;

// What every good read must leave: tables within their limits, page tables inside them.
void CheckScreen(const core::FormScreen& s, const core::FormEntry& e) {
  fuzz::Require(s.text.lines.size() <= core::kMaxScreenLines);
  fuzz::Require(s.fields.fields.size() <= core::kMaxScreenFields);
  fuzz::Require(e.LastPage <= core::kMaxScreenPage);
  fuzz::Require(s.text.lastPage == e.LastPage && s.fields.lastPage == e.LastPage);
  for (const ui::ScreenLine& line : s.text.lines) fuzz::Require(line.Row() >= 1 && line.Row() <= 25);
  for (const ui::FieldDef& f : s.fields.fields) {
    fuzz::Require(f.FieldRow >= 1 && f.FieldRow <= 25);
    fuzz::Require(f.FieldLength <= 127);
    fuzz::Require((f.FieldCode & 0x0F) <= 9);
  }
  for (std::size_t p = 0; p < core::kPageSlots; ++p) {
    fuzz::Require(e.PageFirstLine[p] <= s.text.lines.size());
    // 256 fields wrap to 0 in the eight-bit page table, so only the count bounds it.
    fuzz::Require(e.PageFirstField[p] <= s.fields.fields.size());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteProgramFile("FISCRN1.S93", data, size);
  fuzz::WriteProgramFile("FI93.S93", data, size);
  platform::DosFileSystem files(fuzz::ScratchDrives());
  files.SelectDrive('C');
  platform::VirtualAdapter adapter;
  platform::ScriptKeyboard keys;
  platform::VirtualConsole console;
  platform::FixedClock clock;
  ui::Toolkit tk{adapter, keys, console, clock};

  core::FormTable forms;
  core::ReadScreenIndex(std::string_view(reinterpret_cast<const char*>(data), size), forms);
  core::ScreenStore store(forms, files, tk);
  store.cachePool = {0x5000, 64};  // room for a few small screens, not for all
  int setUps = 0;
  store.setUpForm = [&](std::uint8_t) { ++setUps; };

  if (store.MakeScreenCurrent(0) == 1) CheckScreen(store.Menus(), forms[0]);

  int reads = setUps;
  for (int pass = 0; pass < 2; ++pass) {
    for (std::uint8_t t = 1; t < core::kFormTypeCount; ++t) {
      if (forms[t].ScreenOffset == 0) continue;
      const bool cached = forms[t].CachedText.segment != 0;
      if (store.MakeScreenCurrent(t) != 1) continue;
      fuzz::Require(store.CurrentScreenType == t);
      CheckScreen(store.Form(), forms[t]);
      if (cached) fuzz::Require(setUps == reads);  // a restore runs no set-up routine
      reads = setUps;
    }
  }
  fuzz::Require(store.LabelPoolEnd() <= core::kFormLabelPoolBytes);
  return 0;
}
