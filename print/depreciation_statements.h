// The depreciation statements of an electronic-filing run: for each Form 4562 copy A to D and
// each statement its lines referred to, the statement's heading and the assets of that line
// (section 179 property, a recovery class, residential or nonresidential real property,
// listed property used more or not more than half for business), with the statement page
// header at the start and wherever a page fills.
#pragma once

#include <string>
#include <vector>

#include "calc/forms/asset_calc.h"
#include "print/depreciation_references.h"

namespace kelvra::print {

// The heading lines of a statement kind for a copy.
std::vector<std::string> DepreciationStatementHeading(int form4562Copy, int kind);

// The lines to print (each to be ended), from the statements' line count, which they leave
// where the last line puts it.
std::vector<std::string> ElectronicDepreciationStatements(const std::vector<calc::ReturnAsset>& assets,
                                                          const DepreciationReferences& references,
                                                          const std::string& nameLine, const std::string& ssn,
                                                          int& lineNumber);

}  // namespace kelvra::print
