#!/usr/bin/env bash
# A joint return with a rental house, built from JSON, recalculated and printed: rents of
# $12,000.00, expenses of $15,000.00 and $3,000.00 of depreciation from the house's Form 4562
# (a 5-year asset of $15,000.00, 200% declining balance, half-year) give a Schedule E loss of
# $6,000.00. With wages of $90,000.00 Form 8582 allows it all on line 18; with $140,000.00 the
# special allowance is $5,000.00 and $1,000.00 carries over to 1994. A partnership's K-1 with
# $2,000.00 of interest brings a Schedule B with it.
set -uo pipefail
kelvra=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export KELVRA_HOME=$home KELVRA_CLOCK="1994-04-15 10:30"
checks=$home
# shellcheck source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

rental_return() {  # rental_return NAME WAGES
  cat <<JSON
{"name": "$1", "copies": [
 {"type": 1, "fields": {"FILING_STATUS": "2", "FIRST_NAME": "JOHN Q", "LAST_NAME": "SMITH", "SSN": "123-45-6789",
  "SPOUSE_FIRST_NAME": "MARY", "SPOUSE_LAST_NAME": "SMITH", "SPOUSE_SSN": "987-65-4321"}},
 {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "$2", "EMPLOYER_NAME": "ACME TOOL CO"}},
 {"form": "Sch E", "fields": {"LOCATION_1": "RENTAL HOUSE 12 ELM ST", "PASSIVE_1": "Y", "ACTIVE_PARTICIPATION_1": "Y",
  "L3_1": "12000", "L14_1": "9000", "L16_1": "6000"}},
 {"form": "4562", "parent": {"form": "Sch E", "copy": 1, "field": "L20_1"}},
 {"form": "Asset", "parent": {"form": "4562", "copy": 1, "field": "ASSET_COUNT"},
  "fields": {"DESCRIPTION": "Appliances", "IN_SERVICE": "03-15-93", "METHOD": "2", "CLASS": "2", "COST": "15000"}},
 {"form": "K-1", "fields": {"OWNER": "1", "ENTITY_NAME": "OAK PARTNERS", "KIND": "1", "L4A": "2000"}}]}
JSON
}

compact() { tr -d ' \n' <"$home/out" >"$home/compact" && mv "$home/compact" "$home/out"; }

# Wages of 90,000.00: modified AGI 92,000.00 (the K-1 interest counts), the whole allowance.
rental_return RENT90 90000 >"$home/rent90.json"
expect "import 90" 0 "$kelvra" import "$home/rent90.json"
saved=$(sed -n 's/: imported and saved$//p' "$home/out")
expect "export 90" 0 "$kelvra" export "$saved"
compact
contains "export 90" out '"L20_1":{"value":"3000.00"'
contains "export 90" out '"L22_1":{"value":"-6000.00"'
contains "export 90" out '"L23_1":{"value":"-6000.00"'
contains "export 90" out '"L18_SCHE":{"value":"-6000.00"'
contains "export 90" out '"L18":{"value":"-6000.00"'
contains "export 90" out '"L6":{"value":"92000.00"'
contains "export 90" out '"L9":{"value":"6000.00"'
contains "export 90" out '"L11":{"value":"6000.00"'
# The K-1 interest on Schedule B and line 8a.
contains "export 90" out '"L8A":{"value":"2000.00"'
expect "print 90" 0 "$kelvra" print "$saved" --mode draft --to -
contains "print 90" out "Form 8582   Passive Activity Loss Limitations"
contains "print 90" out "Form 8582 Worksheet 1 - For Form 8582, Lines 1a, 1b, and 1c"
contains "print 90" out "RENTAL HOUSE 1"
contains "print 90" out "Schedule B"
# Form 8582 prints in the other modes too: its figures alone for the pre-printed form, and
# the whole form in Graphic.
for mode in data laser graphic; do
  expect "print 90 $mode" 0 "$kelvra" print "$saved" --mode "$mode" --to "$home/$mode.out"
  cp "$home/$mode.out" "$home/out"
  contains "print 90 $mode" out "58,000.00"  # line 7 of Form 8582
done

# Wages of 140,000.00 and nothing else (the K-1 without interest): line 7 of Part II is
# 10,000.00, the allowance 5,000.00, and 1,000.00 of the loss carries over to 1994.
rental_return RENT140 140000 >"$home/rent140.json"
sed -i 's/"L4A": "2000"/"L4A": "0"/' "$home/rent140.json"
expect "import 140" 0 "$kelvra" import "$home/rent140.json"
saved=$(sed -n 's/: imported and saved$//p' "$home/out")
expect "export 140" 0 "$kelvra" export "$saved"
compact
contains "export 140" out '"L6":{"value":"140000.00"'
contains "export 140" out '"L7":{"value":"10000.00"'
contains "export 140" out '"L9":{"value":"5000.00"'
contains "export 140" out '"L23_1":{"value":"-5000.00"'
contains "export 140" out '"L18":{"value":"-5000.00"'
expect "print 140" 0 "$kelvra" print "$saved" --mode draft --to -
contains "print 140" out "Form 8582 Worksheets 3, 4 and 5 - Allocation of Losses"
grep -E "RENTAL HOUSE 1 *-6,000.00 *5,000.00 *100.00 *1,000.00 *5,000.00" "$home/out" >/dev/null ||
  fail "print 140: the worksheets do not carry 1,000.00 over and allow 5,000.00"

if [ "$failures" = 0 ]; then echo "passive loss session: all checks passed"; else exit 1; fi
