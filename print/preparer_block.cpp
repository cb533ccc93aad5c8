#include "print/preparer_block.h"

#include <cctype>

#include "calc/main_lines.h"

namespace kelvra::print {
namespace {

namespace f1040 = forms::f1040;

std::string Trimmed(std::string text) {
  const auto end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
  return text;
}

}  // namespace

PreparerBlock ReturnPreparer(core::System& sys) {
  calc::MainLines main(sys);
  PreparerBlock p;
  p.selfEmployed = main.Char(f1040::PREPARER_SELF_EMPLOYED);
  p.name = Trimmed(main.Text(f1040::PREPARER_NAME));
  p.firm = Trimmed(main.Text(f1040::FIRM_NAME));
  p.address = Trimmed(main.Text(f1040::FIRM_ADDRESS));
  p.city = Trimmed(main.Text(f1040::FIRM_CITY));
  p.ein = Trimmed(main.Text(f1040::FIRM_EIN));
  p.ssn = Trimmed(main.Text(f1040::PREPARER_SSN));
  return p;
}

PreparerBlock OptionsPreparer(const core::Options& options) {
  PreparerBlock p;
  p.selfEmployed = static_cast<char>(
      std::toupper(static_cast<unsigned char>(options.PreparerSelfEmployed)));
  p.name = Trimmed(options.PreparerName);
  p.firm = Trimmed(options.PreparerFirm);
  p.address = Trimmed(options.PreparerAddress);
  p.city = Trimmed(options.PreparerCity);
  p.state = Trimmed(options.PreparerState);
  p.zip = Trimmed(options.PreparerZip);
  p.ein = Trimmed(options.PreparerEin);
  p.ssn = Trimmed(options.PreparerSsn);
  p.phone = Trimmed(options.PreparerPhone);
  return p;
}

PreparerBlock PreparerOf(core::System& sys, char preparerSwitch) {
  return preparerSwitch == 'Y' ? OptionsPreparer(sys.options) : ReturnPreparer(sys);
}

}  // namespace kelvra::print
