#include "platform/printer_ports.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host_process.h"
#include "tests/platform/temp_dir.h"

namespace kelvra::platform {
namespace {

using testing::TempDir;

void Send(PrinterPorts& ports, int port, const std::string& bytes) {
  for (char c : bytes) {
    ASSERT_EQ(ports.Write(port, static_cast<std::uint8_t>(c)), PrinterPorts::kStatusReady);
  }
}

TEST(PrinterPorts, DefaultTargetsAreFilesInTheHomeAndJobsAppend) {
  TempDir tmp;
  PrinterPorts ports(tmp.path(), EnvironmentFrom({}));
  ASSERT_NE(ports.Target(3), nullptr);
  EXPECT_EQ(ports.Target(3)->file, tmp.Sub("LPT3.PRN"));
  EXPECT_EQ(ports.Status(1), PrinterPorts::kStatusReady);
  EXPECT_FALSE(tmp.Exists("LPT1.PRN")) << "asking the status prints nothing";

  Send(ports, 1, "first\r\n");
  EXPECT_EQ(ports.Close(1), PrinterPorts::kStatusReady);
  EXPECT_EQ(tmp.Read("LPT1.PRN"), "first\r\n");
  Send(ports, 1, "second\f");
  EXPECT_EQ(ports.Flush(1), PrinterPorts::kStatusReady);
  EXPECT_EQ(tmp.Read("LPT1.PRN"), "first\r\nsecond\f");
  ports.Close(1);
}

TEST(PrinterPorts, ConfiguredFileIsAppendedTo) {
  TempDir tmp;
  tmp.Write("queue.prn", "old|");
  {
    PrinterPorts ports(tmp.path(), EnvironmentFrom({{"KELVRA_LPT2", tmp.Sub("queue.prn")}}));
    Send(ports, 2, "new");
  }  // the job ends with the ports
  EXPECT_EQ(tmp.Read("queue.prn"), "old|new");
}

TEST(PrinterPorts, PipeTargetReceivesEveryByte) {
  TempDir tmp;
  const std::string big(10000, 'x');
  PrinterPorts ports(tmp.path(),
                     EnvironmentFrom({{"KELVRA_LPT1", "|dd status=none of=" + tmp.Sub("dd.out")},
                                      {"KELVRA_LPT4", "|tee \"" + tmp.Sub("with space.out") + "\""}}));
  EXPECT_EQ(ports.Target(1)->kind, PrinterTarget::Kind::kPipe);
  EXPECT_EQ(ports.Status(1), PrinterPorts::kStatusReady);
  Send(ports, 1, big);
  Send(ports, 4, "quoted\n");
  EXPECT_EQ(ports.Close(1), PrinterPorts::kStatusReady);
  EXPECT_EQ(ports.Close(4), PrinterPorts::kStatusReady);
  EXPECT_EQ(tmp.Read("dd.out"), big);
  EXPECT_EQ(tmp.Read("with space.out"), "quoted\n");
}

TEST(PrinterPorts, TargetThatCannotBeOpenedIsNotReady) {
  TempDir tmp;
  PrinterPorts ports(tmp.path(), EnvironmentFrom({{"KELVRA_LPT1", tmp.Sub("no/such/dir/out.prn")},
                                                  {"KELVRA_LPT2", "|kelvra-no-such-command"},
                                                  {"KELVRA_LPT3", "|"}}));
  for (int port : {1, 2, 3}) {
    EXPECT_EQ(ports.Status(port), PrinterPorts::kStatusNotReady) << port;
    EXPECT_EQ(ports.Write(port, 'x'), PrinterPorts::kStatusNotReady) << port;
    EXPECT_NE(ports.Status(port) & PrinterPorts::kStatusIoError, 0) << port;
  }
  for (int port : {0, 5, -1}) {
    EXPECT_EQ(ports.Status(port), PrinterPorts::kStatusNoPort) << port;
    EXPECT_EQ(ports.Write(port, 'x'), PrinterPorts::kStatusNoPort) << port;
  }
}

// The home's own printer files are files of the home like any other: a link out of the home
// or a FIFO in their place is refused (not ready), and nothing is written through it. A link
// that stays in the home is followed.
TEST(PrinterPorts, HomePrinterFileIsRefusedWhenItLeavesTheHomeOrIsNoPlainFile) {
  TempDir tmp;
  const std::string home = tmp.MakeDir("home");
  tmp.Write("outside.txt", "mine");
  ASSERT_EQ(::symlink(tmp.Sub("outside.txt").c_str(), tmp.Sub("home/LPT1.PRN").c_str()), 0);
  ASSERT_EQ(::mkfifo(tmp.Sub("home/LPT2.PRN").c_str(), 0600), 0);
  tmp.Write("home/jobs.prn", "");
  ASSERT_EQ(::symlink("jobs.prn", tmp.Sub("home/LPT3.PRN").c_str()), 0);
  PrinterPorts ports(home, EnvironmentFrom({}));
  for (int port : {1, 2}) {
    EXPECT_EQ(ports.Status(port), PrinterPorts::kStatusNotReady) << port;
    EXPECT_NE(ports.Write(port, 'x'), PrinterPorts::kStatusReady) << port;
    ports.Close(port);
  }
  EXPECT_EQ(tmp.Read("outside.txt"), "mine");
  Send(ports, 3, "ok");
  EXPECT_EQ(ports.Close(3), PrinterPorts::kStatusReady);
  EXPECT_EQ(tmp.Read("home/jobs.prn"), "ok");
}

TEST(PrinterPorts, CommandThatStopsReadingFailsTheJobWithoutEndingTheProgram) {
  TempDir tmp;
  PrinterPorts ports(tmp.path(), EnvironmentFrom({{"KELVRA_LPT1", "|true"}}));
  std::uint8_t status = PrinterPorts::kStatusReady;
  for (int i = 0; i < 1 << 20 && status == PrinterPorts::kStatusReady; ++i) {
    status = ports.Write(1, 'x');
  }
  EXPECT_EQ(status, PrinterPorts::kStatusNotReady);
  EXPECT_EQ(ports.Status(1), PrinterPorts::kStatusNotReady);
  EXPECT_EQ(ports.Close(1), PrinterPorts::kStatusNotReady);
  EXPECT_EQ(ports.Status(1), PrinterPorts::kStatusReady) << "the next job may try again";
}

TEST(CommandLine, SplitsAtBlanksWithDoubleQuoteGroups) {
  using Args = std::vector<std::string>;
  EXPECT_EQ(SplitCommandLine("lp -d  raw"), (Args{"lp", "-d", "raw"}));
  EXPECT_EQ(SplitCommandLine(" tee \"a b\"\tc "), (Args{"tee", "a b", "c"}));
  EXPECT_EQ(SplitCommandLine("x\"y z\"w \"\""), (Args{"xy zw", ""}));
  EXPECT_EQ(SplitCommandLine("   "), Args{});
}

}  // namespace
}  // namespace kelvra::platform
