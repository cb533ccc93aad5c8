#include "calc/forms/owned_copies.h"

#include <algorithm>

#include "calc/copy_runs.h"

namespace kelvra::calc {

bool PersonLacksOwnCopy(const core::System& sys, const SummaryTable& table, int ownerSlot, int person) {
  for (int n = 1; n <= PublishedCopies(sys, table); ++n) {
    const Amount owner = SummaryValue(sys, table, n, ownerSlot);
    if (owner == 0 || PersonOf(owner) == person) return false;
  }
  return true;
}

Amount SumOwnedCopies(const core::System& sys, const SummaryTable& table, int ownerSlot, int slot, int person) {
  Amount sum = 0;
  for (int n = 1; n <= PublishedCopies(sys, table); ++n) {
    const Amount owner = SummaryValue(sys, table, n, ownerSlot);
    if (owner != 0 && PersonOf(owner) == person) sum += SummaryValue(sys, table, n, slot);
  }
  return sum;
}

}  // namespace kelvra::calc
