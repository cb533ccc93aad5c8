// DOS error numbers, as interrupt 21h returns them; the platform's file, program and memory
// services answer with these so the logic can test them as it always did.
#pragma once

#include <cstdint>

namespace kelvra::platform {

enum class DosError : std::uint16_t {
  kNone = 0,
  kInvalidFunction = 1,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kNotEnoughMemory = 8,
  kInvalidBlock = 9,
  kInvalidFormat = 11,
  kInvalidAccess = 12,
  kInvalidDrive = 15,
  kCurrentDirectory = 16,
  kNotSameDevice = 17,
  kNoMoreFiles = 18,
  // 19..31 are the critical errors 0..12 as DOS reports them to the failing call.
  kWriteProtect = 19,
  kDriveNotReady = 21,
  kGeneralFailure = 31,
  kDiskFull = 39,
  kFileExists = 80,
};

constexpr std::uint16_t DosErrorNumber(DosError e) { return static_cast<std::uint16_t>(e); }

// The error a call reports after the critical error with this code (0..12).
constexpr DosError DosErrorOfCritical(int code) {
  return static_cast<DosError>(19 + code);
}

// Critical-error codes, as the critical-error handler receives them.
inline constexpr int kCriticalWriteProtect = 0;
inline constexpr int kCriticalNotReady = 2;
inline constexpr int kCriticalGeneralFailure = 12;
// The recorded code when no critical error occurred since the last reset.
inline constexpr int kNoCriticalError = 255;

}  // namespace kelvra::platform
