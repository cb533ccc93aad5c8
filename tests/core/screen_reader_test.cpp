/*
 * Feeds hand-built bytes to ReadScreenItems and checks the tables it returns. The input is a run
 * of items, being page breaks, texts and fields, which ends at a '~' in item position or at the
 * end of the bytes. Good input must give exact page starts, attribute bits and byte counts. Input
 * that is cut off, out of range or too large must give a specific fault and no items at all.
 */
#include "core/screen_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/program_disk_fixture.h"

namespace kelvra::core {
namespace {

using testing::Byte;
using testing::FieldItem;
using testing::PageBreak;
using testing::TextItem;

// Room for text first, then for labels, both in bytes and counting the NUL after each string.
constexpr ScreenRoom kRoom{4096, 1024};

ScreenReadResult Read(const std::string& bytes, ScreenRoom room = kRoom) {
  SpanScreenBytes in(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  return ReadScreenItems(in, room);
}

TEST(ScreenReader, PageBreaksSplitTheFieldAndLineTables) {
  // Fields and lines are numbered separately across the whole screen, so mixing them within a page
  // does not disturb either count. Page 0 has two fields and one line, page 1 one field and no
  // line.
  const std::string screen = PageBreak(0) + FieldItem(3, 10, 5, 10) + TextItem(3, 1, 10, "Wages") +
                             FieldItem(4, 10, 5, 10) + PageBreak(1) + FieldItem(5, 10, 0, 20) + "~";
  const ScreenReadResult r = Read(screen);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.image.pageFirstField[0], 0);
  EXPECT_EQ(r.image.pageFirstField[1], 2);
  EXPECT_EQ(r.image.pageFirstField[2], 3);
  EXPECT_EQ(r.image.pageFirstLine[0], 0);
  EXPECT_EQ(r.image.pageFirstLine[1], 1);
  EXPECT_EQ(r.image.pageFirstLine[2], 1);
  EXPECT_EQ(r.image.lastPage, 1);
  // Five letters of "Wages" and the NUL.
  EXPECT_EQ(r.image.textBytes, 6u);
}

TEST(ScreenReader, FieldKindLengthSupportingTypeAndLabel) {
  const std::string screen = FieldItem(2, 40, 0x05, 0x85) +               // no type, no label
                             FieldItem(3, 40, 0x15, 0x0A, 3) +            // type, no label
                             FieldItem(4, 40, 0x2C, 0x08, 12, "7a") +     // type and label
                             FieldItem(5, 40, 0x00, 0x03, std::nullopt, "DIR");
  const ScreenReadResult r = Read(screen);  // the end of the file ends it
  ASSERT_TRUE(r.ok());
  ASSERT_EQ(r.image.fields.size(), 4u);
  const auto& f = r.image.fields;
  EXPECT_EQ(f[0].FieldLength, 5);
  // The top bit of the length byte is no part of the length: 0x85 splits into length 5 and the bit
  // 0x80, which joins class 5 in the field code.
  EXPECT_EQ(f[0].FieldCode, 0x85);
  EXPECT_EQ(f[0].FieldExtra, 0);
  EXPECT_FALSE(f[0].FieldLabel.has_value());
  EXPECT_EQ(f[1].FieldCode, 0x45);  // modifier 1: the alternate attribute
  EXPECT_EQ(f[1].FieldExtra, 3);
  EXPECT_FALSE(f[1].FieldLabel.has_value());
  EXPECT_EQ(f[2].FieldCode, 0x00);  // class 12 reads as 0, modifier 2 is ignored
  EXPECT_EQ(f[2].FieldExtra, 12);
  EXPECT_EQ(f[2].FieldLabel, "7a");
  // A label cannot follow without a type byte, so the builder writes 0 there, and it reads back as
  // no supporting type.
  EXPECT_EQ(f[3].FieldExtra, 0);
  EXPECT_EQ(f[3].FieldLabel, "DIR");
  EXPECT_EQ(f[2].FieldRow, 4);
  EXPECT_EQ(f[2].FieldCol, 40);
  // "7a" and "DIR" with a NUL each: 3 + 4.
  EXPECT_EQ(r.image.labelBytes, 7u);
  EXPECT_EQ(r.image.lastPage, 0);
}

TEST(ScreenReader, TextKindGivesColourClassAndHotKeyBits) {
  struct Case {
    int kind;
    std::uint8_t rowByte;
  };
  // The high digit of the kind chooses the colour bits: 1 gives 0x40, 2 gives 0x80, 3 gives 0xC0,
  // and 4 or 15 give none. A low digit of 11 instead of 10 adds 0x20. These bits share a byte with
  // the row, which is at most 25 and stays clear of them.
  for (const Case c : {Case{0x0A, 5}, Case{0x2A, 5 + 0x80}, Case{0x1B, 5 + 0x40 + 0x20},
                       Case{0x3A, 5 + 0xC0}, Case{0x4A, 5}, Case{0xFB, 5 + 0x20}}) {
    const ScreenReadResult r = Read(TextItem(5, 7, c.kind, "Text ~-"));
    ASSERT_TRUE(r.ok()) << c.kind;
    ASSERT_EQ(r.image.lines.size(), 1u);
    EXPECT_EQ(r.image.lines[0].rowByte, c.rowByte) << c.kind;
    EXPECT_EQ(r.image.lines[0].column, 7);
    EXPECT_EQ(r.image.lines[0].text, "Text ~-");  // '~' and '-' inside a text are text
  }
}

TEST(ScreenReader, ATildeWhereAnItemStartsEndsTheScreen) {
  // The zero bytes after the '~' would be refused as row 0 if they were read, so success shows
  // that reading stopped there.
  const ScreenReadResult r = Read(TextItem(1, 1, 10, "A") + "~" + Byte(0) + Byte(0));
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.image.lines.size(), 1u);
}

std::string Repeat(const std::string& item, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += item;
  return out;
}

TEST(ScreenReader, TablesTakeTheirFullCounts) {
  // Empty texts still cost one byte each for their NUL, 255 in all, well within the text room. A
  // label room of 0 is enough because no field here has a label.
  const ScreenReadResult r = Read(Repeat(TextItem(1, 1, 10, ""), 255) + Repeat(FieldItem(2, 1, 5, 4), 256),
                                  ScreenRoom{4096, 0});
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.image.lines.size(), 255u);
  EXPECT_EQ(r.image.fields.size(), 256u);
  EXPECT_EQ(r.image.pageFirstLine[1], 255);
}

TEST(ScreenReader, DamagedScreensAreRefusedWhole) {
  struct Case {
    const char* what;
    std::string bytes;
    ScreenFault fault;
  };
  // The limits are passed by the smallest step where that is practical: 4096 letters plus a NUL
  // make 4097 bytes, and 256 lines or 257 fields are one too many. Eleven labels of 99 letters
  // need 1100 bytes against a room of 1024, while ten would still fit.
  const std::vector<Case> cases = {
      {"page 30", PageBreak(0) + FieldItem(2, 1, 5, 4) + PageBreak(30), ScreenFault::kPageTooHigh},
      {"page break cut off", FieldItem(2, 1, 5, 4) + "-", ScreenFault::kTruncated},
      {"row 0", TextItem(0, 1, 10, "A"), ScreenFault::kBadRow},
      {"row 26", FieldItem(26, 1, 5, 4), ScreenFault::kBadRow},
      {"text without its end", TextItem(1, 1, 10, "A") + Byte(2) + Byte(1) + Byte(10) + "Runs off",
       ScreenFault::kTruncated},
      {"label without its end", Byte(2) + Byte(1) + Byte(5) + Byte(4) + Byte(3) + "7a",
       ScreenFault::kTruncated},
      {"field without its end", Byte(2) + Byte(1) + Byte(5) + Byte(4) + Byte(3), ScreenFault::kTruncated},
      {"field without its length", Byte(2) + Byte(1) + Byte(5), ScreenFault::kTruncated},
      {"item cut after its row", Byte(2), ScreenFault::kTruncated},
      {"256 lines", Repeat(TextItem(1, 1, 10, ""), 256), ScreenFault::kTooManyLines},
      {"257 fields", Repeat(FieldItem(2, 1, 5, 4), 257), ScreenFault::kTooManyFields},
      {"text over the room", TextItem(1, 1, 10, std::string(4096, 'x')), ScreenFault::kTextTooLong},
      {"labels over the room", Repeat(FieldItem(2, 1, 5, 4, 0, std::string(99, 'L')), 11),
       ScreenFault::kLabelsTooLong},
  };
  for (const Case& c : cases) {
    const ScreenReadResult r = Read(c.bytes);
    EXPECT_EQ(r.fault, c.fault) << c.what;
    // Several cases begin with a good item, so this shows that what was already read is thrown
    // away too.
    EXPECT_TRUE(r.image.lines.empty() && r.image.fields.empty()) << c.what;
  }
}

}  // namespace
}  // namespace kelvra::core
