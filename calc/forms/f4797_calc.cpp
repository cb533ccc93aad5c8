#include "calc/forms/f4797_calc.h"

#include <algorithm>

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/day_number.h"
#include "calc/form_lines.h"
#include "calc/rounding.h"
#include "calc/forms/main_form_steps.h"
#include "forms/f4797_fields.h"
#include "forms/form_types.h"
#include "forms/f4797p_fields.h"
#include "forms/f6252_fields.h"

namespace kelvra::calc {

namespace f4797 = forms::f4797;
namespace prop = forms::f4797p;

namespace {

constexpr Amount kSection1245 = '1';
constexpr Amount kSection1250 = '2';
constexpr Amount kSection1252 = '4';
constexpr Amount kSection1254 = '5';
constexpr Amount kSection1255 = '6';

// Kinds of property whose gain goes through the recapture part.
bool IsRecaptureProperty(Amount kind) {
  return kind == kSection1245 || kind == kSection1250 || kind == kSection1252 || kind == kSection1254 ||
         kind == kSection1255;
}

// The recapture of a section whose amount is a line of its own, as far as the gain goes.
Amount SmallerOfGain(FormLines& lines, bool applies, Amount gain, Amount amount, prop::Field line) {
  return lines.Put(line, applies && gain > 0 ? std::min(gain, std::max<Amount>(amount, 0)) : 0);
}

// Section 1245: all the depreciation is ordinary income, as far as the gain goes.
Amount Section1245Recapture(FormLines& lines, bool applies, Amount gain) {
  const Amount depreciation = lines.Put(prop::L27A, applies ? lines.Value(prop::L24) : 0);
  return SmallerOfGain(lines, applies, gain, depreciation, prop::L27B);
}

// Section 1250: the additional depreciation (beyond straight line) after 1975, then that of
// 1970 to 1975 out of the gain left, is ordinary income. An individual's applicable
// percentage of the later part is 100%; the section 291 amount is a corporation's.
Amount Section1250Recapture(FormLines& lines, bool applies, Amount gain) {
  const Amount positive = applies ? std::max<Amount>(gain, 0) : 0;
  const Amount after1975 = applies ? lines.Value(prop::L28A) : 0;
  const Amount first = lines.Put(prop::L28B, std::min(positive, after1975));
  const Amount left = lines.Put(prop::L28C, std::max<Amount>(positive - after1975, 0));
  const Amount second = lines.Put(prop::L28E, applies ? std::min(left, lines.Value(prop::L28D)) : 0);
  const Amount corporate = applies ? lines.Value(prop::L28F) : 0;
  return lines.Put(prop::L28G, first + second + corporate);
}

// Section 1252: the soil, water and land-clearing deductions of farmland are recaptured in
// full when it is sold within five years of its purchase, 20% less for each year beyond, and
// not at all after ten.
Amount Section1252Recapture(FormLines& lines, bool applies, Amount gain) {
  const int years = FullYearsHeld(lines.Text(prop::ACQUIRED), lines.Text(prop::SOLD));
  const std::int32_t percentage = years < 5 ? 10'000 : std::max(0, 10'000 - 2'000 * (years - 4));
  const Amount expenses = applies ? lines.Value(prop::L29A) : 0;
  const Amount recapturable = lines.Put(prop::L29B, ApplyRate(expenses, percentage, 'N'));
  return SmallerOfGain(lines, applies, gain, recapturable, prop::L29C);
}

// The section 1231 gains of recapture property (those that come through the recapture part),
// lost to a casualty or theft or not.
Amount RecaptureGains(const core::System& sys, bool casualty) {
  const SummaryTable& list = kForm4797PropertySummary;
  Amount sum = 0;
  for (int n = 1; n <= PublishedCopies(sys, list); ++n) {
    const Amount gain = SummaryValue(sys, list, n, f4797p_summary::kSection1231);
    const bool recaptured = SummaryValue(sys, list, n, f4797p_summary::kRecaptured) != 0;
    const bool lost = SummaryValue(sys, list, n, f4797p_summary::kCasualty) != 0;
    if (recaptured && lost == casualty && gain > 0) sum += gain;
  }
  return sum;
}

Amount SumAll(const core::System& sys, const SummaryTable& table, int slot) {
  return SumPublished(sys, table.formType, slot);
}

}  // namespace

Amount CasualtyGainsOfRecaptureProperty(const core::System& sys) { return RecaptureGains(sys, true); }

void CalcForm4797Property(core::System& sys, int copy) {
  FormLines lines(sys, prop::kFormType);
  const Amount adjusted = lines.Put(prop::L25, lines.Value(prop::L23) - lines.Value(prop::L24));
  const Amount gain = lines.Put(prop::L26, lines.Value(prop::L22) - adjusted);
  const Amount kind = lines.Value(prop::KIND);
  const bool recaptureProperty = IsRecaptureProperty(kind);
  // Section 1254: intangible drilling, development and mining exploration costs deducted;
  // section 1255: the applicable part of cost-sharing payments excluded from income.
  const Amount recapture =
      Section1245Recapture(lines, kind == kSection1245, gain) + Section1250Recapture(lines, kind == kSection1250, gain) +
      Section1252Recapture(lines, kind == kSection1252, gain) +
      SmallerOfGain(lines, kind == kSection1254, gain, lines.Value(prop::L30A), prop::L30B) +
      SmallerOfGain(lines, kind == kSection1255, gain, lines.Value(prop::L31A), prop::L31B);
  lines.Put(prop::L32, recapture);
  const Amount rest = lines.Put(prop::L33, recaptureProperty ? gain - recapture : 0);

  // Property held one year or less gives ordinary income or loss only.
  const bool held = lines.Value(prop::HELD_LONG) == 'Y';
  Publish(sys, kForm4797PropertySummary, copy, f4797p_summary::kSection1231,
          held ? (recaptureProperty ? rest : gain) : 0);
  Publish(sys, kForm4797PropertySummary, copy, f4797p_summary::kRecapture, held ? recapture : 0);
  Publish(sys, kForm4797PropertySummary, copy, f4797p_summary::kShortTerm, held ? 0 : gain);
  Publish(sys, kForm4797PropertySummary, copy, f4797p_summary::kCasualty, lines.Value(prop::CASUALTY) == 'Y');
  Publish(sys, kForm4797PropertySummary, copy, f4797p_summary::kRecaptured, held && recaptureProperty ? 1 : 0);
}

void CalcForm4797(core::System& sys, int) {
  FormLines lines(sys, f4797::kFormType);
  const SummaryTable& list = kForm4797PropertySummary;

  // Part I. The gains of property of sections 1245 and 1250 come through the recapture part
  // (line 6), those lost to a casualty through Form 4684 (line 3); their losses and the other
  // property's gains and losses are line 2.
  const Amount throughRecapture = RecaptureGains(sys, false);
  const Amount throughCasualty = RecaptureGains(sys, true);
  lines.Put(f4797::L2, SumAll(sys, list, f4797p_summary::kSection1231) - throughRecapture - throughCasualty);
  // Form 4684's business casualties: a net long-term gain is a section 1231 gain, the rest
  // ordinary. Without the form the lines stand as entered.
  const bool casualties = HasCopy(sys, forms::type::F4684);
  if (casualties) {
    lines.Put(f4797::L3, SummaryValue(sys, kForm4684Summary, 1, f4684_summary::kForm4797Section1231));
  }
  lines.Put(f4797::L4, SumAll(sys, kForm6252Summary, f6252_summary::kForm4797Gain));
  lines.Put(f4797::L5B, Total(sys, totals::kK1Section1231));
  lines.Put(f4797::L6, throughRecapture);
  Amount net = 0;
  for (const f4797::Field f : {f4797::L2, f4797::L3, f4797::L4, f4797::L5, f4797::L5B, f4797::L6}) {
    net += lines.Value(f);
  }
  net = lines.Put(f4797::L7, net);
  // A net gain is ordinary income as far as it recaptures the section 1231 losses deducted in
  // the five years before; the rest is a long-term capital gain.
  const Amount priorLosses = std::max<Amount>(lines.Value(f4797::L8), 0);
  const Amount recapturedByLosses = net > 0 ? std::min(net, priorLosses) : 0;
  const Amount capitalGain = lines.Put(f4797::L9, net > 0 ? net - recapturedByLosses : 0);

  // Part II.
  lines.Put(f4797::L10, SumAll(sys, list, f4797p_summary::kShortTerm));
  lines.Put(f4797::L11, std::min<Amount>(net, 0));
  lines.Put(f4797::L12, recapturedByLosses);
  lines.Put(f4797::L13, SumAll(sys, list, f4797p_summary::kRecapture));
  if (casualties) lines.Put(f4797::L14, SummaryValue(sys, kForm4684Summary, 1, f4684_summary::kForm4797Ordinary));
  lines.Put(f4797::L15, SumAll(sys, kForm6252Summary, f6252_summary::kRecapture));
  Amount ordinary = 0;
  for (const f4797::Field f : {f4797::L10, f4797::L10_OTHER, f4797::L11, f4797::L12, f4797::L13, f4797::L14,
                               f4797::L15, f4797::L16}) {
    ordinary += lines.Value(f);
  }
  ordinary = lines.Put(f4797::L17, ordinary);

  Publish(sys, kForm4797Summary, 1, f4797_summary::kSection1231Gain, capitalGain);
  Publish(sys, kForm4797Summary, 1, f4797_summary::kOrdinaryGain, ordinary);
  Publish(sys, kScheduleDInputs, 1, schd_inputs::kForm4797Gain, capitalGain);
}

}  // namespace kelvra::calc
