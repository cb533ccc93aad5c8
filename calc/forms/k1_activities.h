// The activity of a K-1 record as Schedule E page 2 reports it: the ordinary income and the
// rental results of the partnership, S corporation, estate or trust. A record not marked
// nonpassive is a passive activity that Form 8582 limits; a nonpassive record's results and
// every guaranteed payment stand as they are. Losses are negative amounts.
#pragma once

#include <string>
#include <vector>

#include "calc/amount.h"
#include "calc/forms/k1_calc.h"
#include "core/system.h"

namespace kelvra::calc {

struct K1Activity {
  int copy = 0;  // the record's number among the K-1 records
  char kind = 0; // '1' partnership, '2' S corporation, '3' estate or trust
  bool passive = false;
  std::string name;
  std::string ein;
  Amount activity = 0;   // the activity's own income or (loss) for the year
  Amount prior = 0;      // a passive record's loss not allowed in 1992
  Amount carryover = 0;  // what Form 8582 did not allow, carried to 1994
  Amount passiveLossAllowed = 0;  // what Form 8582 allows of the year's and the 1992 loss
  Amount passiveIncome = 0;
  Amount nonpassiveLoss = 0;
  Amount section179 = 0;  // a nonpassive record's section 179 deduction
  Amount nonpassiveIncome = 0;

  // Whether the record has anything for Schedule E page 2.
  bool Reported() const {
    return passiveLossAllowed != 0 || passiveIncome != 0 || nonpassiveLoss != 0 || section179 != 0 ||
           nonpassiveIncome != 0;
  }
  // The record's part letter as page 2 and its list show it: P, S or E (estate or trust).
  char PartLetter() const {
    if (kind == kK1EstateOrTrust) return 'E';
    return kind == kK1SCorporation ? 'S' : 'P';
  }
  Amount NonpassiveResult() const { return nonpassiveLoss + section179 + nonpassiveIncome; }
  Amount Result() const { return passiveLossAllowed + passiveIncome + NonpassiveResult(); }
};

// Records each passive record with a loss, an income or a 1992 loss as a Form 8582 activity
// of the other passive activities (a K-1 says nothing of active participation).
void RecordK1PassiveActivities(core::System& sys);

// The records' figures, in the records' order, with the loss Form 8582 allowed each passive
// one (the whole loss while the return has no Form 8582); with the entities' names and numbers
// when asked (each record is then made live in turn).
std::vector<K1Activity> K1Activities(core::System& sys, bool withNames = true);

// What the nonpassive records and the guaranteed payments add to income: modified AGI for
// the special allowance counts it, the passive results it leaves out.
Amount K1NonpassiveResult(core::System& sys);

}  // namespace kelvra::calc
