// The store side of adding a copy: its slot, its number among the copies of its type, its
// place in the chain and the attachment byte in its parent.
#pragma once

#include <cstdint>

#include "core/system.h"

namespace kelvra::core {

// The result of an add that the store refuses.
inline constexpr int kCopyRefused = -2;

// A copy the preparer adds to a line of the parent copy (the copy dialogue has made its
// checks). The parent's state byte of parentField2 takes the new index. Returns the new
// copy's index; kCopyRefused after showing "Can't support any more forms" (the table is full)
// or "Can't chain any more forms to this form" (the parent is nine levels deep); 0 when the
// parent copy could not be made live.
int AddFormCopy(System& sys, std::uint8_t t, int parentIndex, std::uint8_t parentField,
                std::uint8_t parentField2);

// A copy the calculation adds: attached to copy 1 of the parent type the attach table names
// for t in this return (adding that parent first the same way when the return has none), at
// both its fields, and made live with empty data; then the screen and copy that were
// current are made live again. Returns the new index, or kCopyRefused (nothing is shown)
// when t has no screen (nor then a place in a saved return), cannot hang in this return, or
// the table or the chain is full.
int AddEngineCopy(System& sys, std::uint8_t t);

}  // namespace kelvra::core
