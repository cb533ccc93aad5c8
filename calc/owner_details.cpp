#include "calc/owner_details.h"

#include <initializer_list>
#include <string_view>

namespace kelvra::calc {

namespace f1040 = forms::f1040;

namespace {

// The text without blanks (or NULs) at either end.
std::string Trimmed(std::string_view text) {
  constexpr std::string_view kBlank(" \0", 2);
  const std::size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlank);
  return std::string(text.substr(first, last - first + 1));
}

// The parts that are not empty, joined by `between`.
std::string Joined(std::initializer_list<std::string> parts, std::string_view between) {
  std::string out;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += between;
    out += part;
  }
  return out;
}

}  // namespace

Amount SettleOwner(FormLines& lines, std::uint8_t ownerField, Amount fallback) {
  Amount owner = lines.Value(ownerField);
  if (owner != kTaxpayerOwner && owner != kSpouseOwner) owner = lines.Put(ownerField, fallback);
  return owner == kSpouseOwner ? kSpouseOwner : kTaxpayerOwner;
}

std::string OwnerName(MainLines& main, Amount owner) {
  const std::string taxpayerLast = Trimmed(main.Text(f1040::LAST_NAME));
  if (owner != kSpouseOwner) return Joined({Trimmed(main.Text(f1040::FIRST_NAME)), taxpayerLast}, " ");
  std::string last = Trimmed(main.Text(f1040::SPOUSE_LAST_NAME));
  if (last.empty()) last = taxpayerLast;
  return Joined({Trimmed(main.Text(f1040::SPOUSE_FIRST_NAME)), last}, " ");
}

bool SameLastName(std::string_view a, std::string_view b) {
  const auto family = [](std::string_view name) { return name.substr(0, name.find_first_of(", ")); };
  return family(a) == family(b);
}

std::string JointNameLine(std::string_view taxpayerFirst, std::string_view taxpayerLast, std::string_view spouseFirst,
                          std::string_view spouseLast) {
  const auto cut = [](std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
  };
  const std::string tf = cut(taxpayerFirst);
  const std::string tl = cut(taxpayerLast);
  const std::string sf = cut(spouseFirst);
  const std::string sl = cut(spouseLast);
  if (sf.empty()) return tf + " " + tl;
  const bool ownLastName = !sl.empty() && !SameLastName(sl, tl);
  std::string line = tf;
  if (ownLastName) line += " " + tl;
  return line + " & " + sf + " " + (ownLastName ? sl : tl);
}

std::string JointNameLine(MainLines& main) {
  return JointNameLine(main.Text(f1040::FIRST_NAME), main.Text(f1040::LAST_NAME), main.Text(f1040::SPOUSE_FIRST_NAME),
                       main.Text(f1040::SPOUSE_LAST_NAME));
}

std::string ReturnNameLine(MainLines& main) {
  return main.Char(f1040::FILING_STATUS) == '2' ? JointNameLine(main) : OwnerName(main, kTaxpayerOwner);
}

std::string OwnerSsn(MainLines& main, Amount owner) {
  return Trimmed(main.Text(owner == kSpouseOwner ? f1040::SPOUSE_SSN : f1040::SSN));
}

std::string HomeStreet(MainLines& main) {
  return Joined({Trimmed(main.Text(f1040::ADDRESS)), Trimmed(main.Text(f1040::APARTMENT))}, " ");
}

std::string HomeCity(MainLines& main) {
  const std::string stateAndZip = Joined({Trimmed(main.Text(f1040::STATE)), Trimmed(main.Text(f1040::ZIP))}, " ");
  return Joined({Trimmed(main.Text(f1040::CITY)), stateAndZip}, ", ");
}

void CopyOwnerAddress(FormLines& lines, MainLines& main, Amount owner, std::uint8_t nameField,
                      std::uint8_t streetField, std::uint8_t cityField) {
  lines.PutText(nameField, OwnerName(main, owner));
  lines.PutText(streetField, HomeStreet(main));
  lines.PutText(cityField, HomeCity(main));
}

}  // namespace kelvra::calc
