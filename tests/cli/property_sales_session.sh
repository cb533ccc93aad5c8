#!/usr/bin/env bash
# Returns with sales of property, built from JSON, saved, loaded back, recalculated and printed.
# A single filer with $60,000.00 of wages sells stock, the home, a machine and loses two
# business properties to casualties:
# - Schedule D: a long-term sale (sold for $15,000.00, basis $5,000.00) and a short-term
#   sale at a $2,000.00 loss;
# - Form 2119: the home sold for $150,000.00 with a basis of $110,000.00, no new home: a
#   long-term gain of $40,000.00;
# - Form 4797: a lathe (section 1245) sold for $12,000.00, cost $10,000.00, depreciated
#   $6,000.00: $6,000.00 recaptured, $2,000.00 section 1231 gain;
# - Form 4684 Section B: a truck held long, destroyed, basis $8,000.00, insured for
#   $12,000.00 (a $4,000.00 gain, line 39, to Form 4797 line 3), and a tool held short,
#   worth $4,000.00 on a basis of $3,000.00, stolen without insurance (a $3,000.00 loss,
#   line 31, to Form 4797 line 14).
# Form 4797 nets $6,000.00 of section 1231 gain for Schedule D and an ordinary $3,000.00 for
# Form 1040 line 15; Schedule D gives line 13 $54,000.00. Then the stock sales alone give
# line 13 $8,000.00; at a net loss of $5,000.00, -$3,000.00 with $2,000.00 carried to 1994;
# with wages of $250,000.00 and a long-term gain of $100,000.00, the Capital Gain Tax
# Worksheet gives line 38. Two short-term detail lists print on statement STM023.
set -uo pipefail
kelvra=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export KELVRA_HOME=$home KELVRA_CLOCK="1994-04-15 10:30"
checks=$home
# shellcheck source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

# import NAME JSON-COPIES: imports a single filer's return of those copies; prints its file.
import() {
  cat >"$home/$1.json" <<JSON
{"name": "$1", "copies": [
 {"type": 1, "fields": {"FILING_STATUS": "1", "FIRST_NAME": "JOHN Q", "LAST_NAME": "SMITH", "SSN": "123-45-6789"}},
 $2]}
JSON
  expect "import $1" 0 "$kelvra" import "$home/$1.json"
  sed -n 's/: imported and saved$//p' "$home/out"
}
# compact_export FILE: the return's JSON, recalculated, without blanks, in $checks/out.
compact_export() {
  expect "export $1" 0 "$kelvra" export "$1" --recalc
  tr -d ' \n' <"$home/out" >"$home/compact" && mv "$home/compact" "$home/out"
}
wages() { echo "{\"form\": \"W-2\", \"fields\": {\"OWNER\": \"1\", \"BOX1\": \"$1\"}}"; }
stock_sales() {  # short-term price, short-term basis, long-term price, long-term basis
  echo "{\"form\": \"Sch D\", \"fields\": {\"ST_DESC_1\": \"ABC CORP\", \"ST_PRICE_1\": \"$1\", \"ST_COST_1\": \"$2\",
   \"LT_DESC_1\": \"XYZ CORP\", \"LT_PRICE_1\": \"$3\", \"LT_COST_1\": \"$4\"}}"
}

sales=$(import SALES "$(wages 60000),
 $(stock_sales 1000 3000 15000 5000),
 {\"form\": \"2119\", \"fields\": {\"L4\": \"150000\", \"L7\": \"110000\", \"NEW_HOME\": \"N\", \"TERM\": \"L\"}},
 {\"form\": \"4797\"},
 {\"form\": \"4797 Prop\", \"parent\": {\"form\": \"4797\", \"copy\": 1, \"field\": \"PROPERTIES\"},
  \"fields\": {\"L21\": \"LATHE\", \"KIND\": \"1\", \"HELD_LONG\": \"Y\", \"L22\": \"12000\", \"L23\": \"10000\",
             \"L24\": \"6000\"}},
 {\"form\": \"4684\", \"fields\": {\"L19_A\": \"TRUCK\", \"HELD_LONG_A\": \"Y\", \"USE_A\": \"T\", \"DESTROYED_A\": \"Y\",
  \"L20_A\": \"8000\", \"L21_A\": \"12000\", \"L19_B\": \"TOOLS\", \"HELD_LONG_B\": \"N\", \"USE_B\": \"T\",
  \"DESTROYED_B\": \"Y\", \"L20_B\": \"3000\", \"L23_B\": \"4000\"}}")
compact_export "$sales"
contains "4684" out '"L22_A":{"value":"4000.00"'
contains "4684" out '"L27_B":{"value":"3000.00"'
contains "4684" out '"L31":{"value":"-3000.00"'
contains "4684" out '"L39":{"value":"4000.00"'
contains "4797" out '"L3":{"value":"4000.00"'
contains "4797" out '"L14":{"value":"-3000.00"'
contains "4797" out '"L9":{"value":"6000.00"'
contains "4797" out '"L17":{"value":"3000.00"'
contains "1040" out '"L15":{"value":"3000.00"'
contains "1040" out '"L13":{"value":"54000.00"'

expect "print" 0 "$kelvra" print "$sales" --mode draft --to -
contains "print" out "Sale of Your Home"
contains "print" out "Sales of Business Property"
contains "print" out "Form 4797 Property Detail"
contains "print" out "LATHE"
contains "print" out "SECTION B - Business and Income-Producing Property"
contains "print" out "TRUCK"
contains "print" out "40,000.00"
contains "print" out "54,000.00"
contains "print" out "-3,000.00"

stocks=$(import STOCKS "$(wages 60000), $(stock_sales 1000 3000 15000 5000)")
compact_export "$stocks"
contains "gain" out '"L13":{"value":"8000.00"'

loss=$(import LOSS "$(wages 60000), $(stock_sales 1000 6000 5000 5000)")
compact_export "$loss"
contains "loss" out '"L13":{"value":"-3000.00"'
contains "loss" out '"L9":{"value":"2000.00"'

large=$(import LARGE "$(wages 250000), $(stock_sales 0 0 100000 0)")
compact_export "$large"
contains "large gain" out '"L13":{"value":"100000.00"'
contains "large gain" out '"form":"DTaxWks"'
contains "large gain" out '"L38C":{"value":"X"'
expect "print large gain" 0 "$kelvra" print "$large" --mode draft --to -
contains "print large gain" out "Capital Gain Tax Worksheet"
# Two short-term detail lists go on statement STM023, which Schedule D line 2 refers to; the
# one long-term list prints as the schedule's continuation sheet.
st_list() {  # description, price, basis
  echo "{\"form\": \"Sch D ST\", \"parent\": {\"form\": \"Sch D\", \"copy\": 1, \"field\": \"L2_PRICE\"},
   \"fields\": {\"DESCRIPTION_1\": \"$1\", \"ACQUIRED_1\": \"01-05-93\", \"SOLD_1\": \"06-30-93\",
   \"PRICE_1\": \"$2\", \"COST_1\": \"$3\"}}"
}
lists=$(import LISTS "$(wages 60000), $(stock_sales 0 0 0 0),
 $(st_list 'FIRST FUND' 1000 3000), $(st_list 'SECOND FUND' 5000 4000),
 {\"form\": \"Sch D LT\", \"parent\": {\"form\": \"Sch D\", \"copy\": 1, \"field\": \"L10_PRICE\"},
  \"fields\": {\"DESCRIPTION_1\": \"OLD FUND\", \"PRICE_1\": \"9000\", \"COST_1\": \"2000\"}}")
expect "print lists" 0 "$kelvra" print "$lists" --mode draft --to -
contains "print lists" out "(1993)  Statements  (Attach to your return)"
contains "print lists" out "               SCHEDULE D, Line 20, SHORT-TERM GAINS & LOSSES"
contains "print lists" out "    FIRST FUND      01-05-93 06-30-93    1000.00    3000.00   2000.00"
contains "print lists" out "    SECOND FUND     01-05-93 06-30-93    5000.00    4000.00             1000.00"
contains "print lists" out " 2 Totals  See Statement"
lacks "print lists" out "Sch D Short-Term Detail List"
lacks "print lists" out "LONG-TERM GAINS & LOSSES"
contains "print lists" out "Sch D Long-Term Detail List"
contains "print lists" out "OLD FUND"
if [ "$failures" = 0 ]; then echo "property sales session: all checks passed"; else exit 1; fi
