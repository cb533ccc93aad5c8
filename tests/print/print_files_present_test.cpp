// The program disk the build writes: every form type that has a screen has a print file
// named from its catalogue stem, and the interpreter finds it and reads it to its end; a type
// without a screen needs none.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/form_catalogue.h"
#include "print/form_print_job.h"
#include "print/page_output.h"
#include "tests/print/print_test_support.h"
#include "ui/key_codes.h"

namespace kelvra::print {
namespace {

std::string ReadDataFile(const std::string& name) {
  std::ifstream in(std::string(KELVRA_DATA_DIR) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The catalogue and the screen index as the compiled program disk holds them.
core::FormTable CompiledCatalogue() {
  core::FormTable forms;
  core::ReadCatalogueText(ReadDataFile("FIFORMS.S93"), forms);
  core::ReadScreenIndex(ReadDataFile("FI93.S93"), forms);
  return forms;
}

// The build's data directory as the program directory; files elsewhere are not found.
std::optional<std::vector<std::uint8_t>> DataDirectoryFile(std::string_view path) {
  if (path.find_first_of(":\\") != std::string_view::npos) return std::nullopt;
  std::ifstream in(std::string(KELVRA_DATA_DIR) + "/" + std::string(path), std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(PrintFilesPresent, EveryFormWithAScreenPrintsFromItsOwnFile) {
  const core::FormTable forms = CompiledCatalogue();
  PrintSettings options;
  options.PrintScope = '4';  // a blank-forms run: the file is walked without any values
  options.FormsMode = '1';
  options.SubstituteMode = '1';
  options.PrintToList = 'Y';
  options.PauseEachPage = 'N';
  options.SkipEmptyPages = 'N';

  testing::RecordingChannel channel;
  testing::RecordingScreen screen;
  PageHooks hooks;
  hooks.codeBytes = [](char) { return std::string(); };
  hooks.keyword = [](std::string_view) { return std::string(); };
  hooks.copyCount = [](std::uint8_t) { return 0; };
  hooks.statementReference = [](std::string&, int) {};
  hooks.flushOutput = [] {};
  hooks.setUpFieldsForPrinting = [] {};
  hooks.files = DataDirectoryFile;
  PageOutput page(options, channel, screen, hooks);

  std::vector<std::string> missing;
  int withScreens = 0;
  for (std::uint8_t t = 1; t < forms.size(); ++t) {
    const core::FormEntry& entry = forms[t];
    if (entry.ScreenOffset == 0) continue;
    ++withScreens;
    FormJob job;
    job.formType = t;
    job.formClass = FormClassOf(forms, t);
    job.fileStem = entry.FileStem;
    job.displayName = entry.DisplayName;
    job.blank = true;
    screen.messages.clear();
    channel.out.clear();
    const int key = page.PrintForm(job);
    const bool notFound = key == ui::key::kEsc || !screen.messages.empty();
    if (notFound || channel.out.empty()) {
      missing.push_back(std::to_string(t) + " " + entry.FileStem + ".P93");
    }
  }
  EXPECT_GT(withScreens, 0) << "the compiled catalogue gives no screens";
  EXPECT_TRUE(missing.empty()) << "form types with a screen but no print file: "
                               << ::testing::PrintToString(missing);
}

}  // namespace
}  // namespace kelvra::print
