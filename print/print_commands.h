// The operands that follow the command bytes of print files.
#pragma once

#include <cstdint>

#include "print/print_command_bytes.h"
#include "print/print_file.h"

namespace kelvra::print {

// Reads past a command's operands without acting on them.
inline void SkipOperands(std::uint8_t cmd, PrintFileReader& reader) {
  switch (cmd) {
    case kImage:
    case kTab:
    case kFieldValue:
    case kElectronicValue:
    case kPaperValue:
    case kSuppressibleValue:
    case kPageStart:
      reader.Next();
      break;
    case kRepeat:
      reader.Next();
      reader.Next();
      break;
    case kCheckMark:
    case kElectronicCheckMark:
    case kPaperCheckMark:
      reader.Next();
      reader.Next();
      reader.Next();
      break;
    case kKeyword:
    case kElectronicKeyword:
    case kPaperKeyword:
    case kMarker:
      reader.ReadText();
      break;
    default:
      break;
  }
}

}  // namespace kelvra::print
