#include "calc/forms/income_totals.h"

#include <initializer_list>

namespace kelvra::calc {

namespace {

using L = forms::f1040::Field;

Amount SumOf(MainLines& main, std::initializer_list<L> lines) {
  Amount sum = 0;
  for (const L line : lines) sum += main.Value(line);
  return sum;
}

}  // namespace

Amount IncomeWithoutBenefits(MainLines& main) {
  return SumOf(main, {L::L7, L::L8A, L::L9, L::L10, L::L11, L::L12, L::L13, L::L14, L::L15, L::L16B,
                      L::L17B, L::L18, L::L19, L::L20, L::L22});
}

Amount AdjustmentsWithoutIra(MainLines& main) {
  return SumOf(main, {L::L25, L::L26, L::L27, L::L28, L::L29, L::L30_OTHER});
}

char FilingStatusOf(MainLines& main) {
  const char status = main.Char(L::FILING_STATUS);
  return status == ' ' ? '1' : status;
}

bool LivedApartAllYear(MainLines& main) {
  return FilingStatusOf(main) == '3' && main.Char(L::MFS_LIVED_WITH_SPOUSE) == 'N';
}

}  // namespace kelvra::calc
