// Schedule K-1 records of partnerships, S corporations, estates and trusts: each record
// publishes its items, and the main computation adds them into the return-wide accumulators
// that Schedules A, B, D and SE, Forms 4797, 4952 and 6251, the other-income statement and
// line 54 read.
#pragma once

#include "core/system.h"

namespace kelvra::calc {

// The kinds of entity a record is from (its Kind field).
inline constexpr char kK1Partnership = '1';
inline constexpr char kK1SCorporation = '2';
inline constexpr char kK1EstateOrTrust = '3';

void CalcK1(core::System& sys, int copy);

// Rebuilds the K-1 accumulators from the published records: every item into the total of
// its destination, a self-employment item to the person the record's owner names.
void SumK1Records(core::System& sys);

}  // namespace kelvra::calc
