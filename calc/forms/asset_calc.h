// One depreciable asset: the depreciation engine run on the copy's entries, its computed
// figures written back to the copy.
#pragma once

#include <functional>
#include <vector>

#include "calc/amount.h"
#include "calc/depreciation/asset_record.h"
#include "core/system.h"

namespace kelvra::calc {

class FormLines;

// The asset record of the live asset copy.
AssetRecord ReadAssetRecord(FormLines& lines);

void CalcAsset(core::System& sys, int copy);

// An asset of the return as the depreciation statement lists it: its record depreciated, its
// prior years' depreciation, and the Form 4562 copy it belongs to (its copy number, 0 when it
// hangs from none).
struct ReturnAsset {
  AssetRecord record;
  Amount priorDepreciation = 0;
  int form4562Copy = 0;
};

// Visits every asset copy of the return in the order of its copy numbers, each made live; the
// asset that was live is live again afterwards.
void ForEachAssetCopy(core::System& sys, const std::function<void(FormLines&, const core::FormCopy&)>& visit);

// Every asset copy of the return in the order of its copy numbers. Each is made live to be
// read; the asset that was live is live again afterwards.
std::vector<ReturnAsset> ReturnAssets(core::System& sys);

}  // namespace kelvra::calc
