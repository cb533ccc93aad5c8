// Binding a read screen's fields to their places: the generic rule, the generated places,
// and the records the places resolve to.
#include "core/form_binding.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "forms/f1040_fields.h"
#include "forms/schdlt_fields.h"
#include "forms/w2_fields.h"
#include "tests/core/form_store_fixture.h"

namespace kelvra::core {
namespace {

using testing::FormStoreTest;

ui::FieldDef Def(std::uint8_t code, std::uint8_t length = 0) {
  ui::FieldDef field;
  field.FieldCode = code;
  field.FieldLength = length;
  return field;
}

TEST(GenericLayout, TextsTakeTheirLengthAndANulAndNumbersStartEven) {
  std::vector<ui::FieldDef> fields = {Def(0, 5), Def(3), Def(5), Def(2), Def(5)};  // A(5) I $ Y $
  EXPECT_EQ(LayOutGeneric(fields, kWorkingRecordId), 18u);
  std::vector<std::uint16_t> offsets;
  for (const ui::FieldDef& f : fields) {
    EXPECT_EQ(f.FieldValue.record, kWorkingRecordId);
    offsets.push_back(f.FieldValue.offset);
  }
  EXPECT_EQ(offsets, (std::vector<std::uint16_t>{0, 6, 8, 12, 14}));
}

TEST(BindPlaces, OnlyAPlaceThatFitsTheFieldBindsIt) {
  struct Case {
    const char* what;
    forms::FieldPlace place;
    bool bound;
  };
  const Case cases[] = {
      {"matching", {8, 4, '$'}, true},
      {"no place", {forms::kNoPlace, 0, '$'}, false},
      {"another class", {8, 4, 'N'}, false},
      {"another width", {8, 2, '$'}, false},
      {"past the line data", {18, 4, '$'}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<ui::FieldDef> fields = {Def(5), Def(5)};
    fields[0].FieldValue = {kWorkingRecordId, 99};  // an old binding goes either way
    const forms::FieldPlace places[] = {c.place};
    BindPlaces(fields, places, kMainRecordId, 20);
    EXPECT_EQ(fields[0].FieldValue.record, c.bound ? kMainRecordId : 0);
    if (c.bound) {
      EXPECT_EQ(fields[0].FieldValue.offset, 8);
    }
    EXPECT_EQ(fields[1].FieldValue.record, 0);  // beyond the places
  }
}

TEST_F(FormStoreTest, MainFormsBindToTheMainRecordAndOthersToTheWorkingRecord) {
  ASSERT_EQ(sys.screens.MakeScreenCurrent(2), 1);
  EXPECT_EQ(Field(7).FieldValue.record, kMainRecordId);
  EXPECT_EQ(Field(7).FieldValue.offset, 28);
  SetNumber(7, 700);
  ASSERT_EQ(sys.screens.MakeScreenCurrent(1), 1);
  EXPECT_EQ(Number(7), 700);  // the same line of the shared record

  ASSERT_EQ(sys.screens.MakeScreenCurrent(kW2), 1);
  EXPECT_EQ(Field(kRetired).FieldValue.record, kWorkingRecordId);
  EXPECT_EQ(Field(kRetired).FieldValue.offset, 18);
  EXPECT_EQ(sys.store.Record(kWorkingRecordId).size(), DataSize[kW2]);
  EXPECT_EQ(sys.store.Record(kMainRecordId).size(), kMainRecordBytes);
  EXPECT_EQ(sys.store.Record(kReturnWideRecordId).size(), kReturnWideBlockBytes);
  EXPECT_TRUE(sys.store.Record(0x4F).empty());
}

// The screens the data compiler built, bound by the program built with them.
class ProgramDiskBinding : public FormStoreTest {
 protected:
  ProgramDiskBinding() {
    for (const char* name : {"FIFORMS.S93", "FI93.S93"}) {
      std::ifstream in(std::string(KELVRA_DATA_DIR) + "/" + name, std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      Put('C', name, bytes.str());
    }
    EXPECT_EQ(LoadCatalogue(files, sys.forms), 1);  // which forgets the cached screens too
    sys.screens.CurrentScreenType = 0;
    sys.store.places = GeneratedPlaces();
  }
};

TEST_F(ProgramDiskBinding, TheCompiledScreensGetTheGeneratedPlaces) {
  struct Case {
    std::uint8_t type;
    std::span<const forms::FieldPlace> places;
    std::uint8_t record;
  };
  for (const Case& c : {Case{forms::w2::kFormType, forms::w2::kPlaces, kWorkingRecordId},
                        Case{forms::f1040::kFormType, forms::f1040::kPlaces, kMainRecordId}}) {
    SCOPED_TRACE(int{c.type});
    ASSERT_EQ(sys.screens.MakeScreenCurrent(c.type), 1);
    const auto& fields = sys.screens.Form().fields.fields;
    ASSERT_EQ(fields.size(), c.places.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const bool placed = c.places[i].offset != forms::kNoPlace;
      EXPECT_EQ(fields[i].FieldValue.record, placed ? c.record : 0) << i;
      if (placed) {
        EXPECT_EQ(fields[i].FieldValue.offset, c.places[i].offset) << i;
      }
    }
  }
}

TEST_F(ProgramDiskBinding, ScheduleDLongTermRowsAreColumnArrays) {
  constexpr std::size_t kRow11Gain = 7 * 11 + 6;
  if (forms::schdlt::kFieldCount <= static_cast<int>(kRow11Gain)) {
    GTEST_SKIP() << "the long-term detail list has no screen yet";
  }
  ASSERT_EQ(sys.screens.MakeScreenCurrent(forms::schdlt::kFormType), 1);
  const ui::FieldDef& gain = sys.screens.Form().fields.fields.at(kRow11Gain);
  EXPECT_EQ(gain.FieldValue.record, kWorkingRecordId);
  EXPECT_EQ(gain.FieldValue.offset, 620);
}

}  // namespace
}  // namespace kelvra::core
