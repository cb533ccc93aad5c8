#include "calc/forms/k1_royalties.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calc/attached_copies.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "core/form_access.h"
#include "forms/form_types.h"
#include "forms/k1_fields.h"
#include "forms/sche_fields.h"

namespace kelvra::calc {

namespace sche = forms::sche;

namespace {

constexpr int kProperties = 3;

struct RoyaltyRecord {
  std::string name;
  Amount royalties = 0;
};

// The records with royalties, in the records' order.
std::vector<RoyaltyRecord> RecordsWithRoyalties(core::System& sys) {
  std::vector<RoyaltyRecord> records;
  ForEachCopy(sys, forms::type::K1, [&](FormLines& lines, const core::FormCopy& copy) {
    const Amount royalties = SummaryValue(sys, kK1Summary, copy.Ordinal, k1_summary::kRoyalties);
    if (royalties != 0) records.push_back({lines.Text(forms::k1::ENTITY_NAME), royalties});
  });
  return records;
}

// The numbers (from 1) of the calculation's Schedule E copies, in number order.
std::vector<int> RoyaltyCopies(const core::System& sys) {
  std::vector<int> numbers;
  for (int n = 1; n <= sys.forms[sche::kFormType].CopyCount; ++n) {
    const int index = core::FindCopy(sys, sche::kFormType, n);
    if (index > 0 && IsK1RoyaltiesCopy(sys.store.copies[static_cast<std::size_t>(index)])) numbers.push_back(n);
  }
  return numbers;
}

void MarkCopy(core::System& sys, int index) {
  core::FormCopy& copy = sys.store.copies[static_cast<std::size_t>(index)];
  copy.BlankDescription();
  std::copy(kK1RoyaltiesDescription.begin(), kK1RoyaltiesDescription.end(), copy.Description.begin());
}

// One property column: the record's name and royalties, nonpassive; an unused column is
// emptied.
void FillProperty(FormLines& lines, int property, const RoyaltyRecord* record) {
  auto column = [property](sche::Field first) { return static_cast<std::uint8_t>(first + property); };
  lines.PutText(column(sche::LOCATION_1), record != nullptr ? record->name : "");
  lines.Put(column(sche::L4_1), record != nullptr ? record->royalties : 0);
  lines.Put(column(sche::PASSIVE_1), record != nullptr ? 'N' : 0);
}

}  // namespace

bool IsK1RoyaltiesCopy(const core::FormCopy& copy) {
  if (copy.CopyType != sche::kFormType) return false;
  const std::string_view text(copy.Description.data(), copy.Description.size());
  return text.starts_with(kK1RoyaltiesDescription) &&
         text.find_first_not_of(' ', kK1RoyaltiesDescription.size()) == std::string_view::npos;
}

void SettleK1RoyaltyProperties(core::System& sys) {
  const std::vector<RoyaltyRecord> records = RecordsWithRoyalties(sys);
  const std::size_t wanted = (records.size() + kProperties - 1) / kProperties;
  for (std::size_t have = RoyaltyCopies(sys).size(); have < wanted; ++have) {
    const int index = AddFormCopy(sys, sche::kFormType);
    if (index <= 0) break;
    MarkCopy(sys, index);
  }
  // From the last one down, so the numbers of the copies that stay do not move. A copy that
  // cannot go yet (it is open in the editor) is emptied below and goes on a later run.
  for (std::vector<int> copies = RoyaltyCopies(sys); copies.size() > wanted; copies.pop_back()) {
    if (!RemoveAddedCopy(sys, core::FindCopy(sys, sche::kFormType, copies.back()))) break;
  }

  std::size_t next = 0;
  ForEachCopy(sys, sche::kFormType, [&](FormLines& lines, const core::FormCopy& copy) {
    if (!IsK1RoyaltiesCopy(copy)) return;
    for (int property = 0; property < kProperties; ++property, ++next) {
      FillProperty(lines, property, next < records.size() ? &records[next] : nullptr);
    }
  });
}

}  // namespace kelvra::calc
