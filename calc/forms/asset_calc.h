// One depreciable asset: the depreciation engine run on the copy's entries, its computed
// figures written back to the copy.
#pragma once

#include "calc/depreciation/asset_record.h"
#include "core/system.h"

namespace kelvra::calc {

class FormLines;

// The asset record of the live asset copy.
AssetRecord ReadAssetRecord(FormLines& lines);

void CalcAsset(core::System& sys, int copy);

}  // namespace kelvra::calc
