// The PDF tests read their PDFs back with Poppler (pdftotext, pdfinfo, pdffonts) and check
// them with qpdf, as a reader of the files would.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace kelvra::print::testing {

using PageLines = std::vector<std::string>;

// What the command writes on standard output; its exit status into status when given.
inline std::string ToolOutput(const std::string& command, int* status = nullptr) {
  std::string out;
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  const int result = ::pclose(pipe);
  if (status != nullptr) *status = result;
  return out;
}

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// qpdf finds no fault in the file.
inline bool PdfIsValid(const std::string& path) {
  int status = -1;
  ToolOutput("qpdf --check " + Quoted(path), &status);
  return status == 0;
}

// One field of pdfinfo ("Title", "Pages"), without the blanks before it.
inline std::string PdfInfo(const std::string& path, const std::string& field) {
  const std::string info = ToolOutput("pdfinfo " + Quoted(path));
  const std::size_t at = info.find("\n" + field + ":");
  const std::size_t start = at == std::string::npos ? info.rfind(field + ":", 0) : at + 1;
  if (start == std::string::npos) return {};
  std::size_t value = info.find_first_not_of(' ', start + field.size() + 1);
  const std::size_t end = info.find('\n', start);
  return value == std::string::npos || value >= end ? std::string() : info.substr(value, end - value);
}

// Pages of lines without trailing blanks, and without empty lines at a page's end or empty
// pages at the end.
inline std::vector<PageLines> Trimmed(std::vector<PageLines> pages) {
  for (PageLines& page : pages) {
    for (std::string& line : page) line.erase(line.find_last_not_of(' ') + 1);
    while (!page.empty() && page.back().empty()) page.pop_back();
  }
  while (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

inline std::vector<PageLines> SplitPages(const std::string& text, const std::string& lineEnd) {
  std::vector<PageLines> pages(1);
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find(lineEnd, at), text.size());
    std::string line = text.substr(at, end - at);
    for (std::size_t ff; (ff = line.find('\f')) != std::string::npos;) {
      if (ff > 0) pages.back().push_back(line.substr(0, ff));
      pages.emplace_back();
      line.erase(0, ff + 1);
    }
    pages.back().push_back(line);
    at = end + lineEnd.size();
  }
  return Trimmed(pages);
}

// The list file's pages: form feeds between pages, carriage return and line feed after lines.
inline std::vector<PageLines> ListFilePages(const std::string& printed) { return SplitPages(printed, "\r\n"); }

// The PDF's text in cells of 10 characters an inch and 6 lines an inch: each word pdftotext
// finds put at the cell of its box's top left corner, the two cells of the left margin taken
// off. (pdftotext's own layout closes up long runs of empty lines; the boxes keep them.)
inline std::vector<PageLines> PdfTextPages(const std::string& path) {
  const std::string tsv = ToolOutput("pdftotext -tsv " + Quoted(path) + " -");
  std::vector<PageLines> pages;
  std::size_t at = tsv.find('\n');  // past the heading
  while (at != std::string::npos && at + 1 < tsv.size()) {
    const std::size_t end = tsv.find('\n', at + 1);
    const std::string row = tsv.substr(at + 1, (end == std::string::npos ? tsv.size() : end) - at - 1);
    at = end;
    // level page par block line word left top width height conf text
    std::vector<std::string> cells;
    for (std::size_t from = 0;;) {
      const std::size_t tab = row.find('\t', from);
      cells.push_back(row.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    if (cells.size() < 12) continue;
    const auto page = static_cast<std::size_t>(std::stoi(cells[1]));
    if (pages.size() < page) pages.resize(page);
    if (cells[0] != "5") continue;
    const long column = std::lround((std::stod(cells[6]) - 14.4) / 7.2);
    const long line = static_cast<long>(std::stod(cells[7]) / 12 + 0.05);
    if (column < 0 || line < 0) continue;
    PageLines& lines = pages[page - 1];
    if (lines.size() <= static_cast<std::size_t>(line)) lines.resize(static_cast<std::size_t>(line) + 1);
    std::string& text = lines[static_cast<std::size_t>(line)];
    const std::string& word = cells[11];
    if (text.size() < static_cast<std::size_t>(column) + word.size()) text.resize(static_cast<std::size_t>(column) + word.size(), ' ');
    text.replace(static_cast<std::size_t>(column), word.size(), word);
  }
  return Trimmed(pages);
}

}  // namespace kelvra::print::testing
