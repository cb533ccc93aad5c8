// Errors found while compiling form and menu sources, each tied to a source file and line.
#pragma once

#include <string>
#include <vector>

namespace kelvra::formc {

struct Diagnostic {
  std::string file;
  int line = 0;  // 1-based; 0 when the error concerns the file as a whole
  std::string message;

  // "file:line: message", the form compilers and editors jump to.
  std::string ToString() const;
};

class Diagnostics {
 public:
  void Error(const std::string& file, int line, std::string message);
  bool Empty() const { return list_.empty(); }
  const std::vector<Diagnostic>& List() const { return list_; }
  // Every diagnostic as one "file:line: message" line each.
  std::string Text() const;

 private:
  std::vector<Diagnostic> list_;
};

}  // namespace kelvra::formc
