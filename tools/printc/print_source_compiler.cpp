#include "tools/printc/print_source_compiler.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "print/driver_tables.h"
#include "tools/printc/laser_overlay.h"
#include "tools/printc/print_bytes.h"

namespace kelvra::printc {

namespace {

constexpr int kLineWidth = 80;

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (end == text.size() && line.empty()) break;
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool IsPrintable(char c) { return c >= ' ' && c <= '~'; }

// One thing a picture row places: a piece of text, or a value-like item at a column.
struct RowItem {
  int cell = 0;  // 0-based column
  std::string text;  // text pieces
  std::string command;  // the command bytes of a value, check mark or keyword
};

// The statement word of a line and what follows it.
std::pair<std::string_view, std::string_view> SplitStatement(std::string_view raw) {
  const std::string_view stmt = Trim(raw);
  const std::size_t space = stmt.find(' ');
  const std::string_view word = stmt.substr(0, space);
  const std::string_view arg =
      space == std::string_view::npos ? std::string_view{} : Trim(stmt.substr(space + 1));
  return {word, arg};
}

bool IsRowLine(std::string_view raw) { return !raw.empty() && (raw.front() == '|' || raw.front() == '+'); }

// Overlay names of a derived Data Only section: the stem cut to this, then the page character.
constexpr std::size_t kOverlayStemLength = 7;

// The drivers' image of a rule across the 80-column line, and the dashes that make a rule row.
constexpr char kRuleImage = 'V';
constexpr std::size_t kRuleLength = 79;

class Compiler {
 public:
  Compiler(const std::string& file, const FormFields& form, formc::Diagnostics& diags)
      : file_(file), form_(form), diags_(diags) {}

  std::optional<PrintFiles> Run(std::string_view text) {
    errorsBefore_ = diags_.List().size();
    const auto lines = SplitLines(text);
    bool headerSeen = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      line_ = static_cast<int>(i + 1);
      const std::string_view raw = lines[i];
      if (IsRowLine(raw)) {
        if (!headerSeen) Error("a print source starts with `print STEM`");
        headerSeen = true;
        Line(raw);
        continue;
      }
      const std::string_view stmt = Trim(raw);
      if (stmt.empty() || stmt.front() == '#') continue;
      if (!headerSeen) {
        headerSeen = true;
        const auto [word, arg] = SplitStatement(raw);
        if (word != "print") {
          Error("a print source starts with `print STEM`");
        } else if (arg != form_.stem) {
          Error("the source says print " + std::string(arg) + " but its form's catalogue stem is " +
                form_.stem);
        }
        continue;
      }
      Line(raw);
    }
    line_ = static_cast<int>(lines.size());
    if (!headerSeen) Error("a print source starts with `print STEM`");
    EndPage();
    if (diags_.List().size() != errorsBefore_) return std::nullopt;
    return std::move(files_);
  }

 private:
  void Error(std::string message) { ErrorAt(line_, std::move(message)); }
  void ErrorAt(int line, std::string message) { diags_.Error(file_, line, std::move(message)); }

  // One row or statement of the source; the rows and statements of section 1 are kept for the
  // sections made like it.
  void Line(std::string_view raw) {
    const bool recording = recording_;
    Statement(raw);
    if (recording && recording_) draftLines_.push_back(raw);
  }

  void Statement(std::string_view raw) {
    if (IsRowLine(raw)) {
      Row(raw.substr(1), raw.front() == '+');
      return;
    }
    const auto [word, arg] = SplitStatement(raw);
    EndRow();
    if (word == "section") {
      Section(arg);
    } else if (word == "page") {
      Page(arg);
    } else if (word == "blank") {
      Blank(arg);
    } else if (word == "merge") {
      Merge(arg);
    } else {
      Error("unknown statement `" + std::string(word) + "`");
    }
  }

  void Put(std::uint8_t b) {
    *out_ += static_cast<char>(b);
    lastWasSlash_ = false;
  }

  // `section M` or `section M like 1`.
  void Section(std::string_view arg) {
    std::string_view mode = arg;
    std::string_view from;
    const std::size_t like = arg.find(" like ");
    if (like != std::string_view::npos) {
      mode = Trim(arg.substr(0, like));
      from = Trim(arg.substr(like + 6));
    }
    if (mode != "1" && mode != "2" && mode != "4") {
      Error("a section is 1 (Draft), 2 (Data Only) or 4 (Graphic)");
      return;
    }
    EndPage();
    if (!modes_.insert(mode[0]).second) Error("section " + std::string(mode) + " given twice");
    section_ = mode[0];
    // The Graphic section is a print file of its own, which the interpreter opens for Graphic.
    out_ = section_ == '4' ? &files_.graphicFile : &files_.printFile;
    Put(bytes::kSectionMark);
    Put(bytes::kSectionMark);
    Put(static_cast<std::uint8_t>(section_));
    inSection_ = true;
    pages_.clear();
    recording_ = section_ == '1' && like == std::string_view::npos;
    if (like == std::string_view::npos) return;
    if (from != "1" || section_ == '1') {
      Error("a section is made like section 1 only: `section 2 like 1` or `section 4 like 1`");
      return;
    }
    if (draftLines_.empty()) {
      Error("`section " + std::string(mode) + " like 1` follows the pages of section 1");
      return;
    }
    if (diags_.List().size() != errorsBefore_) return;  // section 1's errors are reported already
    Derive();
  }

  // The pages of section 1 again in the current section, every row, blank line and marker as
  // section 1 has them. A Data Only page takes the overlay named for its page instead of
  // section 1's document markers.
  void Derive() {
    const bool dataOnly = section_ == '2';
    for (const std::string_view raw : draftLines_) {
      const auto [word, arg] = SplitStatement(raw);
      if (dataOnly && !IsRowLine(raw) && word == "merge") continue;
      // A Graphic page draws a rule of dashes across the line as the drivers' ruled line.
      if (section_ == '4' && IsRuleRow(raw)) {
        Statement(std::string("|^") + kRuleImage);
        continue;
      }
      Statement(raw);
      if (dataOnly && !IsRowLine(raw) && word == "page" && inPage_) {
        Merge(form_.stem.substr(0, kOverlayStemLength) + std::string(arg));
      }
    }
  }

  // A picture row that is a rule of dashes from the first column to the end of the line.
  static bool IsRuleRow(std::string_view raw) {
    if (raw.size() < 2 || raw.front() != '|' || raw[1] != '-') return false;
    const std::string_view text = Trim(raw.substr(1));
    return text.size() >= kRuleLength && text.find_first_not_of('-') == std::string_view::npos;
  }

  static std::string ImageCommand(char image) {
    return std::string{static_cast<char>(bytes::kImage), static_cast<char>(print::ImageSlotOf(image))};
  }

  void Page(std::string_view arg) {
    if (!inSection_) {
      Error("a page stands inside a section");
      return;
    }
    if (arg.size() != 1 || !IsPrintable(arg[0]) || arg[0] == ' ') {
      Error("a page is named by one character");
      return;
    }
    EndPage();
    if (!pages_.insert(arg[0]).second) Error("page " + std::string(arg) + " given twice");
    Put(bytes::kPageStart);
    Put(static_cast<std::uint8_t>(arg[0]));
    // A Graphic page prints the form's text heavy; the interpreter prints each value between
    // code M and code L, so the values come out in normal weight.
    if (section_ == '4') Put(bytes::kDoubleStrike);
    inPage_ = true;
    linesEnded_ = 0;
    overlay_ = LaserOverlay{};
    overlayName_.clear();
    firstTextLine_ = 0;
  }

  void PutEndLine() {
    Put(bytes::kEndLine);
    ++linesEnded_;
  }

  // A row's line ends only when the next line is not an overlay of it.
  void EndRow() {
    if (!rowOpen_) return;
    PutEndLine();
    rowOpen_ = false;
  }

  void EndPage() {
    EndRow();
    if (!inPage_) return;
    Put(bytes::kPageEnd);
    inPage_ = false;
    if (section_ != '2') return;
    if (!overlayName_.empty()) {
      files_.overlays[overlayName_] = Overlay{overlay_.Bytes(), overlayLine_};
    } else if (firstTextLine_ != 0) {
      ErrorAt(firstTextLine_,
              "a Data Only page prints values only: the text of its rows goes into the page's "
              "laser overlay, and the page has no `merge NAME`");
    }
  }

  void Blank(std::string_view arg) {
    if (!inPage_) {
      Error("blank lines stand inside a page");
      return;
    }
    int n = 0;
    if (arg.empty() || arg.size() > 2 || arg.find_first_not_of("0123456789") != std::string_view::npos ||
        (n = std::stoi(std::string(arg))) < 1) {
      Error("blank takes a count of lines, 1..99");
      return;
    }
    for (int k = 0; k < n; ++k) PutEndLine();
  }

  // The document marker of an electronic run's list file; on a Data Only page also the laser
  // overlay (NAME.HP) that a Laser run merges under the values.
  void Merge(std::string_view arg) {
    if (!inPage_) {
      Error("merge stands inside a page");
      return;
    }
    if (arg.empty() || arg.size() > 8 ||
        arg.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") != std::string_view::npos) {
      Error("merge names a file stem: 1..8 upper-case letters and digits, not " + std::string(arg));
      return;
    }
    if (section_ == '2') {
      if (!overlayName_.empty()) {
        Error("a Data Only page merges one overlay; this one merges " + overlayName_ + " already");
        return;
      }
      if (files_.overlays.count(std::string(arg)) != 0) {
        Error("the overlay " + std::string(arg) + ".HP is merged by another page already");
        return;
      }
      overlayName_ = arg;
      overlayLine_ = line_;
    }
    Put(bytes::kDocument);
    for (const char c : arg) Put(static_cast<std::uint8_t>(c));
    Put(bytes::kKeywordEnd);
  }

  // A field's number as its command operand, or nothing (with an error) when unknown.
  std::optional<std::uint8_t> FieldByte(const std::string& name) {
    const auto it = form_.byName.find(name);
    if (it == form_.byName.end()) {
      Error(form_.stem + " has no field " + name);
      return std::nullopt;
    }
    if (it->second > 255) {
      Error("field " + name + " is number " + std::to_string(it->second) +
            ": a print file reaches fields 0..255 only");
      return std::nullopt;
    }
    return static_cast<std::uint8_t>(it->second);
  }

  // Splits "NAME:paper" into the name and the run it is limited to ("" for every run).
  bool SplitRun(std::string& name, std::string& run) {
    const std::size_t colon = name.find(':');
    if (colon == std::string::npos) return true;
    run = name.substr(colon + 1);
    name.resize(colon);
    return true;
  }

  std::optional<std::string> ValueItem(std::string inside) {
    std::string_view body = inside;
    const std::size_t blank = body.find(' ');
    std::string name(body.substr(0, blank));
    if (blank != std::string_view::npos && !Trim(body.substr(blank)).empty()) {
      Error("a value marker holds one field name: [" + inside + "]");
      return std::nullopt;
    }
    std::string run;
    SplitRun(name, run);
    std::uint8_t command = bytes::kValue;
    if (run == "paper") {
      command = bytes::kValuePaper;
    } else if (run == "efile") {
      command = bytes::kValueEfile;
    } else if (run == "supp") {
      command = bytes::kSuppressibleValue;
    } else if (!run.empty()) {
      Error("a value is limited by :paper, :efile or :supp, not :" + run);
      return std::nullopt;
    }
    if (name.empty()) {
      Error("a value marker names a field");
      return std::nullopt;
    }
    const auto field = FieldByte(name);
    if (!field) return std::nullopt;
    return std::string{static_cast<char>(command), static_cast<char>(*field)};
  }

  std::optional<std::string> CheckItem(const std::string& inside) {
    std::string body(Trim(inside));
    std::string run;
    SplitRun(body, run);
    const std::size_t eq = body.find('=');
    if (eq == std::string::npos || eq + 2 != body.size() || !IsPrintable(body.back())) {
      Error("a check mark is <NAME=c>, c the character that marks it: <" + inside + ">");
      return std::nullopt;
    }
    std::uint8_t command = bytes::kCheck;
    if (run == "paper") {
      command = bytes::kCheckPaper;
    } else if (run == "efile") {
      command = bytes::kCheckEfile;
    } else if (!run.empty()) {
      Error("a check mark is limited by :paper or :efile, not :" + run);
      return std::nullopt;
    }
    const auto field = FieldByte(body.substr(0, eq));
    if (!field) return std::nullopt;
    return std::string{static_cast<char>(command), static_cast<char>(*field), '\0', body.back()};
  }

  std::optional<std::string> KeywordItem(const std::string& inside) {
    std::string body = inside;
    std::string run;
    const std::size_t colon = body.rfind(':');
    if (colon != std::string::npos && (body.substr(colon + 1) == "paper" || body.substr(colon + 1) == "efile")) {
      run = body.substr(colon + 1);
      body.resize(colon);
    }
    body = std::string(Trim(body));
    if (body.empty() || body.find('*') != std::string::npos) {
      Error("a keyword is {TEXT}, TEXT not empty and without '*'");
      return std::nullopt;
    }
    const std::uint8_t command = run == "paper"   ? bytes::kKeywordPaper
                                 : run == "efile" ? bytes::kKeywordEfile
                                                  : bytes::kKeyword;
    return std::string(1, static_cast<char>(command)) + body + static_cast<char>(bytes::kKeywordEnd);
  }

  // A value is printed in the field's width from its column; the line holds 80 columns.
  void CheckValueFits(const std::string& inside, int cell) {
    std::string name(Trim(inside));
    name = name.substr(0, name.find(':'));
    const auto it = form_.widthOf.find(name);
    if (it != form_.widthOf.end() && cell + it->second > kLineWidth) {
      Error("the value of " + name + " (" + std::to_string(it->second) + " columns from column " +
            std::to_string(cell + 1) + ") runs past column 80");
    }
  }

  void Row(std::string_view row, bool overlay) {
    if (!inPage_) {
      Error("a picture row stands inside a page");
      return;
    }
    if (overlay && !rowOpen_) {
      Error("an overlay row follows a picture row");
      return;
    }
    if (!overlay) EndRow();
    std::vector<RowItem> items;
    std::string text;
    int textCell = -1;
    int blanks = 0;
    auto flush = [&] {
      if (!text.empty()) items.push_back(RowItem{textCell, text, {}});
      text.clear();
      textCell = -1;
      blanks = 0;
    };
    int cell = 0;
    for (std::size_t i = 0; i < row.size(); ++cell) {
      char c = row[i];
      if (!IsPrintable(c)) {
        Error("a picture row holds printable ASCII only (column " + std::to_string(cell + 1) + ")");
        return;
      }
      const char next = i + 1 < row.size() ? row[i + 1] : ' ';
      // An image: `^` and the image character of the drivers' table.
      if (c == '^' && print::ImageSlotOf(next) != 0) {
        flush();
        if (section_ != '4') {
          Error("an image (^" + std::string(1, next) +
                ") prints in a Graphic section only: the other sections build their lines first");
        }
        items.push_back(RowItem{cell, {}, ImageCommand(next)});
        ++cell;
        i += 2;
        continue;
      }
      // A marker opens with its bracket directly before an upper-case letter (or, for a
      // keyword, a digit); any other bracket is text, as in the form's "[ ]" boxes.
      const bool opens = (next >= 'A' && next <= 'Z') || (c == '{' && next >= '0' && next <= '9');
      if ((c == '[' || c == '<' || c == '{') && opens) {
        const char close = c == '[' ? ']' : c == '<' ? '>' : '}';
        const std::size_t end = row.find(close, i + 1);
        if (end == std::string_view::npos) {
          Error(std::string("a marker opened with '") + c + "' is not closed on its row");
          return;
        }
        const std::string inside(row.substr(i + 1, end - i - 1));
        const auto command = c == '[' ? ValueItem(inside) : c == '<' ? CheckItem(inside) : KeywordItem(inside);
        flush();
        if (cell + 1 >= kLineWidth) Error("a marker's value starts past column 80");
        if (command && c == '[') CheckValueFits(inside, cell + 1);
        if (command) items.push_back(RowItem{cell + 1, {}, *command});
        cell += static_cast<int>(end - i);
        i = end + 1;
        continue;
      }
      if (c == '\\' && i + 1 < row.size() && std::string_view("[]<>{}\\^").find(row[i + 1]) != std::string_view::npos) {
        c = row[++i];
      }
      ++i;
      if (cell >= kLineWidth && c != ' ') {
        Error("text runs past column 80");
        return;
      }
      if (c == ' ') {
        ++blanks;
        continue;
      }
      if (blanks >= 3 || textCell < 0) {
        flush();
        textCell = cell;
      } else {
        text.append(static_cast<std::size_t>(blanks), ' ');
      }
      blanks = 0;
      text += c;
    }
    flush();
    // Where the next byte lands; -1 once a value of unknown length stands before it, and on
    // an overlay row, which writes over a line already written.
    int column = overlay ? -1 : 0;
    for (const RowItem& item : items) {
      if (section_ == '2' && item.command.empty()) {
        // The pre-printed form has this text: the overlay draws it, the page prints none.
        overlay_.AddText(linesEnded_, item.cell, item.text);
        if (firstTextLine_ == 0) firstTextLine_ = line_;
        continue;
      }
      if (column != item.cell) {
        Put(bytes::kTab);
        Put(static_cast<std::uint8_t>(item.cell + 1));
      }
      if (!item.command.empty()) {
        for (const char b : item.command) Put(static_cast<std::uint8_t>(b));
        column = -1;
        continue;
      }
      PutText(item.text);
      column = item.cell + static_cast<int>(item.text.size());
    }
    rowOpen_ = true;
  }

  // Text with runs of four or more of a character as one repeat, and a slash that follows a
  // slash written as a repeat of one so that the pair does not read as a section switch.
  void PutText(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
      std::size_t n = 1;
      while (i + n < text.size() && text[i + n] == text[i] && n < 256) ++n;
      const auto c = static_cast<std::uint8_t>(text[i]);
      if (n >= 4) {
        Put(bytes::kRepeat);
        Put(c);
        Put(static_cast<std::uint8_t>(n - 1));
        i += n;
        continue;
      }
      if (c == '/' && lastWasSlash_) {
        Put(bytes::kRepeat);
        Put(c);
        Put(0);
      } else {
        Put(c);
        lastWasSlash_ = c == '/';
      }
      ++i;
    }
  }

  const std::string& file_;
  const FormFields& form_;
  formc::Diagnostics& diags_;
  std::size_t errorsBefore_ = 0;  // the diagnostics may hold other sources' errors
  int line_ = 0;
  PrintFiles files_;
  std::string* out_ = &files_.printFile;  // the file the current section goes into
  bool lastWasSlash_ = false;
  char section_ = 0;
  bool inSection_ = false;
  bool inPage_ = false;
  bool rowOpen_ = false;  // a row's items are written and its line not yet ended
  std::set<char> modes_;
  std::set<char> pages_;
  bool recording_ = false;                   // section 1 is being read
  std::vector<std::string_view> draftLines_;  // its rows and statements, for `like`
  int linesEnded_ = 0;     // lines of the current page ended so far
  LaserOverlay overlay_;   // the current Data Only page's text
  std::string overlayName_;
  int overlayLine_ = 0;
  int firstTextLine_ = 0;  // the first row of the current Data Only page with text
};

}  // namespace

std::optional<PrintFiles> CompilePrintFiles(std::string_view text, const std::string& file,
                                            const FormFields& form, formc::Diagnostics& diags) {
  return Compiler(file, form, diags).Run(text);
}

std::optional<std::string> CompilePrintSource(std::string_view text, const std::string& file,
                                              const FormFields& form, formc::Diagnostics& diags) {
  auto files = CompilePrintFiles(text, file, form, diags);
  if (!files) return std::nullopt;
  return std::move(files->printFile);
}

}  // namespace kelvra::printc
