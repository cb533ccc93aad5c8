#!/usr/bin/env bash
# A late estimated payment in a real terminal. A single filer with wages of $30,000.00 and no
# withholding pays four estimates of $1,000.00: Form 1040 shows a refund of $160.00. Form 2210,
# opened from line 65, takes the 1992 tax of $4,000.00 and the date of the second payment,
# 07/15/93, a month after it was due: the second installment was $728.00 short for 30 days,
# the penalty of $4.18 goes to line 65 and the refund becomes $155.82.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

start_new_form_1040
keys PgDn
wait_for '^6a .* Yourself'
keys X PgDn PgDn
add_w2_from_line_7 30000 0

# Line 55: four payments of $1,000.00; F4 figures the refund.
keys M-9
wait_for '^Payments'
keys Enter Enter Enter Enter Enter Enter Enter 1000 Enter 1000 Enter 1000 Enter 1000 Enter F4
wait_for '^62 Amount of line 61 you want REFUNDED TO YOU .* +160\.00'

# Line 65 is the page's last field; F6 opens its Form 2210.
keys End F6
wait_for 'Form 2210  Underpayment of Estimated Tax by Individuals'
wait_for '^12 Required annual payment.* +3456\.00'
keys Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter Enter 4000 Enter F4
wait_for '^11 Tax shown on your 1992 return +4000\.00'
wait_for '^12 Required annual payment.* +3456\.00'
keys PgDn
wait_for '^Date the return is filed .* 04/15/94'
keys Enter Enter Enter Enter 071593 Enter F4
wait_for '^ +Payment 2 \.+ +07/15/93 +C +1000\.00'
wait_for '^ +Penalty after any waiver\. Form 1040, line 65 .* +4\.18'
keys PgDn
wait_for '^28 UNDERPAYMENT .* +728\.00'
wait_for '^31 Rate period 1 penalty +C .* +4\.18'

keys Escape
wait_for '^65 Estimated tax penalty .* +4\.18'
wait_for '^62 Amount of line 61 you want REFUNDED TO YOU .* +155\.82'
