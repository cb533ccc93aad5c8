// A whole System for the form editor's tests: small screens of the main forms, a W-2 and a
// line detail statement on the scratch program disk, the menu screens the data compiler
// built, and commands that record what the editor asked of them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/copy_add.h"
#include "entry/form_editor.h"
#include "platform/key_script.h"
#include "tests/core/form_store_fixture.h"

namespace kelvra::entry::testing {

using core::testing::FieldItem;
using core::testing::PageBreak;
using core::testing::TextItem;

inline constexpr int kTextLineKind = 10;
inline constexpr int kSkippedField = 0x80;  // on the length byte

class EditorTest : public core::testing::FormStoreTest {
 protected:
  // The main form's screen: page 1 a name (f0), a calculated amount with its 'C' marker (f1),
  // a plain amount of line 22 (f2) and a skipped one (f3); page 2 two amounts (f4, f5); page 3 one (f6).
  enum MainField { kName, kCalculated, kPlain, kSkipped, kPage2First, kPage2Second, kPage3 };
  static constexpr std::uint8_t kStatement = 41;
  static constexpr int kMarkerColumn = 17;
  // What the stand-in calculation writes into the calculated line when it may.
  static constexpr std::int32_t kComputed = 99900;

  EditorTest() {
    const std::string mainScreen =
        PageBreak(1) + TextItem(3, 3, kTextLineKind, "Name") + TextItem(5, kMarkerColumn, kTextLineKind, "C") +
        FieldItem(3, 20, core::testing::kTextKind, 10) + FieldItem(5, 20, core::testing::kAmountKind, 10) +
        FieldItem(6, 20, core::testing::kAmountKind, 10, 0, "22") +
        FieldItem(7, 20, core::testing::kAmountKind, 10 | kSkippedField) + PageBreak(2) +
        FieldItem(4, 20, core::testing::kAmountKind, 10) + FieldItem(6, 20, core::testing::kAmountKind, 10) +
        PageBreak(3) + FieldItem(4, 20, core::testing::kAmountKind, 10) + "~";
    const std::vector<forms::FieldPlace> mainPlaces = {{0, 11, 'A'},  {12, 4, '$'}, {16, 4, '$'}, {20, 4, '$'},
                                                       {24, 4, '$'}, {28, 4, '$'}, {32, 4, '$'}};
    // The W-2: the owner, then eleven amounts.
    std::string w2 = PageBreak(1) + FieldItem(3, 70, 1, 1);
    for (int i = 1; i <= 11; ++i) w2 += FieldItem(3 + i, 20, core::testing::kAmountKind, 10);
    w2 += "~";
    // The line detail statement as it is drawn: 45 rows of a description and an amount, 15 a
    // page, and the total on the last page.
    std::string statement;
    for (int row = 0; row < 45; ++row) {
      if (row % 15 == 0) statement += PageBreak(1 + row / 15);
      statement += FieldItem(5 + row % 15, 5, core::testing::kTextKind, 30) +
                   FieldItem(5 + row % 15, 50, core::testing::kAmountKind, 11);
    }
    statement += FieldItem(21, 50, core::testing::kAmountKind, 11) + "~";
    PutForms({{1, mainScreen}, {2, mainScreen}, {76, mainScreen}, {kW2, w2}, {kStatement, statement}});
    for (const int t : {1, 2, 76}) {
      places_[t] = mainPlaces;
      sys.store.places[static_cast<std::size_t>(t)] = places_[t];
    }
    sys.forms[kStatement].MaxCopies = 30;
    sys.forms[1].DisplayName = "1040";
    sys.forms[kW2].DisplayName = "W-2";
    std::filesystem::copy_file(std::string(KELVRA_DATA_DIR) + "/FISCRN1.S93", tmp.Sub("c/KELVRA/FISCRN1.S93"));

    // The screen read before the test's screens were put there is forgotten.
    sys.screens.CurrentScreenType = 0;
    EXPECT_EQ(sys.screens.MakeScreenCurrent(1), 1);

    commands.RecalcChain = [this](core::System& s, int index) {
      recalcs.push_back(index);
      // The universal rule of the calculation: a line is written only while nothing holds it.
      if (index == 0 && s.screens.MakeScreenCurrent(s.store.copies[0].CopyType) == 1 &&
          s.store.FieldStateOf(1)[kCalculated] == 0) {
        ui::WriteFieldNumber(s.store, s.screens.Form().fields.fields[kCalculated], kComputed);
      }
    };
    commands.SupportingDetail = [this](FormEditor&, int copyIndex, int field) {
      supportAsked.push_back({copyIndex, field});
    };
  }

  // Types the keys into the editor on the copy. True when the editor ended; false when it
  // was still waiting for a key once they were used up.
  bool Edit(int copyIndex, std::string_view script) {
    const platform::KeyScript parsed = platform::ParseKeyScript(script);
    EXPECT_TRUE(parsed.ok()) << script;
    for (const auto& k : parsed.keys) keys.Push(k);
    FormEditor editor(sys, commands);
    try {
      editorResult = editor.EditForm(copyIndex);
      return true;
    } catch (const platform::InputExhausted&) {
      return false;
    }
  }

  std::string Row(int row) { return adapter.Memory().RowText(row); }
  std::string Chars(int row, int column, int count) {
    return adapter.Memory().RowBytes(row).substr(static_cast<std::size_t>(column - 1),
                                                 static_cast<std::size_t>(count));
  }
  bool Shows(std::string_view text) {
    for (int row = 1; row <= 25; ++row) {
      if (Row(row).find(text) != std::string::npos) return true;
    }
    return false;
  }
  // The main form's line as the form store holds it.
  std::int32_t MainNumber(int field) {
    EXPECT_EQ(sys.screens.MakeScreenCurrent(1), 1);
    return Number(field);
  }

  struct SupportRequest {
    int copyIndex;
    int field;
    friend bool operator==(const SupportRequest&, const SupportRequest&) = default;
  };

  EditorCommands commands;
  std::vector<int> recalcs;
  std::vector<SupportRequest> supportAsked;
  int editorResult = -1;
};

}  // namespace kelvra::entry::testing
