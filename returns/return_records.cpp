#include "returns/return_records.h"

#include <algorithm>

#include "core/form_store.h"
#include "platform/little_endian.h"

namespace kelvra::returns {

namespace {

void AppendText(std::vector<std::uint8_t>& out, std::string_view text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) {
    out.push_back(static_cast<std::uint8_t>(i < text.size() ? text[i] : ' '));
  }
}

std::string TextAt(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t width) {
  std::string text;
  for (std::size_t i = 0; i < width; ++i) text += static_cast<char>(bytes[at + i]);
  return text;
}

std::size_t BlockBytes(std::uint8_t tag) {
  switch (tag) {
    case kReturnWideTag: return core::kReturnWideBlockBytes;
    case kLetterTag:
    case kStatementTag: return core::kClientBlockBytes;
    default: return 0;
  }
}

// The header's content after the tag, 38 bytes.
ReturnHeader ReadHeader(std::span<const std::uint8_t> content) {
  ReturnHeader header;
  header.converted = TextAt(content, 0, kConvertedMark.size()) == kConvertedMark;
  header.dcn = TextAt(content, kSavedMark.size(), kDcnLength);
  header.time = TextAt(content, kSavedMark.size() + kDcnLength + 1, kSavedTimeLength);
  header.description = TextAt(content, kSavedMark.size() + kDcnLength + 1 + kSavedTimeLength, kDescriptionLength);
  return header;
}

}  // namespace

void AppendHeaderRecord(std::vector<std::uint8_t>& out, std::string_view dcn, std::string_view time,
                        std::string_view description) {
  platform::AppendLe16(out, static_cast<std::uint16_t>(kHeaderRecordBytes));
  out.push_back(kHeaderTag);
  AppendText(out, kSavedMark, kSavedMark.size());
  AppendText(out, dcn, kDcnLength);
  out.push_back(' ');
  AppendText(out, time, kSavedTimeLength);
  AppendText(out, description, kDescriptionLength);
}

void AppendCopyRecord(std::vector<std::uint8_t>& out, const core::FormCopy& copy) {
  platform::AppendLe16(out, static_cast<std::uint16_t>(kCopyRecordBytes));
  out.push_back(kCopyTag);
  const auto bytes = core::EncodeFormCopy(copy);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

void AppendFieldRecord(std::vector<std::uint8_t>& out, std::uint16_t index, std::uint8_t fieldCode,
                       std::uint8_t state, std::span<const std::uint8_t> value) {
  platform::AppendLe16(out, static_cast<std::uint16_t>(kFieldRecordBytes + value.size()));
  out.push_back(kFieldTag);
  platform::AppendLe16(out, index);
  out.push_back(fieldCode);
  out.push_back(state);
  out.insert(out.end(), value.begin(), value.end());
}

void AppendBlockRecord(std::vector<std::uint8_t>& out, std::uint8_t tag, std::span<const std::uint8_t> block) {
  platform::AppendLe16(out, static_cast<std::uint16_t>(kBlockRecordBytes));
  out.push_back(tag);
  out.insert(out.end(), block.begin(), block.end());
}

std::optional<ReturnImage> ReadReturnRecords(std::span<const std::uint8_t> bytes) {
  ReturnImage image;
  bool header = false;
  bool blocksBegun = false;
  std::size_t at = 0;
  while (at < bytes.size()) {
    if (bytes.size() - at < kBlockRecordBytes) return std::nullopt;
    const std::size_t length = platform::LoadLe16(bytes, at);
    const std::uint8_t tag = bytes[at + 2];
    if (!header && tag != kHeaderTag) return std::nullopt;

    if (const std::size_t block = BlockBytes(tag); block != 0) {
      if (length != kBlockRecordBytes || bytes.size() - at - kBlockRecordBytes < block) return std::nullopt;
      std::vector<std::uint8_t>& into = tag == kReturnWideTag ? image.returnWide
                                        : tag == kLetterTag   ? image.letter
                                                              : image.statement;
      if (!into.empty()) return std::nullopt;
      const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(at + kBlockRecordBytes);
      into.assign(first, first + static_cast<std::ptrdiff_t>(block));
      blocksBegun = true;
      at += kBlockRecordBytes + block;
      continue;
    }

    if (length < kBlockRecordBytes || length > bytes.size() - at) return std::nullopt;
    const std::span<const std::uint8_t> content = bytes.subspan(at + kBlockRecordBytes, length - kBlockRecordBytes);
    switch (tag) {
      case kHeaderTag:
        if (header || length != kHeaderRecordBytes) return std::nullopt;
        image.header = ReadHeader(content);
        header = true;
        break;
      case kCopyTag:
        if (blocksBegun || length != kCopyRecordBytes) return std::nullopt;
        image.copies.push_back({core::DecodeFormCopy(content.first<core::kFormCopyBytes>()), {}});
        break;
      case kFieldTag: {
        if (blocksBegun || image.copies.empty() || length < kFieldRecordBytes) return std::nullopt;
        FieldRecord field;
        field.index = platform::LoadLe16(content, 0);
        field.fieldCode = content[2];
        field.state = content[3];
        field.value.assign(content.begin() + 4, content.end());
        image.copies.back().fields.push_back(std::move(field));
        break;
      }
      default:
        return std::nullopt;
    }
    at += length;
  }
  if (!header) return std::nullopt;
  return image;
}

}  // namespace kelvra::returns
