// Output size of the terminal renderer and speed of the key decoder.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/benchmark_goals.h"
#include "platform/key_decoder.h"
#include "platform/terminal_renderer.h"

namespace kelvra::platform {
namespace {

// A typical form screen: blue text area, a cyan box with figures, the key bar on row 25.
ScreenMemory TypicalScreen() {
  ScreenMemory s;
  const char* line = "Wages, salaries, tips, etc. Attach Form(s) W-2 ............";
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int col = 1; col <= kScreenCols; ++col) s.Set(row, col, ' ', 0x17);
  }
  for (int row = 3; row <= 22; ++row) {
    for (int k = 0; line[k] != '\0'; ++k) s.Set(row, 2 + k, static_cast<std::uint8_t>(line[k]), 0x17);
    s.Set(row, 62, 0xBA, 0x3F);
    for (int col = 63; col < 79; ++col) s.Set(row, col, static_cast<std::uint8_t>('0' + (row * col) % 10), 0x30);
    s.Set(row, 79, 0xBA, 0x3F);
  }
  for (int key = 0; key < 10; ++key) {
    s.Set(25, key * 8 + 1, 'F', 0x1B);
    s.Set(25, key * 8 + 2, static_cast<std::uint8_t>('0' + (key + 1) % 10), 0x1B);
    for (int k = 0; k < 6; ++k) s.Set(25, key * 8 + 3 + k, " Help "[k], 0x71);
  }
  s.cursorRow = 5;
  s.cursorCol = 70;
  return s;
}

void BM_OneCellChange(benchmark::State& state) {
  ScreenMemory s = TypicalScreen();
  TerminalRenderer r;
  std::string out;
  r.Render(s, out);
  std::size_t bytes = 0;
  std::uint8_t digit = 0;
  for (auto _ : state) {
    digit = static_cast<std::uint8_t>((digit + 1) % 10);
    s.Set(12, 70, static_cast<std::uint8_t>('0' + digit), 0x3F);
    out.clear();
    r.Render(s, out);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_OneCellChange);

void BM_FullRepaint(benchmark::State& state) {
  const ScreenMemory s = TypicalScreen();
  TerminalRenderer r;
  std::string out;
  std::size_t bytes = 0;
  for (auto _ : state) {
    r.Invalidate();
    out.clear();
    r.Render(s, out);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullRepaint);

// A megabyte of mixed input: typed text, function keys with and without modifiers, arrows,
// Alt letters, rxvt and Linux console forms, UTF-8 and an unknown sequence.
std::string MixedInput() {
  const char* pieces[] = {"Hello, world 123.45\r", "\x1bOP",     "\x1b[15;2~", "\x1b[1;5F", "\x1b[A",
                          "\x1b" "d",              "\x1b[[B",    "\x1b[11^",   "\xc3\xa9",   "\x7f",
                          "\x1b\x1b[21~",          "\x1b[99~",   "\t",         "\x1b[Z",     "\x1b[6~"};
  std::string s;
  while (s.size() < (1u << 20)) {
    for (const char* p : pieces) s += p;
  }
  return s;
}

void BM_Decode1MB(benchmark::State& state) {
  const std::string input = MixedInput();
  std::size_t keys = 0;
  for (auto _ : state) {
    KeyDecoder d;
    keys = 0;
    // In reads of the size the terminal keyboard uses.
    for (std::size_t at = 0; at < input.size(); at += 256) {
      d.Feed(std::string_view(input).substr(at, 256));
      while (auto k = d.Next()) {
        benchmark::DoNotOptimize(*k);
        ++keys;
      }
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
  state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(BM_Decode1MB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvra::platform

int main(int argc, char** argv) {
  using namespace kelvra::bench;
  return RunBenchmarksWithGoals(
      argc, argv,
      {CounterGoal("BM_OneCellChange", "bytes for a one-cell change", "bytes", Goal::Kind::kBelow, 32, "bytes"),
       CounterGoal("BM_FullRepaint", "bytes for a full repaint of a typical form screen", "bytes", Goal::Kind::kBelow,
                   12 * 1024, "bytes")});
}
