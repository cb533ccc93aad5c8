#include "ui/field_value.h"

#include <gtest/gtest.h>

#include "entry_fixture.h"

namespace kelvra::ui {
namespace {

TEST(FieldValue, TypeLettersAndStorageWidths) {
  const struct {
    std::uint8_t code;
    char type;
    std::size_t width;  // for a field 7 long
  } cases[] = {
      {0, 'A', 8},  {1, 'B', 1},  {2, 'Y', 1},  {3, 'I', 2},  {4, 'N', 4},    {5, '$', 4},
      {6, '%', 4},  {7, 'Z', 4},  {8, '@', 4},  {9, 'X', 4},  {15, 'X', 4},
      {0xC5, '$', 4},  // the display bits are not part of the type
  };
  for (const auto& c : cases) {
    FieldDef f;
    f.FieldCode = c.code;
    f.FieldLength = 7;
    EXPECT_EQ(FieldTypeOf(f), c.type) << int{c.code};
    EXPECT_EQ(StorageWidth(f), c.width) << int{c.code};
  }
}

FieldDef Def(std::uint8_t code, std::uint8_t length, ValuePlace place) {
  FieldDef f;
  f.FieldCode = code;
  f.FieldLength = length;
  f.FieldValue = place;
  return f;
}

TEST(FieldValue, ValuesAreLittleEndianAtTheirPlace) {
  fixture::FixedRecords records;
  records.records[2].assign(16, 0xEE);
  const FieldDef amount = Def(5, 10, ValuePlace{2, 3});
  WriteFieldNumber(records, amount, -2);
  EXPECT_EQ(std::vector<std::uint8_t>(records.records[2].begin() + 2, records.records[2].begin() + 8),
            (std::vector<std::uint8_t>{0xEE, 0xFE, 0xFF, 0xFF, 0xFF, 0xEE}));
  EXPECT_EQ(ReadFieldNumber(records, amount), -2);

  const FieldDef integer = Def(3, 5, ValuePlace{2, 0});
  WriteFieldNumber(records, integer, 0x18000);  // only the low 16 bits are kept, read signed
  EXPECT_EQ(ReadFieldNumber(records, integer), -32768);
  EXPECT_EQ(records.records[2][2], 0xEE);

  const FieldDef text = Def(0, 4, ValuePlace{2, 10});
  WriteFieldText(records, text, "AB");
  EXPECT_EQ(std::string(records.records[2].begin() + 10, records.records[2].begin() + 15),
            std::string("AB  \0", 5));
  EXPECT_EQ(ReadFieldText(records, text), "AB  ");
  WriteFieldText(records, text, "TOO LONG");
  EXPECT_EQ(ReadFieldText(records, text), "TOO ");

  // Unbound, unknown record, or running past the record's end: nothing is read or written.
  for (const ValuePlace place : {ValuePlace{0, 0}, ValuePlace{9, 0}, ValuePlace{2, 13}}) {
    const FieldDef f = Def(4, 4, place);
    EXPECT_TRUE(ValueBytes(records, f).empty());
    WriteFieldNumber(records, f, 7);
    EXPECT_EQ(ReadFieldNumber(records, f), 0);
  }
  EXPECT_EQ(records.records[2][15], 0xEE);
}

}  // namespace
}  // namespace kelvra::ui
