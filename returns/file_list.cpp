#include "returns/file_list.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/join_path.h"
#include "forms/fiscrn1_fields.h"
#include "platform/dos_files.h"
#include "returns/directory_fields.h"
#include "returns/return_records.h"
#include "ui/furniture.h"
#include "ui/key_bar.h"
#include "ui/key_input.h"
#include "ui/key_labels.h"
#include "ui/messages.h"
#include "ui/screen_text.h"
#include "ui/text_helpers.h"
#include "ui/video.h"

namespace kelvra::returns {

namespace {

namespace screen = forms::fiscrn1;

constexpr int kSearchRow = 4;
constexpr int kSearchColumn = 35;
constexpr std::size_t kSearchLength = 8;
constexpr int kPagerRow = 22;
constexpr int kPgUpColumn = 11;
constexpr int kPgDnColumn = 17;
constexpr std::size_t kF3Slot = 2;
constexpr std::size_t kF9Slot = 8;
constexpr std::size_t kF10Slot = 9;
// Where a header's description, and in a saved return's header its DCN, stand.
constexpr std::size_t kHeaderTagAt = 2;
constexpr std::size_t kHeaderContentAt = 3;
constexpr std::size_t kDcnAt = kHeaderContentAt + kSavedMark.size();
constexpr std::size_t kDescriptionAt = kHeaderContentAt + 13;
constexpr std::string_view kNoDcn = "     ";

bool TwoKindMarks(char mode) { return mode == list_mode::kConvert; }
bool SingleChoice(char mode) { return mode == list_mode::kLoad || mode == list_mode::kPriorYear; }
bool MarksAll(char mode) {
  return mode != list_mode::kLoad && mode != list_mode::kDelete && mode != list_mode::kPriorYear;
}
bool ShowsMarkingKeys(char mode) {
  return mode != list_mode::kLoad && mode != list_mode::kPriorYear && mode != list_mode::kConvert;
}

// A character that may stand in a DOS file name, upper case.
std::optional<char> NameCharacter(ui::KeyCode key) {
  if (key >= 'a' && key <= 'z') return static_cast<char>(key - 'a' + 'A');
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return static_cast<char>(key);
  if (key < 128 && std::string_view("!#$%&'()-@^_`{}~").find(static_cast<char>(key)) != std::string_view::npos) {
    return static_cast<char>(key);
  }
  return std::nullopt;
}

// What a row shows besides its mark.
struct RowText {
  std::string date;
  std::string time;
  std::string description;
};

class ListScreen {
 public:
  ListScreen(core::System& sys, ReturnList& list, int count, std::string& directory, char mode, ReturnMarks& marks)
      : sys_(sys), tk_(sys.tk), list_(list), count_(std::clamp(count, 0, list.ReturnCount())),
        directory_(directory), mode_(mode), marks_(marks) {}

  bool Ready() {
    ui::ScreenFields* menus = sys_.screens.ScreenFieldsOf(0);
    if (menus == nullptr || menus->fields.size() <= screen::LIST_DESCRIPTION) return false;
    for (std::size_t k = 0; k < columns_.size(); ++k) columns_[k] = menus->fields[screen::LIST_MARK + k];
    return true;
  }

  ui::KeyCode Run() {
    for (;;) {
      if (top_ != shownTop_) DrawScreen();
      DrawRow(cursor_ - top_, tk_.roles.AttrSelect);
      const ui::KeyCode key = ui::ReadKey(tk_);
      DrawRow(cursor_ - top_, tk_.roles.AttrMenu);
      if (const std::optional<ui::KeyCode> done = Act(key)) return *done;
      // The page follows the cursor.
      if (cursor_ < top_) top_ = cursor_;
      if (cursor_ >= top_ + kListRowsPerPage) top_ = cursor_ - kListRowsPerPage + 1;
    }
  }

 private:
  int Last() const { return std::max(count_ - 1, 0); }
  std::uint8_t& MarkOf(int entry) { return marks_[static_cast<std::size_t>(entry)]; }
  std::uint8_t ChoiceMark() const { return TwoKindMarks(mode_) ? std::uint8_t{'2'} : kCheckMark; }
  void Next() { cursor_ = std::min(cursor_ + 1, Last()); }

  // Sets (or with toggle, turns over) the cursor entry's mark and moves on.
  void MarkAndMove(std::uint8_t mark, bool toggle = false) {
    if (count_ == 0) return;
    std::uint8_t& m = MarkOf(cursor_);
    m = toggle && m != kUnmarked ? kUnmarked : mark;
    DrawRow(cursor_ - top_, tk_.roles.AttrMenu);
    Next();
  }

  std::optional<ui::KeyCode> Act(ui::KeyCode key) {
    switch (key) {
      case ui::key::kTab:
      case ui::key::kDown: Next(); return std::nullopt;
      case ui::key::kShiftTab:
      case ui::key::kUp: cursor_ = std::max(cursor_ - 1, 0); return std::nullopt;
      case ui::key::kPgDn:
        if (top_ + kListRowsPerPage < count_) {
          top_ += kListRowsPerPage;
          cursor_ = std::min(cursor_ + kListRowsPerPage, Last());
        }
        return std::nullopt;
      case ui::key::kPgUp: {
        const int newTop = std::max(top_ - kListRowsPerPage, 0);
        cursor_ = std::min(newTop + (cursor_ - top_), Last());
        top_ = newTop;
        return std::nullopt;
      }
      case ui::key::kHome: cursor_ = 0; return std::nullopt;
      case ui::key::kEnd: cursor_ = Last(); return std::nullopt;
      case ui::key::kEnter:
        if (count_ > 0 && std::none_of(marks_.begin(), marks_.begin() + count_,
                                       [](std::uint8_t m) { return m != kUnmarked; })) {
          MarkOf(cursor_) = ChoiceMark();
        }
        return ui::KeyCode{0};
      case ui::key::kEsc:
      case ui::key::kF10: return key;
      case ui::key::kSpace:
        if (!SingleChoice(mode_)) MarkAndMove(ChoiceMark(), true);
        return std::nullopt;
      case '+':
        if (!SingleChoice(mode_) && !TwoKindMarks(mode_)) MarkAndMove(kCheckMark);
        return std::nullopt;
      case '-':
        if (!SingleChoice(mode_)) MarkAndMove(kUnmarked);
        return std::nullopt;
      case ui::key::kF9:
        if (MarksAll(mode_)) {
          std::fill(marks_.begin(), marks_.begin() + count_, ChoiceMark());
          shownTop_ = -1;
        }
        return std::nullopt;
      case ui::key::kF3:
        ChangeDirectory();
        return key;
      case ui::key::kBackspace:
      case ui::key::kLeft:
        if (!search_.empty()) search_.pop_back();
        DrawSearch();
        return std::nullopt;
      default: break;
    }
    if ((key == '1' || key == '2') && TwoKindMarks(mode_)) {
      MarkAndMove(static_cast<std::uint8_t>(key));
      return std::nullopt;
    }
    if (const std::optional<char> c = NameCharacter(key); c && search_.size() < kSearchLength) {
      search_ += *c;
      DrawSearch();
      Find();
    }
    return std::nullopt;
  }

  // The cursor to the first entry whose name starts with the search text, else to the first
  // whose name sorts after it.
  void Find() {
    const auto& e = list_.entries;
    for (int i = 0; i < count_; ++i) {
      if (e[static_cast<std::size_t>(i)].name.starts_with(search_)) {
        cursor_ = i;
        return;
      }
    }
    for (int i = 0; i < count_; ++i) {
      const std::string& name = e[static_cast<std::size_t>(i)].name;
      if (std::lexicographical_compare(search_.begin(), search_.end(), name.begin(), name.end(),
                                       [](char x, char y) {
                                         return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                                       })) {
        cursor_ = i;
        return;
      }
    }
  }

  void ChangeDirectory() {
    EditDirectoryFields(sys_, kListDirectoryPage, {&directory_});
    sys_.options.DirectoryStale = true;
  }

  void DrawScreen() {
    tk_.CurrentAttr = tk_.roles.AttrBlank;
    ui::ClearRect(tk_, 1, 1, tk_.MessageShown == 1 ? 23 : 25, 80);
    tk_.redraw = {};
    ui::ShowKeyBar(tk_);
    ui::PaintScreenText(tk_, 0, 1);
    ui::PaintScreenText(tk_, 0, kListPage);
    if (const int header = ListHeaderPage(mode_); header != 0) ui::PaintScreenText(tk_, 0, header);
    if (ShowsMarkingKeys(mode_)) ui::PaintScreenText(tk_, 0, kMarkingKeysPage);
    ui::ShowIndicators(tk_, true);
    ui::ShowClock(tk_);
    DrawSearch();
    BuildRows();
    for (int r = 0; r < kListRowsPerPage; ++r) DrawRow(r, tk_.roles.AttrMenu);
    tk_.CurrentAttr = tk_.roles.AttrMenu;
    if (top_ > 0) ui::PutString(tk_, kPagerRow, kPgUpColumn, "PGUP");
    if (top_ + kListRowsPerPage < count_) ui::PutString(tk_, kPagerRow, kPgDnColumn, "PGDN");
    shownTop_ = top_;
  }

  void DrawSearch() {
    tk_.CurrentAttr = tk_.roles.AttrField;
    ui::PutString(tk_, kSearchRow, kSearchColumn, ui::LeftJustified(search_, kSearchLength));
  }

  // The texts of the page's rows, each file's header read when descriptions are shown.
  void BuildRows() {
    const bool readHeaders = sys_.options.ShowDescriptions == 'Y' || mode_ == list_mode::kElectronicFiling;
    sys_.CriticalErrorCode = core::kNoCriticalError;
    for (int r = 0; r < kListRowsPerPage; ++r) {
      RowText& row = rows_[static_cast<std::size_t>(r)];
      row = {};
      const int entry = top_ + r;
      if (entry >= count_) continue;
      const ReturnEntry& e = list_.entries[static_cast<std::size_t>(entry)];
      row.date = DateText(e.date);
      row.time = TimeText(e.time);
      if (readHeaders) ReadHeader(e.name, row);
    }
    if (sys_.CriticalErrorCode != core::kNoCriticalError) ui::ShowMessage(tk_, ui::msg::kDiskDriveError);
  }

  void ReadHeader(const std::string& name, RowText& row) {
    const bool priorYear = mode_ == list_mode::kPriorYear || mode_ == list_mode::kConvert;
    // A backup is described by its own header: its return may be gone, or say something else.
    const std::string_view extension = priorYear ? ".R92" : mode_ == list_mode::kRestore ? ".BAK" : ".R93";
    const std::optional<std::string> path = ReturnFilePath(
        priorYear ? std::string_view(sys_.options.PriorYearDirectory) : std::string_view(directory_), name,
        extension);
    if (!path) return;
    platform::DosFileSystem& fs = sys_.host.files;
    const platform::DosResult opened = fs.Open(*path, platform::DosAccess::kRead);
    if (!opened) return;
    const int handle = static_cast<int>(opened.value);
    std::array<std::uint8_t, kHeaderRecordBytes> bytes{};
    const platform::DosResult read = fs.Read(handle, bytes);
    fs.Close(handle);
    if (!read || read.value < kHeaderRecordBytes || bytes[kHeaderTagAt] != kHeaderTag) return;
    const auto text = [&bytes](std::size_t at, std::size_t length) {
      return std::string(reinterpret_cast<const char*>(bytes.data() + at), length);
    };
    row.description = text(kDescriptionAt, kDescriptionLength);
    std::replace(row.description.begin(), row.description.end(), '\0', ' ');
    if (mode_ == list_mode::kElectronicFiling && text(kHeaderContentAt, kSavedMark.size()) == kSavedMark &&
        text(kDcnAt, kDcnLength) != kNoDcn) {
      row.date = " ALREADY";
      row.time = "FILED";
    }
  }

  void Put(const ui::FieldDef& field, int row, std::string_view text) {
    ui::PutString(tk_, field.FieldRow + row, field.FieldCol, ui::LeftJustified(text, field.FieldLength));
  }

  // One row of the page: past the end of the list it is blank.
  void DrawRow(int row, std::uint8_t attr) {
    if (row < 0 || row >= kListRowsPerPage) return;
    tk_.CurrentAttr = attr;
    const int entry = top_ + row;
    if (entry >= count_) {
      for (const ui::FieldDef& f : columns_) Put(f, row, "");
      return;
    }
    const RowText& text = rows_[static_cast<std::size_t>(row)];
    Put(columns_[0], row, std::string(1, static_cast<char>(MarkOf(entry))));
    Put(columns_[1], row, list_.entries[static_cast<std::size_t>(entry)].name);
    Put(columns_[2], row, text.date);
    Put(columns_[3], row, text.time);
    Put(columns_[4], row, text.description);
  }

  core::System& sys_;
  ui::Toolkit& tk_;
  ReturnList& list_;
  int count_;
  std::string& directory_;
  char mode_;
  ReturnMarks& marks_;
  std::array<ui::FieldDef, 5> columns_{};  // mark, name, date, time, description of the first row
  std::array<RowText, kListRowsPerPage> rows_{};
  std::string search_;
  int top_ = 0;
  int cursor_ = 0;
  int shownTop_ = -1;
};

}  // namespace

int ListHeaderPage(char mode) {
  switch (mode) {
    case list_mode::kLoad: return 18;
    case list_mode::kDelete: return 20;
    case list_mode::kElectronicFiling: return 25;
    case list_mode::kUpdate: return 26;
    case list_mode::kPriorYear:
    case list_mode::kConvert: return 9;
    case list_mode::kCopy: return 19;
    case list_mode::kPrint: return 23;
    case list_mode::kRestore: return 21;
    case list_mode::kForm1040PC: return 28;
    default: return 0;
  }
}

ui::KeyCode FileList(core::System& sys, ReturnList& list, int count, std::string& directory, char mode,
                     ReturnMarks& marks) {
  marks.fill(kUnmarked);
  ListScreen screenList(sys, list, count, directory, mode, marks);
  if (!screenList.Ready()) return ui::key::kEsc;
  ui::Toolkit& tk = sys.tk;
  ui::ResetKeySet(tk);
  tk.ExitKeyList[0] = ui::key::kEnter;
  tk.ExitKeyList[1] = ui::key::kEsc;
  tk.KeyAssignment[kF3Slot] = ui::label::kChgDir;
  if (MarksAll(mode)) tk.KeyAssignment[kF9Slot] = ui::label::kAll;
  tk.KeyAssignment[kF10Slot] = ui::label::kReturn;
  tk.PagingAllowed = 0;
  return screenList.Run();
}

int ChooseReturns(core::System& sys, ReturnList& list, std::string& directory, std::string_view extension,
                  char mode, ReturnMarks& marks) {
  const std::string remembered = directory;
  for (;;) {
    const int count = ReadDirectory(sys, list, directory, extension);
    if (count == 0) {
      if (directory == remembered) return 0;
      directory = remembered;
      marks.fill(kUnmarked);
      return 1;
    }
    const ui::KeyCode key = FileList(sys, list, count, directory, mode, marks);
    if (key == ui::key::kEsc || key == ui::key::kF10) return 27;
    if (key == ui::key::kF3 || key == ui::key::kF2) {
      sys.options.DirectoryStale = true;
      continue;
    }
    return 1;
  }
}

}  // namespace kelvra::returns
