#!/usr/bin/env bash
# A return saved as SMITH survives the program: the preparer saves it with F2, quits,
# starts the program again, finds SMITH among other saved returns by typing "SM" in the load
# list, and sees the same figures.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

start_new_form_1040
keys Tab Tab Tab JOHN Tab SMITH
keys PgDn
wait_for '^6a .* Yourself'
keys X PgDn PgDn
add_w2_from_line_7

# F2: the save dialogue, on the return's name; Enter moves on to the description.
keys F2
wait_for 'SAVE THE TAX RETURN'
keys SMITH Enter 'John Smith' F2
wait_for '^ +1040 +\[SMITH +\]'
[ -s "$home/SMITH.R93" ] || { echo "FAIL: no SMITH.R93 in the data directory" >&2; exit 1; }

# Leaving a saved return asks nothing; the program ends from the main menu.
keys Escape
wait_for 'MAIN MENU'
keys Q
wait_for 'THANK YOU for using Kelvra'
[ "$(pane_exit_status)" = 0 ] || { echo "FAIL: exit status of the first run" >&2; exit 1; }

# Other clients' returns around it in the list.
for other in ADAMS BAKER SAMUELS ZORN; do cp "$home/SMITH.R93" "$home/$other.R93"; done

tmux -L "$socket" kill-session -t t
start_session env KELVRA_HOME="$home" "$kelvra" 1
wait_for 'TAX RETURN'
keys 2
wait_for 'LOAD A TAX RETURN'
wait_for 'SMITH +[0-9-]+ +[0-9:]+ +John Smith'
keys S M
wait_for 'File Search: \[SM +\]'
keys Enter
wait_for '^ +1040 +\[SMITH +\]'
wait_for 'Your first name and initial +JOHN'
keys M-4
wait_for 'Line 7 .* C +30000\.00'
wait_for '^TAX = +3840\.00 OVERPD= +160\.00 BRACKET = 28\.0'
