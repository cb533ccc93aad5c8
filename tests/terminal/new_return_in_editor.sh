#!/usr/bin/env bash
# A new Form 1040 return in a real terminal: the form on screen with its title, file name
# brackets and page line; a name and a Social Security number typed in (the mask places the
# hyphens); leaving a changed return asks before it is dropped.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

start_session env KELVRA_HOME="$home" "$kelvra"
wait_for 'MAIN MENU'
keys 1
wait_for 'TAX RETURN'
keys 1
wait_for 'Form 1040  U.S. Individual Income Tax Return  1993'
wait_for '^ +1040 +\[ +\]'
wait_for 'PG  1 of +[0-9]+'

# The first field is the tax year's beginning; the name and the number follow.
keys Tab Tab Tab
keys John Tab Smith Tab 123456789
wait_for 'John'
wait_for 'Your social security number +123-45-6789'

keys Escape
wait_for 'OK to quit without saving tax return\?'
keys Y
# The return menu is left with the editor.
wait_for 'MAIN MENU'
keys Q
wait_for 'THANK YOU for using Kelvra'
status=$(pane_exit_status)
[ "$status" = 0 ] || { echo "FAIL: exit status $status" >&2; exit 1; }
echo "new return in the editor: all checks passed"
