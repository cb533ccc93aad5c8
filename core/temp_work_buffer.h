// The parked records of the temporary work file held in memory: what the file holds at each
// record's place, and which records are newer in memory than on the disk. Switching copies
// then reads nothing from the file and writes a parked record over its old place only in
// memory; the file is brought up to date when it is closed, before anything else may look at
// it, and whenever the memory held passes its limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace kelvra::core {

// More than the records of the largest return (100 copies of the largest form), so that a
// return is held whole; a file grown past it by many deletions and new copies is held again
// from the disk as its records are read.
inline constexpr std::size_t kHeldTempBytesLimit = 1 << 20;

class TempWorkBuffer {
 public:
  // True, with the record's bytes copied out, when the record at position is held with
  // exactly that size.
  bool Read(std::int32_t position, std::span<std::uint8_t> record) const;
  // Holds the record at position; dirty when it is newer than the file. False (nothing held)
  // when it would overlap another held record in part: the caller then brings the file up to
  // date, forgets everything and writes the record through.
  bool Hold(std::int32_t position, std::span<const std::uint8_t> record, bool dirty);

  // The records newer than the file, in file order.
  struct Dirty {
    std::int32_t position;
    std::span<const std::uint8_t> bytes;
  };
  std::vector<Dirty> DirtyRecords() const;
  void MarkClean();
  bool HasDirty() const { return dirtyCount_ != 0; }

  // Drops every record (after the file was brought up to date, or the file is new or gone).
  void Forget();
  std::size_t HeldBytes() const { return heldBytes_; }
  bool OverLimit() const { return heldBytes_ > kHeldTempBytesLimit; }

  // The DOS name of the file the records are those of.
  std::string fileName;
  // Where the file ends, as its records have made it; -1 when not known (it is then asked).
  std::int64_t fileEnd = -1;
  // Where the next new record goes: -1 at the end of the file; from the start again once the
  // records of a return that is gone are let go (their places are free, and the room is the
  // file's already).
  std::int64_t nextNew = -1;

 private:
  struct Held {
    std::vector<std::uint8_t> bytes;
    bool dirty = false;
  };
  std::map<std::int32_t, Held> records_;
  std::size_t heldBytes_ = 0;
  std::size_t dirtyCount_ = 0;
};

}  // namespace kelvra::core
