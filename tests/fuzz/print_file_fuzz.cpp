// Arbitrary bytes as a form's print file, interpreted in every print mode and run kind: the
// first byte picks the settings, the rest is the file. Whatever it holds, the interpreter
// must stay inside its line buffer and its field table and come to the end of the file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "print/page_output.h"
#include "print/printer_channel.h"
#include "tests/fuzz/fuzz_drive.h"
#include "ui/screen_fields.h"

namespace {

using namespace kelvra;
using fuzz::Require;

class CountingChannel final : public print::PrinterChannel {
 public:
  void SendByte(std::uint8_t) override { ++bytes; }
  void SendCode(char code) override { Require(code >= 'A' && code <= 'O'); }
  void SendImage(int image) override { Require(image >= 0 && image <= 255); }
  std::size_t bytes = 0;
};

class QuietScreen final : public print::PrintScreen {
 public:
  void Show(int, int, std::string_view) override {}
  void ClearRows(int, int) override {}
  int WaitKey() override { return 13; }
  std::optional<int> PolledKey() override { return std::nullopt; }
  void ShowMessage(int) override {}
};

class FuzzValues final : public ui::ValueRecords {
 public:
  std::span<std::uint8_t> Record(std::uint8_t id) override {
    return id == 1 ? std::span<std::uint8_t>(bytes) : std::span<std::uint8_t>();
  }
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(64, 0x31);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t pick = data[0];
  const std::vector<std::uint8_t> file(data + 1, data + size);

  print::PrintSettings options;
  options.FormsMode = static_cast<char>('1' + (pick & 3));
  options.RunMode = (pick & 4) ? print::run_mode::kElectronic : print::run_mode::kPaper;
  options.PrinterType = (pick & 8) ? '5' : '1';
  options.SkipEmptyPages = (pick & 16) ? 'Y' : 'N';
  options.UseUnderline = (pick & 32) ? 'Y' : 'N';
  options.LineOffset = (pick & 64) ? 3 : -2;
  options.ColumnOffset = (pick & 128) ? -90 : 7;
  options.PauseEachPage = 'Y';

  ui::ScreenFields fields;
  // Types A, B, Y, I, N, $, %, Z, @, X; one field unbound and one past the record's end.
  for (std::uint8_t code = 0; code < 10; ++code) {
    ui::FieldDef f;
    f.FieldCode = code;
    f.FieldLength = static_cast<std::uint8_t>(code == 0 ? 20 : 9);
    f.FieldValue = {1, static_cast<std::uint16_t>(code * 4)};
    fields.fields.push_back(f);
  }
  fields.fields.push_back(ui::FieldDef{});
  ui::FieldDef far;
  far.FieldCode = 5;
  far.FieldValue = {1, 62};
  fields.fields.push_back(far);
  FuzzValues values;

  CountingChannel channel;
  QuietScreen screen;
  print::PageHooks hooks;
  hooks.codeBytes = [](char code) {
    return std::string(static_cast<std::size_t>(code - 'A') % 7, '\x1b');
  };
  hooks.keyword = [](std::string_view name) { return std::string(name.substr(0, 40)); };
  hooks.copyCount = [](std::uint8_t t) { return t % 2; };
  hooks.statementReference = [](std::string& value, int) { value += "*"; };
  hooks.files = [&file](std::string_view path) -> std::optional<std::vector<std::uint8_t>> {
    if (path.ends_with(".P93")) return file;
    if (path.starts_with("B:")) {  // a laser overlay: half the file
      return std::vector<std::uint8_t>(
          file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2));
    }
    return std::nullopt;
  };

  print::PageOutput out(options, channel, screen, hooks);
  print::FormJob job;
  job.fileStem = "FUZZ";
  job.fields = &fields;
  job.values = &values;
  for (const auto& [type, formClass] :
       {std::pair{1, 'X'}, std::pair{7, 'Y'}, std::pair{37, 'N'}}) {
    job.formType = static_cast<std::uint8_t>(type);
    job.formClass = formClass;
    job.blank = (pick & 1) && type == 37;
    const int key = out.PrintForm(job);
    Require(key == 1);
    Require(out.State().lineBuffer.size() == print::kLineBufferSize);
  }
  return 0;
}
