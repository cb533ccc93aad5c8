// Menu screens for the menu tests: page 2 a bar menu, page 3 a form list in two rows,
// page 6 the yes/no box.
#pragma once

#include "ui_fixture.h"

namespace kelvra::ui::fixture {

class MenuTest : public UiTest {
 protected:
  MenuTest() {
    screens.screens[0] = PagesOf({
        {Text(2, 30, "Main menu")},
        {},
        {Text(4, 30, "Return menu"), Item(6, 30, "Add a form"), Item(7, 30, "Browse"),
         Item(8, 30, "1 Print"), Item(9, 30, "3 Save \xF2\x03."), Text(10, 30, "Esc to leave")},
        {Item(8, 10, "W-2", 2), Item(8, 30, "1099-R", 2), Item(9, 10, "Sch A", 2),
         Item(9, 30, "Sch B", 3)},
        {},
        {},
        {Text(11, 40, "?"), Item(12, 37, "Yes"), Item(12, 43, "No")},
    });
  }
  ScreenPages& menus() { return screens.screens[0]; }
  // Line indices of the items on page 2 and page 3.
  static constexpr std::uint16_t kAdd = 2, kBrowse = 3, kPrint = 4, kSave = 5;
  static constexpr std::uint16_t kW2 = 7, k1099R = 8, kSchA = 9, kSchB = 10;
};

}  // namespace kelvra::ui::fixture
