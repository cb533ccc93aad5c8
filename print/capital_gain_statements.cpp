#include "print/capital_gain_statements.h"

#include <string_view>

#include "calc/copy_runs.h"
#include "forms/schdlt_fields.h"
#include "forms/schdst_fields.h"
#include "print/statement_text.h"

namespace kelvra::print {

namespace {

namespace st = forms::schdst;
namespace lt = forms::schdlt;

static_assert(int{st::DESCRIPTION_1} == int{lt::DESCRIPTION_1} && int{st::GAIN_1} == int{lt::GAIN_1} &&
                  st::kPlaces[st::GAIN_1].offset == lt::kPlaces[lt::GAIN_1].offset,
              "both detail lists lay out their rows alike");

constexpr std::string_view kShortTitle = "     STM023    SCHEDULE D, Line 20, SHORT-TERM GAINS & LOSSES";
constexpr std::string_view kShortHeadings =
    "    S/T Prop Desc   Date Acq Date Sld Sale Price Cost/Basis    Loss     Gain";
constexpr std::string_view kLongTitle = "     STM024    SCHEDULE D, Line 22, LONG-TERM GAINS & LOSSES";
constexpr std::string_view kLongHeadings =
    "    L/T Prop Desc   Date Acq Date Sld Sale Price Cost/Basis    Loss     Gain";

// The columns of a row counted from 0, as an electronic run places them, and their widths;
// on paper one column further left, under the column headings.
struct Column {
  int column, width;
};
constexpr Column kDescription{5, 16}, kAcquired{21, 8}, kSold{30, 8}, kPrice{39, 10}, kCost{50, 10}, kLoss{61, 9},
    kGain{71, 9};

std::string SaleRow(const ListedSale& sale, bool electronic) {
  const int shift = electronic ? 1 : 0;
  std::string row;
  const auto text = [&](Column c, std::string_view t) { Place(row, c.column + shift, c.width, t); };
  const auto amount = [&](Column c, calc::Amount a) { Place(row, c.column + shift, c.width, Money(a, c.width), true); };
  text(kDescription, sale.description);
  text(kAcquired, sale.acquired);
  text(kSold, sale.sold);
  amount(kPrice, sale.price);
  amount(kCost, sale.cost);
  amount(kLoss, sale.loss);
  amount(kGain, sale.gain);
  return row;
}

}  // namespace

bool DetailListsOnStatement(const core::System& sys, std::uint8_t listType) {
  return calc::CopyCountOf(sys, listType) > 1;
}

std::vector<ListedSale> ListedSales(core::System& sys, std::uint8_t listType) {
  std::vector<ListedSale> sales;
  calc::ForEachCopy(sys, listType, [&](calc::FormLines& lines, const core::FormCopy&) {
    for (int row = 0; row < st::rows::DESCRIPTION; ++row) {
      ListedSale sale{Trimmed(lines.RowText(st::DESCRIPTION_1, row)), Trimmed(lines.RowText(st::ACQUIRED_1, row)),
                      Trimmed(lines.RowText(st::SOLD_1, row)),      lines.RowValue(st::PRICE_1, row),
                      lines.RowValue(st::COST_1, row),             lines.RowValue(st::LOSS_1, row),
                      lines.RowValue(st::GAIN_1, row)};
      if (sale.price != 0 || sale.cost != 0 || sale.loss != 0 || sale.gain != 0) sales.push_back(std::move(sale));
    }
  });
  return sales;
}

void AddCapitalGainStatement(StatementPages& pages, bool shortTerm, const std::vector<ListedSale>& sales) {
  pages.Begin(shortTerm ? kShortTitle : kLongTitle, shortTerm ? kShortHeadings : kLongHeadings);
  for (const ListedSale& sale : sales) pages.Row(SaleRow(sale, pages.Electronic()));
  pages.End();
}

}  // namespace kelvra::print
