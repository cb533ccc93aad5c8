#include "entry/running_tax_line.h"

#include "calc/tax_status_line.h"
#include "ui/video.h"

namespace kelvra::entry {

namespace {

constexpr int kRow = 24;

}  // namespace

void ShowRunningTax(core::System& sys) {
  if (sys.options.TaxStatusLine != 'Y') return;
  sys.tk.CurrentAttr = sys.tk.roles.AttrStatus;
  ui::PutString(sys.tk, kRow, 1, calc::TaxStatusTextOf(sys));
}

void ToggleRunningTax(core::Options& options) { options.TaxStatusLine = options.TaxStatusLine == 'Y' ? 'N' : 'Y'; }

}  // namespace kelvra::entry
