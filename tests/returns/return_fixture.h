// A small return over the form store fixture for the return file tests: Form 1040 with two
// W-2 copies attached at line 95/96, a description, a DCN, the client letter held, and the
// clock at 9:05. C:\TAX is the save directory.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/client_blocks.h"
#include "tests/core/form_store_fixture.h"

namespace kelvra::returns::testing {

// The bytes a golden file describes: hex pairs, "text" as its ASCII bytes, XX*N for N bytes
// XX, and '#' comments to the end of the line.
inline std::vector<std::uint8_t> GoldenBytes(const std::string& name) {
  std::ifstream in(std::string(KELVRA_GOLDEN_DIR) + "/" + name);
  EXPECT_TRUE(in) << name;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '"') {
      for (++i; i < text.size() && text[i] != '"'; ++i) out.push_back(static_cast<std::uint8_t>(text[i]));
      ++i;
    } else if (std::isxdigit(static_cast<unsigned char>(c))) {
      const auto byte = static_cast<std::uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16));
      i += 2;
      std::size_t count = 1;
      if (i < text.size() && text[i] == '*') {
        std::size_t used = 0;
        count = std::stoul(text.substr(i + 1), &used);
        i += 1 + used;
      }
      out.insert(out.end(), count, byte);
    } else {
      ++i;
    }
  }
  return out;
}

class ReturnFileTest : public core::testing::FormStoreTest {
 protected:
  ReturnFileTest() {
    tmp.MakeDir("c/TAX");
    files.SetCriticalErrorHandler([this](int code) { sys.CriticalErrorCode = code & 0x0F; });
  }

  // The return of the golden file; the main form's screen is current afterwards.
  void BuildSmallReturn() {
    ASSERT_EQ(AddW2(), 1);
    ASSERT_EQ(AddW2(), 2);
    ASSERT_EQ(Live(kW2, 1), 1);
    SetText(kEmployer, "ACME");
    SetNumber(kWages, 5'000'000);
    SetNumber(kRetired, 'N');
    ASSERT_EQ(Live(kW2, 2), 1);  // starts empty: employer and yes/no blank
    sys.store.FieldStateOf(kW2)[kEmployer] = core::kOverriddenValue;
    SetNumber(kCount, 7);
    ASSERT_EQ(sys.screens.MakeScreenCurrent(1), 1);
    SetNumber(7, 123'456);
    sys.store.FieldStateOf(1)[9] = core::kOverriddenValue;

    sys.ReturnDescription = "SMITH JOHN" + std::string(15, ' ');
    sys.store.returnWide[0] = 0x11;
    sys.store.returnWide[1] = 0x22;
    const std::string dcn = "00042";
    std::copy(dcn.begin(), dcn.end(), sys.store.returnWide.end() - 5);
    blocks.InstructionLetter.Flag = 'Y';
    blocks.InstructionLetter.bytes[0] = 'L';
    blocks.Statement.bytes[0] = 'S';  // not held: not saved
    clock.Set({1994, 3, 1, 9, 5, 30});
  }

  std::vector<std::uint8_t> HostBytes(const std::string& relative) {
    const std::string bytes = tmp.Read(relative);
    return {bytes.begin(), bytes.end()};
  }

  // The return's client blocks, where the writer reads them.
  core::ClientBlocks& blocks = sys.clientBlocks;
};

}  // namespace kelvra::returns::testing
