#!/usr/bin/env bash
# A return open in the screen program is the preparer's: a script beside it may read it, but
# its recalc is refused with the reason and leaves the file as it was; the preparer saves it
# as usual, and once the return has left the screen program the script's recalc goes through.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"
export KELVRA_HOME=$home KELVRA_CLOCK="1994-04-15 10:30"

printf '%s' '{"name": "SMITH", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "FIRST_NAME": "JOHN",
  "LAST_NAME": "SMITH"}}, {"form": "W-2", "fields": {"BOX1": "30000"}}]}' | "$kelvra" import - >/dev/null

start_session env KELVRA_HOME="$home" "$kelvra" 1
wait_for 'TAX RETURN'
keys 2
wait_for 'LOAD A TAX RETURN'
wait_for 'SMITH +[0-9-]+ +[0-9:]+'
keys Enter
wait_for '^ +1040 +\[SMITH +\]'

cp "$home/SMITH.R93" "$home/before"
status=0
"$kelvra" recalc "$home/SMITH.R93" >"$home/out" 2>"$home/err" || status=$?
[ "$status" = 3 ] || { echo "FAIL: recalc of an open return: exit status $status" >&2; cat "$home/err" >&2; exit 1; }
grep -qF "SMITH.R93: Return in use by another program." "$home/err" || { echo "FAIL: $(cat "$home/err")" >&2; exit 1; }
cmp -s "$home/before" "$home/SMITH.R93" || { echo "FAIL: the open return was replaced" >&2; exit 1; }
[ ! -e "$home/SMITH.BAK" ] || { echo "FAIL: a backup was made of the open return" >&2; exit 1; }
"$kelvra" export "$home/SMITH.R93" >/dev/null || { echo "FAIL: the open return cannot be read" >&2; exit 1; }

# The preparer's own save: F2, the name as it stands, and the backup answer.
keys F2
wait_for 'SAVE THE TAX RETURN'
keys F2
wait_for 'Replace it and keep the old one as a backup'
keys 1
wait_for '^ +1040 +\[SMITH +\]'
[ -e "$home/SMITH.BAK" ] || { echo "FAIL: the preparer's save made no backup" >&2; exit 1; }

# Back to the main menu and out: the return has left the screen program.
keys Escape
wait_for 'MAIN MENU'
keys Q
wait_for 'THANK YOU for using Kelvra'
"$kelvra" recalc "$home/SMITH.R93" >"$home/out" 2>"$home/err" || { echo "FAIL: recalc after the program ended: $(cat "$home/err")" >&2; exit 1; }
echo "return in use: all checks passed"
