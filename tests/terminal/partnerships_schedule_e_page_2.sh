#!/usr/bin/env bash
# Schedule E page 2 in a real terminal. A joint return imported with wages of $60,000.00, a
# rental house earning $3,000.00, a passive partnership's K-1 losing $4,000.00 and an S
# corporation's K-1 with $10,000.00 of nonpassive income: loaded, Form 1040 line 18 shows
# 3,000.00 from page 1 and 7,000.00 from page 2. From line 18, page 2 shows the partnership on
# row A with the 3,000.00 Form 8582 allows (the rental's income), the S corporation on row B
# and line 40 of 10,000.00. The S corporation's income raised to 12,000.00 on its K-1 makes
# line 40 and line 18 12,000.00; saved, quit and loaded again, the figures stand.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

cat >"$home/k1.json" <<'JSON'
{"name": "PARTNERS", "description": "Partnership K-1s", "copies": [
 {"type": 1, "fields": {"FILING_STATUS": "2", "FIRST_NAME": "JOHN Q", "LAST_NAME": "SMITH", "SSN": "123-45-6789",
  "SPOUSE_FIRST_NAME": "MARY", "SPOUSE_LAST_NAME": "SMITH", "SPOUSE_SSN": "987-65-4321"}},
 {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "60000", "EMPLOYER_NAME": "ACME TOOL CO"}},
 {"form": "Sch E", "fields": {"LOCATION_1": "RENTAL HOUSE 12 ELM ST", "PASSIVE_1": "Y", "ACTIVE_PARTICIPATION_1": "Y",
  "L3_1": "12000", "L14_1": "9000"}},
 {"form": "K-1", "fields": {"OWNER": "1", "ENTITY_NAME": "OAK PARTNERS", "EIN": "12-3456789", "KIND": "1", "L1": "-4000"}},
 {"form": "K-1", "fields": {"OWNER": "2", "ENTITY_NAME": "ELM CORP", "EIN": "98-7654321", "KIND": "2", "NONPASSIVE": "X", "L1": "10000"}}]}
JSON
KELVRA_HOME="$home" "$kelvra" import "$home/k1.json" >/dev/null

load_partners() {  # the program started and the return loaded from the load menu
  start_session env KELVRA_HOME="$home" "$kelvra" 1
  wait_for 'TAX RETURN'
  keys 2
  wait_for 'LOAD A TAX RETURN'
  wait_for 'PARTNERS +[0-9-]+ +[0-9:]+ +Partnership K-1s'
  keys Enter
  wait_for '^ +1040 +\[PARTNERS\]'
}
load_partners

keys M-5
wait_for 'Schedule E p\. 1 +\* +3000\.00 +p\. 2 +\* +7000\.00 +total \* +10000\.00'

# Page 2 from line 18's p. 2 (the ninth field of page 5).
keys Tab Tab Tab Tab Tab Tab Tab Tab F6
wait_for 'Schedule E  1993  Page 2'
wait_for '^27A [ *] OAK PARTNERS +P +12-3456789'
wait_for '^  B [ *] ELM CORP +S +98-7654321'
wait_for '^27 A +-3000\.00 *$'
wait_for '^   B {50,}10000\.00 *$'
wait_for '^28b +-3000\.00'
# F6 on row A's name (the page's first field) offers the K-1 records there.
keys F6
wait_for 'COPIES OF +K-1'
keys Escape
wait_for 'Schedule E  1993  Page 2'
keys PgDn
wait_for '^31 Total partnership .*'
wait_for '^   lines 29 and 30\. .* C +7000\.00'
keys PgDn
wait_for 'Enter the result here and on Form 1040, line 18 .* C +10000\.00'

# The S corporation's K-1, from line 18's total (the tenth field of page 5): its income on line
# 1 (the sixth field) raised to 12,000.00.
keys Escape
wait_for '^18 Rents, royalties'
keys Home Tab Tab Tab Tab Tab Tab Tab Tab Tab F6
wait_for 'COPIES OF +K-1'
# The list starts on the first record; the S corporation's is the second.
keys Down Enter
wait_for 'Entity  ELM CORP'
keys Tab Tab Tab Tab Tab 12000 Enter
wait_for '^ 1 Ordinary income \(loss\) +12000\.00'
keys Escape
wait_for 'COPIES OF +K-1'
keys Escape
wait_for 'Schedule E p\. 1 +\* +3000\.00 +p\. 2 +\* +9000\.00 +total \* +12000\.00'
wait_for '^23 Add lines 7 through 22.* C +72000\.00'

# Page 2 follows: row B and line 40.
keys Home Tab Tab Tab Tab Tab Tab Tab Tab F6
wait_for '^   B {50,}12000\.00 *$'
keys PgDn PgDn
wait_for 'Enter the result here and on Form 1040, line 18 .* C +12000\.00'
keys Escape
wait_for '^18 Rents, royalties'

# Saved under its name, the program left and started again: the return loads as it was.
keys F2
wait_for 'SAVE THE TAX RETURN'
keys F2
wait_for 'A RETURN OF THIS NAME IS SAVED'
keys 1
wait_for '^ +1040 +\[PARTNERS\]'
keys Escape
wait_for 'MAIN MENU'
keys Q
wait_for 'THANK YOU for using Kelvra'
[ "$(pane_exit_status)" = 0 ] || { echo "FAIL: exit status of the first run" >&2; exit 1; }
tmux -L "$socket" kill-session -t t

load_partners
keys M-5
wait_for 'Schedule E p\. 1 +\* +3000\.00 +p\. 2 +\* +9000\.00 +total \* +12000\.00'
keys Tab Tab Tab Tab Tab Tab Tab Tab F6
wait_for '^   B {50,}12000\.00 *$'
keys PgDn PgDn
wait_for 'Enter the result here and on Form 1040, line 18 .* C +12000\.00'
