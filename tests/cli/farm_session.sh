#!/usr/bin/env bash
# A joint return whose spouse farms, built from JSON, recalculated, saved and printed: the
# farm's tractor ($20,000.00, 7-year, 150% declining balance, placed in service 03-15-93)
# takes $2,142.00 on the farm's Form 4562, which is Schedule F line 16; the farm's net profit
# of $27,858.00 is Form 1040 line 19 and the spouse's Schedule SE line 1, whose tax of
# $3,936.21 (15.3% of 92.35%) is line 47; the schedule prints in every mode.
set -uo pipefail
kelvra=$1
# shellcheck source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
start_session

cat >"$home/farm.json" <<'JSON'
{"name": "FARM", "copies": [
 {"type": 1, "fields": {"FILING_STATUS": "2", "FIRST_NAME": "JOHN Q", "LAST_NAME": "SMITH", "SSN": "123-45-6789",
                        "SPOUSE_FIRST_NAME": "MARY", "SPOUSE_SSN": "987-65-4321"}},
 {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000"}},
 {"form": "Sch F", "fields": {"OWNER": "2", "PRINCIPAL_PRODUCT": "CORN", "L4": "40000", "L18": "10000"}},
 {"form": "4562", "parent": {"form": "Sch F", "copy": 1, "field": "L16"}},
 {"form": "Asset", "parent": {"form": "4562", "copy": 1, "field": "ASSET_COUNT"},
  "fields": {"DESCRIPTION": "Tractor", "IN_SERVICE": "03-15-93", "METHOD": "1", "CLASS": "3", "COST": "20000"}}]}
JSON
import_return "$home/farm.json"
export_compact "$saved"
contains "export" out '"L20":{"value":"2142.00"'
contains "export" out '"L16":{"value":"2142.00"'
contains "export" out '"L35":{"value":"12142.00"'
contains "export" out '"L19":{"value":"27858.00"'
contains "export" out '"PROPRIETOR_NAME":{"value":"MARYSMITH"'
contains "export" out '"ACTIVITY_CODE":{"value":"S"'
contains "export" out '"L47":{"value":"3936.21"'
contains "export" out '"L25":{"value":"1968.11"'

expect "print" 0 "$kelvra" print "$saved" --mode draft --to -
contains "print" out "SCHEDULE F (Form 1040)   Profit or Loss From Farming"
contains "print" out "  MARY SMITH"
contains "print" out "16 Depreciation, 179 .     2,142.00"
contains "print" out "(1) [X] Cash"
contains "print" out "Schedule SE, line 1     27,858.00"
for mode in data laser graphic; do
  expect "print $mode" 0 "$kelvra" print "$saved" --mode "$mode" --to "$home/$mode.out"
  grep -q "27,858.00" "$home/$mode.out" || fail "print $mode: no 27,858.00"
done
if [ "$failures" = 0 ]; then echo "farm session: all checks passed"; else exit 1; fi
