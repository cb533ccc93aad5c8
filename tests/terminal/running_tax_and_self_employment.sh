#!/usr/bin/env bash
# A single filer's return in a real terminal: one W-2 of $30,000.00 wages with $4,000.00
# withheld gives line 7, the standard deduction and one exemption, the Tax Table tax and the
# refund, and the running tax line on row 24 changes with every recalculation; a Schedule C
# with a $10,000.00 profit then adds a Schedule SE of $1,412.96 and turns the refund into an
# amount owed.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

start_new_form_1040

# Page 2: the taxpayer claims himself (6a); page 4: a W-2 from line 7.
keys PgDn
wait_for '^6a .* Yourself'
keys X PgDn PgDn
add_w2_from_line_7
wait_for '^TAX = +3840\.00 OVERPD= +160\.00 BRACKET = 28\.0'

# Page 7: the deduction, the exemption, taxable income and the Tax Table tax.
keys M-7
wait_for 'whichever is larger \. C +3700\.00'
wait_for 'worksheet on page 20 \.+ C +2350\.00'
wait_for '\(not below 0\)  C +23950\.00'
wait_for 'Line 38 total  C +3840\.00'
wait_for 'Check if from a  X   Tax Table'

# Line 12 of page 4 takes a Schedule C; its line 1 is reached past the accounting method
# and inventory answers, which the form wants filled.
keys M-4
wait_for '^ 7 Wages, salaries, tips, etc\.'
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab F6
wait_for 'COPIES OF +Sch C'
keys Enter
wait_for 'Schedule C  Profit or Loss From Business  1993'
keys Enter Enter Enter Enter Enter Enter Enter Enter Enter 1 Enter 4 N Y Enter Enter 10000 Enter
wait_for ' 1 Gross receipts or sales .* C +10000\.00'
keys Escape
wait_for 'COPIES OF +Sch C'
keys Escape
wait_for '^12 Business income or \(loss\)\..*10000\.00'
wait_for '^TAX = +7842\.96 OWE = +3842\.96 BRACKET = 28\.0'

# Page 8: Schedule SE was added by the calculation and figures the tax of line 47.
keys M-8
wait_for '^47 Self-employment tax\. Attach Schedule SE .* 1412\.96'
wait_for '^53 Add lines 46 through 52\..* C +7842\.96'

keys Escape
wait_for 'OK to quit without saving tax return\?'
