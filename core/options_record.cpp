#include "core/options_record.h"

#include <algorithm>
#include <string>

#include "ui/field_value.h"

namespace kelvra::core {

namespace {

constexpr int kMaxColour = 15;
constexpr int kMaxCodeByte = 255;

// Where a setting lives in the options: one of a text, a character or a colour number.
struct SettingRef {
  std::string* text = nullptr;
  char* ch = nullptr;
  std::uint8_t* number = nullptr;
  int maxNumber = kMaxColour;
};

SettingRef RefOf(Options& o, SetUpSetting s) {
  using S = SetUpSetting;
  switch (s) {
    case S::kDataDirectory:
      return {&o.DataDirectory};
    case S::kPriorYearDirectory:
      return {&o.PriorYearDirectory};
    case S::kTempDirectory:
      return {&o.TempDirectory};
    case S::kListDirectory:
      return {&o.ListDirectory};
    case S::kConversionDirectory:
      return {&o.ConversionDirectory};
    case S::kShowDescriptions:
      return {nullptr, &o.ShowDescriptions};
    case S::kListSortOrder:
      return {nullptr, &o.ListSortOrder};
    case S::kScreenBackground:
    case S::kTextColour:
    case S::kBrightColour:
    case S::kFieldColour:
    case S::kMessageColour:
    case S::kStatusColour:
    case S::kBarBackground:
    case S::kMenuColour:
    case S::kHotColour:
    case S::kFrameColour: {
      const auto i = static_cast<std::size_t>(s) - static_cast<std::size_t>(S::kScreenBackground);
      return {nullptr, nullptr, &o.Colours[i]};
    }
    case S::kRoundToDollars:
      return {nullptr, &o.RoundToDollars};
    case S::kAutoAdvance:
      return {nullptr, &o.AutoAdvance};
    case S::kSkipW2Fields:
      return {nullptr, &o.SkipW2Fields};
    case S::kPreparerSelfEmployed:
      return {nullptr, &o.PreparerSelfEmployed};
    case S::kPreparerName:
      return {&o.PreparerName};
    case S::kPreparerFirm:
      return {&o.PreparerFirm};
    case S::kPreparerAddress:
      return {&o.PreparerAddress};
    case S::kPreparerCity:
      return {&o.PreparerCity};
    case S::kPreparerState:
      return {&o.PreparerState};
    case S::kPreparerZip:
      return {&o.PreparerZip};
    case S::kPreparerEin:
      return {&o.PreparerEin};
    case S::kPreparerSsn:
      return {&o.PreparerSsn};
    case S::kPreparerPhone:
      return {&o.PreparerPhone};
    case S::kPreparerFilerId:
      return {&o.PreparerFilerId};
    case S::kFormsMode:
      return {nullptr, &o.FormsMode};
    case S::kSubstituteMode:
      return {nullptr, &o.SubstituteMode};
    case S::kSummaryOption:
      return {nullptr, &o.SummaryOption};
    case S::kSupportingDetail:
      return {nullptr, &o.SupportingDetail};
    case S::kUseUnderline:
      return {nullptr, &o.UseUnderline};
    case S::kCopies:
      return {nullptr, &o.Copies};
    case S::kCopiesByForm:
      return {nullptr, &o.CopiesByForm};
    case S::kPrintToList:
      return {nullptr, &o.PrintToList};
    case S::kSkipEmptyPages:
      return {nullptr, &o.SkipEmptyPages};
    case S::kPauseEachPage:
      return {nullptr, &o.PauseEachPage};
    case S::kColumnOffsetText:
      return {&o.ColumnOffsetText};
    case S::kLineOffsetText:
      return {&o.LineOffsetText};
    case S::kInitString:
      return {&o.InitString};
    default:
      break;
  }
  if (s >= S::kManualCodeFirst && s <= S::kManualCodeLast) {
    const auto i = static_cast<std::size_t>(s) - static_cast<std::size_t>(S::kManualCodeFirst);
    return {nullptr, nullptr, &o.ManualCodes[i / kManualCodeBytes][i % kManualCodeBytes], kMaxCodeByte};
  }
  return {};
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string TrimmedEnd(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The digits of a text, as a number; 0 when there are none.
int DigitsOf(const std::string& text) {
  int value = 0;
  for (const char c : text) {
    if (c >= '0' && c <= '9') value = std::min(value * 10 + (c - '0'), 1000);
  }
  return value;
}

}  // namespace

char FieldClassOf(SetUpSetting setting) {
  using S = SetUpSetting;
  switch (setting) {
    case S::kShowDescriptions:
    case S::kRoundToDollars:
    case S::kAutoAdvance:
    case S::kSkipW2Fields:
    case S::kSupportingDetail:
    case S::kUseUnderline:
    case S::kCopiesByForm:
    case S::kPrintToList:
    case S::kSkipEmptyPages:
    case S::kPauseEachPage:
      return 'Y';
    case S::kListSortOrder:
    case S::kPreparerSelfEmployed:
    case S::kFormsMode:
    case S::kSubstituteMode:
    case S::kSummaryOption:
    case S::kCopies:
      return 'B';
    default:
      break;
  }
  const bool colour = setting >= S::kScreenBackground && setting <= S::kFrameColour;
  const bool codeByte = setting >= S::kManualCodeFirst && setting <= S::kManualCodeLast;
  return colour || codeByte ? 'I' : 'A';
}

std::size_t SettingLength(SetUpSetting setting) {
  using S = SetUpSetting;
  switch (setting) {
    case S::kDataDirectory:
    case S::kPriorYearDirectory:
    case S::kTempDirectory:
    case S::kListDirectory:
    case S::kConversionDirectory:
      return kDirectoryLength;
    case S::kPreparerName:
      return kPreparerNameLength;
    case S::kPreparerFirm:
      return kPreparerFirmLength;
    case S::kPreparerAddress:
      return kPreparerAddressLength;
    case S::kPreparerCity:
      return kPreparerCityLength;
    case S::kPreparerState:
      return kPreparerStateLength;
    case S::kPreparerZip:
      return kPreparerZipLength;
    case S::kPreparerEin:
      return kPreparerEinLength;
    case S::kPreparerSsn:
      return kPreparerSsnLength;
    case S::kPreparerPhone:
      return kPreparerPhoneLength;
    case S::kPreparerFilerId:
      return kPreparerFilerIdLength;
    case S::kColumnOffsetText:
    case S::kLineOffsetText:
      return kOffsetTextLength;
    case S::kInitString:
      return kInitStringLength;
    default:
      break;
  }
  if (setting >= S::kManualCodeFirst && setting <= S::kManualCodeLast) return 3;
  return FieldClassOf(setting) == 'I' ? 2 : 1;
}

void OptionsRecord::Bind(ui::ScreenFields& screen, int page, std::span<const SetUpSetting> settings) {
  Unbind(screen);
  if (page < 0 || static_cast<std::size_t>(page) + 1 >= screen.pageFirstField.size()) return;
  const std::size_t count = screen.fields.size();
  const std::size_t first =
      std::min<std::size_t>(screen.pageFirstField[static_cast<std::size_t>(page)], count);
  const std::size_t end = std::max(
      first, std::min<std::size_t>(screen.pageFirstField[static_cast<std::size_t>(page) + 1], count));
  std::size_t offset = 0;
  for (std::size_t i = 0; i < settings.size() && first + i < end; ++i) {
    ui::FieldDef& field = screen.fields[first + i];
    const char type = ui::FieldTypeOf(field);
    if (type != 'A' && type != 'B' && type != 'Y' && offset % 2 != 0) ++offset;
    field.FieldValue = {kOptionsRecordId, static_cast<std::uint16_t>(offset)};
    offset += ui::StorageWidth(field);
    bindings_.push_back({settings[i], static_cast<int>(first + i), field});
  }
  bytes_.assign(offset, 0);
}

void OptionsRecord::Unbind(ui::ScreenFields& screen) {
  for (const Binding& b : bindings_) {
    if (static_cast<std::size_t>(b.fieldIndex) < screen.fields.size()) {
      ui::FieldDef& field = screen.fields[static_cast<std::size_t>(b.fieldIndex)];
      if (field.FieldValue.record == kOptionsRecordId) field.FieldValue = {};
    }
  }
  bindings_.clear();
  bytes_.clear();
}

void OptionsRecord::Load(const Options& options) {
  Options source = options;  // a copy: the setting references are writable ones
  for (const Binding& b : bindings_) {
    const SettingRef ref = RefOf(source, b.setting);
    const char type = ui::FieldTypeOf(b.field);
    if (ref.text != nullptr) {
      ui::WriteFieldText(*this, b.field, *ref.text);
    } else if (ref.ch != nullptr) {
      if (type == 'A') {
        ui::WriteFieldText(*this, b.field, std::string(1, *ref.ch));
      } else {
        ui::WriteFieldNumber(*this, b.field, static_cast<unsigned char>(*ref.ch));
      }
    } else if (ref.number != nullptr) {
      if (type == 'A') {
        ui::WriteFieldText(*this, b.field, std::to_string(*ref.number));
      } else {
        ui::WriteFieldNumber(*this, b.field, *ref.number);
      }
    }
  }
}

void OptionsRecord::Store(Options& options) {
  for (const Binding& b : bindings_) {
    const SettingRef ref = RefOf(options, b.setting);
    const char type = ui::FieldTypeOf(b.field);
    if (ref.text != nullptr) {
      *ref.text = TrimmedEnd(ui::ReadFieldText(*this, b.field)).substr(0, SettingLength(b.setting));
    } else if (ref.ch != nullptr) {
      char c = ' ';
      if (type == 'A') {
        const std::string text = ui::ReadFieldText(*this, b.field);
        if (!text.empty()) c = text[0];
      } else {
        c = static_cast<char>(ui::ReadFieldNumber(*this, b.field) & 0xFF);
      }
      if (c == '\0') c = ' ';
      c = Upper(c);
      if (FieldClassOf(b.setting) == 'Y') c = c == 'Y' ? 'Y' : 'N';
      *ref.ch = c;
    } else if (ref.number != nullptr) {
      const int n =
          type == 'A' ? DigitsOf(ui::ReadFieldText(*this, b.field)) : ui::ReadFieldNumber(*this, b.field);
      *ref.number = static_cast<std::uint8_t>(std::clamp(n, 0, ref.maxNumber));
    }
  }
}

std::span<std::uint8_t> OptionsRecord::Record(std::uint8_t id) {
  if (id != kOptionsRecordId) return {};
  return bytes_;
}

}  // namespace kelvra::core
