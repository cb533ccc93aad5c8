#include "core/temp_work_buffer.h"

#include <algorithm>

namespace kelvra::core {

bool TempWorkBuffer::Read(std::int32_t position, std::span<std::uint8_t> record) const {
  const auto found = records_.find(position);
  if (found == records_.end() || found->second.bytes.size() != record.size()) return false;
  std::copy(found->second.bytes.begin(), found->second.bytes.end(), record.begin());
  return true;
}

bool TempWorkBuffer::Hold(std::int32_t position, std::span<const std::uint8_t> record, bool dirty) {
  const std::int64_t end = std::int64_t{position} + static_cast<std::int64_t>(record.size());
  auto at = records_.lower_bound(position);
  const bool same = at != records_.end() && at->first == position && at->second.bytes.size() == record.size();
  if (!same) {
    // A record of another size at this place, or one reaching into it from either side.
    if (at != records_.end() && at->first < end) return false;
    if (at != records_.begin()) {
      const auto before = std::prev(at);
      if (std::int64_t{before->first} + static_cast<std::int64_t>(before->second.bytes.size()) > position) {
        return false;
      }
    }
    at = records_.emplace_hint(at, position, Held{});
    heldBytes_ += record.size();
  }
  Held& held = at->second;
  held.bytes.assign(record.begin(), record.end());
  if (dirty && !held.dirty) ++dirtyCount_;
  if (!dirty && held.dirty) --dirtyCount_;
  held.dirty = dirty;
  return true;
}

std::vector<TempWorkBuffer::Dirty> TempWorkBuffer::DirtyRecords() const {
  std::vector<Dirty> dirty;
  for (const auto& [position, held] : records_) {
    if (held.dirty) dirty.push_back({position, held.bytes});
  }
  return dirty;
}

void TempWorkBuffer::MarkClean() {
  for (auto& [position, held] : records_) held.dirty = false;
  dirtyCount_ = 0;
}

void TempWorkBuffer::Forget() {
  records_.clear();
  heldBytes_ = 0;
  dirtyCount_ = 0;
}

}  // namespace kelvra::core
