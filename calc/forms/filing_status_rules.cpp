#include "calc/forms/filing_status_rules.h"

#include "calc/forms/main_form_steps.h"
#include "calc/main_lines.h"

namespace kelvra::calc {

namespace f1040 = forms::f1040;

char NormaliseFilingStatus(core::System& sys) {
  MainLines main(sys);
  char status = main.Char(f1040::FILING_STATUS);
  if (status < '1' || status > '5') {
    status = '1';
    main.PutChar(f1040::FILING_STATUS, status);
  }
  if (IsJoint(status)) {
    // A spouse someone else can claim as a dependent has no exemption of the return's own.
    PutBox(main, f1040::L6B, !Checked(main, f1040::L33B_SPOUSE));
  } else {
    main.Put(f1040::L7_SPOUSE_WAGES, 0);
    main.Put(f1040::L24B, 0);
    main.Put(f1040::L27_SPOUSE_KEOGH, 0);
    if (status != '3') {
      main.Put(f1040::L6B, 0);
      main.Put(f1040::L33A_SPOUSE_65, 0);
      main.Put(f1040::L33A_SPOUSE_BLIND, 0);
    }
  }
  if (status == '3') {
    const char lived = main.Char(f1040::MFS_LIVED_WITH_SPOUSE);
    main.PutChar(f1040::MFS_LIVED_WITH_SPOUSE, lived == 'Y' || lived == 'y' ? 'Y' : 'N');
  } else {
    main.Put(f1040::MFS_LIVED_WITH_SPOUSE, 0);
  }
  return status;
}

}  // namespace kelvra::calc
