#include "tools/printc/print_dump.h"

#include <cstdint>
#include <map>
#include <vector>

#include "print/driver_tables.h"
#include "tools/printc/print_bytes.h"

namespace kelvra::printc {

namespace {

struct Item {
  int cell = 0;
  std::string source;  // as written in a row: text (escaped when written) or a marker
  int end = 0;         // one past the last cell the item takes
  bool marker = false;
};

class Dumper {
 public:
  Dumper(std::string_view bytes, const FormFields& form) : in_(bytes), form_(form) {
    for (const auto& [name, number] : form.byName) names_[number] = name;
  }

  std::optional<std::string> Run(std::string& error) {
    out_ = "print " + form_.stem + "\n";
    while (pos_ < in_.size()) {
      const std::uint8_t b = Next();
      if (b == bytes::kSectionMark && pos_ + 1 < in_.size() && Peek() == bytes::kSectionMark) {
        ++pos_;
        if (inPage_) return Fail(error, "a section starts inside a page");
        section_ = static_cast<char>(Next());
        out_ += std::string("\nsection ") + section_ + "\n";
        inSection_ = true;
        continue;
      }
      if (b == bytes::kPageStart && inSection_ && !inPage_) {
        if (pos_ >= in_.size()) return Fail(error, "the file ends inside a command");
        out_ += std::string("\npage ") + static_cast<char>(Next()) + "\n";
        inPage_ = true;
        // A Graphic page's heavy text is the compiler's own start of the page.
        if (section_ == '4' && pos_ < in_.size() && Peek() == bytes::kDoubleStrike) ++pos_;
        continue;
      }
      if (!inPage_) return Fail(error, "a byte outside a page");
      if (b == bytes::kPageEnd) {
        if (!items_.empty() || column_ != 0) return Fail(error, "a page ends inside a line");
        FlushBlanks();
        inPage_ = false;
        continue;
      }
      if (b == bytes::kDocument && items_.empty() && column_ == 0) {
        const std::size_t star = in_.find(static_cast<char>(bytes::kKeywordEnd), pos_);
        if (star == std::string_view::npos) return Fail(error, "a merge without its '*'");
        FlushBlanks();
        out_ += "merge " + std::string(in_.substr(pos_, star - pos_)) + "\n";
        pos_ = star + 1;
        continue;
      }
      if (!Line(b, error)) return std::nullopt;
    }
    if (inPage_) return Fail(error, "the file ends inside a page");
    return out_;
  }

 private:
  std::uint8_t Next() { return static_cast<std::uint8_t>(in_[pos_++]); }
  std::uint8_t Peek() const { return static_cast<std::uint8_t>(in_[pos_]); }
  std::optional<std::string> Fail(std::string& error, const std::string& why) {
    error = why + " (byte " + std::to_string(pos_ - 1) + ")";
    return std::nullopt;
  }
  bool Failed(std::string& error, const std::string& why) {
    Fail(error, why);
    return false;
  }

  std::optional<std::string> FieldName(std::uint8_t number) const {
    const auto it = names_.find(number);
    if (it == names_.end()) return std::nullopt;
    return it->second;
  }

  void AddText(char c) {
    if (column_ < 0) {
      column_ = -2;  // text after a value needs a tab the compiler always writes
      return;
    }
    if (items_.empty() || !text_) {
      items_.push_back(Item{column_, {}, column_});
      text_ = true;
    }
    Item& item = items_.back();
    item.source += c;
    item.end = column_ + 1;
    ++column_;
  }

  // A marker padded to show the value's width when it is wider than the marker's name.
  void AddMarker(std::string marker, char close, int width) {
    const int cell = column_ - 1;  // the bracket stands before the value's first cell
    const int cells = static_cast<int>(marker.size()) + 1;
    if (width + 2 > cells) marker.append(static_cast<std::size_t>(width + 2 - cells), ' ');
    marker += close;
    items_.push_back(Item{cell, marker, cell + static_cast<int>(marker.size()), true});
    text_ = false;
    column_ = -1;
  }

  bool Line(std::uint8_t b, std::string& error) {
    auto need = [&](std::size_t n) { return pos_ + n <= in_.size(); };
    switch (b) {
      case bytes::kEndLine:
        if (column_ == -2) return Failed(error, "text after a value without a tab");
        EndLine();
        return true;
      case bytes::kTab:
        if (!need(1)) return Failed(error, "the file ends inside a command");
        if (column_ == -2) return Failed(error, "text after a value without a tab");
        column_ = Next() - 1;
        if (column_ < 0) column_ = 0;
        text_ = false;
        return true;
      case bytes::kImage: {
        if (!need(1)) return Failed(error, "the file ends inside a command");
        const char image = print::ImageCharOf(Next());
        if (image == '\0') return Failed(error, "an image of a slot without an image character");
        if (column_ < 0) return Failed(error, "an image without a column of its own");
        items_.push_back(Item{column_, std::string("^") + image, column_ + 2, true});
        text_ = false;
        column_ = -1;
        return true;
      }
      case bytes::kRepeat: {
        if (!need(2)) return Failed(error, "the file ends inside a command");
        const char c = static_cast<char>(Next());
        const int n = Next() + 1;
        for (int k = 0; k < n; ++k) AddText(c);
        return true;
      }
      case bytes::kValue:
      case bytes::kValuePaper:
      case bytes::kValueEfile:
      case bytes::kSuppressibleValue: {
        if (!need(1)) return Failed(error, "the file ends inside a command");
        const auto name = FieldName(Next());
        if (!name) return Failed(error, "a value of a field the form does not have");
        if (column_ < 1) return Failed(error, "a value without a column of its own");
        const char* run = b == bytes::kValuePaper   ? ":paper"
                          : b == bytes::kValueEfile ? ":efile"
                          : b == bytes::kSuppressibleValue ? ":supp"
                                                           : "";
        const auto w = form_.widthOf.find(*name);
        AddMarker("[" + *name + run, ']', w == form_.widthOf.end() ? 0 : w->second);
        return true;
      }
      case bytes::kCheck:
      case bytes::kCheckPaper:
      case bytes::kCheckEfile: {
        if (!need(3)) return Failed(error, "the file ends inside a command");
        const auto name = FieldName(Next());
        Next();
        const char c = static_cast<char>(Next());
        if (!name) return Failed(error, "a check mark of a field the form does not have");
        if (column_ < 1) return Failed(error, "a check mark without a column of its own");
        const char* run = b == bytes::kCheckPaper ? ":paper" : b == bytes::kCheckEfile ? ":efile" : "";
        AddMarker("<" + *name + "=" + c + run, '>', 0);
        return true;
      }
      case bytes::kKeyword:
      case bytes::kKeywordPaper:
      case bytes::kKeywordEfile: {
        const std::size_t star = in_.find(static_cast<char>(bytes::kKeywordEnd), pos_);
        if (star == std::string_view::npos) return Failed(error, "a keyword without its '*'");
        const std::string text(in_.substr(pos_, star - pos_));
        pos_ = star + 1;
        if (column_ < 1) return Failed(error, "a keyword without a column of its own");
        const char* run = b == bytes::kKeywordPaper ? ":paper" : b == bytes::kKeywordEfile ? ":efile" : "";
        AddMarker("{" + text + run, '}', 0);
        return true;
      }
      default:
        if (b < ' ' || b > '~') {
          return Failed(error, "byte " + std::to_string(b) + " has no place in the source notation");
        }
        AddText(static_cast<char>(b));
        return true;
    }
  }

  // Escapes a text's brackets where they would open a marker.
  static std::string EscapeText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      const char next = i + 1 < text.size() ? text[i + 1] : ' ';
      const bool opens = (next >= 'A' && next <= 'Z') || (c == '{' && next >= '0' && next <= '9');
      const bool image = c == '^' && print::ImageSlotOf(next) != 0;
      if (((c == '[' || c == '<' || c == '{') && opens) || image || c == '\\') out += '\\';
      out += c;
    }
    return out;
  }

  // The items of one printed line as a row and the overlay rows its later items need, in
  // the order the compiler writes them.
  void EndLine() {
    if (items_.empty()) {
      ++blankLines_;
    } else {
      FlushBlanks();
      std::vector<std::string> rows(1);
      std::vector<int> cells(1, 0);  // cells each row takes; escapes take none of their own
      for (Item& item : items_) {
        const bool text = !item.marker;
        if (text) item.source = EscapeText(item.source);
        if (cells.back() > item.cell) {
          rows.emplace_back();
          cells.push_back(0);
        }
        rows.back().append(static_cast<std::size_t>(item.cell - cells.back()), ' ');
        rows.back() += item.source;
        cells.back() = item.end;
      }
      for (std::size_t k = 0; k < rows.size(); ++k) out_ += (k == 0 ? "|" : "+") + rows[k] + "\n";
    }
    items_.clear();
    text_ = false;
    column_ = 0;
  }

  void FlushBlanks() {
    if (blankLines_ == 1) out_ += "|\n";
    for (int left = blankLines_; blankLines_ > 1 && left > 0; left -= 99) {
      out_ += "blank " + std::to_string(left > 99 ? 99 : left) + "\n";
    }
    blankLines_ = 0;
  }

  std::string_view in_;
  const FormFields& form_;
  std::map<int, std::string> names_;
  std::size_t pos_ = 0;
  std::string out_;
  bool inSection_ = false;
  char section_ = 0;
  bool inPage_ = false;
  std::vector<Item> items_;
  bool text_ = false;  // the last item is text that the next character continues
  int column_ = 0;     // -1 after a value; -2 once text followed a value without a tab
  int blankLines_ = 0;
};

}  // namespace

std::optional<std::string> DumpPrintFile(std::string_view bytes, const FormFields& form,
                                         std::string& error) {
  return Dumper(bytes, form).Run(error);
}

}  // namespace kelvra::printc
