#include "tools/formc/diagnostics.h"

namespace kelvra::formc {

std::string Diagnostic::ToString() const {
  if (line <= 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ": " + message;
}

void Diagnostics::Error(const std::string& file, int line, std::string message) {
  list_.push_back(Diagnostic{file, line, std::move(message)});
}

std::string Diagnostics::Text() const {
  std::string out;
  for (const Diagnostic& d : list_) out += d.ToString() + "\n";
  return out;
}

}  // namespace kelvra::formc
