// How the sources lay out their pages: every text and field a page draws inside its box ends
// before the box's right side (a line that runs past it shows its last characters over the
// frame and the screen behind), and the cell where the editor marks a line a supporting form
// supplies ('*', three columns left of the field) holds no word of the picture: a blank, the
// calculated mark 'C' or a dot of a leader.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/platform/file_contents.h"
#include "tools/formc/diagnostics.h"
#include "tools/formc/source_parser.h"

namespace kelvra::formc {
namespace {

namespace fs = std::filesystem;

bool Inside(const SourceBox& box, int row, int column) {
  return row > box.top && row < box.bottom && column > box.left && column < box.right;
}

TEST(BoxedTexts, StayInsideTheirBox) {
  for (const char* dir : {"forms", "menus"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(KELVRA_DATA_SOURCES) / dir)) {
      const std::string path = entry.path().string();
      Diagnostics diags;
      const ScreenSource source = ParseSource(kelvra::testing::ReadAll(path), path, diags);
      for (const SourcePage& page : source.pages) {
        if (!page.box) continue;
        const SourceBox& box = *page.box;
        for (const SourceText& text : page.texts) {
          if (!Inside(box, text.row, text.column)) continue;
          EXPECT_LT(text.column + CellCount(text.text) - 1, box.right)
              << entry.path().filename().string() << ":" << text.line << ": page " << page.number << " row "
              << text.row;
        }
        for (const SourcePlacement& field : page.placements) {
          if (!Inside(box, field.row, field.column)) continue;
          EXPECT_LT(field.column + field.width - 1, box.right)
              << entry.path().filename().string() << ":" << field.line << ": field " << field.key;
        }
      }
    }
  }
}

// The character a page's texts put at (row, column); a blank when none does.
char32_t CharAt(const SourcePage& page, int row, int column) {
  for (const SourceText& text : page.texts) {
    if (text.row != row || column < text.column) continue;
    const std::size_t at = static_cast<std::size_t>(column - text.column);
    if (at < text.text.size() && !text.text[at].raw) return text.text[at].value;
  }
  return U' ';
}

TEST(BoxedTexts, SupportedLinesHaveRoomForTheirMarker) {
  constexpr int kMarkerOffset = 3;
  for (const auto& entry : fs::directory_iterator(fs::path(KELVRA_DATA_SOURCES) / "forms")) {
    const std::string path = entry.path().string();
    Diagnostics diags;
    const ScreenSource source = ParseSource(kelvra::testing::ReadAll(path), path, diags);
    for (const SourcePage& page : source.pages) {
      for (const SourcePlacement& placed : page.placements) {
        const auto field = std::find_if(source.fields.begin(), source.fields.end(),
                                        [&placed](const SourceField& f) { return f.key == placed.key; });
        if (field == source.fields.end() || !field->supportingType || placed.column <= kMarkerOffset) continue;
        const char32_t c = CharAt(page, placed.row, placed.column - kMarkerOffset);
        EXPECT_TRUE(c == U' ' || c == U'C' || c == U'.') << entry.path().filename().string() << ":" << placed.line << ": "
                                            << placed.key << " has text where its marker goes";
      }
    }
  }
}

}  // namespace
}  // namespace kelvra::formc
