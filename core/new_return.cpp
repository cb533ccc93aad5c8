#include "core/new_return.h"

#include <algorithm>

#include "core/copy_clear.h"
#include "forms/f1040_fields.h"
#include "core/main_menu.h"
#include "forms/form_types.h"

namespace kelvra::core {

void ClearReturnInMemory(System& sys) {
  sys.openReturn = platform::NameLock();
  sys.CurrentReturnName.assign(kReturnNameLength, ' ');
  sys.ReturnDescription.assign(kReturnDescriptionLength, ' ');
  ResetReturn(sys);
  std::fill(sys.store.returnWide.begin(), sys.store.returnWide.end(), std::uint8_t{0});
}

void StartNewReturn(System& sys, std::uint8_t mainType) {
  ResetReturn(sys);
  sys.store.LastCopyIndex = 0;
  sys.screens.CurrentScreenType = 0;
  sys.store.SwappedInType = 0;

  if (mainType != forms::type::F1040) {
    if (sys.screens.MakeScreenCurrent(forms::type::F1040) == 1) ClearCopyData(sys, forms::type::F1040);
    sys.forms[forms::type::F1040].CopyCount = 0;
  }
  sys.forms[mainType].CopyCount = 0;
  // Making a main form's screen current counts it as the return's one copy.
  if (sys.screens.MakeScreenCurrent(mainType) == 1) ClearCopyData(sys, mainType);
  sys.store.copies[0] = MainFormCopy(mainType);
  // A return nobody has typed into has nothing to lose when it is left.
  sys.ReturnUnchanged = 1;

  if (sys.upper.EditForm) sys.upper.EditForm(sys, 0);
}

}  // namespace kelvra::core
