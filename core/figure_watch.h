// What one run of the main computation read of the shared figures (the main record and the
// return-wide block) before it wrote them, and whether the return changed shape meanwhile, so
// that the recalculation can tell whether the run saw its own final figures. A rule that
// reads a line the computation only figures later (taxable income, for one) works on the
// figure of the run before; when that figure has changed by the end of the run, or a copy was
// added or removed, the run is not yet settled and the recalculation runs it again.
// Bookkeeping only: nothing of it belongs to the return.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/form_store.h"

namespace kelvra::core {

class FigureWatch {
 public:
  // Starts watching a run: nothing read, nothing written, the main record as it stands.
  void Start(const FormStore& store) {
    watching_ = true;
    shapeChanged_ = false;
    mainMarks_.fill(kUntouched);
    mainReads_.clear();
    before_ = store.mainRecord;
    sharedMarks_.assign(store.returnWide.size() / 4 + 1, kUntouched);
    sharedReads_.clear();
  }

  // Ends the run; true when every figure it read before writing it still stands and no copy
  // came or went.
  bool Settled(const FormStore& store) {
    watching_ = false;
    if (shapeChanged_) return false;
    for (const MainField& r : mainReads_) {
      if (std::memcmp(store.mainRecord.data() + r.at, before_.data() + r.at, r.width) != 0) return false;
    }
    for (const SharedValue& r : sharedReads_) {
      std::uint32_t now = 0;
      std::memcpy(&now, store.returnWide.data() + r.at, 4);
      if (now != r.value) return false;
    }
    return true;
  }

  bool Watching() const { return watching_; }

  // A field of the main record at `at`, `width` bytes, read or written.
  void MainRead(std::size_t at, std::size_t width) {
    if (!watching_ || at >= mainMarks_.size() || mainMarks_[at] != kUntouched) return;
    mainMarks_[at] = kReadFirst;
    mainReads_.push_back({static_cast<std::uint16_t>(at),
                          static_cast<std::uint16_t>(std::min(width, mainMarks_.size() - at))});
  }
  void MainWritten(std::size_t at) {
    if (watching_ && at < mainMarks_.size() && mainMarks_[at] == kUntouched) mainMarks_[at] = kWritten;
  }

  // A four-byte value of the return-wide block at byte `at`, read or written.
  void SharedRead(std::size_t at, std::uint32_t value) {
    if (!watching_ || at / 4 >= sharedMarks_.size() || sharedMarks_[at / 4] != kUntouched) return;
    sharedMarks_[at / 4] = kReadFirst;
    sharedReads_.push_back({static_cast<std::uint32_t>(at), value});
  }
  void SharedWritten(std::size_t at) {
    if (watching_ && at / 4 < sharedMarks_.size() && sharedMarks_[at / 4] == kUntouched) sharedMarks_[at / 4] = kWritten;
  }

  // A copy was added to the return or removed from it.
  void ShapeChanged() {
    if (watching_) shapeChanged_ = true;
  }

 private:
  static constexpr std::uint8_t kUntouched = 0, kReadFirst = 1, kWritten = 2;
  struct MainField {
    std::uint16_t at, width;
  };
  struct SharedValue {
    std::uint32_t at, value;
  };

  bool watching_ = false;
  bool shapeChanged_ = false;
  std::array<std::uint8_t, kMainRecordBytes> mainMarks_{};
  std::vector<MainField> mainReads_;
  MainRecord before_{};
  std::vector<std::uint8_t> sharedMarks_;
  std::vector<SharedValue> sharedReads_;
};

}  // namespace kelvra::core
