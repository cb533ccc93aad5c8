#include "calc/forms/othinc_calc.h"

#include <string>
#include <string_view>

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/line_text.h"
#include "calc/main_lines.h"
#include "forms/othinc_fields.h"

namespace kelvra::calc {

namespace {

using M = forms::f1040::Field;
using S = forms::othinc::Field;

constexpr int kOwnRows = forms::othinc::rows::AMOUNT;
constexpr std::string_view kGamblingText = "See Form W2G";
constexpr std::string_view kForm8814Text = "See Form 8814";
constexpr std::string_view kLossText = "Net operating loss";
constexpr std::string_view kK1Text = "Schedule K-1";
constexpr std::string_view kStatementText = "See Statement";

// What line 22's description says: the only source, or the statement when there are more.
class Description {
 public:
  void Count(Amount amount, std::string_view text) {
    if (amount == 0) return;
    ++sources_;
    text_ = text;
  }
  std::string Text() const { return sources_ > 1 ? std::string(kStatementText) : text_; }
  bool Any() const { return sources_ > 0; }

 private:
  int sources_ = 0;
  std::string text_;
};

bool WrittenHere(std::string text) {
  const std::string before = text;
  ClearStatementMarker(text);
  if (text != before) return true;
  const auto end = before.find_last_not_of(' ');
  const std::string_view trimmed(before.data(), end == std::string::npos ? 0 : end + 1);
  return trimmed == kGamblingText || trimmed == kForm8814Text || trimmed == kLossText || trimmed == kK1Text;
}

}  // namespace

void CalcOtherIncomeStatement(core::System& sys, int) {
  MainLines main(sys);
  FormLines st(sys, forms::othinc::kFormType);
  Description description;

  // The W-2G copies attached here supply their winnings; without them the line is 0.
  const Amount gambling = HasCopy(sys, kW2GSummary.formType) ? st.Supply(S::W2G, Total(sys, totals::kW2GWinnings))
                                                             : st.Put(S::W2G, 0);
  description.Count(gambling, kGamblingText);
  const Amount children = st.Put(S::F8814, Total(sys, totals::kForm8814Income));
  description.Count(children, kForm8814Text);
  // A net operating loss is a deduction, whichever sign the preparer gives it.
  const Amount entered = st.Value(S::NOL);
  const Amount loss = entered > 0 ? -entered : entered;
  description.Count(loss, kLossText);
  const Amount k1 = st.Put(S::K1, Total(sys, totals::kK1OtherIncome));
  description.Count(k1, kK1Text);

  Amount total = gambling + children + loss + k1;
  for (int row = 0; row < kOwnRows; ++row) {
    const Amount amount = st.RowValue(S::AMOUNT_1, row);
    total += amount;
    std::string text = st.RowText(S::DESCRIPTION_1, row);
    text.erase(text.find_last_not_of(' ') + 1);
    description.Count(amount, text);
  }
  total = st.Put(S::TOTAL, total);
  main.Supply(M::L22, total);

  if (description.Any()) {
    main.PutText(M::L22_DESC, description.Text());
  } else if (WrittenHere(main.Text(M::L22_DESC))) {
    main.PutText(M::L22_DESC, "");
  }
}

}  // namespace kelvra::calc
