// The print options screen: the print modes, copies, the list file, the page switches and
// the offsets, edited over a page of the menu screens "FISCRN2.S93".
#pragma once

#include <array>

#include "core/options_record.h"
#include "core/system.h"
#include "ui/key_codes.h"

namespace kelvra::print {

inline constexpr int kPrintOptionsPage = 8;

// The settings of the print options screen, in the order of its fields.
inline constexpr std::array kPrintOptionSettings = {
    core::SetUpSetting::kFormsMode,        core::SetUpSetting::kSubstituteMode, core::SetUpSetting::kSummaryOption,
    core::SetUpSetting::kSupportingDetail, core::SetUpSetting::kUseUnderline,   core::SetUpSetting::kCopies,
    core::SetUpSetting::kCopiesByForm,     core::SetUpSetting::kPrintToList,    core::SetUpSetting::kListDirectory,
    core::SetUpSetting::kSkipEmptyPages,   core::SetUpSetting::kPauseEachPage,  core::SetUpSetting::kColumnOffsetText,
    core::SetUpSetting::kLineOffsetText,
};

// Runs the screen until F2, Esc or F10 (returned); the offsets then take the values of their
// texts.
ui::KeyCode PrintOptionsScreen(core::System& sys);

}  // namespace kelvra::print
