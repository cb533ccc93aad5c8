#include "core/copy_selection.h"

#include "core/copy_clear.h"
#include "core/copy_parking.h"

namespace kelvra::core {

int SelectCopy(System& sys, std::uint8_t t, int index) {
  if (t >= kFormTypeCount || index < 0 || index > kLastCopySlot) return 0;
  FormEntry& entry = sys.forms[t];
  const auto wanted = static_cast<std::uint8_t>(index);
  if (entry.MaxCopies <= 1 || entry.CurrentCopy == 0) {
    entry.CurrentCopy = wanted;
    return 1;
  }
  if (entry.CurrentCopy == wanted) return 1;

  // A failed park leaves the live copy where it is; going on would lose its data.
  if (SpillCopy(sys, entry.CurrentCopy) == 0) return 0;
  if (sys.store.copies[wanted].SpillPos == kNeverParked) {
    ClearCopyData(sys, t);
  } else if (RestoreCopy(sys, index) == 0) {
    // Memory still holds the copy just parked, which stays the live one.
    return 0;
  }
  entry.CurrentCopy = wanted;
  return 1;
}

int ShowScreen(System& sys, std::uint8_t t) { return sys.screens.MakeScreenCurrent(t); }

int ShowCopy(System& sys, std::uint8_t t, int index) {
  const int screen = sys.screens.MakeScreenCurrent(t);
  const int selected = SelectCopy(sys, t, index);
  return screen == 1 && selected == 1 ? 1 : 0;
}

}  // namespace kelvra::core
