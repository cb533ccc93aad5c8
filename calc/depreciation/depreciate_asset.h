// One asset's 1993 depreciation: the method and class made consistent, the convention, the
// section 179 amount, the basis, the year's rate, the passenger-automobile cap and the
// alternative minimum tax adjustment. Pure: the asset in, the asset with its computed fields out.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/amount.h"
#include "calc/depreciation/asset_record.h"

namespace kelvra::calc {

// Fills the computed fields of the asset (and corrects its entered method, class and section 179
// to what the law allows). roundToDollars 'Y' rounds amounts to whole dollars.
AssetRecord DepreciateAsset(AssetRecord asset, char roundToDollars);

// The name Form 4562 shows for a method (1..8), and the recovery period text of a class.
std::string_view MethodName(int method);
std::string_view RecoveryPeriodText(int assetClass);
// The class's name on the depreciation statement ("MACR5yr", "ACR19yr"); blank for 0 and 10.
std::string_view ClassName(int assetClass);

// The month, day and two-digit year of an in-service date, read from its digits whatever
// separates them ("03-15-93", "03/15/93" and "031593" alike); all 0 when it has not six digits.
struct ServiceDate {
  int month = 0, day = 0, year = 0;
};
ServiceDate ReadServiceDate(std::string_view text);

// Property placed in service before 1987 (an unreadable date counts as very old): its minimum
// tax adjustment is a preference of its own on Form 6251.
bool PlacedInServiceBefore1987(const AssetRecord& asset);

// The 1993 cap on depreciation and section 179 together of a passenger automobile, by its
// two-digit year of service, for 100% business use.
Amount AutomobileCap(int yearOfService);

}  // namespace kelvra::calc
