#!/usr/bin/env bash
# A Schedule C return with two assets, built from JSON, recalculated and printed: a 5-year
# asset of $10,000.00 placed in service on 03-15-93 (200% declining balance, half-year) takes
# $2,000.00 on Form 4562, a 1993 passenger automobile of $30,000.00 used 100% is held to the
# $2,860.00 cap, Schedule C line 13 takes the form's total, and the depreciation statement
# prints both assets.
set -uo pipefail
kelvra=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export KELVRA_HOME=$home KELVRA_CLOCK="1994-04-15 10:30"
checks=$home
# shellcheck source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

cat >"$home/depr.json" <<'JSON'
{"name": "DEPR", "copies": [
 {"type": 1, "fields": {"FILING_STATUS": "1", "FIRST_NAME": "JOHN Q", "LAST_NAME": "SMITH", "SSN": "123-45-6789"}},
 {"form": "Sch C", "fields": {"OWNER": "1", "L1": "50000"}},
 {"form": "4562", "parent": {"form": "Sch C", "copy": 1, "field": "L13"}},
 {"form": "Asset", "parent": {"form": "4562", "copy": 1, "field": "ASSET_COUNT"},
  "fields": {"DESCRIPTION": "Computer", "IN_SERVICE": "03-15-93", "METHOD": "2", "CLASS": "2", "COST": "10000"}},
 {"form": "Asset", "parent": {"form": "4562", "copy": 1, "field": "ASSET_COUNT"},
  "fields": {"DESCRIPTION": "Automobile", "IN_SERVICE": "06-01-93", "METHOD": "2", "CLASS": "2", "COST": "30000",
             "LISTED": "Y"}}]}
JSON
expect "import" 0 "$kelvra" import "$home/depr.json"
saved=$(sed -n 's/: imported and saved$//p' "$home/out")
expect "export" 0 "$kelvra" export "$saved"
tr -d ' \n' <"$home/out" >"$home/compact" && mv "$home/compact" "$home/out"
contains "export" out '"DEPRECIATION":{"value":"2000.00"'
contains "export" out '"DEPRECIATION":{"value":"2860.00"'
contains "export" out '"AUTO_LIMIT":{"value":"2860.00"'
contains "export" out '"MACRS_DEPRECIATION_2":{"value":"2000.00"'
contains "export" out '"L20":{"value":"4860.00"'
contains "export" out '"L13":{"value":"4860.00"'

expect "print" 0 "$kelvra" print "$saved" --mode draft --to -
contains "print" out "(1993)  Depreciation Statement  (Attach to your return)"
contains "print" out "    Computer            |4562(01)|03-15-93|MACR5yr|200 DB HY|  20.00|"
contains "print" out "    Automobile          |4562(01)|06-01-93|MACR5yr|200 DB HY|  20.00|"
contains "print" out "|   2000.00|"
contains "print" out "|   2860.00|"
if [ "$failures" = 0 ]; then echo "depreciation session: all checks passed"; else exit 1; fi
