#!/usr/bin/env bash
# Capital gains in a real terminal. A single filer with $60,000.00 of wages enters on
# Schedule D a long-term sale (sold for $15,000.00, basis $5,000.00) and a short-term sale
# with a $2,000.00 loss: Form 1040 line 13 shows 8,000.00, and as taxable income passes the
# start of the 31% bracket the Capital Gain Tax Worksheet gives line 38 with box c. Sold at a
# $5,000.00 loss instead, the short-term sale leaves line 13 at -3,000.00 and the capital loss
# carryover worksheet carries 2,000.00 to 1994.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

start_new_form_1040

keys PgDn
wait_for '^6a .* Yourself'
keys X PgDn PgDn
wait_for '^ 7 Wages, salaries, tips, etc\.'
keys F6
wait_for 'COPIES OF +W-2'
keys Enter
wait_for 'Form W-2  Wage and Tax Statement  1993'
keys Enter Enter Enter 'ACME CORP' Enter Enter Enter Enter Enter Enter Enter 60000 Enter 9000 Enter
wait_for '2 Federal tax withheld \.\. +9000\.00'
keys Escape
wait_for 'COPIES OF +W-2'
keys Escape
wait_for 'Line 7 .* C +60000\.00'

# Line 13 takes Schedule D.
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab F6
wait_for 'Schedule D  Capital Gains and Losses  1993'
keys 'ABC CORP' Enter Enter Enter 1000 Enter 3000 Enter F4
wait_for '^ 8 Net short-term capital gain or \(loss\) +C +-2000\.00'
keys PgDn
wait_for 'Part II  Long-Term'
keys 'XYZ CORP' Enter Enter Enter 15000 Enter 5000 Enter F4
wait_for '^11 Total long-term sales price .* C +15000\.00'
keys PgDn
wait_for '^18 Combine lines 8 and 17 .* C +8000\.00'
wait_for 'Capital Gain Tax Worksheet: tax .* [C*] +14494\.00'
keys Escape
wait_for '^13 Capital gain or \(loss\)\. .*8000\.00'
keys M-7
wait_for 'Capital Gain Tax Worksheet \. [C*] +14494\.00'

# The same return at a net loss of $5,000.00: the short-term sale's basis becomes $6,000.00
# and the long-term sale is sold at its basis.
keys M-4
wait_for '^ 7 Wages, salaries, tips, etc\.'
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab F6
wait_for 'Schedule D  Capital Gains and Losses  1993'
keys Enter Enter Enter Enter 6000 Enter F4
wait_for '^ 8 Net short-term capital gain or \(loss\) +C +-5000\.00'
keys PgDn
wait_for 'Part II  Long-Term'
keys Enter Enter Enter 5000 Enter F4
wait_for '^11 Total long-term sales price .* C +5000\.00'
keys PgDn
wait_for '^18 Combine lines 8 and 17 .* C +-5000\.00'
wait_for '^   \(\$1,500 married filing separately\), a loss on line 13 +C +3000\.00'
wait_for 'To 1994: short-term +[C*] +2000\.00'
# The Capital Gain Tax Worksheet went with the gain.
wait_for 'Capital Gain Tax Worksheet: tax for Form 1040, line 38 +C *$'
keys Escape
wait_for '^13 Capital gain or \(loss\)\. .*-3000\.00'

keys Escape
wait_for 'OK to quit without saving tax return\?'
