// Where the editor's navigation keys lead on a form screen: a page (from 1) and a field of it.
// Skipped fields are shown but never entered.
#pragma once

#include "ui/key_codes.h"
#include "ui/screen_fields.h"

namespace kelvra::entry {

// The codes of Alt-1 .. Alt-9, Alt-0, Alt-minus and Alt-=, which lead to pages 1 .. 12.
inline constexpr ui::KeyCode kAltPageFirst = ui::key::kAlt1;
inline constexpr int kAltPageKeys = 12;

struct EditorPlace {
  int page = 1;
  int field = -1;  // -1: the page has no field that can be entered
  friend bool operator==(const EditorPlace&, const EditorPlace&) = default;
};

// The pages of a form screen: 1 .. its last page (at least 1).
int PageCount(const ui::ScreenFields& screen);
// The page that holds the field; 0 when no page does.
int PageOfField(const ui::ScreenFields& screen, int field);
// The first field of the page that can be entered.
EditorPlace FirstFieldOf(const ui::ScreenFields& screen, int page);

// True for the keys that move between fields and pages.
bool IsNavigationKey(ui::KeyCode key);
// Where the key leads from the place: Tab and Enter to the next field of the page, Shift-Tab
// and Up to the one before (both wrapping), Down to the next field on a later row (else the
// first of the page), Home and End to the first and last, PgDn and PgUp to the first field of
// the next and the previous page (wrapping), Alt-1 .. Alt-= to the first field of page 1 .. 12
// (at most the last page). Any other key stays.
EditorPlace MoveFrom(const ui::ScreenFields& screen, EditorPlace at, ui::KeyCode key);

}  // namespace kelvra::entry
