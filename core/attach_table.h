// Where each supporting form type may hang: records of (child type, parent type, parent
// field), searched in this order. A type may have several records; the first whose parent
// chain reaches the return's main form gives the field a copy hangs from, the second such
// record the second field tied to it. The table ends with a child of kEndOfAttachTable. Each
// form source declares its own records; the data compiler orders them by parent and field.
#pragma once

#include "forms/form_traits.h"

namespace kelvra::core {

using AttachRecord = forms::AttachRecord;
inline constexpr std::uint8_t kEndOfAttachTable = forms::kEndOfAttachTable;
inline constexpr const auto& AttachTable = forms::kAttachTable;

}  // namespace kelvra::core
