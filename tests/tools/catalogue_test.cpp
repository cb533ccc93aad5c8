#include <gtest/gtest.h>

#include "tools/formc/catalogue.h"

namespace kelvra::formc {
namespace {

TEST(Catalogue, LineOfFiveCommaEndedFields) {
  std::string error;
  const auto e = ParseCatalogueLine("X1,NAME ONE,Y,3,Long title,", error);
  ASSERT_TRUE(e) << error;
  EXPECT_EQ(e->fileStem, "X1");
  EXPECT_EQ(e->displayName, "NAME ONE");
  EXPECT_EQ(e->flag, 'Y');
  EXPECT_EQ(e->maxCopies, 3);
  EXPECT_EQ(e->title, "Long title");
}

TEST(Catalogue, LimitsOfTheFields) {
  std::string error;
  EXPECT_TRUE(ParseCatalogueLine("ABCDEFGH,N,N,255," + std::string(41, 't') + ",", error));
  EXPECT_FALSE(ParseCatalogueLine("ABCDEFGHI,N,N,1,T,", error));
  EXPECT_FALSE(ParseCatalogueLine("W-2,N,N,1,T,", error));
  EXPECT_FALSE(ParseCatalogueLine("W2,N,N,256,T,", error));
  EXPECT_FALSE(ParseCatalogueLine("W2,N,N,1," + std::string(42, 't') + ",", error));
}

TEST(Catalogue, FileHasALineForEveryFormType) {
  std::array<std::optional<std::string>, core::kFormTypeCount> lines{};
  lines[43] = "W2,W-2,N,25,Wage and Tax Statement,";
  const std::string text = CatalogueFileText(lines);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 77);
  EXPECT_EQ(text.substr(0, 8), ",,N,0,,\n");
  std::size_t at = 0;
  for (int k = 0; k < 43; ++k) at = text.find('\n', at) + 1;
  EXPECT_EQ(text.substr(at, text.find('\n', at) - at), "W2,W-2,N,25,Wage and Tax Statement,");
}

}  // namespace
}  // namespace kelvra::formc
