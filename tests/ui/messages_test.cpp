#include "ui/messages.h"

#include "ui/furniture.h"
#include "ui/video.h"
#include "ui_fixture.h"

namespace kelvra::ui {
namespace {

using fixture::UiTest;

TEST_F(UiTest, EveryMessageShowsItsTextAndOnlyNoticesAreSilent) {
  for (MessageCode code = 0; code <= msg::kMessageCount + 1; ++code) {
    const std::string_view text = MessageText(code);
    tk.MessageShown = 0;
    const int beeps = console.beeps();
    ShowMessage(tk, code);
    if (code == 38 || code == 47 || code >= msg::kMessageCount) {
      EXPECT_TRUE(text.empty()) << code;
      EXPECT_EQ(tk.MessageShown, 0) << code;
      continue;
    }
    ASSERT_FALSE(text.empty()) << code;
    EXPECT_LE(text.size() - 1 + 2, 52u) << code;  // ends before column 53
    EXPECT_EQ(Chars(24, 3, static_cast<int>(text.size()) - 1), text.substr(1)) << code;
    EXPECT_EQ(At(24, 3).attr, tk.roles.AttrMessage);
    const bool silent = code == msg::kUpdatingDcns || code == msg::kFigureTooLarge;
    EXPECT_EQ(console.beeps() - beeps, silent ? 0 : 1) << code;
    EXPECT_EQ(tk.MessageShown, 1);
  }
  EXPECT_EQ(MessageText(msg::kPrinterNotReady), "2Printer not ready. Correct and press any key.");
  EXPECT_EQ(MessageText(msg::kNotAvailable), "1Not available in this version.");
  EXPECT_EQ(MessageText(msg::kUpdatingDcns), "0Updating DCNs...");
}

TEST_F(UiTest, SecondMessageReplacesTheFirst) {
  ShowMessage(tk, msg::kPrinterNotReady);
  ShowMessage(tk, msg::kInvalidValue);
  EXPECT_EQ(Chars(24, 1, 53), "  Invalid value" + std::string(38, ' '));
}

TEST_F(UiTest, NoticesBlinkAndGiveWayToMessages) {
  tk.CurrentAttr = 0x07;
  PutString(tk, 24, 80, "!");
  ShowNotice(tk, "Working. Please wait...");
  EXPECT_EQ(Chars(24, 3, 23), "Working. Please wait...");
  EXPECT_EQ(At(24, 3).attr, tk.roles.AttrMessage + 0x80);
  EXPECT_EQ(tk.MessageShown, 0);
  EXPECT_EQ(console.beeps(), 0);
  ClearNotice(tk);
  EXPECT_EQ(Chars(24, 1, 80), std::string(79, ' ') + "!");
  EXPECT_TRUE(AllAttr(24, 1, 79, tk.roles.AttrBlank));

  ShowMessage(tk, msg::kTempStorageError);
  ShowNotice(tk, "Working. Please wait...");
  ClearNotice(tk);
  EXPECT_EQ(Chars(24, 3, 28), "Error with temp storage file");
  EXPECT_EQ(At(24, 3).attr, tk.roles.AttrMessage);
}

TEST_F(UiTest, KeyPressDoesNotRemoveANotice) {
  ShowNotice(tk, "Printing");
  Press({"a"});
  WaitKey(tk);
  EXPECT_EQ(Chars(24, 3, 8), "Printing");
}

}  // namespace
}  // namespace kelvra::ui
