#!/usr/bin/env bash
# A Schedule C's line 13 in a real terminal: F6 on the line opens its Form 4562, F6 on the
# form's asset line the asset copies; a 5-year asset of $10,000.00 placed in service on
# 03-15-93 (method 2, class 2) shows $2,000.00 of 1993 depreciation, and back on the
# schedule line 13 shows $2,000.00.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

start_new_form_1040

keys M-4
wait_for '^ 7 Wages, salaries, tips, etc\.'
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab F6
wait_for 'COPIES OF +Sch C'
keys Enter
wait_for 'Schedule C  Profit or Loss From Business  1993'
keys Enter Enter Enter Enter Enter Enter Enter Enter Enter 1 Enter 4 N Y Enter Enter 50000 Enter

# Page 2: line 13 is the tenth field, row by row.
keys PgDn
wait_for 'Schedule C  1993  Part II  Expenses'
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab F6
wait_for 'Form 4562  Depreciation and Amortization  1993'
keys Tab Tab F6
wait_for 'COPIES OF +Asset'
keys Enter
wait_for 'Depreciable Asset \(Form 4562\)  1993'
keys Computer Enter 031593 2 2 Enter Enter Enter Enter Enter Enter 10000 Enter F4
wait_for '1993 depreciation \.+ C +2000\.00'
keys Escape
wait_for 'COPIES OF +Asset'
keys Escape
wait_for 'Form 4562  Depreciation and Amortization  1993'
keys PgDn
wait_for 'b 5-year property'
wait_for '03/15/93 .* 2000\.00'
keys Escape
# the star marks a line an attached form supplies
wait_for '13 Depreciation \.+\* +2000\.00'

keys Escape
wait_for 'COPIES OF +Sch C'
keys Escape
keys Escape
wait_for 'OK to quit without saving tax return\?'
