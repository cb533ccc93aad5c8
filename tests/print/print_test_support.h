// Shared pieces of the printing tests: a channel and a screen that record what they get, a
// record of field values, and a builder for print-file bytes.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/page_output.h"
#include "print/printer_channel.h"
#include "ui/field_value.h"
#include "ui/screen_fields.h"

namespace kelvra::print::testing {

// Bytes as characters, codes as <C>, images as [5].
class RecordingChannel final : public PrinterChannel {
 public:
  void SendByte(std::uint8_t b) override { out.push_back(static_cast<char>(b)); }
  void SendCode(char code) override { out += std::string("<") + code + ">"; }
  void SendImage(int image) override { out += "[" + std::to_string(image) + "]"; }
  std::string out;
};

class RecordingScreen final : public PrintScreen {
 public:
  void Show(int row, int column, std::string_view text) override {
    shown[{row, column}] = std::string(text);
  }
  void ClearRows(int, int) override {}
  int WaitKey() override {
    ++waits;
    return 13;
  }
  std::optional<int> PolledKey() override {
    if (++polls < escapeAfterPolls || escapeAfterPolls == 0) return std::nullopt;
    return 27;
  }
  void ShowMessage(int code) override { messages.push_back(code); }
  std::string Shown(int row, int column) const {
    auto it = shown.find({row, column});
    return it == shown.end() ? std::string() : it->second;
  }

  std::map<std::pair<int, int>, std::string> shown;
  std::vector<int> messages;
  int waits = 0;
  int polls = 0;
  int escapeAfterPolls = 0;  // 0: never
};

class Values final : public ui::ValueRecords {
 public:
  std::span<std::uint8_t> Record(std::uint8_t id) override {
    return id == 1 ? std::span<std::uint8_t>(bytes) : std::span<std::uint8_t>();
  }
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(256, 0);
};

// Type codes of field definitions.
inline constexpr std::uint8_t kText = 0, kChar = 1, kYesNo = 2, kInteger = 3, kNumber = 4,
                              kAmount = 5, kHundredths = 6, kZeroAmount = 7, kZeroHundredths = 8,
                              kDollars = 9;

inline ui::FieldDef Field(std::uint8_t code, std::uint8_t length, std::uint16_t offset) {
  ui::FieldDef f;
  f.FieldCode = code;
  f.FieldLength = length;
  f.FieldValue = {1, offset};
  return f;
}

// Print-file bytes: text as it is, command and operand bytes by value.
inline std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

}  // namespace kelvra::print::testing
