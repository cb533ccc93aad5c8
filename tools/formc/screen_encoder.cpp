#include "tools/formc/screen_encoder.h"

#include "tools/formc/source_text.h"

namespace kelvra::formc {

namespace {

void Byte(std::string& out, int value) { out += static_cast<char>(static_cast<unsigned char>(value)); }

}  // namespace

std::string EncodeScreen(const CompiledScreen& screen) {
  std::string out;
  for (const CompiledPage& page : screen.pages) {
    out += kPageBreak;
    Byte(out, page.number);
    for (const CompiledLine& line : page.lines) {
      Byte(out, line.row);
      Byte(out, line.column);
      Byte(out, (line.colourClass << 4) | (line.hot ? kHotTextKind : kTextKind));
      out += line.text;
      Byte(out, kTextEnd);
    }
    for (const int n : page.fields) {
      const CompiledField& f = screen.fields[static_cast<std::size_t>(n)];
      Byte(out, f.row);
      Byte(out, f.column);
      Byte(out, (f.alt ? 0x10 : 0) | f.classNumber);
      Byte(out, (f.flag ? 0x80 : 0) | f.length);
      if (f.label) {
        Byte(out, f.supportingType.value_or(0));
        out += *f.label;
      } else if (f.supportingType) {
        Byte(out, *f.supportingType);
      }
      Byte(out, kTextEnd);
    }
  }
  out += kScreenEnd;
  return out;
}

}  // namespace kelvra::formc
