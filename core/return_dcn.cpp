#include "core/return_dcn.h"

#include <algorithm>

#include "ui/text_helpers.h"

namespace kelvra::core {

std::string ReturnDcn(const System& sys) {
  const std::vector<std::uint8_t>& block = sys.store.returnWide;
  if (block.size() < kDcnLength) return std::string(kDcnLength, ' ');
  return std::string(block.end() - static_cast<std::ptrdiff_t>(kDcnLength), block.end());
}

void SetReturnDcn(System& sys, std::string_view dcn) {
  std::vector<std::uint8_t>& block = sys.store.returnWide;
  if (block.size() < kDcnLength) return;
  const std::string text = ui::LeftJustified(dcn, kDcnLength);
  std::copy(text.begin(), text.end(), block.end() - static_cast<std::ptrdiff_t>(kDcnLength));
}

}  // namespace kelvra::core
