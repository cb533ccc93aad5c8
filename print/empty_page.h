// The test that lets a form page with nothing filled in be skipped.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "print/print_file.h"
#include "ui/screen_fields.h"

namespace kelvra::print {

// One flag per field index of a form: set for the fields an earlier page of the form printed.
using PrintedFields = std::array<bool, 256>;

struct EmptyPageContext {
  std::uint8_t formType = 0;
  char pageCharacter = ' ';
  ui::ScreenFields* fields = nullptr;
  ui::ValueRecords* values = nullptr;
  std::function<int(std::uint8_t formType)> copyCount;
  // Fields an earlier page of the form printed (the name and number that head each page):
  // they do not count on this one. May be null.
  const PrintedFields* earlierPages = nullptr;
};

// Reads ahead from the reader's position to the page end, the next section switch or the end
// of the file, testing every field the page prints a value or check mark of. An empty page
// leaves the reader after the page (on the section switch, which is still to be read); a field
// an earlier page of the form printed does not count. A page
// with something to print puts it back where it was. Schedule D's second page is also empty
// when its two detail lists have no copies.
bool SkipIfEmptyPage(PrintFileReader& reader, const EmptyPageContext& page);

}  // namespace kelvra::print
