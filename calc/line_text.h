// Operations the form routines make on text lines of worksheets and statements.
#pragma once

#include <string>

#include "ui/text_helpers.h"

namespace kelvra::calc {

// The editor's right-justify, shared: a text that ends in blanks has its non-blank part moved
// to the end and the freed front filled with blanks; the length stays.
using ui::RightJustify;

// A text that begins with "See Statement" or "See Stmt" becomes all blanks (its length
// stays); any other text is left alone. Routines set a label to the marker only while its
// detail lies on a statement, and clear it this way when that ends.
void ClearStatementMarker(std::string& text);

}  // namespace kelvra::calc
