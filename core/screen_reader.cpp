#include "core/screen_reader.h"

#include <string>

#include "platform/dos_files.h"

namespace kelvra::core {

namespace {

constexpr int kLastRow = 25;
constexpr std::uint8_t kTextKind = 10;
constexpr std::uint8_t kHotTextKind = 11;
constexpr std::uint8_t kHotKeyBit = 0x20;
constexpr std::uint8_t kAltDisplayModifier = 1;
constexpr std::uint8_t kLengthFlagBit = 0x80;

// Reads a text up to its 0xFF into `text`, counting it with its NUL against `used`; false
// (with the fault) when the file ends first or the text does not fit.
bool ReadText(ScreenBytes& in, std::string& text, std::size_t& used, std::size_t room,
              ScreenFault tooLong, ScreenFault& fault) {
  for (;;) {
    const int b = in.Next();
    if (b < 0) {
      fault = ScreenFault::kTruncated;
      return false;
    }
    if (b == kItemEnd) break;
    text += static_cast<char>(b);
    if (used + text.size() + 1 > room) {
      fault = tooLong;
      return false;
    }
  }
  if (used + text.size() + 1 > room) {
    fault = tooLong;
    return false;
  }
  used += text.size() + 1;
  return true;
}

ScreenFault ReadItems(ScreenBytes& in, const ScreenRoom& room, ScreenImage& s) {
  ScreenFault fault = ScreenFault::kNone;
  std::size_t page = 0;
  for (;;) {
    const int first = in.Next();
    if (first < 0 || first == kScreenEndByte) break;
    if (first == kPageBreakByte) {
      const int k = in.Next();
      if (k < 0) return ScreenFault::kTruncated;
      if (k > kMaxScreenPage) return ScreenFault::kPageTooHigh;
      page = static_cast<std::size_t>(k);
      s.pageFirstField[page] = s.pageFirstField[page + 1] = static_cast<std::uint8_t>(s.fields.size());
      s.pageFirstLine[page] = s.pageFirstLine[page + 1] = static_cast<std::uint8_t>(s.lines.size());
      s.lastPage = static_cast<std::uint8_t>(k);
      continue;
    }
    if (first < 1 || first > kLastRow) return ScreenFault::kBadRow;
    const int column = in.Next();
    const int kind = in.Next();
    if (column < 0 || kind < 0) return ScreenFault::kTruncated;
    const auto row = static_cast<std::uint8_t>(first);
    const auto low = static_cast<std::uint8_t>(kind & 0x0F);
    const auto modifier = static_cast<std::uint8_t>(kind >> 4);

    if (low == kTextKind || low == kHotTextKind) {
      ui::ScreenLine line;
      const std::uint8_t colourClass = modifier >= 1 && modifier <= 3 ? modifier : 0;
      line.rowByte = static_cast<std::uint8_t>(row | (low == kHotTextKind ? kHotKeyBit : 0) |
                                               (colourClass << 6));
      line.column = static_cast<std::uint8_t>(column);
      if (!ReadText(in, line.text, s.textBytes, room.textBytes, ScreenFault::kTextTooLong, fault)) {
        return fault;
      }
      if (s.lines.size() == kMaxScreenLines) return ScreenFault::kTooManyLines;
      s.lines.push_back(std::move(line));
      s.pageFirstLine[page + 1] = static_cast<std::uint8_t>(s.lines.size());
      continue;
    }

    ui::FieldDef field;
    field.FieldRow = row;
    field.FieldCol = static_cast<std::uint8_t>(column);
    const int length = in.Next();
    if (length < 0) return ScreenFault::kTruncated;
    field.FieldCode = static_cast<std::uint8_t>((low >= 12 ? 0 : low) |
                                                (modifier == kAltDisplayModifier ? ui::kFieldHighlighted : 0) |
                                                (length & kLengthFlagBit));
    field.FieldLength = static_cast<std::uint8_t>(length & 0x7F);
    const int supporting = in.Next();
    if (supporting < 0) return ScreenFault::kTruncated;
    if (supporting != kItemEnd) {
      field.FieldExtra = static_cast<std::uint8_t>(supporting);
      const int next = in.Next();
      if (next < 0) return ScreenFault::kTruncated;
      if (next != kItemEnd) {
        std::string label(1, static_cast<char>(next));
        if (!ReadText(in, label, s.labelBytes, room.labelBytes, ScreenFault::kLabelsTooLong, fault)) {
          return fault;
        }
        field.FieldLabel = std::move(label);
      }
    }
    if (s.fields.size() == kMaxScreenFields) return ScreenFault::kTooManyFields;
    s.fields.push_back(std::move(field));
    // A screen of 256 fields wraps to 0 here, as the eight-bit page tables always have.
    s.pageFirstField[page + 1] = static_cast<std::uint8_t>(s.fields.size());
  }
  return ScreenFault::kNone;
}

}  // namespace

int FileScreenBytes::Next() {
  if (at_ == filled_) {
    if (ended_) return -1;
    const platform::DosResult got = files_.Read(handle_, buffer_);
    if (!got || got.value == 0) {
      ended_ = true;
      return -1;
    }
    filled_ = got.value;
    at_ = 0;
  }
  return buffer_[at_++];
}

ScreenReadResult ReadScreenItems(ScreenBytes& in, const ScreenRoom& room) {
  ScreenReadResult result;
  result.fault = ReadItems(in, room, result.image);
  if (!result.ok()) result.image = ScreenImage{};
  return result;
}

}  // namespace kelvra::core
