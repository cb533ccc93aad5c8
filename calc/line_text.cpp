#include "calc/line_text.h"

#include <string_view>

namespace kelvra::calc {

void ClearStatementMarker(std::string& text) {
  const std::string_view view = text;
  if (view.starts_with("See Statement") || view.starts_with("See Stmt")) text.assign(text.size(), ' ');
}

}  // namespace kelvra::calc
