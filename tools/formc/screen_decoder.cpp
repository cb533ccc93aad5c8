#include "tools/formc/screen_decoder.h"

#include "platform/little_endian.h"

namespace kelvra::formc {

namespace {

constexpr int kMaxPage = 29;
constexpr std::size_t kMaxLines = 255;
constexpr std::size_t kMaxFields = 256;
constexpr unsigned char kEnd = 0xFF;

}  // namespace

std::optional<std::int32_t> ScreenOffsetOf(std::string_view file, int formType) {
  const std::size_t at = static_cast<std::size_t>(formType - 1) * 4;
  if (formType < 1 || at + 4 > file.size()) return std::nullopt;
  return static_cast<std::int32_t>(platform::LoadLe32(file, at));
}

std::optional<DecodedScreen> DecodeScreen(std::string_view file, std::size_t offset,
                                          std::string& error) {
  DecodedScreen s;
  std::size_t i = offset;
  int page = 0;
  auto byte = [&](std::size_t at) { return static_cast<unsigned char>(file[at]); };
  auto truncated = [&]() {
    error = "screen ends inside an item at byte " + std::to_string(i);
    return std::nullopt;
  };
  // Reads up to 0xFF; false when the file ends first.
  auto readText = [&](std::size_t& at, std::string& text) {
    while (at < file.size() && byte(at) != kEnd) text += file[at++];
    if (at >= file.size()) return false;
    ++at;
    return true;
  };
  if (offset > file.size()) {
    error = "screen offset " + std::to_string(offset) + " is past the end of the file";
    return std::nullopt;
  }
  while (i < file.size() && file[i] != '~') {
    const unsigned char first = byte(i);
    if (first == '-') {
      if (i + 1 >= file.size()) return truncated();
      const int k = byte(i + 1);
      if (k > kMaxPage) {
        error = "page " + std::to_string(k) + " is above 29";
        return std::nullopt;
      }
      const auto k1 = static_cast<std::size_t>(k);
      s.pageFirstField[k1] = s.pageFirstField[k1 + 1] = static_cast<std::uint8_t>(s.fields.size());
      s.pageFirstLine[k1] = s.pageFirstLine[k1 + 1] = static_cast<std::uint8_t>(s.lines.size());
      page = k;
      s.pageNumbers.push_back(k);
      i += 2;
      continue;
    }
    if (i + 2 >= file.size()) return truncated();
    const int row = first;
    const int column = byte(i + 1);
    const unsigned char kind = byte(i + 2);
    const int low = kind & 0x0F;
    const int modifier = kind >> 4;
    std::size_t at = i + 3;
    const auto p1 = static_cast<std::size_t>(page) + 1;
    if (low == 10 || low == 11) {
      DecodedLine line;
      line.page = page;
      line.breakIndex = static_cast<int>(s.pageNumbers.size()) - 1;
      line.row = row;
      line.column = column;
      line.kind = kind;
      line.hot = low == 11;
      line.colourClass = modifier >= 1 && modifier <= 3 ? modifier : 0;
      line.rowByte = static_cast<std::uint8_t>((row & 0x1F) | (line.hot ? 0x20 : 0) |
                                               (line.colourClass << 6));
      if (!readText(at, line.text)) return truncated();
      if (s.lines.size() == kMaxLines) {
        error = "more than 255 text lines";
        return std::nullopt;
      }
      s.lines.push_back(std::move(line));
      s.pageFirstLine[p1] = static_cast<std::uint8_t>(s.lines.size());
    } else {
      DecodedField f;
      f.page = page;
      f.breakIndex = static_cast<int>(s.pageNumbers.size()) - 1;
      f.row = row;
      f.column = column;
      f.kind = kind;
      if (at >= file.size()) return truncated();
      const unsigned char lengthByte = byte(at++);
      f.length = lengthByte & 0x7F;
      f.fieldCode = static_cast<std::uint8_t>((low >= 12 ? 0 : low) | (modifier == 1 ? 0x40 : 0) |
                                              (lengthByte & 0x80));
      if (at >= file.size()) return truncated();
      if (byte(at) == kEnd) {
        ++at;
      } else {
        f.hasSupportingByte = true;
        f.supportingType = byte(at++);
        if (at >= file.size()) return truncated();
        if (byte(at) == kEnd) {
          ++at;
        } else {
          std::string label;
          if (!readText(at, label)) return truncated();
          f.label = std::move(label);
        }
      }
      if (s.fields.size() == kMaxFields) {
        error = "more than 256 fields";
        return std::nullopt;
      }
      s.fields.push_back(std::move(f));
      s.pageFirstField[p1] = static_cast<std::uint8_t>(s.fields.size());
    }
    i = at;
  }
  s.lastPage = page;
  s.lastField = static_cast<int>(s.fields.size()) - 1;
  s.lastLine = static_cast<int>(s.lines.size()) - 1;
  s.endOffset = i;
  return s;
}

}  // namespace kelvra::formc
