#include "core/options.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/dos_files.h"
#include "platform/unique_files.h"
#include "ui/amount_text.h"

namespace kelvra::core {

namespace {

constexpr std::size_t kFeeWidth = 6;
constexpr std::size_t kColourWidth = 2;
constexpr std::size_t kCodeWidth = 3;
constexpr int kMaxColour = 15;
constexpr int kMaxCodeByte = 255;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

std::string TrimmedEnd(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(text.substr(0, end));
}

// A text setting as read: cut to its length and stripped of trailing blanks; nothing when
// it holds control characters (a damaged line).
std::optional<std::string> ReadText(std::string_view value, std::size_t length) {
  value = value.substr(0, std::min(value.size(), length));
  if (std::any_of(value.begin(), value.end(), IsControl)) return std::nullopt;
  return TrimmedEnd(value);
}

void SetText(std::string& setting, std::string_view value, std::size_t length) {
  if (const auto text = ReadText(value, length)) setting = *text;
}

// The digits of a fixed-width number field, blanks allowed around them; nothing when it holds
// anything else or no digit at all.
std::optional<int> ReadSmallNumber(std::string_view field) {
  int value = 0;
  bool digits = false;
  for (const char c : field) {
    if (c >= '0' && c <= '9') {
      value = std::min(value * 10 + (c - '0'), 100000);
      digits = true;
    } else if (c != ' ') {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  return value;
}

// A typed offset: blanks, an optional '-', digits. An empty text is 0.
std::optional<int> ReadOffset(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int sign = 1;
  if (i < text.size() && text[i] == '-') {
    sign = -1;
    ++i;
  }
  int value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return std::nullopt;
  return sign * value;
}

void SetOffset(std::string& text, int& value, std::string_view field) {
  const auto read = ReadText(field, kOffsetTextLength);
  if (!read) return;
  const auto number = ReadOffset(*read);
  if (!number) return;
  text = *read;
  value = *number;
}

// One character setting and the values it may take (empty: any printable character).
struct CharSetting {
  char Options::*member;
  std::string_view allowed;
};

constexpr std::string_view kYesNo = "YN";

constexpr CharSetting kPrintSettings[] = {
    {&Options::PrintScope, "1234"},       {&Options::FormsMode, "1234"},
    {&Options::PauseEachPage, kYesNo},    {&Options::ElectronicRunMark, ""},
    {&Options::SubstituteMode, "123"},    {&Options::PrintLetter, kYesNo},
    {&Options::UseUnderline, kYesNo},     {&Options::PrintInvoice, kYesNo},
    {&Options::PrintOrganizer, kYesNo},   {&Options::PrintToList, kYesNo},
    {&Options::ListToDisk, kYesNo},       {&Options::Copies, ""},
    {&Options::CopiesByForm, kYesNo},     {&Options::SkipEmptyPages, kYesNo},
    {&Options::Form1040PCRunMark, ""},    {&Options::SummaryOption, ""},
    {&Options::SupportingDetail, kYesNo},
};

constexpr CharSetting kSwitches[] = {
    {&Options::RoundToDollars, kYesNo},   {&Options::ListSortOrder, "1234"},
    {&Options::ShowDescriptions, kYesNo}, {&Options::AutoAdvance, kYesNo},
    {&Options::SkipW2Fields, kYesNo},
};

constexpr CharSetting kPrinterChoice[] = {
    {&Options::PrinterType, "123456"},
    {&Options::PrinterPort, "1234"},
};

void SetChar(Options& options, const CharSetting& setting, std::optional<char> read) {
  if (!read) return;
  char c = *read;
  if (setting.allowed.empty()) {
    if (IsControl(c)) return;
  } else {
    c = Upper(c);
    if (setting.allowed.find(c) == std::string_view::npos) return;
  }
  options.*setting.member = c;
}

std::optional<char> CharAt(std::string_view value, std::size_t i) {
  if (i >= value.size()) return std::nullopt;
  return value[i];
}

template <std::size_t N>
void SetChars(Options& options, const CharSetting (&settings)[N], std::string_view value) {
  for (std::size_t i = 0; i < N; ++i) SetChar(options, settings[i], CharAt(value, i));
}

// An amount of the file: six characters read as a typed amount with two decimals.
std::optional<Amount> ReadFee(std::string_view field) {
  if (field.size() < kFeeWidth) return std::nullopt;
  const bool plain = std::all_of(field.begin(), field.end(), [](char c) {
    return (c >= '0' && c <= '9') || c == ' ' || c == '.' || c == '-' || c == '$';
  });
  if (!plain) return std::nullopt;
  std::string text(field);
  ui::NormalizeAmountText(text, '$', 'N');
  if (text.find('*') != std::string::npos) return std::nullopt;
  const std::optional<Amount> fee = ui::ParseAmount(text, '$');
  // A fee the file's six characters cannot hold with its decimals (-888.00) would be written
  // back as stars and lost: it is damaged, as a fee the field could never show.
  if (fee && ui::FormatAmount(*fee, static_cast<int>(kFeeWidth), 2).find('*') != std::string::npos) {
    return std::nullopt;
  }
  return fee;
}

template <std::size_t N>
void SetFees(std::array<Amount, N>& fees, std::string_view value) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t at = i * kFeeWidth;
    if (at >= value.size()) break;
    if (const auto fee = ReadFee(value.substr(at, kFeeWidth))) fees[i] = *fee;
  }
}

void SetColours(Options& options, std::string_view value) {
  for (std::size_t i = 0; i < kColourCount; ++i) {
    const std::size_t at = i * kColourWidth;
    if (at + kColourWidth > value.size()) break;
    const auto n = ReadSmallNumber(value.substr(at, kColourWidth));
    if (n && *n <= kMaxColour) options.Colours[i] = static_cast<std::uint8_t>(*n);
  }
}

void SetPrinterCodes(Options& options, std::string_view value) {
  if (!value.empty() && (Upper(value[0]) == 'D' || Upper(value[0]) == 'M')) {
    options.CodesState = Upper(value[0]);
  }
  for (std::size_t k = 0; k < kManualCodeCount; ++k) {
    for (std::size_t b = 0; b < kManualCodeBytes; ++b) {
      const std::size_t at = 1 + (k * kManualCodeBytes + b) * kCodeWidth;
      if (at + kCodeWidth > value.size()) return;
      const auto n = ReadSmallNumber(value.substr(at, kCodeWidth));
      if (n && *n <= kMaxCodeByte) options.ManualCodes[k][b] = static_cast<std::uint8_t>(*n);
    }
  }
}

// A user program line: the directory, the program name and the title in fixed columns.
void SetUserProgram(UserProgram& program, std::string_view value) {
  const auto part = [&](std::size_t at, std::size_t length) {
    return at < value.size() ? value.substr(at, length) : std::string_view{};
  };
  if (value.empty()) return;
  SetText(program.Directory, part(0, kDirectoryLength), kDirectoryLength);
  if (value.size() > kDirectoryLength) {
    SetText(program.Name, part(kDirectoryLength, kProgramNameLength), kProgramNameLength);
  }
  if (value.size() > kDirectoryLength + kProgramNameLength) {
    SetText(program.Title, part(kDirectoryLength + kProgramNameLength, kProgramTitleLength),
            kProgramTitleLength);
  }
}

void SetLinkSettings(Options& options, std::string_view value) {
  for (std::size_t i = 0; i < kLinkSettingCount; ++i) {
    const std::size_t at = i * kLinkSettingLength;
    if (at >= value.size()) break;
    std::string setting(value.substr(at, kLinkSettingLength));
    if (std::any_of(setting.begin(), setting.end(), IsControl)) continue;
    setting.resize(kLinkSettingLength, ' ');  // an editor may have cut the trailing blank
    options.LinkSettings[i] = setting;
  }
}

// Text settings of one line each, by key.
struct TextSetting {
  char key;
  std::string Options::*member;
  std::size_t length;
};

constexpr TextSetting kTextSettings[] = {
    {'A', &Options::PriorYearDirectory, kDirectoryLength},
    {'B', &Options::DataDirectory, kDirectoryLength},
    {'b', &Options::ListDirectory, kDirectoryLength},
    {'C', &Options::TempDirectory, kDirectoryLength},
    {'G', &Options::InitString, kInitStringLength},
    {'K', &Options::PreparerSsn, kPreparerSsnLength},
    {'L', &Options::PreparerName, kPreparerNameLength},
    {'M', &Options::PreparerAddress, kPreparerAddressLength},
    {'N', &Options::PreparerCity, kPreparerCityLength},
    {'O', &Options::PreparerZip, kPreparerZipLength},
    {'P', &Options::PreparerEin, kPreparerEinLength},
    {'Q', &Options::PreparerFilerId, kPreparerFilerIdLength},
    {'R', &Options::PreparerPhone, kPreparerPhoneLength},
    {'T', &Options::PreparerState, kPreparerStateLength},
    {'U', &Options::PreparerFirm, kPreparerFirmLength},
    {'4', &Options::ConversionDirectory, kDirectoryLength},
    {'7', &Options::EfileDirectory, kDirectoryLength},
    {'8', &Options::Form1040PCDirectory, kDirectoryLength},
};

const TextSetting* TextSettingOf(char key) {
  for (const TextSetting& s : kTextSettings) {
    if (s.key == key) return &s;
  }
  return nullptr;
}

// Applies one line of the file; returns true for the colour line.
bool ReadLine(Options& options, std::string_view line) {
  if (line.empty()) return false;
  const char key = line[0];
  const std::string_view value = line.substr(1);
  if (const TextSetting* text = TextSettingOf(key)) {
    SetText(options.*text->member, value, text->length);
    return false;
  }
  switch (key) {
    case 'D':
      SetChars(options, kPrintSettings, value);
      break;
    case 'E':
      SetColours(options, value);
      return true;
    case 'F':
      SetChars(options, kSwitches, value);
      break;
    case 'H':
      SetOffset(options.ColumnOffsetText, options.ColumnOffset, value);
      break;
    case 'I':
      SetOffset(options.LineOffsetText, options.LineOffset, value);
      break;
    case 'J':
      // An empty line is the blank mark whose blank an editor cut.
      if (value.empty()) {
        options.PreparerSelfEmployed = ' ';
      } else if (Upper(value[0]) == 'X' || value[0] == ' ') {
        options.PreparerSelfEmployed = Upper(value[0]);
      }
      break;
    case 'S':
      SetChars(options, kPrinterChoice, value);
      break;
    case 'V':
      SetPrinterCodes(options, value);
      break;
    case 'X':
      SetUserProgram(options.UserPrograms[0], value);
      break;
    case 'Y':
      SetUserProgram(options.UserPrograms[1], value);
      break;
    case 'Z':
      SetUserProgram(options.UserPrograms[2], value);
      break;
    case 'f':
      SetText(options.CompanionDirectories[0], value, kDirectoryLength);
      break;
    case 'p':
      SetText(options.CompanionDirectories[1], value, kDirectoryLength);
      break;
    case '3':
      SetLinkSettings(options, value);
      break;
    case '5':
      SetFees(options.Fees, value);
      break;
    case '6':
      SetFees(options.FurtherFees, value);
      break;
    default:
      break;
  }
  return false;
}

// Writing. Values are made printable and fitted to their widths so that every line reads
// back as it was written.
char Printable(char c) { return IsControl(c) ? ' ' : c; }

std::string Fitted(std::string_view text, std::size_t length) {
  std::string out(text.substr(0, std::min(text.size(), length)));
  std::transform(out.begin(), out.end(), out.begin(), Printable);
  return out;
}

std::string Padded(std::string_view text, std::size_t length) {
  std::string out = Fitted(text, length);
  out.resize(length, ' ');
  return out;
}

template <std::size_t N>
std::string CharsOf(const Options& options, const CharSetting (&settings)[N]) {
  std::string out;
  for (const CharSetting& s : settings) out += Printable(options.*s.member);
  return out;
}

std::string TwoDigits(int n) {
  return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

std::string RightAligned(int n, std::size_t width) {
  std::string digits = std::to_string(n);
  if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

template <std::size_t N>
std::string FeesOf(const std::array<Amount, N>& fees) {
  std::string out;
  for (const Amount fee : fees) out += ui::FormatAmount(fee, static_cast<int>(kFeeWidth), 2);
  return out;
}

std::string TextLine(const Options& options, char key) {
  const TextSetting* s = TextSettingOf(key);
  return std::string(1, key) + TrimmedEnd(Fitted(options.*s->member, s->length));
}

std::vector<std::string> OptionLines(const Options& options) {
  std::vector<std::string> lines;
  for (const char key : {'A', 'B', 'b', 'C'}) lines.push_back(TextLine(options, key));
  lines.push_back("D" + CharsOf(options, kPrintSettings));
  std::string colours = "E";
  for (const std::uint8_t c : options.Colours) colours += TwoDigits(std::min<int>(c, kMaxColour));
  lines.push_back(colours);
  lines.push_back("F" + CharsOf(options, kSwitches));
  lines.push_back(TextLine(options, 'G'));
  lines.push_back("H" + Fitted(options.ColumnOffsetText, kOffsetTextLength));
  lines.push_back("I" + Fitted(options.LineOffsetText, kOffsetTextLength));
  lines.push_back(std::string("J") + Printable(options.PreparerSelfEmployed));
  for (const char key : {'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R'}) lines.push_back(TextLine(options, key));
  lines.push_back("S" + CharsOf(options, kPrinterChoice));
  for (const char key : {'T', 'U'}) lines.push_back(TextLine(options, key));
  std::string codes = std::string("V") + Printable(options.CodesState);
  for (const auto& code : options.ManualCodes) {
    for (const std::uint8_t b : code) codes += RightAligned(b, kCodeWidth);
  }
  lines.push_back(codes);
  const char programKeys[] = {'X', 'Y', 'Z'};
  for (std::size_t i = 0; i < kUserProgramCount; ++i) {
    const UserProgram& p = options.UserPrograms[i];
    lines.push_back(programKeys[i] +
                    TrimmedEnd(Padded(p.Directory, kDirectoryLength) + Padded(p.Name, kProgramNameLength) +
                               Fitted(p.Title, kProgramTitleLength)));
  }
  lines.push_back("f" + TrimmedEnd(Fitted(options.CompanionDirectories[0], kDirectoryLength)));
  lines.push_back("p" + TrimmedEnd(Fitted(options.CompanionDirectories[1], kDirectoryLength)));
  std::string links = "3";
  for (const std::string& s : options.LinkSettings) links += Padded(s, kLinkSettingLength);
  lines.push_back(links);
  lines.push_back(TextLine(options, '4'));
  lines.push_back("5" + FeesOf(options.Fees));
  lines.push_back("6" + FeesOf(options.FurtherFees));
  lines.push_back(TextLine(options, '7'));
  lines.push_back(TextLine(options, '8'));
  return lines;
}

std::uint8_t Nibble(std::uint8_t colour) { return static_cast<std::uint8_t>(colour & 0x0F); }

// A background colour in the high nibble; 8..15 lose their bright bit.
std::uint8_t Background(std::uint8_t colour) {
  const int c = colour > 7 ? colour - 8 : colour;
  return static_cast<std::uint8_t>((c & 0x07) * 16);
}

}  // namespace

std::array<std::uint8_t, kColourCount> DefaultColours(char displayType) {
  const ui::AttributeRoles r = ui::DefaultAttributeRoles(displayType);
  return {static_cast<std::uint8_t>(r.BackColour >> 4),
          Nibble(r.AttrText),
          Nibble(r.AttrBright),
          Nibble(r.AttrField),
          Nibble(r.AttrMessage),
          Nibble(r.AttrStatus),
          static_cast<std::uint8_t>(r.BarBack >> 4),
          Nibble(r.AttrMenu),
          Nibble(r.AttrHot),
          Nibble(r.AttrFrame)};
}

Options DefaultOptions(std::string_view programDirectory, char displayType) {
  Options options;
  const std::string program =
      TrimmedEnd(programDirectory.substr(0, std::min(programDirectory.size(), kDirectoryLength)));
  options.PriorYearDirectory = program;
  if (DriveOfDirectory(program) == 'A') {
    options.DataDirectory = "B:\\";
    options.TempDirectory = "A:\\";
    options.ListDirectory = "B:\\";
  } else {
    options.DataDirectory = program;
    options.TempDirectory = program;
    options.ListDirectory = program;
  }
  options.Colours = DefaultColours(displayType);
  return options;
}

int ReadOptions(platform::DosFileSystem& fs, Options& options, ui::AttributeRoles& roles,
                std::string_view path) {
  const platform::DosResult opened = fs.OpenStream(path, "r");
  if (!opened) return 0;
  const int handle = static_cast<int>(opened.value);
  bool colours = false;
  std::string line;
  for (;;) {
    const platform::DosResult read = fs.ReadLine(handle, line);
    if (!read || read.value == 0) break;
    colours = ReadLine(options, line) || colours;
  }
  fs.Close(handle);
  if (colours) ApplyColours(options, roles);
  return 1;
}

int WriteOptions(platform::DosFileSystem& fs, const Options& options, std::string_view path) {
  // The settings are written whole under a name of this write's own beside the file (FI93.$
  // and two letters or digits), committed, and only then take the file's name in one step: a
  // full disk, a crash or another program writing its settings at the same moment leaves the
  // old file or a new one whole, never a part.
  const std::size_t separator = path.find_last_of("\\:");
  const std::size_t dot = path.find('.', separator == std::string_view::npos ? 0 : separator + 1);
  const std::string base(path.substr(0, dot));
  const platform::UniqueFile made = platform::CreateUniqueFile(fs, 36 * 36, [&base](std::uint32_t n) {
    return base + ".$" + platform::NameDigit(n, 0) + platform::NameDigit(n, 1);
  });
  if (!made.ok()) return 0;
  const platform::DosResult opened = fs.OpenStream(made.path, "w");
  bool ok = opened.ok();
  if (ok) {
    const int handle = static_cast<int>(opened.value);
    for (const std::string& line : OptionLines(options)) {
      const std::string text = line + "\n";
      const platform::DosResult written = fs.Write(handle, text);
      ok = ok && written.ok() && written.value == text.size();
    }
    ok = ok && fs.Commit(handle).ok();
    ok = fs.Close(handle).ok() && ok;
  }
  ok = ok && fs.Replace(made.path, path).ok();
  if (!ok) fs.Delete(made.path);
  return ok ? 1 : 0;
}

void ApplyColours(const Options& options, ui::AttributeRoles& roles) {
  const auto& n = options.Colours;
  const std::uint8_t b1 = Background(n[kScreenBackground]);
  const std::uint8_t b2 = Background(n[kBarBackground]);
  const auto on = [](std::uint8_t back, std::uint8_t colour) {
    return static_cast<std::uint8_t>(back + Nibble(colour));
  };
  roles.BackColour = b1;
  roles.AttrText = on(b1, n[kTextColour]);
  roles.AttrBright = on(b1, n[kBrightColour]);
  roles.AttrField = on(b1, n[kFieldColour]);
  roles.AttrMessage = on(b1, n[kMessageColour]);
  roles.AttrStatus = on(b1, n[kStatusColour]);
  roles.AttrBlank = on(b1, 7);
  roles.BarBack = b2;
  roles.AttrMenu = on(b2, n[kMenuColour]);
  roles.AttrHot = on(b2, n[kHotColour]);
  roles.AttrFrame = on(b2, n[kFrameColour]);
  // Function-key labels: the field colour as background, the screen background as letters.
  roles.AttrKeyLabel = static_cast<std::uint8_t>(Background(n[kFieldColour]) + b1 / 16);
  // The selection bar: the hot colour on black, or black on white when the bar is black.
  roles.AttrSelect = b2 != 0 ? static_cast<std::uint8_t>(roles.AttrHot - b2) : std::uint8_t{0x70};
}

DriveCapacity DosDriveCapacity(platform::DosFileSystem& fs) {
  return [&fs](char drive) -> std::uint32_t {
    const platform::DiskSpace space = fs.FreeSpace(drive);
    return space.ok() ? space.DosTotalBytes() : 0;
  };
}

char DriveOfDirectory(std::string_view directory) {
  if (directory.size() < 2 || directory[1] != ':') return 0;
  const char letter = Upper(directory[0]);
  return letter >= 'A' && letter <= 'Z' ? letter : char{0};
}

int ComputeTempFileMode(const Options& options, const DriveCapacity& capacity) {
  const char temp = DriveOfDirectory(options.TempDirectory);
  if (temp != DriveOfDirectory(options.DataDirectory)) return kKeepOpen;
  return capacity(temp) >= kHardDiskCapacity ? kKeepOpen : kOpenPerUse;
}

int DefaultTempFileMode(std::string_view programDirectory, const DriveCapacity& capacity) {
  return capacity(DriveOfDirectory(programDirectory)) >= kHardDiskCapacity ? kKeepOpen : kOpenPerUse;
}

int StartUpOptions(platform::DosFileSystem& fs, std::string_view programDirectory, char displayType,
                   Options& options, ui::AttributeRoles& roles) {
  options = DefaultOptions(programDirectory, displayType);
  const DriveCapacity capacity = DosDriveCapacity(fs);
  if (ReadOptions(fs, options, roles) == 1) return ComputeTempFileMode(options, capacity);
  return DefaultTempFileMode(programDirectory, capacity);
}

}  // namespace kelvra::core
