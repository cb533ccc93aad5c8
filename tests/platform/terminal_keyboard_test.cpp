#include "platform/terminal_keyboard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <unistd.h>

#include "platform/pc_keys.h"

namespace kelvra::platform {
namespace {

class KeyPipe {
 public:
  KeyPipe() {
    if (pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
  }
  ~KeyPipe() {
    CloseWriter();
    if (fds_[0] >= 0) close(fds_[0]);
  }
  int reader() const { return fds_[0]; }
  void Type(const std::string& bytes) { ASSERT_EQ(write(fds_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
  void CloseWriter() {
    if (fds_[1] >= 0) close(fds_[1]);
    fds_[1] = -1;
  }

 private:
  int fds_[2];
};

TEST(TerminalKeyboard, ReadsDecodedKeysWithTheirBytes) {
  KeyPipe in;
  TerminalKeyboard kb(in.reader());
  EXPECT_FALSE(kb.KeyAvailable(0));
  in.Type("\x1b[1;5Fa");
  EXPECT_TRUE(kb.KeyAvailable(0));
  EXPECT_EQ(kb.ReadKey(), Extended(scan::kCtrlEnd));
  EXPECT_EQ(kb.LastBytes(), "\x1b[1;5F");
  EXPECT_EQ(kb.ReadKey(), Ordinary('a'));
  EXPECT_EQ(kb.LastBytes(), "a");
  EXPECT_FALSE(kb.KeyAvailable(10));
}

TEST(TerminalKeyboard, LoneEscComesAfterTheTimeout) {
  KeyPipe in;
  TerminalKeyboard kb(in.reader(), KeyDecoder{}, 50);
  in.Type("\x1b");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(kb.KeyAvailable(0));  // just arrived: it may be the start of a sequence
  EXPECT_TRUE(kb.KeyAvailable(1000));
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(45));
  EXPECT_LT(waited, std::chrono::milliseconds(900));
  EXPECT_EQ(kb.ReadKey(), (KeyPress{27, 1}));
}

TEST(TerminalKeyboard, ReadKeyWaitsOutTheEscTimeoutItself) {
  KeyPipe in;
  TerminalKeyboard kb(in.reader(), KeyDecoder{}, 20);
  in.Type("x\x1b");
  EXPECT_EQ(kb.ReadKey(), Ordinary('x'));
  EXPECT_EQ(kb.ReadKey(), (KeyPress{27, 1}));
}

TEST(TerminalKeyboard, SequenceInTwoWritesWithinTheTimeout) {
  KeyPipe in;
  TerminalKeyboard kb(in.reader(), KeyDecoder{}, 2000);
  in.Type("\x1b");
  EXPECT_FALSE(kb.KeyAvailable(5));
  in.Type("OP\x1bq");
  EXPECT_EQ(kb.ReadKey(), Extended(scan::kF1));
  EXPECT_EQ(kb.ReadKey(), *AltOf('q'));
}

TEST(TerminalKeyboard, InsToggleAndLocksTheProgramSet) {
  KeyPipe in;
  TerminalKeyboard kb(in.reader());
  kb.SetShiftState(kShiftNumLock);
  in.Type("\x1b[2~\x1b[2~");
  kb.ReadKey();
  EXPECT_EQ(kb.ShiftState(), kShiftNumLock | kShiftInsert);
  kb.ReadKey();
  EXPECT_EQ(kb.ShiftState(), kShiftNumLock);
}

TEST(TerminalKeyboard, ClosedInputEndsTheRunAfterTheLastKey) {
  KeyPipe in;
  TerminalKeyboard kb(in.reader());
  in.Type("z\x1b");
  in.CloseWriter();
  EXPECT_EQ(kb.ReadKey(), Ordinary('z'));
  EXPECT_EQ(kb.ReadKey(), (KeyPress{27, 1}));
  EXPECT_THROW(kb.KeyAvailable(0), InputExhausted);
  EXPECT_THROW(kb.ReadKey(), InputExhausted);
}

}  // namespace
}  // namespace kelvra::platform
