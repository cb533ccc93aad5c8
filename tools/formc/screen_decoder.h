// Reads a screen back from screen-file bytes the way the program's loader does, keeping the
// raw bytes of every item so that a dump can show exactly what the file holds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvra::formc {

struct DecodedLine {
  int page = 0;
  int breakIndex = -1;  // the page break it follows (index into pageNumbers), -1 for none
  std::uint8_t rowByte = 0;  // row in bits 0..4, hot-key bit 5, colour class in bits 6..7
  int row = 0, column = 0;
  std::uint8_t kind = 0;
  int colourClass = 0;
  bool hot = false;
  std::string text;
};

struct DecodedField {
  int page = 0;
  int breakIndex = -1;
  int row = 0, column = 0;
  std::uint8_t kind = 0;
  std::uint8_t fieldCode = 0;  // class number in bits 0..3, bit 6 alternate, bit 7 flag
  int length = 0;
  bool hasSupportingByte = false;
  int supportingType = 0;
  std::optional<std::string> label;
};

struct DecodedScreen {
  std::vector<int> pageNumbers;  // the page breaks, in file order
  std::vector<DecodedLine> lines;
  std::vector<DecodedField> fields;
  std::array<std::uint8_t, 31> pageFirstField{};
  std::array<std::uint8_t, 31> pageFirstLine{};
  int lastPage = 0;
  int lastField = -1;
  int lastLine = -1;
  std::size_t endOffset = 0;  // where reading stopped
};

// Reads the screen that starts at offset. Fails with a reason on a page above 29, more than
// 255 lines or 256 fields, or a file that ends inside an item.
std::optional<DecodedScreen> DecodeScreen(std::string_view file, std::size_t offset,
                                          std::string& error);

// The screen offset of FormType t (1..76) from the index at the head of a form screen file;
// nullopt when the file is too short to hold the index.
std::optional<std::int32_t> ScreenOffsetOf(std::string_view file, int formType);

}  // namespace kelvra::formc
