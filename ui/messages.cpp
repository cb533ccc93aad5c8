#include "ui/messages.h"

#include <string>

#include <array>

#include "ui/furniture.h"
#include "ui/video.h"

namespace kelvra::ui {

namespace {

constexpr std::uint8_t kBlink = 0x80;
constexpr int kNoticeLineEnd = 79;

constexpr std::array<std::string_view, msg::kMessageCount> kMessageTable = {
    "2Program disk not in B: or not installed",
    "1Invalid drive for temp work file",
    "1Invalid value",
    "1Not enough temp work space",
    "2Not enough memory",
    "1Diskette error (probably full)",
    "1Invalid filename",
    "1Drive for temp work disk not ready",
    "1TO drive cannot be same as FROM drive",
    "1Can't delete main form",
    "1Disk drive error",
    "1Can't write tax return to disk",
    "1First load a tax return into memory",
    "1No tax returns found on data drive/path",
    "2Printer not ready. Correct and press any key.",
    "1No supporting detail for this line",
    "1Can't support any more forms",
    "1Program not found.",
    "1Can't change control codes on HP printer",
    "1Error with temp storage file",
    "1Can't chain any more forms to this form",
    "1Not filing joint return",
    "1Max number of copies in use",
    "2Must start a new return from the main menu",
    "1Drive and/or path invalid.",
    "2Must access this form using F6 on specific line",
    "1Max number of returns listed",
    "1Supporting form cannot attach to this tax return",
    "1Error loading tax return",
    "1Entry not permitted. Supporting form present.",
    "2Form not available in this Kelvra version.",
    "2Bad date format. Enter as MM-DD-YY (04-15-94)",
    "1Can't find print driver (.DRV)",
    "1Not enough memory to convert w/i Kelvra.",
    "1Conversion program not found.",
    "2Date must be 01-01-93 or later",
    "2Date must be 01-01-94 or later",
    "1Can't open tax file",
    "",  // 38 is not used
    "1Can't create tax file",
    "1Print file for form not found",
    "1Pagewright Software not installed",
    "1Calculator result exceeds Kelvra limits",
    "1Letter must first be created",
    "1Not enough memory to link to NELCO",
    "1Electronic Filing not installed",
    "1Nelco Direct Entry not installed",
    "",  // 47 is not used
    "1Form 1040PC not installed",
    "0Updating DCNs...",
    "1Help file must be installed on hard drive",
    "1Help not available for this topic",
    "2No such date. Enter a real date as MM-DD-YY",
    "1ZIP code: 5 digits, or 9 as 99999-9999",
    "1Year: two digits (85 for 1985)",
    "1Enter the month and day as MM-DD (07-01)",
    "1Not available in this version.",
    "1Nothing to print for this return",
    "1Return in use by another program.",
    "1Too large for this field: the old value is kept",
    "0Computed figure too large: it shows as too large",
    "1Form not saved, it has no screen: ",
};

}  // namespace

std::string_view MessageText(MessageCode code) {
  return code < kMessageTable.size() ? kMessageTable[code] : std::string_view{};
}

void ShowMessage(Toolkit& tk, MessageCode code) { ShowMessageAbout(tk, code, {}); }

void ShowMessageAbout(Toolkit& tk, MessageCode code, std::string_view subject) {
  const std::string_view text = MessageText(code);
  if (text.empty()) return;
  ClearMessageArea(tk);
  tk.CurrentAttr = tk.roles.AttrMessage;
  std::string shown(text.substr(1));
  shown += subject;
  // The message area ends before the status fields to the right of it.
  constexpr std::size_t kMessageWidth = 50;
  if (shown.size() > kMessageWidth) shown.resize(kMessageWidth);
  PutString(tk, kMessageRow, kMessageColumn, shown);
  if (text[0] != '0') tk.console.Beep();
  tk.MessageShown = 1;
  tk.console.Present(tk.Screen());
}

void ShowNotice(Toolkit& tk, std::string_view text) {
  if (tk.MessageShown != 0) return;
  tk.CurrentAttr = static_cast<std::uint8_t>(tk.roles.AttrMessage + kBlink);
  PutString(tk, kMessageRow, kMessageColumn, text);
  tk.console.Present(tk.Screen());
}

void ClearNotice(Toolkit& tk) {
  if (tk.MessageShown != 0) return;
  tk.CurrentAttr = tk.roles.AttrBlank;
  ClearRect(tk, kMessageRow, 1, kMessageRow, kNoticeLineEnd);
}

}  // namespace kelvra::ui
