#!/usr/bin/env bash
# Form 2106 in a real terminal, opened from the main form's page of whole-return forms: travel
# of $500.00 and meals of $400.00 (80% counted); vehicle 1 driven 10,000 of 15,000 miles for
# business at the standard mileage rate ($2,800.00); vehicle 2, a car placed in service on
# 06-01-93 costing $30,000.00 and driven only for business, with $2,000.00 of gasoline and
# repairs, depreciated at 20% but limited to $2,860.00. Line 1 is $7,660.00, line 10
# $8,480.00, and the main form's itemized deductions take it from Schedule A.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

start_new_form_1040

keys M-3
wait_for 'Forms and worksheets for the whole return'
keys Tab Tab F6
wait_for 'COPIES OF +2106'
keys Enter
wait_for 'Form 2106  Employee Business Expenses  1993'
keys Enter SALESMAN Enter Enter Enter 500 Enter Enter Enter Enter 400 Enter

# Page 2: the dates fill their fields and move on by themselves.
keys PgDn
wait_for 'Step 3  Figure expenses to deduct on Schedule A'
keys Enter Enter Enter Enter Enter 011592 060193 15000 Enter 20000 Enter 10000 Enter 20000 Enter F4
wait_for '^14 Percent of business use.* 66\.67 %.* 100\.00 %'
wait_for '^17 Other personal miles.* 5000'

keys PgDn PgDn
wait_for 'Section C  Actual Expenses'
keys Enter 2000 Enter
keys PgDn
wait_for 'Section D  Depreciation of Vehicles'
keys Enter Enter Enter Enter Enter Enter Enter 30000 Enter F4
wait_for '^   and percentage \.+ C .* 20\.00 %'
wait_for '^34 Multiply line 32 .* 6000\.00'
wait_for '^   also on line 28 \.+ C +C +2860\.00'

keys PgUp
wait_for '^29 Add lines 27 and 28; to line 1 \.+ C +C +4860\.00'
keys PgUp
wait_for '^   to line 1 \.+ C +2800\.00'
keys PgUp
wait_for '^   here and on Schedule A \(Form 1040\), line 19 \.+ +C +8480\.00'
keys PgUp
wait_for '^ 1 Vehicle expense from line 22 or line 29 \.+ C +7660\.00'

keys Escape
wait_for 'COPIES OF +2106'
keys Escape
wait_for 'Forms and worksheets for the whole return'
keys M-7
wait_for '^34 Itemized deductions \(Schedule A, line 26\) \.\. C +8480\.00'

keys Escape
wait_for 'OK to quit without saving tax return\?'
