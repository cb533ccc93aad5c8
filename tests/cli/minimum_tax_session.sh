#!/usr/bin/env bash
# A single filer with wages of $200,000.00 and $40,000.00 of state and local income taxes on
# Schedule A, built from JSON without a Form 6251: the recalculation's test run finds the
# minimum tax above the regular tax and adds the form. The export shows its lines (the taxes
# back on line 3, the itemized limitation off on line 19, alternative minimum taxable income of
# $200,000.00, the exemption cut to $11,875.00, a tentative minimum tax of $49,175.00 against a
# regular tax of $48,140.78) and line 48 of $1,034.22; the print has the form.
set -uo pipefail
kelvra=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export KELVRA_HOME=$home KELVRA_CLOCK="1994-04-15 10:30"
checks=$home
# shellcheck source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

cat >"$home/amt.json" <<'JSON'
{"name": "AMT", "copies": [
 {"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X", "FIRST_NAME": "JANE", "LAST_NAME": "ROE",
                        "SSN": "123-45-6789"}},
 {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "200000"}},
 {"form": "Sch A", "fields": {"L5": "40000"}}]}
JSON
expect "import" 0 "$kelvra" import "$home/amt.json"
saved=$(sed -n 's/: imported and saved$//p' "$home/out")
expect "export" 0 "$kelvra" export "$saved"
tr -d ' \n' <"$home/out" >"$home/compact" && mv "$home/compact" "$home/out"
contains "export" out '"type":30,'
for line in '"L3":{"value":"40000.00"' '"L16":{"value":"40000.00"' '"L17":{"value":"162746.50"' \
            '"L19":{"value":"2746.50"' '"L22":{"value":"200000.00"' '"L23":{"value":"11875.00"' \
            '"L24":{"value":"188125.00"' '"L25":{"value":"49175.00"' '"L27":{"value":"49175.00"' \
            '"L28":{"value":"48140.78"' '"L29":{"value":"1034.22"' '"L48":{"value":"1034.22"'; do
  contains "export" out "$line"
done

expect "recalc check" 0 "$kelvra" recalc --check "$saved"
contains "recalc check" out "up to date"

expect "print" 0 "$kelvra" print "$saved" --mode draft --to -
contains "print" out "Form 6251          Alternative Minimum Tax - Individuals"
contains "print" out "Enter here and on Form 1040, line 48 .....     1,034.22"
if [ "$failures" = 0 ]; then echo "minimum tax session: all checks passed"; else exit 1; fi
