// The printer initialisation string as the preparer types it, turned into the bytes sent at
// the start of every page of a paper run.
#pragma once

#include <string>
#include <string_view>

namespace kelvra::print {

// A backslash starts a decimal byte value whose digits run up to the next blank (or the next
// backslash, which starts another value); blanks are dropped; any other character stands for
// itself. A carriage return follows when at least one byte resulted.
std::string ParseInitString(std::string_view text);

}  // namespace kelvra::print
