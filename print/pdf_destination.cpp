#include "print/pdf_destination.h"

#include <algorithm>
#include <cctype>

namespace kelvra::print {
namespace {

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

}  // namespace

bool NamesPdf(std::string_view destination) {
  const std::string path = WithoutBlanks(destination);
  if (path.size() < kPdfExtension.size()) return false;
  return std::equal(kPdfExtension.begin(), kPdfExtension.end(), path.end() - static_cast<std::ptrdiff_t>(kPdfExtension.size()),
                    [](char a, char b) { return a == std::toupper(static_cast<unsigned char>(b)); });
}

std::string PdfPathFor(std::string_view destination, std::string_view returnName) {
  std::string path = WithoutBlanks(destination);
  const std::size_t nameStart = path.find_last_of("\\:") == std::string::npos ? 0 : path.find_last_of("\\:") + 1;
  if (const std::size_t star = path.find('*', nameStart); star != std::string::npos) {
    path.replace(star, 1, WithoutBlanks(returnName));
  }
  return path;
}

}  // namespace kelvra::print
