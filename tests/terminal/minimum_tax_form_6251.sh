#!/usr/bin/env bash
# The alternative minimum tax in a real terminal. A single filer with a W-2 of $200,000.00
# itemizes $40,000.00 of state and local income taxes on Schedule A; nobody adds a Form 6251,
# yet line 48 shows its tax of 1,034.22, and F6 on the line opens the form the recalculation
# added, with the tentative minimum tax of 49,175.00 against the regular tax of 48,140.78.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

start_new_form_1040
keys PgDn
wait_for '^6a .* Yourself'
keys X PgDn PgDn
add_w2_from_line_7 200000 50000

# Line 34 opens Schedule A; its line 5 takes the taxes.
keys M-7
wait_for '^34 Itemized deductions'
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab F6
wait_for 'Schedule A  Itemized Deductions  1993'
keys Enter Enter Enter Enter Enter Enter Enter Enter 40000 Enter F4
wait_for '^ 8 Add lines 5 through 7 .* 40000\.00'
keys Escape
wait_for '^34 Itemized deductions \(Schedule A, line 26\) .* 37253\.50'

keys M-8
wait_for '^48 Alternative minimum tax\. Attach Form 6251 .* 1034\.22'
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab F6
wait_for 'Form 6251  Alternative Minimum Tax - Individuals +1993'
keys PgDn PgDn PgDn
wait_for '^27 Tentative minimum tax\. .* 49175\.00'
wait_for '^   line 39\), less the foreign tax credit of line 43 .* 48140\.78'
wait_for '^   below 0\)\. Enter here and on Form 1040, line 48 .* 1034\.22'
keys Escape
wait_for '^48 Alternative minimum tax\. Attach Form 6251 .* 1034\.22'
