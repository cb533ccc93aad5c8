#!/usr/bin/env bash
# A preparer's first runs in a real terminal: a fresh home starts at the main menu, a data
# directory set up in the directories screen is kept from one run to the next, Q ends the run
# on the exit screen, an argument is the first menu key, and a missing program disk ends the
# run with its message and exit code 8.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

mkdir -p "$home/TAX"
start_session env KELVRA_HOME="$home" "$kelvra"
wait_for 'MAIN MENU'
wait_for '1  Prepare, load or continue a tax return'

# Set-up menu, directories screen: the data directory is the first field.
keys 4
wait_for 'SET-UP MENU'
keys 1
wait_for 'DIRECTORIES AND FILE LOCATIONS'
keys 'C:\TAX' Enter
keys Escape
wait_for 'SET-UP MENU'
keys q
wait_for 'MAIN MENU'
keys Q
wait_for 'THANK YOU for using Kelvra'
status=$(pane_exit_status)
[ "$status" = 0 ] || { echo "FAIL: exit status $status" >&2; exit 1; }
tr -d '\r' <"$home/FI93.OPT" | grep -qx 'BC:\\TAX' || { echo "FAIL: FI93.OPT has no line BC:\\TAX" >&2; cat "$home/FI93.OPT" >&2; exit 1; }

# The next run keeps the setting; the argument "1" opens the return menu at once.
tmux -L "$socket" kill-session -t t
start_session env KELVRA_HOME="$home" "$kelvra" 1
wait_for 'TAX RETURN'
keys Q
wait_for 'MAIN MENU'
keys 4
wait_for 'SET-UP MENU'
keys 1
wait_for '^ +C:\\TAX'
keys Escape
wait_for 'SET-UP MENU'
keys Escape
wait_for 'MAIN MENU'
keys Escape
wait_for 'THANK YOU'
[ "$(pane_exit_status)" = 0 ] || { echo "FAIL: second run's exit status" >&2; exit 1; }

# Without the program disk the run ends at once with the message and exit code 8.
tmux -L "$socket" kill-session -t t
start_session env KELVRA_HOME="$home" KELVRA_DRIVE_B="$home/none" "$kelvra"
status=$(pane_exit_status)
[ "$status" = 8 ] || { echo "FAIL: exit status $status without the program disk" >&2; exit 1; }
wait_for '^kelvra: Program disk not in B: or not installed$'
echo "start-up and menus: all checks passed"
