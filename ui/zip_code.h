// What a ZIP code field holds: five digits, or nine written 99999-9999 (or without the hyphen).
#pragma once

#include <string_view>

namespace kelvra::ui {

// True for a blank text, 12345, 12345-6789 and 123456789, trailing blanks aside.
bool IsZipCode(std::string_view text);

}  // namespace kelvra::ui
