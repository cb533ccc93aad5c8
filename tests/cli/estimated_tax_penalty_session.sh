#!/usr/bin/env bash
# A late estimated payment, built from JSON, recalculated and printed: a single filer with
# wages of $30,000.00 and no withholding paid four estimates of $1,000.00, the second on
# 07/15/93 instead of 06/15/93. Against a required installment of $864.00 (90% of the tax of
# $3,840.00, a quarter of it) the second installment is $728.00 short for 30 days: Form 2210
# charges $4.18, Form 1040 line 65 shows it, and the refund of $160.00 becomes $155.82. The
# print has Form 2210 with the underpayment and the penalty.
set -uo pipefail
kelvra=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export KELVRA_HOME=$home KELVRA_CLOCK="1994-04-15 10:30"
checks=$home
# shellcheck source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

cat >"$home/late.json" <<'JSON'
{"name": "LATE", "copies": [
 {"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X", "FIRST_NAME": "PAT", "LAST_NAME": "LATE",
  "SSN": "123-45-6789", "L55_PAYMENT_1": "1000", "L55_PAYMENT_2": "1000", "L55_PAYMENT_3": "1000",
  "L55_PAYMENT_4": "1000"}},
 {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000"}},
 {"form": "2210", "fields": {"L11": "4000", "PAYMENT_DATE_2": "07/15/93"}}]}
JSON
expect "import" 0 "$kelvra" import "$home/late.json"
saved=$(sed -n 's/: imported and saved$//p' "$home/out")
expect "export" 0 "$kelvra" export "$saved"
tr -d ' \n' <"$home/out" >"$home/compact" && mv "$home/compact" "$home/out"
contains "export" out '"FILING_DATE":{"value":"04/15/94"'
contains "export" out '"L12":{"value":"3456.00"'
contains "export" out '"L28_B":{"value":"728.00"'
contains "export" out '"L30_B":{"value":"30"'
contains "export" out '"PENALTY":{"value":"4.18"'
contains "export" out '"L61":{"value":"160.00"'
contains "export" out '"L62":{"value":"155.82"'
contains "export" out '"L65":{"value":"4.18"'

expect "print" 0 "$kelvra" print "$saved" --mode draft --to -
contains "print" out "Form 2210  Underpayment of Estimated Tax by Individuals"
contains "print" out "28 UNDERPAYMENT (21 less 26)                   728.00"
contains "print" out "   Enter the total here and on Form 1040, line 65 ...............         4.18"
contains "print" out "65 Estimated tax penalty (include on line 64) ....         4.18"
if [ "$failures" = 0 ]; then echo "estimated tax penalty session: all checks passed"; else exit 1; fi
