#include "core/figure_watch.h"

#include <algorithm>

#include "platform/little_endian.h"

namespace kelvra::core {

void FigureWatch::Start(const FormStore& store) {
  watching_ = true;
  shapeChanged_ = false;
  mainMarks_.fill(kUntouched);
  mainReads_.clear();
  before_ = store.mainRecord;
  sharedMarks_.fill(kUntouched);
  sharedReads_.clear();
}

bool FigureWatch::Settled(const FormStore& store) {
  watching_ = false;
  if (shapeChanged_) return false;
  for (const MainField& r : mainReads_) {
    const auto now = store.mainRecord.begin() + r.at;
    if (!std::equal(now, now + r.width, before_.begin() + r.at)) return false;
  }
  for (const SharedValue& r : sharedReads_) {
    if (r.at + 4 > store.returnWide.size()) continue;
    if (platform::LoadLe32(store.returnWide, r.at) != r.value) return false;
  }
  return true;
}

void FigureWatch::MainReadFirst(std::size_t at, std::size_t width) {
  mainMarks_[at] = kReadFirst;
  mainReads_.push_back({static_cast<std::uint16_t>(at), static_cast<std::uint16_t>(std::min(width, mainMarks_.size() - at))});
}

void FigureWatch::SharedReadFirst(std::size_t at, std::uint32_t value) {
  sharedMarks_[at / 4] = kReadFirst;
  sharedReads_.push_back({static_cast<std::uint32_t>(at), value});
}

}  // namespace kelvra::core
