#include "core/upper_layers.h"

namespace kelvra::core {

void VisitHooks(const UpperLayers& upper, const HookVisitor& visit) {
  static_assert(WalksEveryHook<UpperLayers>(10), "a hook of UpperLayers is missing from its walk");
  visit("EditForm", static_cast<bool>(upper.EditForm));
  visit("LoadReturn", static_cast<bool>(upper.LoadReturn));
  visit("FileUtilities", static_cast<bool>(upper.FileUtilities));
  visit("PrintReturns", static_cast<bool>(upper.PrintReturns));
  visit("ConvertReturns", static_cast<bool>(upper.ConvertReturns));
  visit("OutsidePrograms", static_cast<bool>(upper.OutsidePrograms));
  visit("DirectoryProgram", static_cast<bool>(upper.DirectoryProgram));
  visit("Form1040PC", static_cast<bool>(upper.Form1040PC));
  visit("UpdateReturns", static_cast<bool>(upper.UpdateReturns));
  visit("PickFormsToPrint", static_cast<bool>(upper.PickFormsToPrint));
}

}  // namespace kelvra::core
