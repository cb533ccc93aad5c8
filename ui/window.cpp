#include "ui/window.h"

#include <algorithm>

#include "ui/video.h"

namespace kelvra::ui {

namespace {

constexpr std::uint16_t kStatusPort = 0x3DA;
constexpr std::uint16_t kModeControlPort = 0x3D8;
constexpr std::uint8_t kVerticalRetrace = 0x08;
constexpr std::uint8_t kDisplayOff = 0x25;  // 80x25 text, colour, video disabled
// Retrace comes sixty times a second on real hardware; the bound only keeps a broken
// adapter from hanging the program.
constexpr int kRetraceWaitLimit = 1 << 20;

constexpr std::uint8_t kDoubleHorizontal = 0xCD;
constexpr std::uint8_t kDoubleVertical = 0xBA;
constexpr std::uint8_t kTopLeft = 0xC9;
constexpr std::uint8_t kTopRight = 0xBB;
constexpr std::uint8_t kBottomLeft = 0xC8;
constexpr std::uint8_t kBottomRight = 0xBC;

void DisplayOffInRetrace(Toolkit& tk) {
  if (tk.videoState.NoSnowWait != 0) return;
  for (int i = 0; i < kRetraceWaitLimit; ++i) {
    if ((tk.video.InPort(kStatusPort) & kVerticalRetrace) != 0) break;
  }
  tk.video.OutPort(kModeControlPort, kDisplayOff);
}

void DisplayOn(Toolkit& tk) {
  if (tk.videoState.NoSnowWait != 0) return;
  tk.video.OutPort(kModeControlPort, tk.video.BiosModeControl());
}

// Calls copy(screenOffset, bufferOffset, bytes) for each row of the rectangle, the buffer
// advancing by a row's length; nothing is copied outside the page or the buffer.
template <typename Copy>
void ForEachRow(int top, int left, int bottom, int right, std::size_t bufferSize, Copy copy) {
  const int rowBytes = (right - left + 1) * 2;
  if (rowBytes <= 0) return;
  std::size_t at = 0;
  for (int row = top; row <= bottom && at < bufferSize; ++row, at += static_cast<std::size_t>(rowBytes)) {
    const int screenAt = platform::ScreenMemory::Offset(row, left);
    if (screenAt < 0 || screenAt >= platform::kScreenBytes) continue;
    const int n = std::min({rowBytes, platform::kScreenBytes - screenAt, static_cast<int>(bufferSize - at)});
    copy(static_cast<std::size_t>(screenAt), at, static_cast<std::size_t>(n));
  }
}

}  // namespace

void SaveRect(Toolkit& tk, int top, int left, int bottom, int right,
              std::span<std::uint8_t> buffer) {
  auto& bytes = tk.Screen().Bytes();
  DisplayOffInRetrace(tk);
  ForEachRow(top, left, bottom, right, buffer.size(), [&](std::size_t screenAt, std::size_t at, std::size_t n) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(screenAt), n,
                buffer.begin() + static_cast<std::ptrdiff_t>(at));
  });
  DisplayOn(tk);
}

void RestoreRect(Toolkit& tk, int top, int left, int bottom, int right,
                 std::span<const std::uint8_t> buffer) {
  auto& bytes = tk.Screen().Bytes();
  DisplayOffInRetrace(tk);
  ForEachRow(top, left, bottom, right, buffer.size(), [&](std::size_t screenAt, std::size_t at, std::size_t n) {
    std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(at), n,
                bytes.begin() + static_cast<std::ptrdiff_t>(screenAt));
  });
  DisplayOn(tk);
}

void DrawBox(Toolkit& tk, int top, int left, int bottom, int right) {
  tk.CurrentAttr = tk.roles.AttrMenu;
  ClearRect(tk, top, left, bottom, right);
  tk.CurrentAttr = tk.roles.AttrFrame;
  PutCharRepeat(tk, top, left, kDoubleHorizontal, right - left);
  PutChar(tk, top, left, kTopLeft);
  PutChar(tk, top, right, kTopRight);
  for (int row = top + 1; row < bottom; ++row) {
    PutChar(tk, row, left, kDoubleVertical);
    PutChar(tk, row, right, kDoubleVertical);
  }
  PutCharRepeat(tk, bottom, left, kDoubleHorizontal, right - left);
  PutChar(tk, bottom, left, kBottomLeft);
  PutChar(tk, bottom, right, kBottomRight);
}

}  // namespace kelvra::ui
