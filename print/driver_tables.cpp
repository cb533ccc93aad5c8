#include "print/driver_tables.h"

#include <algorithm>
#include <string_view>

namespace kelvra::print {

namespace {

// The image characters of slots 1..43, in slot order.
constexpr std::string_view kImageChars = "PQRSTUVWab!@Z1%2^c6XY79083d5$4#efghijklmnop";
static_assert(kImageChars.size() == kImageSlotCount - 1);

// A start index past the pool: the code is empty.
constexpr std::size_t kNoCode = kCodePoolSize;

// The text after the first '=' with leading blanks and one opening double quote skipped;
// false when the line has no '='.
bool ValueText(std::string_view line, std::string_view& value) {
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  value = line.substr(eq + 1);
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  if (!value.empty() && value.front() == '"') value.remove_prefix(1);
  return true;
}

// A decimal integer as the old runtime's atoi reads it: blanks, a sign, digits; anything
// else ends it. Kept to 16 bits the way the value table stores it.
std::int16_t DecimalValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::uint32_t v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    v = (v * 10u + static_cast<std::uint32_t>(text[i] - '0')) & 0xFFFFu;
  if (negative) v = (0x10000u - v) & 0xFFFFu;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
}

}  // namespace

int ImageSlotOf(char c) {
  if (c == '\0') return 0;
  const std::size_t at = kImageChars.find(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

char ImageCharOf(int slot) {
  if (slot < 1 || slot >= kImageSlotCount) return '\0';
  return kImageChars[static_cast<std::size_t>(slot - 1)];
}

void DriverTables::Reset() {
  pool_.fill(0);
  poolUsed_ = 0;
  poolFull_ = false;
  codeStart_.fill(kNoCode);
  values_.clear();
  values_.reserve(64);
  // The empty image every undefined slot points at.
  values_.push_back(0);
  values_.push_back(kImageEnd);
  // Undefined slots are empty: they point past the zero value, at the end mark.
  slotStart_.fill(1);
}

void DriverTables::ParseLine(std::string_view line) {
  if (line.empty()) return;
  std::string_view value;
  if (!ValueText(line, value)) return;
  const char first = line.front();
  if (first >= 'A' && first <= 'O') {
    ParseCode(first - 'A', value);
  } else {
    ParseImage(ImageSlotOf(first), value);
  }
}

void DriverTables::ParseText(std::string_view text) {
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ParseLine(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

void DriverTables::ParseCode(int index, std::string_view value) {
  const std::size_t quote = value.find('"');
  if (quote != std::string_view::npos) value = value.substr(0, quote);
  // Bytes, zero bytes up to five, and the end mark; a code that does not fit is cut short
  // so the pool always keeps its end mark.
  const std::size_t room = kCodePoolSize - poolUsed_;
  if (room == 0) {
    codeStart_[static_cast<std::size_t>(index)] = kNoCode;
    return;
  }
  const std::size_t take = std::min(value.size(), room - 1);
  codeStart_[static_cast<std::size_t>(index)] = poolUsed_;
  for (std::size_t i = 0; i < take; ++i) pool_[poolUsed_ + i] = static_cast<std::uint8_t>(value[i]);
  const std::size_t used = std::min(std::max(take, kCodeRoom) + 1, room);
  std::fill(pool_.begin() + static_cast<std::ptrdiff_t>(poolUsed_ + take),
            pool_.begin() + static_cast<std::ptrdiff_t>(poolUsed_ + used), std::uint8_t{0});
  poolUsed_ += used;
}

void DriverTables::ParseImage(int slot, std::string_view value) {
  std::vector<std::int16_t> list;
  for (std::size_t comma = value.find(','); comma != std::string_view::npos;
       comma = value.find(',')) {
    list.push_back(DecimalValue(value.substr(0, comma)));
    value.remove_prefix(comma + 1);
  }
  // A list that would overflow the value table is not taken; the slot keeps what it had.
  if (values_.size() + list.size() + 1 > kImageValueCapacity) return;
  slotStart_[static_cast<std::size_t>(slot)] = values_.size();
  values_.insert(values_.end(), list.begin(), list.end());
  values_.push_back(kImageEnd);
}

std::vector<std::uint8_t> DriverTables::Code(int index) const {
  std::vector<std::uint8_t> bytes;
  if (index < 0 || index >= kCodeCount) return bytes;
  for (std::size_t i = codeStart_[static_cast<std::size_t>(index)]; i < kCodePoolSize && pool_[i] != 0; ++i)
    bytes.push_back(pool_[i]);
  return bytes;
}

void DriverTables::SetManualCodes(const std::array<std::array<std::uint8_t, kCodeRoom>, 11>& codes) {
  std::size_t at = 0;
  for (std::size_t k = 0; k < codes.size(); ++k) {
    codeStart_[k] = at;
    for (std::uint8_t b : codes[k]) pool_[at++] = b;
    pool_[at++] = 0;
  }
  poolUsed_ = std::max(poolUsed_, at);
}

std::array<std::array<std::uint8_t, kCodeRoom>, 11> DriverTables::FirstFiveBytes() const {
  std::array<std::array<std::uint8_t, kCodeRoom>, 11> out{};
  for (std::size_t k = 0; k < out.size(); ++k) {
    const std::size_t start = codeStart_[k];
    for (std::size_t i = 0; i < kCodeRoom && start + i < kCodePoolSize; ++i) out[k][i] = pool_[start + i];
  }
  return out;
}

std::size_t DriverTables::ImageLength(int slot) const {
  if (!ValidSlot(slot)) return 0;
  std::size_t n = 0;
  for (std::size_t i = slotStart_[static_cast<std::size_t>(slot)];
       i < values_.size() && values_[i] != kImageEnd; ++i) {
    const std::int16_t v = values_[i];
    if (v >= 0) {
      ++n;
      continue;
    }
    if (i + 1 >= values_.size() || values_[i + 1] == kImageEnd) break;
    ++i;
    n += static_cast<std::size_t>(-static_cast<int>(v));
  }
  return n;
}

std::vector<std::uint8_t> DriverTables::ImageBytes(int slot) const {
  std::vector<std::uint8_t> bytes;
  ForEachImageByte(slot, [&bytes](std::uint8_t b) { bytes.push_back(b); });
  return bytes;
}

}  // namespace kelvra::print
