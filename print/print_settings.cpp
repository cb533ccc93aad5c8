#include "print/print_settings.h"

namespace kelvra::print {

PrintSettings PrintSettingsOf(const core::Options& o, char runMode) {
  PrintSettings s;
  s.RunMode = runMode;
  s.PrintScope = o.PrintScope;
  s.FormsMode = o.FormsMode;
  s.SubstituteMode = o.SubstituteMode;
  s.PauseEachPage = o.PauseEachPage;
  s.PrintLetter = o.PrintLetter;
  s.PrintInvoice = o.PrintInvoice;
  s.PrintOrganizer = o.PrintOrganizer;
  s.UseUnderline = o.UseUnderline;
  s.PrintToList = o.PrintToList;
  s.ListToDisk = o.ListToDisk;
  s.Copies = o.Copies;
  s.CopiesByForm = o.CopiesByForm;
  s.SkipEmptyPages = o.SkipEmptyPages;
  s.SummaryOption = o.SummaryOption;
  s.SupportingDetail = o.SupportingDetail;
  s.ColumnOffset = o.ColumnOffset;
  s.LineOffset = o.LineOffset;
  s.RoundToDollars = o.RoundToDollars;
  s.InitString = o.InitString;
  s.PrinterType = o.PrinterType;
  s.PrinterPort = o.PrinterPort;
  s.CodesState = o.CodesState;
  s.ManualCodes = o.ManualCodes;
  s.ListDirectory = runMode == run_mode::kElectronic   ? o.EfileDirectory
                    : runMode == run_mode::kForm1040PC ? o.Form1040PCDirectory
                                                       : o.ListDirectory;
  return s;
}

PrintSettings ReturnSettings(PrintSettings s) {
  if (!s.Electronic() && s.ListToDisk != 'Y') return s;
  s.PrintToList = 'Y';
  s.FormsMode = '2';
  s.SubstituteMode = '2';
  s.UseUnderline = 'N';
  s.Copies = '1';
  if (s.Electronic()) {
    s.PrintScope = '1';
    s.LineOffset = 0;
    s.ColumnOffset = 0;
  }
  return s;
}

int CopiesOf(const PrintSettings& s) { return s.Copies >= '1' && s.Copies <= '9' ? s.Copies - '0' : 1; }

}  // namespace kelvra::print
