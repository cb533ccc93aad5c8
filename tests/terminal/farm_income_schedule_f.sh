#!/usr/bin/env bash
# A farm in a real terminal: F6 on Form 1040 line 19 opens a Schedule F; $40,000.00 of
# products raised and sold less $10,000.00 of feed is a net farm profit of $30,000.00, which
# line 19 shows as supplied by the schedule, and the Schedule SE the calculation adds taxes
# it at $4,238.87 on line 47 (15.3% of 92.35%).
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

start_new_form_1040

keys M-5
wait_for '^19 Farm income or \(loss\)\.'
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab F6
wait_for 'COPIES OF +Sch F'
keys Enter
wait_for 'Schedule F  Profit or Loss From Farming  1993'
# Line 4 is the twelfth field: past the owner, the farm's details and lines 1 and 2.
keys Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter 40000 Enter
wait_for ' 4 Sales of livestock, produce.* 40000\.00'

# Page 2: feed, line 18, is the twelfth field of the two columns read row by row.
keys PgDn
wait_for 'Part II  Farm Expenses'
keys Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter 10000 Enter F4
wait_for '^35 Total expenses\..* C +10000\.00'
wait_for '^36 Net farm profit or \(loss\)\..* C +30000\.00'

keys Escape
wait_for 'COPIES OF +Sch F'
keys Escape
# the star marks a line an attached form supplies
wait_for '^19 Farm income or \(loss\)\..*\* +30000\.00'
keys M-8
wait_for '^47 Self-employment tax\. Attach Schedule SE .* 4238\.87'

keys Escape
wait_for 'OK to quit without saving tax return\?'
