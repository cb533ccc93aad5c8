// The BIOS video services and the few adapter ports that the display start-up and the
// snow-free copy use. The terminal adapter answers like a VGA in mode 3 (or mode 7 when a
// monochrome display is configured); the virtual adapter can also play a plain colour
// graphics adapter or a monochrome adapter, and records every port access for tests.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen_memory.h"

namespace kelvra::platform {

enum class AdapterKind { Vga, Cga, Mda };

class VideoAdapter {
 public:
  virtual ~VideoAdapter() = default;

  ScreenMemory& Memory() { return memory_; }
  const ScreenMemory& Memory() const { return memory_; }

  // int 10h function 0Fh and 00h.
  virtual std::uint8_t GetMode() = 0;
  virtual void SetMode(std::uint8_t mode) = 0;
  // int 10h function 05h.
  virtual void SelectPage(std::uint8_t page) = 0;
  // int 10h function 12h with BL = 10h: true when BL comes back changed (EGA or better).
  virtual bool QueryEga() = 0;
  // int 11h: the equipment word (bits 4..5 = 11 for an 80x25 monochrome display).
  virtual std::uint16_t EquipmentWord() = 0;
  // Port I/O for the colour graphics adapter's status (0x3DA) and mode control (0x3D8).
  virtual std::uint8_t InPort(std::uint16_t port) = 0;
  virtual void OutPort(std::uint16_t port, std::uint8_t value) = 0;
  // The mode control value the BIOS keeps at 0040:0065.
  virtual std::uint8_t BiosModeControl() = 0;

 private:
  ScreenMemory memory_;
};

struct PortAccess {
  bool write = false;
  std::uint16_t port = 0;
  std::uint8_t value = 0;
  friend bool operator==(const PortAccess&, const PortAccess&) = default;
};

// An adapter with no hardware behind it. Its vertical retrace bit comes on every fourth read
// of the status port, so code that waits for it terminates and can be checked for doing so.
class VirtualAdapter final : public VideoAdapter {
 public:
  explicit VirtualAdapter(AdapterKind kind = AdapterKind::Vga, std::uint8_t startMode = 3);

  std::uint8_t GetMode() override { return mode_; }
  void SetMode(std::uint8_t mode) override;
  void SelectPage(std::uint8_t page) override { page_ = page; }
  bool QueryEga() override { return kind_ == AdapterKind::Vga; }
  std::uint16_t EquipmentWord() override;
  std::uint8_t InPort(std::uint16_t port) override;
  void OutPort(std::uint16_t port, std::uint8_t value) override;
  std::uint8_t BiosModeControl() override { return 0x29; }

  AdapterKind kind() const { return kind_; }
  std::uint8_t page() const { return page_; }
  const std::vector<PortAccess>& ports() const { return ports_; }
  void ClearPortLog() { ports_.clear(); }
  int modeSets() const { return modeSets_; }

 private:
  AdapterKind kind_;
  std::uint8_t mode_;
  std::uint8_t page_ = 0;
  int statusReads_ = 0;
  int modeSets_ = 0;
  std::vector<PortAccess> ports_;
};

}  // namespace kelvra::platform
