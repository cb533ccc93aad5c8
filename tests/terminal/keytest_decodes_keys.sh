#!/usr/bin/env bash
# The key test in a real terminal under tmux shows the key codes the system defines for the
# keys a preparer uses, and its frame is drawn with the double-line box characters.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

start_session env KELVRA_HOME="$home" "$kelvra" --keytest

wait_for 'Kelvra key test'
# The frame: corners and lines of DrawBox.
wait_for '╔═+╗'
wait_for '^ *║.*║ *$'
wait_for '╚═+╝'

check() {  # check TMUX-KEY CODE
  keys "$1"
  wait_for " $2 +\(char"
}
check F1 181
check F10 190
check M-d 154
check BTab 137
check Home 193
check End 201
check C-End 239
check M-1 242

# Esc twice leaves; the program ends with status 0 and gives the terminal back.
keys Escape
wait_for " 27 +\(char"   # the first Esc is decoded before the second is sent
keys Escape
status=$(pane_exit_status)
[ "$status" = 0 ] || { echo "FAIL: exit status $status" >&2; exit 1; }
echo "keytest: all keys decoded"
