#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc_keys.h"

namespace kelvra::platform {
namespace {

// Every key the bytes make, as if they arrived in one read followed by a pause.
std::vector<KeyPress> Decode(KeyDecoder& d, std::string_view bytes) {
  std::vector<KeyPress> keys;
  d.Feed(bytes);
  while (auto k = d.Next()) keys.push_back(*k);
  while (auto k = d.NextAfterPause()) keys.push_back(*k);
  return keys;
}

std::vector<KeyPress> Decode(std::string_view bytes) {
  KeyDecoder d;
  return Decode(d, bytes);
}

std::string Names(const std::vector<KeyPress>& keys) {
  std::string out;
  for (const auto& k : keys) out += (out.empty() ? "" : " ") + KeyName(k);
  return out;
}

struct Case {
  const char* bytes;
  const char* key;  // as the key scripts name it
};

void ExpectKeys(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    const auto want = KeyFromName(c.key);
    ASSERT_TRUE(want.has_value()) << c.key;
    const auto got = Decode(c.bytes);
    ASSERT_EQ(got.size(), 1u) << c.key << " got " << Names(got);
    EXPECT_EQ(got[0], *want) << c.key << " got " << Names(got);
  }
}

TEST(KeyDecoder, Xterm) {
  ExpectKeys({
      {"\x1bOP", "F1"}, {"\x1bOQ", "F2"}, {"\x1bOR", "F3"}, {"\x1bOS", "F4"},
      {"\x1b[15~", "F5"}, {"\x1b[17~", "F6"}, {"\x1b[18~", "F7"}, {"\x1b[19~", "F8"},
      {"\x1b[20~", "F9"}, {"\x1b[21~", "F10"}, {"\x1b[23~", "F11"}, {"\x1b[24~", "F12"},
      {"\x1b[1;2P", "S-F1"}, {"\x1b[1;2S", "S-F4"}, {"\x1b[15;2~", "S-F5"}, {"\x1b[21;2~", "S-F10"},
      {"\x1b[1;5P", "C-F1"}, {"\x1b[21;5~", "C-F10"}, {"\x1b[1;3P", "Alt-F1"}, {"\x1b[21;3~", "Alt-F10"},
      {"\x1b[1;9Q", "Alt-F2"}, {"\x1b[1;7P", "Alt-F1"},  // meta; and Alt wins over Ctrl
      {"\x1b[A", "Up"}, {"\x1b[B", "Down"}, {"\x1b[C", "Right"}, {"\x1b[D", "Left"},
      {"\x1bOA", "Up"}, {"\x1bOB", "Down"}, {"\x1bOC", "Right"}, {"\x1bOD", "Left"},
      {"\x1b[H", "Home"}, {"\x1b[F", "End"}, {"\x1bOH", "Home"}, {"\x1bOF", "End"},
      {"\x1b[5~", "PgUp"}, {"\x1b[6~", "PgDn"}, {"\x1b[2~", "Ins"}, {"\x1b[3~", "Del"},
      {"\x1b[Z", "S-Tab"},
      {"\x1b[1;5F", "C-End"}, {"\x1b[1;5H", "C-Home"}, {"\x1b[1;5D", "C-Left"}, {"\x1b[1;5C", "C-Right"},
      {"\x1b[5;5~", "C-PgUp"}, {"\x1b[6;5~", "C-PgDn"},
      {"\x1b[1;2A", "Up"}, {"\x1b[1;5A", "Up"}, {"\x1b[3;5~", "Del"},  // no PC form: the plain key
      {"\x1b[27;3;100~", "Alt-D"}, {"\x1b[100;3u", "Alt-D"}, {"\x1b[100;5u", "C-D"},  // modifyOtherKeys, CSI u
      {"\x1bOM", "Enter"}, {"\x1bOq", "1"},  // keypad in application mode
  });
}

TEST(KeyDecoder, Vt220AndScreenAndTmux) {
  ExpectKeys({
      {"\x1b[11~", "F1"}, {"\x1b[12~", "F2"}, {"\x1b[13~", "F3"}, {"\x1b[14~", "F4"},
      {"\x1b[1~", "Home"}, {"\x1b[4~", "End"},
      {"\x1b[11;5~", "C-F1"}, {"\x1b[4;5~", "C-End"},
  });
}

TEST(KeyDecoder, Rxvt) {
  ExpectKeys({
      {"\x1b[7~", "Home"}, {"\x1b[8~", "End"}, {"\x1b[8^", "C-End"}, {"\x1b[7^", "C-Home"},
      {"\x1b[5^", "C-PgUp"}, {"\x1b[6^", "C-PgDn"},
      {"\x1b[11^", "C-F1"}, {"\x1b[21^", "C-F10"},
      {"\x1b[25~", "S-F3"}, {"\x1b[34~", "S-F10"}, {"\x1b[2$", "Ins"}, {"\x1b[25^", "C-F3"},
      {"\x1bOd", "C-Left"}, {"\x1bOc", "C-Right"}, {"\x1b[d", "Left"}, {"\x1b[a", "Up"},
      {"\x1b\x1b[11~", "Alt-F1"}, {"\x1b\x1b[21~", "Alt-F10"},
  });
}

TEST(KeyDecoder, LinuxConsole) {
  ExpectKeys({
      {"\x1b[[A", "F1"}, {"\x1b[[B", "F2"}, {"\x1b[[C", "F3"}, {"\x1b[[D", "F4"}, {"\x1b[[E", "F5"},
      {"\x1b[17~", "F6"}, {"\x1b[1~", "Home"}, {"\x1b[4~", "End"}, {"\x1b[A", "Up"},
      {"\x1b\x1b[[A", "Alt-F1"},
  });
}

TEST(KeyDecoder, SingleBytes) {
  ExpectKeys({
      {"\x08", "BS"}, {"\x7f", "BS"}, {"\r", "Enter"}, {"\n", "Enter"}, {"\t", "Tab"},
      {"a", "a"}, {"Z", "Z"}, {"7", "7"}, {"~", "~"}, {" ", "Space"}, {"\x03", "C-C"}, {"\x1a", "C-Z"},
  });
  EXPECT_EQ(Decode("\x08")[0], (KeyPress{8, 14}));
  EXPECT_EQ(Decode("\n")[0], (KeyPress{13, 28}));
  EXPECT_EQ(Decode("\x1c")[0], (KeyPress{0x1c, 0}));  // other control characters as their byte
}

TEST(KeyDecoder, AltWithEveryLetterDigitAndEquals) {
  std::string chars = "=-";
  for (char c = 'a'; c <= 'z'; ++c) chars += c;
  for (char c = 'A'; c <= 'Z'; ++c) chars += c;
  for (char c = '0'; c <= '9'; ++c) chars += c;
  for (char c : chars) {
    const auto want = AltOf(c);
    ASSERT_TRUE(want.has_value()) << c;
    const auto esc = Decode(std::string("\x1b") + c);
    ASSERT_EQ(esc.size(), 1u) << c;
    EXPECT_EQ(esc[0], *want) << "ESC " << c;
    // 8-bit meta: the character with the high bit set, where that is not UTF-8 text.
    const auto meta = Decode(std::string(1, static_cast<char>(c | 0x80)) + "x");
    ASSERT_EQ(meta.size(), 2u) << c;
    EXPECT_EQ(meta[0], *want) << "meta " << c;
    EXPECT_EQ(meta[1], Ordinary('x'));
  }
  EXPECT_EQ(KeyCodeOf(Decode("\x1b=")[0]), 253);
}

TEST(KeyDecoder, LoneEscWaitsForThePause) {
  KeyDecoder d;
  d.Feed("\x1b");
  EXPECT_FALSE(d.Next().has_value());
  EXPECT_TRUE(d.HasPending());
  EXPECT_EQ(d.NextAfterPause(), (KeyPress{27, 1}));
  EXPECT_FALSE(d.HasPending());

  // Two Esc presses, and ESC O alone, which is Alt-O rather than half of an SS3 sequence.
  EXPECT_EQ(Names(Decode("\x1b\x1b")), "Esc Esc");
  EXPECT_EQ(Names(Decode("\x1bO")), "Alt-O");
  // Esc typed ahead of another key is not taken for Alt.
  EXPECT_EQ(Names(Decode("\x1b\r")), "Esc Enter");
  EXPECT_EQ(Names(Decode("\x1b\x1bOP")), "Alt-F1");
  // The prefix makes an Alt form once: a third ESC is an Esc of its own.
  EXPECT_EQ(Names(Decode("\x1b\x1b\x1bOP")), "Esc Alt-F1");
  EXPECT_EQ(Names(Decode("\x1b\x1b\x1b")), "Esc Esc Esc");
}

TEST(KeyDecoder, ALongRunOfEscIsAsManyEscKeys) {
  // A paste of Esc bytes in one read, far more than any key sequence holds.
  constexpr std::size_t kRun = 200000;
  KeyDecoder d;
  SeedFromTerminfo(d, "xterm-256color");
  d.Feed(std::string(kRun, '\x1b'));
  std::size_t escs = 0;
  while (auto k = d.Next()) escs += *k == KeyPress{27, 1};
  while (auto k = d.NextAfterPause()) escs += *k == KeyPress{27, 1};
  EXPECT_EQ(escs, kRun);
  EXPECT_FALSE(d.HasPending());
}

TEST(KeyDecoder, SequenceSplitAcrossReads) {
  const struct {
    const char* first;
    const char* second;
    const char* keys;
  } cases[] = {
      {"\x1b", "[A", "Up"},
      {"\x1b[", "1;5F", "C-End"},
      {"\x1b[1;", "3P", "Alt-F1"},
      {"\x1bO", "P", "F1"},
      {"\x1b[[", "A", "F1"},
      {"\x1b\x1b", "[11~", "Alt-F1"},
      {"a\x1b[2", "1~b", "a F10 b"},
      {"\xc3", "\xa9", "chr 130"},  // UTF-8 e acute, code page 437 0x82
  };
  for (const auto& c : cases) {
    KeyDecoder d;
    std::vector<KeyPress> keys;
    d.Feed(c.first);
    while (auto k = d.Next()) keys.push_back(*k);
    d.Feed(c.second);
    while (auto k = d.Next()) keys.push_back(*k);
    EXPECT_FALSE(d.HasPending()) << c.keys;
    EXPECT_EQ(Names(keys), c.keys);
  }
}

TEST(KeyDecoder, UnknownSequencesAreSwallowedWhole) {
  KeyDecoder d;
  EXPECT_EQ(Names(Decode(d, "\x1b[99~x")), "x");
  EXPECT_EQ(d.LastSwallowed(), "\x1b[99~");
  EXPECT_EQ(Names(Decode("\x1b[?1;2c" "\x1b[<0;10;5M" "\x1b[200~" "\x1b[1;5E" "\x1bOE" "y")), "y");
  // A sequence broken off by a control byte loses only what came before that byte.
  EXPECT_EQ(Names(Decode("\x1b[12\r")), "Enter");
  // Endless parameter bytes do not hold the decoder forever.
  KeyDecoder e;
  e.Feed("\x1b[" + std::string(100, '1'));
  while (e.Next()) {
  }
  e.Feed("~q");
  std::vector<KeyPress> keys;
  while (auto k = e.Next()) keys.push_back(*k);
  EXPECT_FALSE(keys.empty());
  EXPECT_EQ(keys.back(), Ordinary('q'));
}

TEST(KeyDecoder, Utf8MapsToCodePage437OrIsDropped) {
  EXPECT_EQ(Decode("\xc3\xa9")[0], (KeyPress{0x82, 0}));      // e acute
  EXPECT_EQ(Decode("\xc2\xbd")[0], (KeyPress{0xAB, 0}));      // one half
  EXPECT_EQ(Decode("\xe2\x96\x91")[0], (KeyPress{0xB0, 0}));  // light shade
  EXPECT_TRUE(Decode("\xe2\x82\xac").empty());                // euro sign: not in the code page
  EXPECT_TRUE(Decode("\xe0\x81\x81").empty());                // overlong form of 'A'
}

TEST(KeyDecoder, KeepsTheBytesOfTheLastKey) {
  KeyDecoder d;
  Decode(d, "x\x1b[1;5F");
  EXPECT_EQ(d.LastBytes(), "\x1b[1;5F");
  Decode(d, "\x1b");
  EXPECT_EQ(d.LastBytes(), "\x1b");
}

TEST(KeyDecoder, ExactSequencesWaitForTheirWholeLength) {
  KeyDecoder d;
  d.AddSequence("\x1bXY", TermKey::kF2);
  d.AddSequence("Z", TermKey::kF3);  // not an escape sequence: ignored
  EXPECT_EQ(d.SequenceCount(), 1u);
  d.Feed("\x1bX");
  EXPECT_FALSE(d.Next().has_value());  // not Alt-X yet
  d.Feed("Y");
  EXPECT_EQ(d.Next(), KeyFromName("F2"));
  EXPECT_EQ(Names(Decode(d, "\x1b\x1bXY")), "Alt-F2");
  EXPECT_EQ(Names(Decode(d, "\x1bX")), "Alt-X");  // after a pause the prefix is itself
}

TEST(KeyDecoder, TerminfoSeeding) {
  KeyDecoder none;
  SeedFromTerminfo(none, "no-such-terminal-kelvra");
  SeedFromTerminfo(none, nullptr);
  EXPECT_EQ(none.SequenceCount(), 0u);
  EXPECT_EQ(Names(Decode(none, "\x1bOP")), "F1");

  KeyDecoder linux;
  SeedFromTerminfo(linux, "linux");
  if (linux.SequenceCount() == 0) GTEST_SKIP() << "no terminfo entry for linux on this machine";
  EXPECT_EQ(Names(Decode(linux, "\x1b\t")), "S-Tab");  // the console's back-tab
  EXPECT_EQ(Names(Decode(linux, "\x1b[[A\x1b[4~")), "F1 End");
  EXPECT_EQ(Names(Decode(linux, "\x1b" "a")), "Alt-A");
}

}  // namespace
}  // namespace kelvra::platform
