// The worksheet views of Form 8582: screens whose rows show the passive activities the
// calculation keeps in the return-wide block, one activity a row. Each view lists the
// activities of its worksheet (the rental real estate with active participation, the other
// passive activities, or every activity with a loss), chosen when its screen is set up, so
// the rows follow the activities present each time it is opened.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/system.h"
#include "ui/screen_fields.h"

namespace kelvra::core {

// The activities (their places in the table, from 1) that view t lists, in table order.
std::vector<int> ActivitiesOfView(const System& sys, std::uint8_t t);

// Binds the fields of view t's screen, row by row, to the values of the activities it lists;
// the rows beyond them are left unbound.
void BindWorksheetView(const System& sys, std::uint8_t t, std::span<ui::FieldDef> fields);

}  // namespace kelvra::core
