// Keyword values over a Form 1040 return on the compiled program disk.
#include "print/keyword_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/f1040_fields.h"
#include "forms/f4562_fields.h"
#include "forms/f6252_fields.h"
#include "forms/schc_fields.h"
#include "forms/schd_fields.h"
#include "forms/schdst_fields.h"
#include "forms/sche_fields.h"
#include "forms/schse_fields.h"
#include "print/preparer_block.h"
#include "tests/calc/compiled_return_fixture.h"

namespace kelvra::print {
namespace {

namespace f1040 = forms::f1040;

class KeywordValues : public calc::testing::CompiledReturnTest {
 protected:
  void SetUp() override {
    EnterText(0, f1040::FIRST_NAME, "JOHN Q");
    EnterText(0, f1040::LAST_NAME, "SMITH");
    EnterText(0, f1040::SPOUSE_FIRST_NAME, "MARY");
    EnterText(0, f1040::SSN, "123-45-6789");
    EnterText(0, f1040::SPOUSE_SSN, "987-65-4321");
    Live(0);
  }
  // The value as the page output gets it, in a pass started now.
  std::string Print(std::string_view keyword) {
    Live(copyIndex);
    pass = StartKeywordPass(sys, PrintSettingsOf(sys.options, runMode));
    pass.copyIndex = copyIndex;
    pass.preparerSwitch = preparerSwitch;
    return MakeKeywordSource(sys, pass)(keyword);
  }
  void Answer(std::uint8_t field, char c) { Enter(0, field, static_cast<unsigned char>(c)); }

  KeywordPass pass;
  int copyIndex = 0;
  char preparerSwitch = 'N';
  char runMode = run_mode::kPaper;
};

TEST_F(KeywordValues, NameAndAddressLinesOfTheMainForm) {
  EnterText(0, f1040::ADDRESS, "12 ELM ST");
  EnterText(0, f1040::CITY, "SPRINGFIELD");
  EnterText(0, f1040::STATE, "IL");
  EnterText(0, f1040::ZIP, "62704");
  EXPECT_EQ(Print("NAME"), "JOHN Q & MARY SMITH");
  EXPECT_EQ(Print("YNAME"), "JOHN Q SMITH");
  EXPECT_EQ(Print("SNAME"), "MARY SMITH");
  EXPECT_EQ(Print("SSN"), "123-45-6789");
  EXPECT_EQ(Print("SS2"), "987-65-4321");
  EXPECT_EQ(Print("ADDR"), "12 ELM ST");
  EXPECT_EQ(Print("CITY"), "SPRINGFIELD, IL   62704");
  // Fixed places: the city cut to nine characters.
  EXPECT_EQ(Print("CITYX"), "SPRINGFIE IL 62704");
  EXPECT_EQ(Print("CTY"), "SPRINGFIELD");
  EXPECT_EQ(Print("STATE"), "IL");
  EXPECT_EQ(Print("ZIP"), "62704");
  // The first name without its middle initial, and the initial, for the filing record.
  EXPECT_EQ(Print("EFYN"), "JOHN");
  EXPECT_EQ(Print("EFYMI"), "Q");
  EXPECT_EQ(Print("EFSN"), "MARY");
  EXPECT_EQ(Print("EFSMI"), "");
}

TEST_F(KeywordValues, ABlankAddressPrintsNoSeparators) {
  EXPECT_EQ(Print("CITY"), "");
  EXPECT_EQ(Print("CITYX"), "");
}

TEST_F(KeywordValues, KeywordsMatchOnlyExactly) {
  EXPECT_EQ(Print("NAME"), "JOHN Q & MARY SMITH");
  for (const char* other : {"name", "NAM", "NAMES", "NAME ", "", "XYZZY"}) {
    EXPECT_EQ(Print(other), "") << other;
  }
}

TEST_F(KeywordValues, CheckBoxesFromAnswers) {
  struct Case {
    char campaign, spouseCampaign, filingStatus, claimed, spouseClaimed;
    const char *yFundY, *yFundN, *sFundY, *sFundN, *clmY, *clmN;
  };
  const Case cases[] = {
      {'Y', 'Y', '2', ' ', ' ', "X", "", "X", "", "", "X"},
      {'N', 'N', '2', 'X', ' ', "", "X", "", "X", "X", ""},
      {' ', 'Y', '2', ' ', 'X', "", "X", "X", "", "X", ""},
      // The spouse's boxes belong to a joint return only.
      {'Y', 'Y', '1', ' ', ' ', "X", "", "", "", "", "X"},
      {'Y', 'N', '3', ' ', ' ', "X", "", "", "", "", "X"},
  };
  for (const auto& c : cases) {
    Answer(f1040::CAMPAIGN, c.campaign);
    Answer(f1040::SPOUSE_CAMPAIGN, c.spouseCampaign);
    Answer(f1040::FILING_STATUS, c.filingStatus);
    Answer(f1040::L33B, c.claimed);
    Answer(f1040::L33B_SPOUSE, c.spouseClaimed);
    const std::string which = std::string{c.campaign} + c.spouseCampaign + c.filingStatus +
                              c.claimed + c.spouseClaimed;
    EXPECT_EQ(Print("YFUNDY"), c.yFundY) << which;
    EXPECT_EQ(Print("YFUNDN"), c.yFundN) << which;
    EXPECT_EQ(Print("SFUNDY"), c.sFundY) << which;
    EXPECT_EQ(Print("SFUNDN"), c.sFundN) << which;
    EXPECT_EQ(Print("CLMY"), c.clmY) << which;
    EXPECT_EQ(Print("CLMN"), c.clmN) << which;
  }
}

TEST_F(KeywordValues, PreparerFromTheReturnOrFromTheOptions) {
  EnterText(0, f1040::PREPARER_NAME, "ANN LEE");
  EnterText(0, f1040::PREPARER_SSN, "111-22-3333");
  EnterText(0, f1040::FIRM_ADDRESS, "1 MAIN ST");
  EnterText(0, f1040::FIRM_CITY, "DAYTON OH 45402");
  Answer(f1040::PREPARER_SELF_EMPLOYED, 'X');
  auto& o = sys.options;
  o.PreparerSelfEmployed = 'x';
  o.PreparerName = "BOB RAY";
  o.PreparerFirm = "RAY TAX SERVICE";
  o.PreparerAddress = "9 OAK AVE";
  o.PreparerCity = "AKRON";
  o.PreparerState = "OH";
  o.PreparerZip = "44301";
  o.PreparerEin = "";
  o.PreparerSsn = "444-55-6666";
  o.PreparerPhone = "330-555-1212";

  // The return's own block: a self-employed preparer without a firm signs as the firm.
  preparerSwitch = 'N';
  EXPECT_EQ(Print("PSE"), "X");
  EXPECT_EQ(Print("PNAM"), "ANN LEE");
  EXPECT_EQ(Print("PSSN"), "111-22-3333");
  EXPECT_EQ(Print("PADR"), "1 MAIN ST");
  EXPECT_EQ(Print("PCTY"), "DAYTON OH 45402");
  EXPECT_EQ(Print("PADRX"), "1 MAIN ST DAYTON OH 45402");
  EXPECT_EQ(Print("PPH"), "");
  EXPECT_EQ(Print("PEIDorPSSN"), "111-22-3333");
  EnterText(0, f1040::FIRM_EIN, "31-1234567");
  EXPECT_EQ(Print("PEIDorPSSN"), "31-1234567");
  EXPECT_EQ(Print("PEID"), "31-1234567");

  // The options' block: the mark in upper case, the firm named.
  preparerSwitch = 'Y';
  EXPECT_EQ(Print("PSE"), "X");
  EXPECT_EQ(Print("PNAM"), "RAY TAX SERVICE");
  EXPECT_EQ(Print("PSSN"), "444-55-6666");
  EXPECT_EQ(Print("PADRX"), "9 OAK AVE AKRON OH 44301");
  EXPECT_EQ(Print("PST"), "OH");
  EXPECT_EQ(Print("PZIP"), "44301");
  EXPECT_EQ(Print("PPH"), "330-555-1212");
  EXPECT_EQ(Print("PEIDorPSSN"), "444-55-6666");
  o.PreparerFirm = "";
  EXPECT_EQ(Print("PNAM"), "BOB RAY");
  o.PreparerSelfEmployed = ' ';
  EXPECT_EQ(Print("PNAM"), "");
  EXPECT_EQ(Print("PSE"), "");
}

TEST_F(KeywordValues, ProgrammePreparersInAnElectronicRun) {
  struct Case {
    const char* preparer;
    const char *p9, *prep, *nonpd;
  };
  const Case cases[] = {
      {"ANN LEE", "ANN LEE", "", ""},
      {"VITA SITE 12", "", "VITA SITE 12", "X"},
      {"SELF-HELP CENTER", "", "SELF-HELP CENTER", "X"},
  };
  for (const auto& c : cases) {
    EnterText(0, f1040::PREPARER_NAME, c.preparer);
    runMode = run_mode::kElectronic;
    EXPECT_EQ(Print("P9"), c.p9) << c.preparer;
    EXPECT_EQ(Print("PREP"), c.prep) << c.preparer;
    EXPECT_EQ(Print("NONPD"), c.nonpd) << c.preparer;
    // On paper they print nothing.
    runMode = run_mode::kPaper;
    EXPECT_EQ(Print("P9") + Print("PREP") + Print("NONPD"), "") << c.preparer;
  }
}

TEST_F(KeywordValues, UncollectedTaxNoteByRun) {
  EXPECT_EQ(Print("UTAX"), "");
  Enter(0, f1040::L53_UNCOLLECTED, 12'300);
  EXPECT_EQ(Print("UTAX"), "Uncoll Tax");
  runMode = run_mode::kElectronic;
  EXPECT_EQ(Print("UTAX"), "UTOI");
}

TEST_F(KeywordValues, GrossProfitRatioOfTheInstallmentSalePrinted) {
  copyIndex = Add(forms::f6252::kFormType, f1040::FORM_6252);
  const struct {
    calc::Amount ratio;
    const char* paper;
    const char* electronic;
  } cases[] = {{4000, ".4000", ".4000"}, {9167, ".9167", ".9167"}, {50, ".0050", ".0050"},
               {10000, "1.0000", ".99999"}, {0, "", ""}};
  for (const auto& c : cases) {
    Enter(copyIndex, forms::f6252::L19, c.ratio);
    runMode = run_mode::kPaper;
    EXPECT_EQ(Print("6252"), c.paper) << c.ratio;
    runMode = run_mode::kElectronic;
    EXPECT_EQ(Print("6252"), c.electronic) << c.ratio;
  }
  // Another form prints no ratio.
  copyIndex = 0;
  EXPECT_EQ(Print("6252"), "");
}

// Schedule D's line of the short-term lists' totals refers to STM023 once there are two lists.
TEST_F(KeywordValues, DetailListsReferToTheirStatementWhenMoreThanOne) {
  const int schedule = Add(forms::schd::kFormType, f1040::L13);
  Add(forms::schdst::kFormType, forms::schd::L2_PRICE, schedule);
  copyIndex = schedule;
  EXPECT_EQ(Print("D1S"), "");
  Add(forms::schdst::kFormType, forms::schd::L2_PRICE, schedule);
  EXPECT_EQ(Print("D1S"), "See Statement");
  EXPECT_EQ(Print("D1L"), "");
  runMode = run_mode::kElectronic;
  EXPECT_EQ(Print("D1S"), "STM023");
}

TEST_F(KeywordValues, TaxablePartsOfPensionsAndAnnuities) {
  struct Case {
    calc::Amount total, taxable;
    const char* printed;
  };
  const Case cases[] = {
      {0, 0, ""},
      {500'000, 0, "       0."},
      {1'234'567, 123'456, "  1,234.56"},
      {0, -5'000, "    -50.00"},
      {200'000'000, 123'456'789, "1,234,567.89"},
  };
  for (const auto& c : cases) {
    Enter(0, f1040::L16A, c.total);
    Enter(0, f1040::L16B, c.taxable);
    Enter(0, f1040::L17A, c.total);
    Enter(0, f1040::L17B, c.taxable);
    EXPECT_EQ(Print("16B"), c.printed) << c.taxable;
    EXPECT_EQ(Print("17B"), c.printed) << c.taxable;
  }
}

TEST_F(KeywordValues, AlimonyRecipientNameAndNumber) {
  EnterText(0, f1040::L29_SSN, "123-45-6789");
  EXPECT_EQ(Print("ANAM"), "");
  EXPECT_EQ(Print("AID"), "123-45-6789");
}

TEST_F(KeywordValues, TheOwnerAndTheLineOfAnAttachedCopy) {
  const int se = Add(forms::schse::kFormType, f1040::L47);
  copyIndex = se;
  Enter(se, forms::schse::OWNER, '2');
  Live(se);
  EXPECT_EQ(Print("C1"), "MARY SMITH");
  EXPECT_EQ(Print("C2"), "987-65-4321");
  Enter(se, forms::schse::OWNER, '1');
  EXPECT_EQ(Print("C1"), "JOHN Q SMITH");
  EXPECT_EQ(Print("C2"), "123-45-6789");
  EXPECT_EQ(Print("S0"), "1)");
  EXPECT_EQ(Print("SUPP"), "1040, LINE 47");
}

TEST_F(KeywordValues, TheDepreciationOwnerIsThatOfTheActivityOfTheForm4562) {
  Enter(0, f1040::FILING_STATUS, '2');
  const int business = Add(forms::schc::kFormType, f1040::L12);
  copyIndex = Add(forms::f4562::kFormType, forms::schc::L13, business);
  struct Case {
    char owner;
    const char* name;
    const char* ssn;
  };
  for (const Case& c : {Case{'1', "JOHN Q SMITH", "123-45-6789"}, Case{'2', "MARY SMITH", "987-65-4321"}}) {
    Enter(business, forms::schc::OWNER, c.owner);
    RecalcAll();
    EXPECT_EQ(Print("DEPRNAME"), c.name);
    EXPECT_EQ(Print("DEPRSSN"), c.ssn);
  }
  // Another form's Form 4562 (a rental property's) is the return's as a whole.
  const int rental = Add(forms::sche::kFormType, f1040::L18);
  copyIndex = Add(forms::f4562::kFormType, forms::sche::L20_1, rental);
  RecalcAll();
  EXPECT_EQ(Print("DEPRNAME"), "JOHN Q & MARY SMITH");
  EXPECT_EQ(Print("DEPRSSN"), "123-45-6789");
}

TEST_F(KeywordValues, TabStopsReadTheirColumns) {
  const std::vector<std::uint8_t> bytes = {'0', '7', '4', '2', 'x'};
  std::size_t at = 0;
  pass = StartKeywordPass(sys, PrintSettingsOf(sys.options, run_mode::kPaper));
  pass.nextByte = [&]() -> std::optional<std::uint8_t> {
    if (at >= bytes.size()) return std::nullopt;
    return bytes[at++];
  };
  EXPECT_EQ(KeywordValue(sys, pass, "TABA"), "");
  EXPECT_EQ(pass.tabStops[0], 7);
  pass.dataOnly = true;
  pass.columnOffset = 3;
  EXPECT_EQ(KeywordValue(sys, pass, "TABG"), "");
  EXPECT_EQ(pass.tabStops[6], 45);
  // A byte that is not a digit, and the end of the file, read as 0.
  pass.dataOnly = false;
  EXPECT_EQ(ReadColumn(pass), 0);
}

TEST(StatementReferences, TheMarkerGivesTheStatementNumberInAnElectronicRun) {
  struct Case {
    const char* what;
    bool electronic;
    StatementItem item;
    const char* printed;
    bool suppressed;
  };
  const Case cases[] = {
      {"own text on paper", false, {"4,250.00  ", "STM014", false, false}, "4,250.00", false},
      {"own text electronic", true, {"4,250.00", "STM014", true, false}, "4,250.00", false},
      {"marker on paper", false, {"See Statement   ", "STM004", true, false}, "See Statement",
       false},
      {"marker electronic, amount kept", true, {"See Stmt", "STM014", false, false}, "STM014",
       false},
      {"marker electronic, amount suppressed", true, {"See Statement", "STM004", true, false},
       "STM004", true},
      {"marker that prints nothing on paper", false, {"See Statement", "STM048", false, true},
       "", false},
      {"the same item electronic", true, {"See Statement", "STM048", false, true}, "STM048",
       false},
  };
  for (const auto& c : cases) {
    bool suppressed = false;
    KeywordPass pass;
    pass.electronic = c.electronic;
    pass.setSuppress = [&](bool on) { suppressed = on; };
    EXPECT_EQ(StatementReference(pass, c.item), c.printed) << c.what;
    EXPECT_EQ(suppressed, c.suppressed) << c.what;
  }
}

}  // namespace
}  // namespace kelvra::print
