#include "tools/formc/screen_dump.h"

#include <cstdio>
#include <optional>

#include "core/form_type_range.h"
#include "tools/formc/compiled_screen.h"
#include "tools/formc/screen_encoder.h"
#include "tools/formc/source_text.h"

namespace kelvra::formc {

namespace {

constexpr std::size_t kBoxCodeLength = 13;

struct Box {
  int top, left, bottom, right;
};

std::optional<Box> BoxAtStart(const std::string& text) {
  if (text.size() < kBoxCodeLength || text[0] != '@') return std::nullopt;
  int v[4];
  for (std::size_t k = 0; k < 4; ++k) {
    const char a = text[2 + 3 * k];
    const char b = text[3 + 3 * k];
    if (a < '0' || a > '9' || b < '0' || b > '9') return std::nullopt;
    v[k] = (a - '0') * 10 + (b - '0');
  }
  return Box{v[0], v[1], v[2], v[3]};
}

std::string Hex(unsigned value) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%02X", value & 0xFFu);
  return buf;
}

// The index range first..end-1 as a page table gives it.
std::string Range(int first, int end) {
  if (end <= first) return "none";
  return std::to_string(first) + ".." + std::to_string(end - 1);
}

}  // namespace

std::string DumpScreen(const DecodedScreen& s, const DumpHeader& header) {
  std::string out;
  if (header.isMenu) {
    out += "menu FISCRN" + std::to_string(header.menuNumber) + ".S93\n";
  } else {
    out += "form " + std::to_string(header.formType) + "\n";
    if (header.catalogue) out += "catalogue " + *header.catalogue + "\n";
  }
  out += "# last page " + std::to_string(s.lastPage) + ", last field " +
         std::to_string(s.lastField) + ", last line " + std::to_string(s.lastLine) + "\n";

  std::size_t line = 0;
  std::size_t field = 0;
  for (int group = -1; group < static_cast<int>(s.pageNumbers.size()); ++group) {
    const bool hasItems = (line < s.lines.size() && s.lines[line].breakIndex == group) ||
                          (field < s.fields.size() && s.fields[field].breakIndex == group);
    if (group < 0 && !hasItems) continue;
    const int page = group < 0 ? 0 : s.pageNumbers[static_cast<std::size_t>(group)];
    const auto p = static_cast<std::size_t>(page);
    out += "\n";
    if (group < 0) out += "# these items come before the first page break\n";
    out += "page " + std::to_string(page) + "\n";
    out += "# fields " + Range(s.pageFirstField[p], s.pageFirstField[p + 1]) + ", lines " +
           Range(s.pageFirstLine[p], s.pageFirstLine[p + 1]) + "\n";
    bool first = true;
    while (line < s.lines.size() && s.lines[line].breakIndex == group) {
      const DecodedLine& l = s.lines[line++];
      std::string text = l.text;
      if (first) {
        first = false;
        if (const auto box = BoxAtStart(text)) {
          out += "box " + std::to_string(box->top) + " " + std::to_string(box->left) + " " +
                 std::to_string(box->bottom) + " " + std::to_string(box->right) + "\n";
          text.erase(0, kBoxCodeLength);
          if (text.empty() && l.row == box->top && l.column == box->left && l.kind == kTextKind) {
            continue;  // the line that only carries the box
          }
        }
      }
      if ((l.kind >> 4) > 3) out += "# kind byte " + Hex(l.kind) + ": its modifier is ignored\n";
      out += "line " + std::to_string(l.row) + " " + std::to_string(l.column);
      if (l.colourClass != 0) out += " class=" + std::to_string(l.colourClass);
      if (l.hot) out += " hot";
      out += " \"" + QuoteScreenText(text) + "\"\n";
    }
    while (field < s.fields.size() && s.fields[field].breakIndex == group) {
      const DecodedField& f = s.fields[field];
      out += "field " + std::to_string(f.row) + " " + std::to_string(f.column) + " " +
             std::to_string(f.length) + " F" + std::to_string(field) + "\n";
      ++field;
    }
  }

  if (!s.fields.empty()) out += "\nfields\n";
  for (std::size_t n = 0; n < s.fields.size(); ++n) {
    const DecodedField& f = s.fields[n];
    const int low = f.kind & 0x0F;
    const int modifier = f.kind >> 4;
    if (low >= 12 || modifier > 1) {
      out += "# F" + std::to_string(n) + ": kind byte " + Hex(f.kind) + " reads as class " +
             ClassLetter(f.fieldCode & 0x0F) + (modifier == 1 ? ", alternate" : "") + "\n";
    }
    out += "F" + std::to_string(n) + " " + ClassLetter(f.fieldCode & 0x0F);
    if (f.supportingType != 0 || (f.hasSupportingByte && !f.label)) {
      out += " supp=" + std::to_string(f.supportingType);
    }
    if (f.label) out += " label=\"" + QuoteScreenText(*f.label) + "\"";
    if (f.fieldCode & 0x40) out += " alt";
    if (f.fieldCode & 0x80) out += " flag";
    // The file keeps no places; a form with a layout of its own gets them from its set-up
    // routine, so the dump leaves them to it.
    if (!header.isMenu && header.ownLayout) {
      out += " at=none";
    }
    out += "\n";
  }
  return out;
}

}  // namespace kelvra::formc
