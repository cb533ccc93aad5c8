#include "print/name_lines.h"

#include "calc/main_lines.h"
#include "calc/owner_details.h"

namespace kelvra::print {
namespace {

namespace f1040 = forms::f1040;

std::string_view CutTrailing(std::string_view s) {
  const auto end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

}  // namespace

bool SameLastName(std::string_view a, std::string_view b) { return calc::SameLastName(a, b); }

NameLines NameLinesFrom(std::string_view taxpayerFirst, std::string_view taxpayerLast,
                        std::string_view spouseFirst, std::string_view spouseLast) {
  const std::string tl(CutTrailing(taxpayerLast));
  const std::string sf(CutTrailing(spouseFirst));
  const std::string sl(CutTrailing(spouseLast));

  NameLines lines;
  lines.taxpayer = std::string(CutTrailing(taxpayerFirst)) + " " + tl;
  lines.joint = calc::JointNameLine(taxpayerFirst, taxpayerLast, spouseFirst, spouseLast);
  if (!sf.empty()) lines.spouse = sf + " " + (sl.empty() ? tl : sl);
  if (lines.joint.size() > kJointNameLength) lines.joint.resize(kJointNameLength);
  return lines;
}

NameLines BuildNameLines(core::System& sys) {
  calc::MainLines main(sys);
  return NameLinesFrom(main.Text(f1040::FIRST_NAME), main.Text(f1040::LAST_NAME),
                       main.Text(f1040::SPOUSE_FIRST_NAME), main.Text(f1040::SPOUSE_LAST_NAME));
}

}  // namespace kelvra::print
