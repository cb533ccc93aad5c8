// The interest and dividend detail lists, and the rule they share with the payer rows of
// Schedule B and Form 1040A Schedule 1: a table of payers whose amount columns are summed,
// all rows or only those a mark column marks, and all owners or only the spouse's rows.
#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "calc/amount.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "core/system.h"

namespace kelvra::calc {

// A field number a form lacks: past every field a form can have.
inline constexpr std::uint8_t kNoLine = std::numeric_limits<std::uint8_t>::max();

// A table of payer rows, by the fields of its first row.
struct PayerRows {
  int count;
  std::uint8_t owner;  // '2' the spouse; anything else the taxpayer
  std::uint8_t mark;   // kNoLine when the rows carry no mark
};

enum class RowFilter : std::uint8_t { kAll, kMarked, kUnmarked };

// The sum of an amount column over the rows the filter takes, of the spouse's rows only
// when spouseOnly is set.
Amount SumPayerRows(FormLines& lines, const PayerRows& rows, std::uint8_t amountColumn,
                    RowFilter filter = RowFilter::kAll, bool spouseOnly = false);

// One published figure of a detail list: the column summed, which rows, the line that
// shows the sum (kNoLine for none) and the slot of the list's table it is published in.
struct ListFigure {
  std::uint8_t column;
  RowFilter filter;
  bool spouseOnly;
  std::uint8_t line;
  int slot;
};

// Computes copy `copy` of a detail list: each figure summed, shown and published.
void ComputeDetailList(core::System& sys, const SummaryTable& table, int copy, const PayerRows& rows,
                       std::span<const ListFigure> figures);

void CalcInterestList(core::System& sys, int copy);
void CalcDividendList(core::System& sys, int copy);

}  // namespace kelvra::calc
