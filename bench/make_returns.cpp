// Writes COUNT returns of a realistic mix into DIRECTORY, for timing the sub-commands over
// many returns: single, joint and head-of-household filers with one to three W-2s, some with
// interest, dividends and a second earner. Each return is recalculated before it is written,
// so `kelvra recalc --check` finds them all up to date. The mix comes from a fixed seed.
// With --names each return also has a taxpayer (and a joint filer a spouse) whose last name
// carries the return's number, "CLIENT17" for R0000017, so a print of it can be told apart.
//
//   make_returns DIRECTORY COUNT [--names]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "calc/attached_copies.h"
#include "calc/form_lines.h"
#include "calc/recalc_driver.h"
#include "cli/session.h"
#include "core/copy_selection.h"
#include "core/new_return.h"
#include "forms/f1040_fields.h"
#include "forms/w2_fields.h"
#include "returns/return_writer.h"

namespace {

using namespace kelvra;

// Writes a value into the live copy of t, byte for byte as the field editor stores it.
void PutAmount(core::System& sys, std::uint8_t t, std::size_t field, std::int32_t cents) {
  std::memcpy(&sys.store.LiveData(t)[sys.store.places[t][field].offset], &cents, sizeof cents);
}
void PutChar(core::System& sys, std::uint8_t t, std::size_t field, char value) {
  sys.store.LiveData(t)[sys.store.places[t][field].offset] = static_cast<std::uint8_t>(value);
}

void PutNames(core::System& sys, int number, bool joint) {
  calc::FormLines main(sys, 1);
  const std::string last = "CLIENT" + std::to_string(number);
  main.PutText(forms::f1040::FIRST_NAME, "PAT");
  main.PutText(forms::f1040::LAST_NAME, last);
  if (joint) {
    main.PutText(forms::f1040::SPOUSE_FIRST_NAME, "LEE");
    main.PutText(forms::f1040::SPOUSE_LAST_NAME, last);
  }
}

bool MakeReturn(cli::Session& session, const std::string& drive, int number, bool named, std::mt19937& random) {
  core::System& sys = session.sys();
  core::ClearReturnInMemory(sys);
  core::StartNewReturn(sys, 1);
  if (sys.screens.MakeScreenCurrent(1) != 1) return false;
  const char status = "1124"[random() % 4];
  const bool joint = status == '2';
  PutChar(sys, 1, forms::f1040::FILING_STATUS, status);
  PutChar(sys, 1, forms::f1040::L6A, 'X');
  if (joint) PutChar(sys, 1, forms::f1040::L6B, 'X');
  if (named) PutNames(sys, number, joint);
  if (random() % 3 == 0) PutAmount(sys, 1, forms::f1040::L8A, static_cast<std::int32_t>(random() % 400000));
  if (random() % 5 == 0) PutAmount(sys, 1, forms::f1040::L9, static_cast<std::int32_t>(random() % 250000));
  const int jobs = 1 + static_cast<int>(random() % (joint ? 3 : 2));
  for (int job = 0; job < jobs; ++job) {
    const int index = calc::AddFormCopy(sys, forms::w2::kFormType);
    if (index <= 0) return false;
    if (sys.screens.MakeScreenCurrent(forms::w2::kFormType) != 1 ||
        core::SelectCopy(sys, forms::w2::kFormType, index) != 1) {
      return false;
    }
    const auto wages = static_cast<std::int32_t>(1500000 + random() % 7500000);
    PutChar(sys, forms::w2::kFormType, forms::w2::OWNER, joint && job == 1 ? '2' : '1');
    PutAmount(sys, forms::w2::kFormType, forms::w2::BOX1, wages);
    PutAmount(sys, forms::w2::kFormType, forms::w2::BOX2, wages / 7);
    PutAmount(sys, forms::w2::kFormType, forms::w2::BOX3, wages);
    PutAmount(sys, forms::w2::kFormType, forms::w2::BOX5, wages);
  }
  calc::RecalcReturn(sys);
  char name[16];
  std::snprintf(name, sizeof name, "R%07d", number);
  sys.CurrentReturnName = name;
  return returns::WriteReturn(sys, drive + name + ".R93") == 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool named = argc == 4 && std::strcmp(argv[3], "--names") == 0;
  if (argc != 3 && !named) {
    std::fputs("usage: make_returns DIRECTORY COUNT [--names]\n", stderr);
    return 2;
  }
  const std::string directory = argv[1];
  const int count = std::atoi(argv[2]);
  cli::Session session(platform::ProcessEnvironment());
  if (const auto fatal = session.Start()) {
    std::fprintf(stderr, "make_returns: %s\n", fatal->c_str());
    return 3;
  }
  const auto drive = session.DriveFor(directory);
  if (!drive) return 3;
  std::mt19937 random(1993);
  for (int n = 1; n <= count; ++n) {
    if (!MakeReturn(session, *drive, n, named, random)) {
      std::fprintf(stderr, "make_returns: return %d could not be made: %s\n", n, session.MessageLine().c_str());
      return 3;
    }
  }
  return 0;
}
