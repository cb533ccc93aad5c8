#!/usr/bin/env bash
# A joint return with a passive partnership losing $4,000.00, an S corporation whose
# $10,000.00 of income is nonpassive and a rental house earning $3,000.00, built from JSON,
# recalculated, saved, loaded and printed. The rental's income is the only passive income, so
# Form 8582 allows $3,000.00 of the partnership's loss and carries $1,000.00 over to 1994.
# Schedule E page 2: row A the partnership (-3,000.00 allowed in column (g)), row B the S
# corporation (10,000.00 in column (k)); line 31 is 7,000.00, line 40 adds page 1's 3,000.00
# for 10,000.00, which is Form 1040 line 18.
set -uo pipefail
kelvra=$1
# shellcheck source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
start_session

cat >"$home/k1.json" <<'JSON'
{"name": "PARTNERS", "copies": [
 {"type": 1, "fields": {"FILING_STATUS": "2", "FIRST_NAME": "JOHN Q", "LAST_NAME": "SMITH", "SSN": "123-45-6789",
  "SPOUSE_FIRST_NAME": "MARY", "SPOUSE_LAST_NAME": "SMITH", "SPOUSE_SSN": "987-65-4321"}},
 {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "60000", "EMPLOYER_NAME": "ACME TOOL CO"}},
 {"form": "Sch E", "fields": {"LOCATION_1": "RENTAL HOUSE 12 ELM ST", "PASSIVE_1": "Y", "ACTIVE_PARTICIPATION_1": "Y",
  "L3_1": "12000", "L14_1": "9000"}},
 {"form": "K-1", "fields": {"OWNER": "1", "ENTITY_NAME": "OAK PARTNERS", "EIN": "12-3456789", "KIND": "1", "L1": "-4000"}},
 {"form": "K-1", "fields": {"OWNER": "2", "ENTITY_NAME": "ELM CORP", "EIN": "98-7654321", "KIND": "2", "NONPASSIVE": "X",
  "L1": "10000"}}]}
JSON
import_return "$home/k1.json"
export_compact "$saved"
cp "$home/out" "$home/first.json"
# Page 1: the rental's income, all of it passive income for Form 8582.
contains "export" out '"L22_1":{"value":"3000.00"'
contains "export" out '"L26":{"value":"3000.00"'
# Page 2's rows from the K-1 records, in their order.
contains "export" out '"PS_NAME_1":{"value":"OAKPARTNERS"'
contains "export" out '"PS_KIND_1":{"value":"P"'
contains "export" out '"PS_PASSIVE_LOSS_1":{"value":"-3000.00"'
contains "export" out '"PS_NAME_2":{"value":"ELMCORP"'
contains "export" out '"PS_KIND_2":{"value":"S"'
contains "export" out '"PS_NONPASSIVE_INCOME_2":{"value":"10000.00"'
contains "export" out '"L28A_K":{"value":"10000.00"'
contains "export" out '"L28B_G":{"value":"-3000.00"'
contains "export" out '"L29":{"value":"10000.00"'
contains "export" out '"L30":{"value":"-3000.00"'
contains "export" out '"L31":{"value":"7000.00"'
contains "export" out '"L40":{"value":"10000.00"'
contains "export" out '"L18":{"value":"10000.00"'
# Wages and line 18: total income, line 23.
contains "export" out '"L23":{"value":"70000.00"'

# Loaded, recalculated and saved again: nothing moves.
expect "recalc" 0 "$kelvra" recalc "$saved"
contains "recalc" out "recalculated and saved"
export_compact "$saved"
cmp -s "$home/out" "$home/first.json" || fail "the return loaded and saved again exports otherwise"

expect "print" 0 "$kelvra" print "$saved" --mode draft --to -
contains "print" out "Schedule E (Form 1040) 1993"
grep -E "^27 A  OAK PARTNERS +P +12-3456789" "$home/out" >/dev/null || fail "print: row A is not the partnership"
grep -E "^   B  ELM CORP +S +98-7654321" "$home/out" >/dev/null || fail "print: row B is not the S corporation"
grep -E "^   A +-3,000\.00[[:space:]]*$" "$home/out" >/dev/null || fail "print: row A does not allow -3,000.00 in column (g)"
grep -E "^   B {20,}10,000\.00[[:space:]]*$" "$home/out" >/dev/null || fail "print: row B has not 10,000.00 in column (k)"
grep -E "31 +7,000\.00[[:space:]]*$" "$home/out" >/dev/null || fail "print: line 31 is not 7,000.00"
grep -E "40 +10,000\.00[[:space:]]*$" "$home/out" >/dev/null || fail "print: line 40 is not 10,000.00"
grep -E "^18 Rents.* 10,000\.00[[:space:]]*$" "$home/out" >/dev/null || fail "print: Form 1040 line 18 is not 10,000.00"
# Form 8582's worksheet carries 1,000.00 of the partnership's loss over and allows 3,000.00.
grep -E "OAK PARTNERS +-4,000\.00 +100\.00 +1,000\.00 +3,000\.00" "$home/out" >/dev/null ||
  fail "print: the worksheets do not carry 1,000.00 over and allow 3,000.00"

if [ "$failures" = 0 ]; then echo "partnership session: all checks passed"; else exit 1; fi
