// The program's catalogue and screen readers against the files the data compiler wrote, and
// against the compiler's own reading of them: the two sides of the stored format must agree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/form_catalogue.h"
#include "core/screen_reader.h"
#include "core/screen_store.h"
#include "platform/dos_files.h"
#include "tools/formc/screen_decoder.h"

namespace kelvra::core {
namespace {

// The build supplies this directory as a macro; it holds the compiled data files that both readers
// are run on.
const std::string kDataDir = KELVRA_DATA_DIR;

// Opens in binary mode because the stored offsets count raw bytes, and newline translation would
// shift them. A file that cannot be opened gives an empty string.
std::string ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The screen must also fit the program's buffers.
void ExpectSameScreen(const std::string& file, std::size_t offset, const ScreenRoom& room,
                      const std::string& what) {
  std::string error;
  const auto decoded = formc::DecodeScreen(file, offset, error);
  // A fatal check leaves just this helper, so the calling loop still goes on to the next screen.
  ASSERT_TRUE(decoded.has_value()) << what << ": " << error;
  // Passes everything from the offset to the end of the file, not just this screen, so the reader
  // has to find the end of the screen by itself. The view points into file, which must outlive the
  // read.
  const std::string_view rest = std::string_view(file).substr(offset);
  SpanScreenBytes bytes(std::span(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size()));
  const ScreenReadResult read = ReadScreenItems(bytes, room);
  ASSERT_TRUE(read.ok()) << what << ": fault " << static_cast<int>(read.fault);

  const ScreenImage& s = read.image;
  EXPECT_EQ(s.lastPage, decoded->lastPage) << what;
  EXPECT_EQ(s.pageFirstField, decoded->pageFirstField) << what;
  EXPECT_EQ(s.pageFirstLine, decoded->pageFirstLine) << what;
  // The counts have to agree before the loop, since it uses one index for both tables.
  ASSERT_EQ(s.lines.size(), decoded->lines.size()) << what;
  for (std::size_t i = 0; i < s.lines.size(); ++i) {
    EXPECT_EQ(s.lines[i].rowByte, decoded->lines[i].rowByte) << what << " line " << i;
    EXPECT_EQ(s.lines[i].column, decoded->lines[i].column) << what << " line " << i;
    EXPECT_EQ(s.lines[i].text, decoded->lines[i].text) << what << " line " << i;
  }
  ASSERT_EQ(s.fields.size(), decoded->fields.size()) << what;
  for (std::size_t i = 0; i < s.fields.size(); ++i) {
    const ui::FieldDef& f = s.fields[i];
    const formc::DecodedField& d = decoded->fields[i];
    EXPECT_EQ(f.FieldRow, d.row) << what << " field " << i;
    EXPECT_EQ(f.FieldCol, d.column) << what << " field " << i;
    EXPECT_EQ(f.FieldCode, d.fieldCode) << what << " field " << i;
    EXPECT_EQ(f.FieldLength, d.length) << what << " field " << i;
    EXPECT_EQ(f.FieldExtra, d.supportingType) << what << " field " << i;
    EXPECT_EQ(f.FieldLabel, d.label) << what << " field " << i;
  }
}

TEST(ProgramDisk, TheCatalogueAndItsScreenIndexLoad) {
  platform::DriveMap map;
  map.Map('C', kDataDir);
  platform::DosFileSystem files(map);
  files.SelectDrive('C');
  FormTable forms;
  ASSERT_EQ(LoadCatalogue(files, forms), 1);
  // Reads the same file directly from the host, so the offsets loaded through the DOS file layer
  // are checked by a second route.
  const std::string index = ReadHostFile(kDataDir + "/FI93.S93");
  for (int t = 1; t < kFormTypeCount; ++t) {
    // A type without a screen has offset 0 in the catalogue, so a missing value from the decoder
    // is turned into 0 to match.
    EXPECT_EQ(forms[static_cast<std::size_t>(t)].ScreenOffset, formc::ScreenOffsetOf(index, t).value_or(0))
        << "form type " << t;
  }
}

TEST(ProgramDisk, EveryScreenReadsAsTheCompilerWroteIt) {
  const std::string forms = ReadHostFile(kDataDir + "/FI93.S93");
  for (int t = 1; t < kFormTypeCount; ++t) {
    const std::int32_t offset = formc::ScreenOffsetOf(forms, t).value_or(0);
    if (offset > 0) {
      // Form screens must fit the form text buffer and label pool. Menu screens below are held to
      // their own, separate limits.
      ExpectSameScreen(forms, static_cast<std::size_t>(offset), {kFormTextBufferBytes, kFormLabelPoolBytes},
                       "form type " + std::to_string(t));
    }
  }
  // A menu file has no index in front, so its single screen starts at offset 0. A number for which
  // there is no file is passed over.
  for (int k = 1; k <= 4; ++k) {
    const std::string name = "FISCRN" + std::to_string(k) + ".S93";
    if (std::filesystem::exists(kDataDir + "/" + name)) {
      ExpectSameScreen(ReadHostFile(kDataDir + "/" + name), 0, {kMenuTextBufferBytes, kMenuLabelBufferBytes},
                       name);
    }
  }
}

}  // namespace
}  // namespace kelvra::core
