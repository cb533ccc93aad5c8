#!/usr/bin/env bash
# An early IRA distribution in a real terminal. A 1099-R of $10,000.00 with code 1 brings in
# Form 5329: Form 1040 line 51 shows its 10% tax of 1,000.00, the return saves as EARLY, and
# loaded again it shows the same line.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

start_new_form_1040
keys PgDn
wait_for '^6a .* Yourself'
keys X PgDn PgDn
add_w2_from_line_7

# Line 16b takes the 1099-R: gross $10,000.00, code 1, an IRA.
keys PgDn
wait_for '^16a Total IRA distributions'
keys Tab F6
wait_for 'COPIES OF +1099-R'
keys Enter
wait_for 'Form 1099-R  Distributions From Pensions'
keys Enter 'BIG BANK' Enter Enter Enter Enter Enter Enter Enter Enter Enter 10000 Enter
keys Enter Enter Enter Enter Enter Enter Enter 1 Enter X Enter F4
wait_for '^ 7 Distribution code\(s\) +1 +IRA/SEP +X'
keys Escape
wait_for 'COPIES OF +1099-R'
keys Escape
wait_for '^16a Total IRA distributions +10000\.00'
keys M-8
wait_for '^51 Tax on qualified retirement plans.* +1000\.00'

keys F2
wait_for 'SAVE THE TAX RETURN'
keys EARLY Enter 'Ann Early' F2
wait_for '^ +1040 +\[EARLY +\]'
[ -s "$home/EARLY.R93" ] || { echo "FAIL: no EARLY.R93 in the data directory" >&2; exit 1; }
keys Escape
wait_for 'MAIN MENU'
keys Q
wait_for 'THANK YOU for using Kelvra'

tmux -L "$socket" kill-session -t t
start_session env KELVRA_HOME="$home" "$kelvra" 1
wait_for 'TAX RETURN'
keys 2
wait_for 'LOAD A TAX RETURN'
wait_for 'EARLY +[0-9-]+ +[0-9:]+ +Ann Early'
keys Enter
wait_for '^ +1040 +\[EARLY +\]'
keys M-8
wait_for '^51 Tax on qualified retirement plans.* +1000\.00'
