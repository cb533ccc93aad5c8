#include "core/attach_search.h"

#include "core/attach_table.h"

namespace kelvra::core {

namespace {

// The table is a tree a few levels deep; the bound only guards against a loop.
constexpr int kDeepestChain = 10;

bool ReachesMain(std::uint8_t type, std::uint8_t mainType, int depth) {
  if (type == mainType) return true;
  if (depth >= kDeepestChain) return false;
  for (const AttachRecord& record : AttachTable) {
    if (record.child == kEndOfAttachTable) break;
    if (record.child == type && ReachesMain(record.parent, mainType, depth + 1)) return true;
  }
  return false;
}

}  // namespace

std::optional<Attachment> FindAttachment(std::uint8_t child, std::uint8_t mainType) {
  std::optional<Attachment> found;
  for (const AttachRecord& record : AttachTable) {
    if (record.child == kEndOfAttachTable) break;
    if (record.child != child || !ReachesMain(record.parent, mainType, 1)) continue;
    if (!found) {
      found = Attachment{record.parent, record.field, record.field};
    } else {
      found->field2 = record.field;
      break;
    }
  }
  return found;
}

}  // namespace kelvra::core
