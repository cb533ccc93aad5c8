#include "core/form_copy.h"

#include <algorithm>

#include "platform/little_endian.h"

namespace kelvra::core {

namespace {

constexpr std::size_t kParentLineAt = 6;
constexpr std::size_t kNextCopyAt = 10;
constexpr std::size_t kLevelAt = 11;
constexpr std::size_t kDescriptionAt = 12;
constexpr std::size_t kSpareAt = 32;
constexpr std::size_t kSpillPosAt = 34;

}  // namespace

std::string_view FormCopy::ParentLineText() const {
  const auto end = std::find(ParentLine.begin(), ParentLine.end(), '\0');
  return std::string_view(ParentLine.data(), static_cast<std::size_t>(end - ParentLine.begin()));
}

void FormCopy::SetParentLine(std::string_view label) {
  ParentLine.fill('\0');
  std::copy_n(label.begin(), std::min(label.size(), kParentLineBytes - 1), ParentLine.begin());
}

FormCopy MainFormCopy(std::uint8_t mainType) {
  FormCopy copy;
  copy.CopyType = mainType;
  copy.Ordinal = 1;
  copy.SetParentLine("   ");
  copy.BlankDescription();
  return copy;
}

std::array<std::uint8_t, kFormCopyBytes> EncodeFormCopy(const FormCopy& copy) {
  std::array<std::uint8_t, kFormCopyBytes> out{};
  out[0] = copy.CopyType;
  out[1] = copy.Ordinal;
  out[2] = copy.ParentType;
  out[3] = copy.ParentOrdinal;
  out[4] = copy.ParentField;
  out[5] = copy.ParentField2;
  for (std::size_t i = 0; i < kParentLineBytes; ++i) {
    out[kParentLineAt + i] = static_cast<std::uint8_t>(copy.ParentLine[i]);
  }
  out[kNextCopyAt] = copy.NextCopy;
  out[kLevelAt] = copy.Level;
  for (std::size_t i = 0; i < kDescriptionBytes; ++i) {
    out[kDescriptionAt + i] = static_cast<std::uint8_t>(copy.Description[i]);
  }
  out[kSpareAt] = copy.Spare[0];
  out[kSpareAt + 1] = copy.Spare[1];
  platform::StoreLe32(out, kSpillPosAt, static_cast<std::uint32_t>(copy.SpillPos));
  return out;
}

FormCopy DecodeFormCopy(std::span<const std::uint8_t, kFormCopyBytes> bytes) {
  FormCopy copy;
  copy.CopyType = bytes[0];
  copy.Ordinal = bytes[1];
  copy.ParentType = bytes[2];
  copy.ParentOrdinal = bytes[3];
  copy.ParentField = bytes[4];
  copy.ParentField2 = bytes[5];
  for (std::size_t i = 0; i < kParentLineBytes; ++i) {
    copy.ParentLine[i] = static_cast<char>(bytes[kParentLineAt + i]);
  }
  copy.NextCopy = bytes[kNextCopyAt];
  copy.Level = bytes[kLevelAt];
  for (std::size_t i = 0; i < kDescriptionBytes; ++i) {
    copy.Description[i] = static_cast<char>(bytes[kDescriptionAt + i]);
  }
  copy.Spare = {bytes[kSpareAt], bytes[kSpareAt + 1]};
  copy.SpillPos = static_cast<std::int32_t>(platform::LoadLe32(bytes, kSpillPosAt));
  return copy;
}

}  // namespace kelvra::core
