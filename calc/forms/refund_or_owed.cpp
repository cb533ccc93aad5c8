#include "calc/forms/refund_or_owed.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "calc/forms/main_form_steps.h"

namespace kelvra::calc {

namespace f1040 = forms::f1040;

void ComputeRefundOrAmountOwed(MainLines& m, Amount totalTax, Amount totalPayments) {
  const Amount overpaid = PutComputed(m, f1040::L61, std::max<Amount>(totalPayments - totalTax, 0));
  Amount applied = m.Value(f1040::L63);
  if (applied > overpaid) applied = m.Put(f1040::L63, overpaid);
  Amount refund = overpaid - applied;
  Amount owed = std::max<Amount>(totalTax - totalPayments, 0);
  // The estimated tax penalty comes out of the refund first; what the refund cannot cover
  // is owed.
  const Amount penalty = m.Value(f1040::L65);
  if (penalty != 0) {
    if (refund > 0 && penalty > refund) {
      owed = penalty - refund;
      refund = 0;
    } else if (refund <= 0) {
      owed += penalty;
    } else {
      refund -= penalty;
    }
  }
  PutComputed(m, f1040::L62, refund);
  PutComputed(m, f1040::L64, owed);
}

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

void KeepCode(MainLines& m, f1040::Field line, std::string_view code) {
  const std::string text = m.Text(line);
  const std::string_view typed = Trimmed(text);
  if (!typed.empty() && typed != code) m.PutText(line, "");
}

}  // namespace

void KeepKnownDepositCodes(MainLines& m) {
  KeepCode(m, f1040::DEPOSIT_CODE_1, "CS");
  KeepCode(m, f1040::DEPOSIT_CODE_2, "CO");
  KeepCode(m, f1040::DEPOSIT_CODE_3, "YSJ");
}

}  // namespace kelvra::calc
