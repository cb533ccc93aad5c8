// Statements STM023 and STM024: the sales of the short-term and of the long-term detail lists
// of Schedule D, when the return holds more than one list of the term. A single list is
// printed as the schedule's continuation sheet; two or more go on the statement instead, and
// Schedule D's line of the lists' totals refers to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/amount.h"
#include "core/system.h"
#include "print/statement_pages.h"

namespace kelvra::print {

// One sale of a detail list.
struct ListedSale {
  std::string description, acquired, sold;
  calc::Amount price = 0, cost = 0, loss = 0, gain = 0;
};

// True when the detail lists of the type (short-term or long-term) print on their statement.
bool DetailListsOnStatement(const core::System& sys, std::uint8_t listType);

// The sales of every copy of the list type, in copy and row order, that have an amount.
std::vector<ListedSale> ListedSales(core::System& sys, std::uint8_t listType);

// Adds the statement of the term (STM023 short-term, STM024 long-term) to the pages.
void AddCapitalGainStatement(StatementPages& pages, bool shortTerm, const std::vector<ListedSale>& sales);

}  // namespace kelvra::print
