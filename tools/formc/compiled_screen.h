// A screen after numbering, layout and checks: what the screen file holds, plus the names
// and line-data places that the generated headers give the program.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kelvra::formc {

struct CompiledLine {
  int row = 0, column = 0;
  int colourClass = 0;
  bool hot = false;
  std::string text;  // screen-file bytes, codes included
};

struct CompiledField {
  int number = 0;
  int page = 0;
  int row = 0, column = 0;
  int length = 0;       // stored input length, 0..127
  char fieldClass = 'A';
  int classNumber = 0;  // the low nibble of the kind byte
  bool alt = false;     // kind modifier 1: alternate display attribute
  bool flag = false;    // bit 7 of the length byte
  std::optional<int> supportingType;
  std::optional<std::string> label;  // screen-file bytes of the label or mask
  std::string name;
  std::optional<int> offset;  // place in the line data; none for menus and at=none
  int width = 0;              // bytes of the value in the line data
  int line = 0;               // source line of its fields entry
};

struct CompiledPage {
  int number = 0;
  std::vector<CompiledLine> lines;
  std::vector<int> fields;  // field numbers, in order
};

struct CompiledScreen {
  bool isMenu = false;
  int formType = 0;
  int menuNumber = 0;
  bool genericLayout = false;
  int dataEnd = 0;  // one past the last byte of line data any field uses
  int dataSize = 0;  // the declared bytes of line data of one copy (dataEnd when none is)
  std::vector<CompiledPage> pages;
  std::vector<CompiledField> fields;
  // Each repeated column's name (without the row number) and its number of rows, in the
  // order of the fields.
  std::vector<std::pair<std::string, int>> rowColumns;
  bool HasScreen() const { return !pages.empty(); }
};

// Storage width in the line data of a field of this class and input length.
int StorageWidth(char fieldClass, int length);
// Class number (kind byte low nibble) of a class letter, and back.
int ClassNumber(char fieldClass);
char ClassLetter(int classNumber);

}  // namespace kelvra::formc
