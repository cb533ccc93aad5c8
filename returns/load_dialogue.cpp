#include "returns/load_dialogue.h"

#include <algorithm>

#include "returns/file_list.h"
#include "returns/return_save.h"
#include "ui/messages.h"

namespace kelvra::returns {

int LoadDialogue(core::System& sys, ReturnList& list, const ReturnReader& read) {
  ReturnMarks marks{};
  const int chosen =
      ChooseReturns(sys, list, sys.options.DataDirectory, ".R93", list_mode::kLoad, marks);
  if (chosen != 1) return chosen;
  const auto marked = std::find_if(marks.begin(), marks.begin() + list.ReturnCount(),
                                   [](std::uint8_t m) { return m != kUnmarked; });
  if (marked == marks.begin() + list.ReturnCount()) return 27;
  const std::string& name = list.entries[static_cast<std::size_t>(marked - marks.begin())].name;
  // A name read from the directory is a plain name; anything else is not loaded.
  if (!IsListedReturnName(name)) return 27;
  sys.CurrentReturnName = name;
  sys.CurrentReturnName.resize(core::kReturnNameLength, ' ');
  ui::ShowNotice(sys.tk, "Loading tax return...");
  if (ReadReturnForEditing(sys, sys.options.DataDirectory, read) != 1) return 27;
  ui::ClearNotice(sys.tk);
  return 1;
}

}  // namespace kelvra::returns
