// The depreciation statement: every depreciable asset of the return on plain paper, twenty to
// a page, in two parts (what the asset is and how it is depreciated; its amounts).
#pragma once

#include <string>
#include <vector>

#include "calc/forms/asset_calc.h"

namespace kelvra::print {

class PrinterChannel;
class PageOutput;

inline constexpr int kDepreciationItemsPerPage = 20;

// The lines of each page of the statement, from the return's joint name line and the
// taxpayer's SSN. formName is the short name of the form the assets belong to ("4562").
std::vector<std::vector<std::string>> DepreciationStatementPages(const std::vector<calc::ReturnAsset>& assets,
                                                                 const std::string& nameLine, const std::string& ssn,
                                                                 const std::string& formName);

// Prints the pages through the run's channel, each line ended and each page followed by a
// change of paper as the page output does them.
void PrintDepreciationStatement(PrinterChannel& channel, PageOutput& page, const std::vector<std::vector<std::string>>& pages);

}  // namespace kelvra::print
