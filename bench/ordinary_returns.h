// Ordinary returns built on the real program disk, as a preparer would type them: wages
// only; wages with itemized deductions (Schedule A); a sole proprietor (Schedule C); and a
// return of 25 W-2s. Each is recalculated once when built, so that its copies have their
// places in the work file.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "calc/attached_copies.h"
#include "calc/recalc_driver.h"
#include "cli/session.h"
#include "core/copy_selection.h"
#include "core/new_return.h"
#include "forms/f1040_fields.h"
#include "forms/scha_fields.h"
#include "forms/schc_fields.h"
#include "forms/w2_fields.h"
#include "platform/environment.h"

namespace kelvra::bench {

enum class OrdinaryReturn { kWages, kScheduleA, kScheduleC, kTwentyFiveW2s };

inline const char* NameOf(OrdinaryReturn kind) {
  switch (kind) {
    case OrdinaryReturn::kWages: return "wages";
    case OrdinaryReturn::kScheduleA: return "Schedule A";
    case OrdinaryReturn::kScheduleC: return "Schedule C";
    case OrdinaryReturn::kTwentyFiveW2s: return "25 W-2s";
  }
  return "";
}

// A session over the program disk of the build, its home a scratch directory.
class OrdinarySession {
 public:
  OrdinarySession(const std::string& programDisk, const std::string& home)
      : session_(platform::EnvironmentFrom({{"KELVRA_DRIVE_B", programDisk}, {"KELVRA_HOME", home}})) {
    if (const auto fatal = session_.Start()) error = *fatal;
  }
  core::System& sys() { return session_.sys(); }
  std::string error;

  // Builds the return in memory; false when a copy could not be made.
  bool Build(OrdinaryReturn kind) {
    core::System& s = sys();
    core::ClearReturnInMemory(s);
    core::StartNewReturn(s, 1);
    if (s.screens.MakeScreenCurrent(1) != 1) return false;
    const bool joint = kind == OrdinaryReturn::kScheduleA;
    Char(1, forms::f1040::FILING_STATUS, joint ? '2' : '1');
    Char(1, forms::f1040::L6A, 'X');
    if (joint) Char(1, forms::f1040::L6B, 'X');
    const int w2s = kind == OrdinaryReturn::kTwentyFiveW2s ? 25 : joint ? 2 : 1;
    for (int n = 0; n < w2s; ++n) {
      if (!Add(forms::w2::kFormType)) return false;
      const std::int32_t wages = 1'800'000 + 137'500 * n;
      Char(forms::w2::kFormType, forms::w2::OWNER, joint && n == 1 ? '2' : '1');
      Amount(forms::w2::kFormType, forms::w2::BOX1, wages);
      Amount(forms::w2::kFormType, forms::w2::BOX2, wages / 7);
      Amount(forms::w2::kFormType, forms::w2::BOX3, wages);
      Amount(forms::w2::kFormType, forms::w2::BOX5, wages);
    }
    if (kind == OrdinaryReturn::kScheduleA) {
      if (!Add(forms::scha::kFormType)) return false;
      Amount(forms::scha::kFormType, forms::scha::L5, 412'000);
      Amount(forms::scha::kFormType, forms::scha::L9A, 1'105'000);
      Amount(forms::scha::kFormType, forms::scha::L13, 150'000);
    }
    if (kind == OrdinaryReturn::kScheduleC) {
      if (!Add(forms::schc::kFormType)) return false;
      Amount(forms::schc::kFormType, forms::schc::L1, 6'250'000);
      Amount(forms::schc::kFormType, forms::schc::L8, 180'000);
      Amount(forms::schc::kFormType, forms::schc::L9, 95'000);
    }
    calc::RecalcReturn(s);
    return true;
  }

 private:
  bool Add(std::uint8_t t) {
    core::System& s = sys();
    const int index = calc::AddFormCopy(s, t);
    return index > 0 && s.screens.MakeScreenCurrent(t) == 1 && core::SelectCopy(s, t, index) == 1;
  }
  // Values written into the live copy byte for byte as the field editor stores them.
  void Amount(std::uint8_t t, std::size_t field, std::int32_t cents) {
    std::memcpy(&sys().store.LiveData(t)[sys().store.places[t][field].offset], &cents, sizeof cents);
  }
  void Char(std::uint8_t t, std::size_t field, char value) {
    sys().store.LiveData(t)[sys().store.places[t][field].offset] = static_cast<std::uint8_t>(value);
  }

  cli::Session session_;
};

}  // namespace kelvra::bench
