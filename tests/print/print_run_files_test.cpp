// The files of a print run: read from the disk once per run, missing ones included, and read
// afresh by the next run.
#include "print/print_run_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dos_files.h"
#include "tests/platform/temp_dir.h"

namespace kelvra::print {
namespace {

TEST(PrintRunFiles, ARunReadsEachFileOnceAndTheNextRunAfresh) {
  platform::testing::TempDir tmp;
  platform::DriveMap map;
  map.Map('C', tmp.MakeDir("c"));
  platform::DosFileSystem fs(map);
  fs.SelectDrive('C');
  tmp.Write("c/F1040.P93", "form");
  tmp.Write("c/EPSON9.DRV", "A=\"x\"\r\n");
  const std::vector<std::uint8_t> form{'f', 'o', 'r', 'm'};
  {
    const PrintRunScope run(fs);
    PrintRunFiles* files = PrintRunScope::Current();
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->Lookup()("F1040.P93"), form);
    EXPECT_EQ(files->Lookup()("GXF1040.P93"), std::nullopt);
    EXPECT_EQ(files->DriverText("EPSON9.DRV"), "A=\"x\"\n");
    // Changed on the disk meanwhile: the run goes on with what it read.
    std::filesystem::remove(tmp.Sub("c/F1040.P93"));
    tmp.Write("c/GXF1040.P93", "graphic");
    std::filesystem::remove(tmp.Sub("c/EPSON9.DRV"));
    EXPECT_EQ(files->Lookup()("F1040.P93"), form);
    EXPECT_EQ(files->Lookup()("GXF1040.P93"), std::nullopt);
    EXPECT_EQ(files->DriverText("EPSON9.DRV"), "A=\"x\"\n");
  }
  EXPECT_EQ(PrintRunScope::Current(), nullptr);
  PrintRunFiles next(fs);
  EXPECT_EQ(next.Lookup()("F1040.P93"), std::nullopt);
  EXPECT_EQ(next.Lookup()("GXF1040.P93"), (std::vector<std::uint8_t>{'g', 'r', 'a', 'p', 'h', 'i', 'c'}));
  EXPECT_EQ(next.DriverText("EPSON9.DRV"), std::nullopt);
}

}  // namespace
}  // namespace kelvra::print
