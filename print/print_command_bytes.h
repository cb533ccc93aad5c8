// The command bytes of print files: every byte from 220 up is a command, the others are text.
// The interpreter and the print compiler both take the numbers from here.
#pragma once

#include <cstdint>

namespace kelvra::print {

enum PrintCommand : std::uint8_t {
  kCarriageReturn = 220,
  kEndLine = 221,
  kImage = 222,
  kTab = 223,
  kRawByte224 = 224,
  kFieldValue = 225,
  kCheckMark = 226,
  kKeyword = 227,
  kPageStart = 228,
  kCodeL = 229,
  kCodeM = 230,
  kCodeI = 231,
  kCodeJ = 232,
  kCodeE = 233,
  kCodeF = 234,
  kCodeG = 235,
  kCodeA = 236,
  kCodeB = 237,
  kUnderlineOn = 238,
  kUnderlineOff = 239,
  kPageEnd = 240,
  kReset = 241,
  kRepeat = 242,
  kSuppressibleValue = 243,
  kMarker = 244,
  kLaserCodeK = 245,
  kElectronicValue = 246,
  kPaperValue = 247,
  kElectronicKeyword = 248,
  kPaperKeyword = 249,
  kElectronicCheckMark = 250,
  kPaperCheckMark = 251,
  kRawByte252 = 252,
  kRawByte254 = 254,
  kNothing = 255,
};

inline constexpr std::uint8_t kFirstCommand = 220;

constexpr bool IsCommand(std::uint8_t b) { return b >= kFirstCommand; }

}  // namespace kelvra::print
