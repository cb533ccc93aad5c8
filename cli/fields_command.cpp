#include "cli/fields_command.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iomanip>

#include "cli/field_names.h"
#include "cli/session.h"
#include "platform/cp437.h"
#include "platform/screen_memory.h"
#include "ui/screen_text.h"
#include "ui/video.h"

namespace kelvra::cli {
namespace {

// Upper case without hyphens, blanks and dots: "w-2" and "W2" name the same form.
std::string Folded(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '-' || c == ' ' || c == '.') continue;
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

// The form type a word names: its number, or the catalogue's short or display name.
std::uint8_t FormTypeNamed(const core::System& sys, std::string_view word) {
  int number = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), number);
  // A number beyond the types may still be a form's name: "1040".
  if (ec == std::errc() && end == word.data() + word.size() && number >= 1 && number <= core::kLastFormType) {
    return static_cast<std::uint8_t>(number);
  }
  const std::string folded = Folded(word);
  if (folded.empty()) return 0;
  for (std::uint8_t t = 1; t <= core::kLastFormType; ++t) {
    const core::FormEntry& entry = sys.forms[t];
    if (Folded(entry.FileStem) == folded || Folded(entry.DisplayName) == folded) return t;
  }
  return 0;
}

// The words of a row between two columns (from, to: 1-based, to excluded), without the
// field brackets, leader dots and blanks around them, as UTF-8.
std::string Words(const std::string& row, int from, int to) {
  if (from < 1) from = 1;
  if (to > static_cast<int>(row.size()) + 1) to = static_cast<int>(row.size()) + 1;
  if (to <= from) return {};
  std::string text = row.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from));
  while (!text.empty() && (text.back() == ' ' || text.back() == '.' || text.back() == '[')) text.pop_back();
  const std::size_t start = text.find_first_not_of(" ]");
  if (start == std::string::npos) return {};
  std::string out;
  for (std::size_t i = start; i < text.size(); ++i) out += platform::Cp437ToUtf8(static_cast<std::uint8_t>(text[i]));
  return out;
}

// True when a word starts right after column `end`: past the rest of the bracket (a box may
// be drawn wider than its one character) and one blank, a letter or digit.
bool FollowsAtOnce(const std::string& row, int end) {
  std::size_t i = static_cast<std::size_t>(end - 1);
  for (int skipped = 0; skipped < 3 && i < row.size() && (row[i] == ' ' || row[i] == ']'); ++skipped) ++i;
  return i < row.size() && std::isalnum(static_cast<unsigned char>(row[i])) != 0;
}

// The words left of a field: the end of the field before it on the row, or beyond a wide gap
// (another column, or the form's title), up to the field. A hint in parentheses after a gap
// ("(Y/N)") still belongs to the words before it.
std::string LeftWords(const std::string& row, int from, int to) {
  std::string text = Words(row, from, to);
  if (const std::size_t gap = text.rfind("   "); gap != std::string::npos && text[gap + 3] != '(') {
    text.erase(0, gap + 3);
  }
  return text;
}

// The text the screen shows beside each field on its row: the words of the line or box the
// field stands for. A check box ("[S] Statutory employee") is named by the words after it,
// with the line number before it ("6a [X] Yourself").
std::vector<std::string> ScreenLabels(core::System& sys, std::uint8_t t) {
  const std::vector<ui::FieldDef>& fields = sys.screens.Form().fields.fields;
  std::vector<std::string> labels(fields.size());
  const core::FormEntry& entry = sys.forms[t];
  for (int page = 1; page <= entry.LastPage; ++page) {
    const std::size_t first = entry.PageFirstField[static_cast<std::size_t>(page)];
    const std::size_t last = std::min<std::size_t>(entry.PageFirstField[static_cast<std::size_t>(page) + 1], fields.size());
    if (first >= last) continue;
    // A page paints only its own text: the page before must not show through its blanks.
    sys.tk.CurrentAttr = sys.tk.roles.AttrBlank;
    ui::ClearRect(sys.tk, 1, 1, platform::kScreenRows, platform::kScreenCols);
    if (ui::PaintScreenText(sys.tk, t, page) != 1) continue;
    for (std::size_t f = first; f < last; ++f) {
      const ui::FieldDef& field = fields[f];
      const int end = field.FieldCol + field.FieldLength;
      int from = 1;
      int to = platform::kScreenCols + 1;
      for (std::size_t g = first; g < last; ++g) {
        const ui::FieldDef& other = fields[g];
        if (g == f || other.FieldRow != field.FieldRow) continue;
        const int otherEnd = other.FieldCol + other.FieldLength;
        if (other.FieldCol < field.FieldCol && otherEnd > from) from = otherEnd;
        if (other.FieldCol >= end && other.FieldCol < to) to = other.FieldCol;
      }
      const std::string row = sys.host.video.Memory().RowBytes(field.FieldRow);
      std::string left = LeftWords(row, from, field.FieldCol);
      if (field.FieldLength == 1) {
        // Words that follow the bracket of the box before at once are that box's own.
        if (from > 1 && FollowsAtOnce(row, from)) left.clear();
        std::string right = FollowsAtOnce(row, end) ? Words(row, end, to) : std::string();
        if (const std::size_t gap = right.find("  "); gap != std::string::npos) right.erase(gap);
        if (!right.empty() && (left.empty() || left.size() <= 4)) left = left.empty() ? right : left + " " + right;
      }
      labels[f] = left;
    }
  }
  return labels;
}

// The row number of a field of a repeated row (DEP_NAME_3: "3"), which a table's heading
// labels rather than the text beside it; empty for any other field.
std::string RowOf(std::string_view name) {
  const std::size_t bar = name.rfind('_');
  if (bar == std::string_view::npos || bar + 1 == name.size()) return {};
  const std::string_view digits = name.substr(bar + 1);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
  return std::string(digits);
}

}  // namespace

int FieldsCommand(const std::vector<std::string>& args, CommandIo& io) {
  std::vector<std::string> words;
  for (const std::string& arg : args) {
    if (arg == "-h" || arg == "--help") {
      io.out << kFieldsHelp;
      return kDone;
    }
    if (arg.size() > 1 && arg[0] == '-') {
      io.err << "kelvra fields: unknown option " << arg << " (see kelvra fields --help)\n";
      return kBadInput;
    }
    words.push_back(arg);
  }
  if (words.size() != 1) {
    io.err << "kelvra fields: name one form (see kelvra fields --help)\n";
    return kBadInput;
  }
  Session session(io.environment, io.upper);
  if (const std::optional<std::string> fatal = session.Start()) {
    io.err << "kelvra fields: " << *fatal << "\n";
    return kFileError;
  }
  core::System& sys = session.sys();
  const std::uint8_t t = FormTypeNamed(sys, words[0]);
  if (t == 0) {
    io.err << "kelvra fields: " << words[0] << ": unknown form\n";
    return kBadInput;
  }
  const auto names = FieldNamesOf(t);
  const auto places = sys.store.places[t];
  std::vector<std::string> labels;
  if (sys.screens.MakeScreenCurrent(t) == 1) labels = ScreenLabels(sys, t);
  std::size_t width = 4;
  for (const char* name : names) width = std::max(width, std::string_view(name).size());
  io.out << "# " << sys.forms[t].DisplayName << " (type " << int{t} << ", " << sys.forms[t].FileStem << "): "
         << sys.forms[t].Title << "\n";
  for (std::size_t f = 0; f < names.size(); ++f) {
    const char fieldClass = f < places.size() ? places[f].fieldClass : '?';
    io.out << std::left << std::setw(static_cast<int>(width)) << names[f] << "  " << fieldClass;
    if (f < labels.size() && !labels[f].empty()) {
      io.out << "  " << labels[f];
    } else if (const std::string row = RowOf(names[f]); !row.empty()) {
      io.out << "  row " << row;
    }
    io.out << "\n";
  }
  return kDone;
}

}  // namespace kelvra::cli
