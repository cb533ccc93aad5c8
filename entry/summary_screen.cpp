#include "entry/summary_screen.h"

#include <array>

#include "core/form_store.h"
#include "forms/f1040_fields.h"
#include "forms/f1040ez_fields.h"
#include "forms/fiscrn3_fields.h"
#include "forms/form_types.h"
#include "ui/entry_context.h"
#include "ui/key_bar.h"
#include "ui/key_input.h"
#include "ui/key_labels.h"
#include "ui/page_fields.h"
#include "ui/screen_text.h"
#include "ui/video.h"

namespace kelvra::entry {

namespace {

constexpr std::string_view kSummaryScreens = "FISCRN3.S93";
constexpr std::string_view kEditorScreens = "FISCRN1.S93";
constexpr std::size_t kF10Slot = 9;
constexpr std::size_t kSummaryFields = 10;

// The main-form lines the summary's fields show, in the order of the page's fields. Forms
// 1040 and 1040A keep their lines at the Form 1040 places, so one set serves both.
constexpr std::array<std::uint16_t, kSummaryFields> kForm1040Lines = {
    forms::f1040::kPlaces[forms::f1040::L7].offset,  forms::f1040::kPlaces[forms::f1040::L23].offset,
    forms::f1040::kPlaces[forms::f1040::L31].offset, forms::f1040::kPlaces[forms::f1040::L37].offset,
    forms::f1040::kPlaces[forms::f1040::L38].offset, forms::f1040::kPlaces[forms::f1040::L53].offset,
    forms::f1040::kPlaces[forms::f1040::L54].offset, forms::f1040::kPlaces[forms::f1040::L60].offset,
    forms::f1040::kPlaces[forms::f1040::L62].offset, forms::f1040::kPlaces[forms::f1040::L64].offset,
};
// Form 1040EZ has no separate total income, total tax or payments: its adjusted gross
// income, tax and withholding stand for them.
constexpr std::array<std::uint16_t, kSummaryFields> kForm1040EZLines = {
    forms::f1040ez::kPlaces[forms::f1040ez::L2].offset, forms::f1040ez::kPlaces[forms::f1040ez::L4].offset,
    forms::f1040ez::kPlaces[forms::f1040ez::L4].offset, forms::f1040ez::kPlaces[forms::f1040ez::L6].offset,
    forms::f1040ez::kPlaces[forms::f1040ez::L8].offset, forms::f1040ez::kPlaces[forms::f1040ez::L8].offset,
    forms::f1040ez::kPlaces[forms::f1040ez::L7].offset, forms::f1040ez::kPlaces[forms::f1040ez::L7].offset,
    forms::f1040ez::kPlaces[forms::f1040ez::L9].offset, forms::f1040ez::kPlaces[forms::f1040ez::L10].offset,
};
static_assert(forms::fiscrn3::SUMMARY_OWED - forms::fiscrn3::SUMMARY_WAGES + 1 == kSummaryFields);

// Points the summary's fields at the main record's lines.
void BindSummary(ui::ScreenFields& screen, const std::array<std::uint16_t, kSummaryFields>& lines) {
  for (std::size_t k = 0; k < kSummaryFields; ++k) {
    const std::size_t f = forms::fiscrn3::SUMMARY_WAGES + k;
    if (f >= screen.fields.size()) return;
    screen.fields[f].FieldValue = {core::kMainRecordId, lines[k]};
  }
}

}  // namespace

void SummaryScreen(core::System& sys) {
  ui::Toolkit& tk = sys.tk;
  sys.screens.UseMenuScreenFile(kSummaryScreens);
  ui::ScreenFields* screen = sys.screens.ScreenFieldsOf(0);
  if (screen != nullptr && screen->lastPage >= kSummaryPage) {
    BindSummary(*screen, sys.store.copies[0].CopyType == forms::type::F1040EZ ? kForm1040EZLines : kForm1040Lines);
    ui::ResetKeySet(tk);
    tk.KeyAssignment[kF10Slot] = ui::label::kReturn;
    tk.CurrentAttr = tk.roles.AttrBlank;
    ui::ClearRect(tk, 3, 1, 23, 80);
    ui::ShowKeyBar(tk);
    ui::EntryContext ctx;
    ctx.screens = &sys.screens;
    ctx.records = &sys.store;
    ctx.FieldState = sys.store.FieldStateOf(0);
    ui::ShowPageFields(tk, ctx, 0, kSummaryPage, true);
    ui::ReadKey(tk);
  }
  sys.screens.UseMenuScreenFile(kEditorScreens);
  sys.screens.ScreenTextOf(0);
}

}  // namespace kelvra::entry
