#!/usr/bin/env bash
# A rental house limited by Form 8582 in a real terminal. A joint return imported with wages
# of $90,000.00, a rental house losing $6,000.00 (its $3,000.00 of depreciation from its Form
# 4562) and a partnership's K-1 with $2,000.00 of interest: loaded, line 8a shows the K-1
# interest (its Schedule B) and line 18 the whole loss. With the wages raised to $140,000.00 on
# the W-2 and the K-1's interest taken back, modified AGI is 140,000.00: line 18 allows
# 5,000.00, Form 8582 shows the allowance on line 9 and worksheet 3 the 1,000.00 carried over
# to 1994.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

cat >"$home/rental.json" <<'JSON'
{"name": "RENTAL", "description": "Rental house", "copies": [
 {"type": 1, "fields": {"FILING_STATUS": "2", "FIRST_NAME": "JOHN Q", "LAST_NAME": "SMITH", "SSN": "123-45-6789",
  "SPOUSE_FIRST_NAME": "MARY", "SPOUSE_LAST_NAME": "SMITH", "SPOUSE_SSN": "987-65-4321"}},
 {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "90000", "EMPLOYER_NAME": "ACME TOOL CO"}},
 {"form": "Sch E", "fields": {"LOCATION_1": "RENTAL HOUSE 12 ELM ST", "PASSIVE_1": "Y", "ACTIVE_PARTICIPATION_1": "Y",
  "L3_1": "12000", "L14_1": "9000", "L16_1": "6000"}},
 {"form": "4562", "parent": {"form": "Sch E", "copy": 1, "field": "L20_1"}},
 {"form": "Asset", "parent": {"form": "4562", "copy": 1, "field": "ASSET_COUNT"},
  "fields": {"DESCRIPTION": "Appliances", "IN_SERVICE": "03-15-93", "METHOD": "2", "CLASS": "2", "COST": "15000"}},
 {"form": "K-1", "fields": {"OWNER": "1", "ENTITY_NAME": "OAK PARTNERS", "KIND": "1", "L4A": "2000"}}]}
JSON
KELVRA_HOME="$home" "$kelvra" import "$home/rental.json" >/dev/null

start_session env KELVRA_HOME="$home" "$kelvra" 1
wait_for 'TAX RETURN'
keys 2
wait_for 'LOAD A TAX RETURN'
wait_for 'RENTAL +[0-9-]+ +[0-9:]+ +Rental house'
keys Enter
wait_for '^ +1040 +\[RENTAL +\]'

keys M-4
wait_for '^ 8a Taxable interest income.* 2000\.00'
keys M-5
wait_for 'Schedule E p\. 1 +\* +-6000\.00 .* total . +-6000\.00'

# The W-2 of line 7 raised to 140,000.00.
keys M-4
wait_for '^ 7 Wages, salaries, tips, etc\.'
keys F6
wait_for 'COPIES OF +W-2'
keys Enter
wait_for 'Form W-2  Wage and Tax Statement  1993'
keys Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter 140000 Enter
wait_for '^ 1 Wages, tips, other comp +140000\.00'
keys Escape
wait_for 'COPIES OF +W-2'
keys Escape
wait_for 'Line 7 .* C +140000\.00'

# The K-1 hangs from line 18 (the tenth field of page 5); its interest is the twelfth field.
keys M-5
wait_for '^18 Rents, royalties'
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab F6
wait_for 'COPIES OF +K-1'
# The list starts on its first new copy; the record is the one above it.
keys Up Enter
wait_for 'Entity  OAK PARTNERS'
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab 0 Enter
wait_for '^ 4a Interest \.+ +0\.00 '
keys Escape
wait_for 'COPIES OF +K-1'
keys Escape
wait_for 'Schedule E p\. 1 +\* +-5000\.00 .* total . +-5000\.00'

# Form 8582 from its line on page 3: line 9 takes 4,000.00 of the 6,000.00.
keys M-3
wait_for 'Form 8582  Passive activity loss limitations'
keys Tab Tab Tab Tab Tab Tab Tab Tab F6
wait_for 'Form 8582  Passive Activity Loss Limitations +1993'
wait_for '^ 1b Activities with net loss .* C +6000\.00'
keys PgDn
wait_for '^   than zero .* C +140000\.00'
wait_for '^ 9 Enter the smaller of line 4 or line 8 .* C +5000\.00'
keys PgUp
wait_for '^Worksheets \(F6\)'
keys Home Tab Tab F6
wait_for 'Form 8582 Worksheets 3, 4 and 5'
wait_for 'RENTAL HOUSE 1 +-6000\.00 +5000\.00 +100\.00 +1000\.00 +5000\.00'
keys Escape
wait_for 'Form 8582  Passive Activity Loss Limitations +1993'
