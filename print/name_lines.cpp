#include "print/name_lines.h"

#include "calc/main_lines.h"

namespace kelvra::print {
namespace {

namespace f1040 = forms::f1040;

std::string_view CutTrailing(std::string_view s) {
  const auto end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

std::string_view FamilyPart(std::string_view name) {
  return name.substr(0, name.find_first_of(", "));
}

}  // namespace

bool SameLastName(std::string_view a, std::string_view b) {
  return FamilyPart(a) == FamilyPart(b);
}

NameLines NameLinesFrom(std::string_view taxpayerFirst, std::string_view taxpayerLast,
                        std::string_view spouseFirst, std::string_view spouseLast) {
  const std::string tf(CutTrailing(taxpayerFirst));
  const std::string tl(CutTrailing(taxpayerLast));
  const std::string sf(CutTrailing(spouseFirst));
  const std::string sl(CutTrailing(spouseLast));

  NameLines lines;
  lines.taxpayer = tf + " " + tl;
  if (sf.empty()) {
    lines.joint = lines.taxpayer;
  } else {
    const bool ownLastName = !sl.empty() && !SameLastName(sl, tl);
    lines.joint = tf;
    if (ownLastName) lines.joint += " " + tl;
    lines.joint += " & " + sf + " " + (ownLastName ? sl : tl);
    lines.spouse = sf + " " + (sl.empty() ? tl : sl);
  }
  if (lines.joint.size() > kJointNameLength) lines.joint.resize(kJointNameLength);
  return lines;
}

NameLines BuildNameLines(core::System& sys) {
  calc::MainLines main(sys);
  return NameLinesFrom(main.Text(f1040::FIRST_NAME), main.Text(f1040::LAST_NAME),
                       main.Text(f1040::SPOUSE_FIRST_NAME), main.Text(f1040::SPOUSE_LAST_NAME));
}

}  // namespace kelvra::print
