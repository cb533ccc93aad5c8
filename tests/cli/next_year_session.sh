#!/usr/bin/env bash
# A joint return with the two worksheets of the filing season, built from JSON, recalculated,
# saved and printed: wages of $60,000.00 with $6,000.00 withheld and the spouse's business
# profit of $30,000.00. The extension worksheet pays the balance due of $14,994.87 with the
# request (Form 1040 line 57), so nothing is owed on line 64. The 1994 estimate carries the 1993 figures
# into the 1994 law: adjusted gross income $87,880.56, the $6,350 standard deduction and two
# exemptions of $2,450 leave $76,630.56 taxed at $16,516.56; the spouse's self-employment tax
# is $4,238.87; 90% of the $20,755.43 total, less the withholding, is four vouchers of
# $3,169.97.
set -uo pipefail
kelvra=$1
# shellcheck source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
start_session

cat >"$home/next.json" <<'JSON'
{"name": "NEXT", "copies": [
 {"type": 1, "fields": {"FILING_STATUS": "2", "L6A": "X", "L6B": "X", "FIRST_NAME": "JOHN Q", "LAST_NAME": "SMITH",
                        "SSN": "123-45-6789", "SPOUSE_FIRST_NAME": "MARY", "SPOUSE_SSN": "987-65-4321",
                        "ADDRESS": "12 ELM ST", "CITY": "SPRINGFIELD", "STATE": "IL", "ZIP": "62701"}},
 {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "60000", "BOX2": "6000"}},
 {"form": "Sch C", "fields": {"OWNER": "2", "L1": "30000"}},
 {"form": "Extension", "parent": {"type": 1, "field": "L57"}},
 {"form": "Est Tax", "parent": {"type": 1, "field": "ESTIMATED_TAX"}}]}
JSON
import_return "$home/next.json"
export_compact "$saved"
contains "export" out '"L5":{"value":"76630.56"'
contains "export" out '"L6":{"value":"16516.56"'
contains "export" out '"L11":{"value":"4238.87"'
contains "export" out '"L13C":{"value":"20755.43"'
contains "export" out '"PAYMENT_4":{"value":"3169.97"'
contains "export" out '"L57":{"value":"14994.87","class":"$","supplied_by"'
lacks "export" out '"L64":'

expect "print" 0 "$kelvra" print "$saved" --mode draft --to -
contains "print" out "Extension Payment Worksheet - Form 4868"
contains "print" out " 6 Tax on line 5 from the 1994 Tax Rate Schedules ............    16,516.56"
contains "print" out "Calendar year - Due January 17, 1995          Amount of payment  \$    3,169.97"
contains "print" out "   MARY SMITH                                    |  987-65-4321"
tax=$(sed -n 's/^ 1 Total tax liability for 1993 (Form 1040, line 53) \.* *\([0-9,.]*\).*/\1/p' "$home/out")
[ -n "$tax" ] || fail "print: no line 1 on the extension worksheet"
grep -q "^57 Amount paid with Form 4868.*$(sed -n 's/^ 7 Amount paid with Form 4868 (Form 1040, line 57) \.* *\([0-9,.]*\).*/\1/p' "$home/out")" "$home/out" ||
  fail "print: line 57 is not the worksheet's line 7"
for mode in data laser graphic; do
  expect "print $mode" 0 "$kelvra" print "$saved" --mode "$mode" --to "$home/$mode.out"
  grep -q "3,169.97" "$home/$mode.out" || fail "print $mode: no voucher amount"
done
if [ "$failures" = 0 ]; then echo "next year session: all checks passed"; else exit 1; fi
