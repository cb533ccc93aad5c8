#include "platform/video_adapter.h"

namespace kelvra::platform {

namespace {
constexpr std::uint16_t kCgaStatusPort = 0x3DA;
constexpr std::uint8_t kVerticalRetrace = 0x08;
}  // namespace

VirtualAdapter::VirtualAdapter(AdapterKind kind, std::uint8_t startMode)
    : kind_(kind), mode_(startMode) {}

void VirtualAdapter::SetMode(std::uint8_t mode) {
  mode_ = mode;
  ++modeSets_;
}

std::uint16_t VirtualAdapter::EquipmentWord() {
  // Bits 4..5: initial video mode, 11 for 80x25 monochrome, 10 for 80x25 colour.
  return kind_ == AdapterKind::Mda ? 0x0030 : 0x0020;
}

std::uint8_t VirtualAdapter::InPort(std::uint16_t port) {
  std::uint8_t value = 0;
  if (port == kCgaStatusPort) {
    ++statusReads_;
    if (statusReads_ % 4 == 0) value = kVerticalRetrace;
  }
  ports_.push_back(PortAccess{false, port, value});
  return value;
}

void VirtualAdapter::OutPort(std::uint16_t port, std::uint8_t value) {
  ports_.push_back(PortAccess{true, port, value});
}

}  // namespace kelvra::platform
