// What one run of the main computation read of the shared figures (the main record and the
// return-wide block) before it wrote them, and whether the return changed shape meanwhile, so
// that the recalculation can tell whether the run saw its own final figures. A rule that
// reads a line the computation only figures later (taxable income, for one) works on the
// figure of the run before; when that figure has changed by the end of the run, or a copy was
// added or removed, the run is not yet settled and the recalculation runs it again.
// Bookkeeping only: nothing of it belongs to the return.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/form_store.h"

namespace kelvra::core {

class FigureWatch {
 public:
  // Starts watching a run: nothing read, nothing written, the main record as it stands.
  void Start(const FormStore& store);
  // Ends the run; true when every figure it read before writing it still stands and no copy
  // came or went.
  bool Settled(const FormStore& store);

  bool Watching() const { return watching_; }

  // A field of the main record at `at`, `width` bytes, read or written. Callers test
  // Watching() first, so that outside a watched run a read costs one test.
  void MainRead(std::size_t at, std::size_t width) {
    if (at < mainMarks_.size() && mainMarks_[at] == kUntouched) MainReadFirst(at, width);
  }
  void MainWritten(std::size_t at) {
    if (at < mainMarks_.size() && mainMarks_[at] == kUntouched) mainMarks_[at] = kWritten;
  }

  // A four-byte value of the return-wide block at byte `at`, read (with the value it held)
  // or written.
  void SharedRead(std::size_t at, std::uint32_t value) {
    if (at / 4 < sharedMarks_.size() && sharedMarks_[at / 4] == kUntouched) SharedReadFirst(at, value);
  }
  void SharedWritten(std::size_t at) {
    if (at / 4 < sharedMarks_.size() && sharedMarks_[at / 4] == kUntouched) sharedMarks_[at / 4] = kWritten;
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

  void MainReadFirst(std::size_t at, std::size_t width);
  void SharedReadFirst(std::size_t at, std::uint32_t value);

  bool watching_ = false;
  bool shapeChanged_ = false;
  std::array<std::uint8_t, kMainRecordBytes> mainMarks_{};
  std::vector<MainField> mainReads_;
  MainRecord before_{};
  std::array<std::uint8_t, (kReturnWideBlockBytes + 3) / 4> sharedMarks_{};
  std::vector<SharedValue> sharedReads_;
};

}  // namespace kelvra::core
