#!/usr/bin/env bash
# Sales of property in a real terminal. On Form 4684 Section B a truck held more than a
# year, destroyed, with a basis of $8,000.00 and $12,000.00 of insurance gives a gain of
# 4,000.00 (line 39); the recalculation adds Form 4797, whose line 3 takes it from Form 4684,
# and the section 1231 gain of line 9 goes to Schedule D. Form 2119: the home sold for
# $150,000.00 on a basis of $110,000.00, no new home, a gain of 40,000.00, so Form 1040 line 13
# shows 44,000.00. The return saves as TRUCK, loaded again shows the same lines, and prints
# (Draft, into a list file) Schedule D, Forms 2119, 4684 with its Section B, and 4797.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

# Print settings: all forms, Draft, to a list file, no letter, invoice or organizer.
printf 'bC:\\\r\nD11NN1NNNNYN1YYN1Y\r\n' >"$home/FI93.OPT"

start_new_form_1040
keys PgDn PgDn
wait_for 'Forms and worksheets for the whole return'
keys Tab Tab Tab Tab F6
wait_for 'Form 4684  Casualties and Thefts  1993  Section A'
keys PgDn PgDn
wait_for 'Form 4684  1993  Section B  Business and Income-Producing Property'
keys TRUCK Enter Enter Enter Enter Y Enter Enter Enter T Enter Enter Enter Y Enter Enter Enter
keys 8000 Enter Enter Enter Enter 12000 Enter F4
wait_for '^22 Gain \(21 above 20\) \. C +4000\.00'
keys PgDn PgDn
wait_for 'Casualty or theft of property held more than one year'
wait_for '^34 Property A \.+ +4000\.00'
wait_for '^39 Line 37 not more than line 36: .* +4000\.00'
keys Escape
wait_for 'Forms and worksheets for the whole return'
keys Tab F6
wait_for 'Form 4797  Sales of Business Property  1993'
wait_for '^ 3 Gain, if any, from Form 4684, line 39 .* C +4000\.00'
wait_for '^ 9 Subtract line 8 from line 7; .* C +4000\.00'
keys Escape
wait_for 'Forms and worksheets for the whole return'
keys BTab BTab F6
wait_for 'Form 2119  Sale of Your Home  1993'
keys 060193 N N L 150000 Enter Enter Enter 110000 Enter F4
wait_for '^ 8  Gain on sale\. Subtract line 7 from line 6 .* C +40000\.00'
keys Escape
wait_for 'Forms and worksheets for the whole return'
keys M-4
wait_for '^13 Capital gain or \(loss\)\. .* +44000\.00'

keys F2
wait_for 'SAVE THE TAX RETURN'
keys TRUCK Enter 'Truck fire' F2
wait_for '^ +1040 +\[TRUCK +\]'
[ -s "$home/TRUCK.R93" ] || { echo "FAIL: no TRUCK.R93 in the data directory" >&2; exit 1; }
keys Escape
wait_for 'MAIN MENU'
keys Q
wait_for 'THANK YOU for using Kelvra'

tmux -L "$socket" kill-session -t t
start_session env KELVRA_HOME="$home" "$kelvra" 1
wait_for 'TAX RETURN'
keys 2
wait_for 'LOAD A TAX RETURN'
wait_for 'TRUCK +[0-9-]+ +[0-9:]+ +Truck fire'
keys Enter
wait_for '^ +1040 +\[TRUCK +\]'
keys M-4
wait_for '^13 Capital gain or \(loss\)\. .* +44000\.00'
keys M-3
wait_for 'Forms and worksheets for the whole return'
keys Tab Tab Tab Tab Tab F6
wait_for '^ 3 Gain, if any, from Form 4684, line 39 .* C +4000\.00'
keys Escape
wait_for 'Forms and worksheets for the whole return'

keys F7
wait_for 'Draft; Substitute'
keys 5
wait_for 'Forms and worksheets for the whole return' 20
list="$home/TRUCK.LDT"
[ -s "$list" ] || { echo "FAIL: no list file TRUCK.LDT in the home directory" >&2; ls -la "$home" >&2; exit 1; }
for text in 'Capital Gains and Losses' 'Sale of Your Home' 'SECTION B - Business and Income-Producing Property' \
            'Sales of Business Property' 'TRUCK'; do
  grep -aqF -- "$text" "$list" || { echo "FAIL: the list file lacks $text" >&2; exit 1; }
done
grep -aEq -- '^39 .*|combine these lines\. Enter here and on Form 4797, line 3 \.+ +4,000\.00' "$list" ||
  { echo "FAIL: the list file lacks Form 4684 line 39" >&2; exit 1; }
keys Escape
wait_for 'MAIN MENU'
