// The settings a set-up screen edits, laid out as a record of field values in the order the
// screen's fields come: the field editor reads and writes the record, and the record is
// copied from the options before the screen and back after it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/options.h"
#include "ui/screen_fields.h"

namespace kelvra::core {

enum class SetUpSetting : std::uint8_t {
  kDataDirectory,
  kPriorYearDirectory,
  kTempDirectory,
  kListDirectory,
  kConversionDirectory,
  kShowDescriptions,
  kListSortOrder,
  // The ten colour numbers, in their stored order.
  kScreenBackground,
  kTextColour,
  kBrightColour,
  kFieldColour,
  kMessageColour,
  kStatusColour,
  kBarBackground,
  kMenuColour,
  kHotColour,
  kFrameColour,
  kRoundToDollars,
  kAutoAdvance,
  kSkipW2Fields,
  kPreparerSelfEmployed,
  kPreparerName,
  kPreparerFirm,
  kPreparerAddress,
  kPreparerCity,
  kPreparerState,
  kPreparerZip,
  kPreparerEin,
  kPreparerSsn,
  kPreparerPhone,
  kPreparerFilerId,
  // The print options, in the order of their screen.
  kFormsMode,
  kSubstituteMode,
  kSummaryOption,
  kSupportingDetail,
  kUseUnderline,
  kCopies,
  kCopiesByForm,
  kPrintToList,
  kSkipEmptyPages,
  kPauseEachPage,
  kColumnOffsetText,
  kLineOffsetText,
  kInitString,
  // Bytes 1..5 of the control codes A..K set by hand, code by code: the first and the last.
  kManualCodeFirst,
  kManualCodeLast = kManualCodeFirst + kManualCodeCount * kManualCodeBytes - 1,
};

// The setting of byte `byte` (0..4) of hand-set code `code` (0 for A .. 10 for K).
constexpr SetUpSetting ManualCodeSetting(std::size_t code, std::size_t byte) {
  return static_cast<SetUpSetting>(static_cast<std::size_t>(SetUpSetting::kManualCodeFirst) +
                                   code * kManualCodeBytes + byte);
}

// The field class a screen shows the setting in: 'A' texts, 'Y' yes/no switches, 'B' other
// one-character settings, 'I' numbers (colours and code bytes).
char FieldClassOf(SetUpSetting setting);
// The longest text the setting keeps (1 for one-character settings, 2 digits for colours, 3
// for code bytes).
std::size_t SettingLength(SetUpSetting setting);

// The record id set-up fields are bound to.
inline constexpr std::uint8_t kOptionsRecordId = 0x4F;

class OptionsRecord final : public ui::ValueRecords {
 public:
  // Binds the page's fields, in order, to the settings and lays the record out for them
  // (texts their length and a NUL, one-character values a byte, numbers two bytes at even
  // places). Fields beyond the list are left unbound; binding again replaces the layout.
  void Bind(ui::ScreenFields& screen, int page, std::span<const SetUpSetting> settings);
  // Takes the bound fields off the record again.
  void Unbind(ui::ScreenFields& screen);

  // The settings into the record, and the record back into the settings: texts without
  // trailing blanks, switches 'Y' or 'N', colours limited to 0..15, code bytes to 0..255.
  void Load(const Options& options);
  void Store(Options& options);

  std::span<std::uint8_t> Record(std::uint8_t id) override;

 private:
  struct Binding {
    SetUpSetting setting;
    int fieldIndex;
    ui::FieldDef field;  // the bound field as it was at binding time
  };
  std::vector<Binding> bindings_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace kelvra::core
