// The name lines a printed return is headed with.
#include "print/name_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvra::print {
namespace {

struct NameCase {
  const char* what;
  const char* taxpayerFirst;
  const char* taxpayerLast;
  const char* spouseFirst;
  const char* spouseLast;
  NameLines expected;
};

TEST(NameLines, JointTaxpayerAndSpouseLines) {
  const NameCase cases[] = {
      {"single filer", "JOHN Q   ", "PUBLIC     ", "    ", "       ",
       {"JOHN Q PUBLIC", "JOHN Q PUBLIC", ""}},
      {"same last name: the last name once", "JOHN", "SMITH", "MARY", "SMITH",
       {"JOHN & MARY SMITH", "JOHN SMITH", "MARY SMITH"}},
      {"spouse last name blank: the taxpayer's serves both", "JOHN", "SMITH", "MARY", "",
       {"JOHN & MARY SMITH", "JOHN SMITH", "MARY SMITH"}},
      {"different last names: each after its first name", "JOHN", "SMITH", "MARY", "JONES",
       {"JOHN SMITH & MARY JONES", "JOHN SMITH", "MARY JONES"}},
      {"a suffix after a comma is the same family name", "JOHN", "SMITH, JR.", "MARY", "SMITH",
       {"JOHN & MARY SMITH, JR.", "JOHN SMITH, JR.", "MARY SMITH"}},
      {"the spouse's own suffix counts the same", "JOHN", "SMITH", "MARY", "SMITH III",
       {"JOHN & MARY SMITH", "JOHN SMITH", "MARY SMITH III"}},
      {"a name that only begins alike differs", "JOHN", "SMITH", "MARY", "SMITHSON",
       {"JOHN SMITH & MARY SMITHSON", "JOHN SMITH", "MARY SMITHSON"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameLinesFrom(c.taxpayerFirst, c.taxpayerLast, c.spouseFirst, c.spouseLast),
              c.expected)
        << c.what;
  }
}

TEST(NameLines, JointLineIsCutAtItsWidth) {
  const NameLines lines = NameLinesFrom("ALEXANDRA", "WESTINGHOUSE-MONTGOMERY", "BARTHOLOMEW",
                                        "FITZWILLIAMS-HARRINGTON");
  EXPECT_EQ(lines.joint.size(), kJointNameLength);
  EXPECT_EQ(lines.joint, std::string("ALEXANDRA WESTINGHOUSE-MONTGOMERY & BARTHOLOMEW FITZ"));
  EXPECT_EQ(lines.spouse, "BARTHOLOMEW FITZWILLIAMS-HARRINGTON");
}

}  // namespace
}  // namespace kelvra::print
