#include "core/form_catalogue.h"

#include <vector>

#include "core/join_path.h"
#include "platform/dos_files.h"
#include "platform/little_endian.h"

namespace kelvra::core {

namespace {

constexpr char kCtrlZ = '\x1A';
// A catalogue is a few kilobytes; reading stops here so that a damaged file of no line ends
// cannot fill memory. Whatever lies beyond counts as a last line without LF.
constexpr std::size_t kMaxCatalogueBytes = 64 * 1024;
constexpr int kCatalogueFields = 5;

// Field 4: blanks skipped, then the leading digits; above 255 holds at 255.
std::uint8_t CopiesFrom(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  unsigned value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + static_cast<unsigned>(text[i] - '0');
    if (value > 255) value = 255;
  }
  return static_cast<std::uint8_t>(value);
}

void TakeLine(std::string_view line, FormEntry& entry) {
  std::array<std::string_view, kCatalogueFields> fields{};
  std::size_t start = 0;
  for (int f = 0; f < kCatalogueFields && start <= line.size(); ++f) {
    const std::size_t comma = line.find(',', start);
    const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
    fields[static_cast<std::size_t>(f)] = line.substr(start, end - start);
    if (comma == std::string_view::npos) break;  // the fields after it stay empty
    start = comma + 1;
  }
  entry = FormEntry{};
  entry.FileStem = fields[0];
  entry.DisplayName = fields[1];
  entry.CatalogueFlag = fields[2].empty() ? '\0' : fields[2][0];
  entry.MaxCopies = CopiesFrom(fields[3]);
  entry.Title = fields[4];
}

// Opens the name in the program directory, else on the program disk drive.
platform::DosResult OpenProgramFile(platform::DosFileSystem& files, std::string_view name,
                                    std::string_view mode) {
  platform::DosResult opened = files.OpenStream(name, mode);
  if (!opened) opened = files.OpenStream(JoinPath(kProgramDiskDrive, name), mode);
  return opened;
}

// Reads from the open file until the buffer holds `limit` bytes or the file ends; the
// catalogue also stops once it holds all its lines.
std::string ReadUpTo(platform::DosFileSystem& files, int handle, std::size_t limit,
                     bool stopAfterCatalogueLines) {
  std::string data;
  std::vector<std::uint8_t> chunk(4096);
  int lineEnds = 0;
  while (data.size() < limit) {
    const std::size_t want = std::min(chunk.size(), limit - data.size());
    const platform::DosResult got = files.Read(handle, std::span(chunk.data(), want));
    if (!got || got.value == 0) break;
    for (std::uint32_t i = 0; i < got.value; ++i) {
      const char c = static_cast<char>(chunk[i]);
      data += c;
      if (stopAfterCatalogueLines && (c == kCtrlZ || (c == '\n' && ++lineEnds == kFormTypeCount))) {
        return data;
      }
    }
  }
  return data;
}

}  // namespace

int ReadCatalogueText(std::string_view text, FormTable& forms) {
  int n = 0;
  std::size_t start = 0;
  const std::size_t end = std::min(text.find(kCtrlZ), text.size());
  while (n < kFormTypeCount) {
    const std::size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos || lf >= end) break;  // no LF: the last line is not read
    std::string_view line = text.substr(start, lf - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    TakeLine(line, forms[static_cast<std::size_t>(n)]);
    ++n;
    start = lf + 1;
  }
  return n;
}

void ReadScreenIndex(std::string_view bytes, FormTable& forms) {
  for (int k = 0; k + 1 < kScreenIndexValues; ++k) {
    const std::size_t at = static_cast<std::size_t>(k) * 4;
    const std::uint32_t value = at + 4 <= bytes.size() ? platform::LoadLe32(bytes, at) : 0;
    forms[static_cast<std::size_t>(k) + 1].ScreenOffset = static_cast<std::int32_t>(value);
  }
  forms[0].ScreenOffset = 0;  // the menu screens start at the head of their own file
}

int LoadCatalogue(platform::DosFileSystem& files, FormTable& forms) {
  forms = FormTable{};

  const platform::DosResult catalogue = OpenProgramFile(files, kCatalogueFileName, "r");
  if (!catalogue) return 0;
  const int handle = static_cast<int>(catalogue.value);
  ReadCatalogueText(ReadUpTo(files, handle, kMaxCatalogueBytes, true), forms);
  files.Close(handle);

  const platform::DosResult screens = OpenProgramFile(files, kFormScreenFileName, "rb");
  if (!screens) return 0;
  const int screenHandle = static_cast<int>(screens.value);
  ReadScreenIndex(ReadUpTo(files, screenHandle, kScreenIndexBytes, false), forms);
  files.Close(screenHandle);

  for (std::size_t t = 0; t < forms.size(); ++t) forms[t].DataSize = DataSize[t];
  return 1;
}

}  // namespace kelvra::core
