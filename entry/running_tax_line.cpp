#include "entry/running_tax_line.h"

#include <string>

#include "calc/tax_status_line.h"
#include "ui/video.h"

namespace kelvra::entry {

namespace {

constexpr int kRow = 24;
// The line owns columns 1 to 54 of its row; what is left of a longer line before is blanked.
constexpr std::size_t kWidth = 54;

}  // namespace

void ShowRunningTax(core::System& sys) {
  if (sys.options.TaxStatusLine != 'Y') return;
  sys.tk.CurrentAttr = sys.tk.roles.AttrStatus;
  std::string text = calc::TaxStatusTextOf(sys);
  text.resize(kWidth, ' ');
  ui::PutString(sys.tk, kRow, 1, text);
}

void ToggleRunningTax(core::Options& options) { options.TaxStatusLine = options.TaxStatusLine == 'Y' ? 'N' : 'Y'; }

}  // namespace kelvra::entry
