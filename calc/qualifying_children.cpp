#include "calc/qualifying_children.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "calc/copy_summary.h"
#include "platform/little_endian.h"

namespace kelvra::calc {

namespace {

// One slot's bytes: the birth year as two little-endian bytes, the student and disabled
// marks ('X' or 0), then the texts, each blank-padded to its width: name 20, SSN 11,
// relationship 12, months 2 (49 bytes of the slot's 64).
constexpr std::size_t kYearAt = 0, kStudentAt = 2, kDisabledAt = 3, kNameAt = 4, kNameWidth = 20;
constexpr std::size_t kSsnAt = kNameAt + kNameWidth, kSsnWidth = 11;
constexpr std::size_t kRelationAt = kSsnAt + kSsnWidth, kRelationWidth = 12;
constexpr std::size_t kMonthsAt = kRelationAt + kRelationWidth, kMonthsWidth = 2;
static_assert(kMonthsAt + kMonthsWidth <= kQualifyingChildBytes);

std::size_t SlotAt(int slot) {
  return kQualifyingChildrenOffset + static_cast<std::size_t>(slot - 1) * kQualifyingChildBytes;
}

bool Fits(const core::System& sys, int slot) {
  return slot >= 1 && slot <= kQualifyingChildSlots && SlotAt(slot) + kQualifyingChildBytes <= sys.store.returnWide.size();
}

std::string LoadText(const std::vector<std::uint8_t>& block, std::size_t at, std::size_t width) {
  std::string text(block.begin() + static_cast<std::ptrdiff_t>(at),
                   block.begin() + static_cast<std::ptrdiff_t>(at + width));
  std::replace(text.begin(), text.end(), '\0', ' ');
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void StoreText(std::vector<std::uint8_t>& block, std::size_t at, std::size_t width, std::string_view text) {
  for (std::size_t i = 0; i < width; ++i) {
    block[at + i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : ' ');
  }
}

}  // namespace

QualifyingChild ReadQualifyingChild(const core::System& sys, int slot) {
  QualifyingChild child;
  if (!Fits(sys, slot)) return child;
  const std::vector<std::uint8_t>& block = sys.store.returnWide;
  const std::size_t at = SlotAt(slot);
  child.birthYear = static_cast<std::int16_t>(platform::LoadLe16(block, at + kYearAt));
  child.student = block[at + kStudentAt] == 'X';
  child.disabled = block[at + kDisabledAt] == 'X';
  child.name = LoadText(block, at + kNameAt, kNameWidth);
  child.ssn = LoadText(block, at + kSsnAt, kSsnWidth);
  child.relationship = LoadText(block, at + kRelationAt, kRelationWidth);
  child.months = LoadText(block, at + kMonthsAt, kMonthsWidth);
  return child;
}

void WriteQualifyingChild(core::System& sys, int slot, const QualifyingChild& child) {
  if (!Fits(sys, slot)) return;
  std::vector<std::uint8_t>& block = sys.store.returnWide;
  const std::size_t at = SlotAt(slot);
  platform::StoreLe16(block, at + kYearAt, static_cast<std::uint16_t>(child.birthYear));
  block[at + kStudentAt] = child.student ? 'X' : 0;
  block[at + kDisabledAt] = child.disabled ? 'X' : 0;
  StoreText(block, at + kNameAt, kNameWidth, child.name);
  StoreText(block, at + kSsnAt, kSsnWidth, child.ssn);
  StoreText(block, at + kRelationAt, kRelationWidth, child.relationship);
  StoreText(block, at + kMonthsAt, kMonthsWidth, child.months);
}

void ClearQualifyingChildren(core::System& sys) {
  for (int slot = 1; slot <= kQualifyingChildSlots; ++slot) WriteQualifyingChild(sys, slot, {});
}

}  // namespace kelvra::calc
