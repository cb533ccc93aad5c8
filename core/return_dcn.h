// The return's document control number: five characters kept at the end of the return-wide
// block, typed on the forms that ask for it and written in the return file's header.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/system.h"
#include "forms/return_block.h"

namespace kelvra::core {

inline constexpr std::size_t kDcnLength = forms::return_block::kDocumentControlNumberBytes;
static_assert(forms::return_block::kDocumentControlNumberOffset + kDcnLength == forms::return_block::kBytes,
              "the number is the block's tail");

// Blanks when the return-wide block has no room for it.
std::string ReturnDcn(const System& sys);
// Cut or blank-filled to its five characters.
void SetReturnDcn(System& sys, std::string_view dcn);

}  // namespace kelvra::core
