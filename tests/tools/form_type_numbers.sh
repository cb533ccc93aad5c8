#!/bin/sh
# The build's check refuses form-type numbers typed into code and passes named ones.
# Usage: form_type_numbers.sh CHECK_SCRIPT
set -u
check=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cat > "$dir/good.cpp" <<'SRC'
void F(System& sys, std::uint8_t t, int copy) {
  core::SwapInForm(sys, forms::type::W2);
  if (t == 0 || copy == 43) return;
  if (sys.forms[t].MaxCopies > 1 && copy < 76) return;
  bool main = Type() == forms::f1040::kFormType;
  constexpr std::uint8_t kFormFeed = 12;
  constexpr std::uint8_t kMainRecordId = 1;
}
SRC
"$check" "$dir" > "$dir/out" || fail "named form types refused: $(cat "$dir/out")"

for line in \
  'constexpr std::uint8_t kFormW2 = forms::w2::kFormType;' \
  'constexpr std::uint8_t kScheduleD = 7;' \
  'constexpr std::uint8_t kIraWorksheet = 47;' \
  'constexpr std::uint8_t kForm2106 = 15;' \
  'if (formType == 43) return;' \
  'if (copy.ParentType != 2) return;' \
  'core::SwapInForm(sys, 68);' \
  'const int slot = core::FindCopy(sys, 41, n);' \
  'table[43].routine = CalcW2;' \
  'auto size = sys.forms[76].DataSize;' \
  'constexpr std::array<std::uint8_t, 3> kWorksheetViews = {49, 50, 51};'; do
  printf '%s\n' "$line" > "$dir/bad.h"
  if "$check" "$dir" > "$dir/out"; then fail "not refused: $line"; fi
  grep -q "bad.h:1:" "$dir/out" || fail "no file and line for: $line"
done
rm "$dir/bad.h"
echo ok
