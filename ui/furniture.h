// The screen furniture every screen shares and the idle loop that keeps it current: the
// date and time on row 1, the Caps Lock and Num Lock indicators and the message area on row
// 24. The redraws keep the cursor where it was, hidden if it was hidden, and leave
// CurrentAttr as they found it, since they run in the middle of other screens' work.
#pragma once

#include "ui/toolkit.h"

namespace kelvra::ui {

inline constexpr int kMessageRow = 24;
inline constexpr int kMessageColumn = 3;
inline constexpr int kMessageAreaEnd = 53;  // a key press clears columns 1..53

// Draws "CAPS" at (24, 60) and "NUM" at (24, 56), or blanks, in AttrStatus when the shift
// state differs from the one last drawn or force is set. True when it drew.
bool ShowIndicators(Toolkit& tk, bool force);

// Draws the date (MM/DD/YY at 1, 66) and the time (HH:MM at 1, 75) in AttrBright when the
// time of day in minutes differs from the one last drawn. True when it drew.
bool ShowClock(Toolkit& tk);

// Shows the screen and waits until a key is available, keeping the indicators and the clock
// current meanwhile. A numbered message on row 24 is cleared when the key comes; the key
// itself stays unread.
void WaitKey(Toolkit& tk);

// Row 24, columns 1..53, in AttrBlank.
void ClearMessageArea(Toolkit& tk);

}  // namespace kelvra::ui
