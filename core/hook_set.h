// Walking a set of hooks: the structs of operations that the layers above hand down are
// listed member by member, so the program's assembly can be checked for a hook left unset.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace kelvra::core {

// Called once for each hook of a set with its name and whether it is set.
using HookVisitor = std::function<void(std::string_view name, bool set)>;

// A hook set holds nothing but its hooks, each a std::function (all of one size whatever
// their signature): a walk that names fewer members than the struct has is refused at
// compile time, so a hook added later cannot be missed by the walk.
template <class HookSet>
constexpr bool WalksEveryHook(std::size_t hooksNamed) {
  return sizeof(HookSet) == hooksNamed * sizeof(std::function<void()>);
}

}  // namespace kelvra::core
