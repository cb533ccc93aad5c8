#include "entry/editor_commands.h"

namespace kelvra::entry {

void VisitHooks(const EditorCommands& c, const core::HookVisitor& visit) {
  static_assert(core::WalksEveryHook<EditorCommands>(18),
                "a command of EditorCommands is missing from its walk");
  visit("RecalcChain", static_cast<bool>(c.RecalcChain));
  visit("ShowRunningTax", static_cast<bool>(c.ShowRunningTax));
  visit("CheckField", static_cast<bool>(c.CheckField));
  visit("SaveReturn", static_cast<bool>(c.SaveReturn));
  visit("Help", static_cast<bool>(c.Help));
  visit("Letters", static_cast<bool>(c.Letters));
  visit("EditorMenu", static_cast<bool>(c.EditorMenu));
  visit("SupportingDetail", static_cast<bool>(c.SupportingDetail));
  visit("Print", static_cast<bool>(c.Print));
  visit("FormPicker", static_cast<bool>(c.FormPicker));
  visit("ChangeToForm1040", static_cast<bool>(c.ChangeToForm1040));
  visit("DeleteForms", static_cast<bool>(c.DeleteForms));
  visit("FileUtilities", static_cast<bool>(c.FileUtilities));
  visit("Review", static_cast<bool>(c.Review));
  visit("FormList", static_cast<bool>(c.FormList));
  visit("SetUp", static_cast<bool>(c.SetUp));
  visit("Summary", static_cast<bool>(c.Summary));
  visit("DescribeCopy", static_cast<bool>(c.DescribeCopy));
}

}  // namespace kelvra::entry
