#!/usr/bin/env bash
# A new Form 1040 return in a real terminal: the form on screen with its title, file name
# brackets and page line; a name and a Social Security number typed in (the mask places the
# hyphens); F6 on line 7 opens the W-2 copies, a new W-2 takes wages and marks the line; F9
# overrides a computed line; '+' calculates; Alt-D deletes the W-2; leaving a changed return
# asks before it is dropped.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

start_new_form_1040
wait_for '^ +1040 +\[ +\]'
wait_for 'PG  1 of +[0-9]+'

# The first field is the tax year's beginning; the name and the number follow.
keys Tab Tab Tab
keys John Tab Smith Tab 123456789
wait_for 'John'
wait_for 'Your social security number +123-45-6789'

# Line 7 is the first line of page 4; F6 lists the W-2 copies, Enter takes "New Copy".
keys PgDn PgDn PgDn
wait_for '^ 7 Wages, salaries, tips, etc\.'
keys F6
wait_for 'COPIES OF +W-2'
keys Enter
wait_for 'Form W-2  Wage and Tax Statement  1993'
keys Enter Enter Enter 'ACME CORP' Enter Enter Enter Enter Enter Enter Enter 25000 Enter
wait_for '1 Wages, tips, other comp +25000\.00'
keys Escape
wait_for 'ACME CORP'
wait_for 'COPIES OF +W-2'
keys Escape
wait_for 'From Forms W-2: yours \.+ \*'

# The Form 2106 line below is computed ('C'); F9 overrides it ('O').
keys Tab Tab F9
wait_for 'Form 2106 reimbursements \.+ O'

# The calculator on the current line.
keys + 12.50 '*' 3 Enter
wait_for 'Result +37\.50'
keys Escape
wait_for 'PG  4 of'

# Alt-D: mark the W-2 in the list of the return's forms and confirm.
keys M-d
wait_for 'FORMS TO DELETE FROM THE RETURN'
keys Down Space Enter
wait_for 'Are you sure you want to delete\?'
keys Y
wait_for 'From Forms W-2: yours \.+ C'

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
