#include "print/empty_page.h"

#include "forms/form_types.h"
#include "print/field_print_text.h"
#include "print/print_commands.h"
#include "ui/word_table.h"

namespace kelvra::print {
namespace {

bool FieldEmpty(const EmptyPageContext& page, std::uint8_t index) {
  if (page.fields == nullptr || page.values == nullptr) return true;
  if (index >= page.fields->fields.size()) return true;
  if (page.earlierPages != nullptr && (*page.earlierPages)[index]) return true;
  return FieldIsEmpty(*page.values, page.fields->fields[index]);
}

bool DetailListsEmpty(const EmptyPageContext& page) {
  if (page.formType != forms::type::SCHD || page.pageCharacter != '2' || !page.copyCount) return false;
  return page.copyCount(forms::type::SCHDLT) == 0 && page.copyCount(forms::type::SCHDST) == 0;
}

}  // namespace

bool SkipIfEmptyPage(PrintFileReader& reader, const EmptyPageContext& page) {
  const std::size_t start = reader.Position();
  bool empty = true;
  while (auto b = reader.Peek()) {
    if (*b == kSectionMark) {
      reader.Next();
      if (reader.Peek() == kSectionMark) {
        reader.Seek(reader.Position() - 1);
        break;
      }
      continue;
    }
    reader.Next();
    if (*b == ui::kWordEscape) {
      reader.Next();
      continue;
    }
    if (!IsCommand(*b)) continue;
    if (*b == kPageEnd) break;
    if (*b == kFieldValue || *b == kSuppressibleValue || *b == kCheckMark) {
      const std::size_t operands = reader.Position();
      if (auto index = reader.Next(); index && !FieldEmpty(page, *index)) empty = false;
      reader.Seek(operands);
    }
    SkipOperands(*b, reader);
  }
  if (empty || DetailListsEmpty(page)) return true;
  reader.Seek(start);
  return false;
}

}  // namespace kelvra::print
