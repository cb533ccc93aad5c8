#include "calc/tax_status_line.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvra::calc {
namespace {

TEST(TaxStatusLineTest, TaxBalanceAndBracket) {
  struct Case {
    Amount tax, overpaid, owed;
    float rate;
    std::string text;
  } const cases[] = {
      {384'000, 16'000, 0, 280.0f, "TAX =    3840.00 OVERPD=     160.00 BRACKET = 28.0"},
      {384'000, 0, 384'000, 280.0f, "TAX =    3840.00 OWE =    3840.00 BRACKET = 28.0"},
      {0, 0, 0, 150.0f, "TAX =       0.00 OWE =       0.00 BRACKET = 15.0"},
      {5, 0, 5, 396.0f, "TAX =       0.05 OWE =       0.05 BRACKET = 39.6"},
      {99'999'999, 0, 0, 310.9f, "TAX =  999999.99 OWE =       0.00 BRACKET = 31.0"},  // the rate's fraction is dropped
  };
  for (const Case& c : cases) EXPECT_EQ(TaxStatusText(c.tax, c.overpaid, c.owed, c.rate), c.text);
}

}  // namespace
}  // namespace kelvra::calc
