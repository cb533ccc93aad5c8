#!/usr/bin/env bash
# A new return printed from the editor with F7 into a list file: the options the test writes
# first send Draft output to a list file in the home directory, the print menu's key 5
# prints all forms, and the list file of the unnamed return (TAX.LDT) shows the taxpayer's
# name, line 7, and the return's name line at the head of Schedule B.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

# Print settings: all forms, Draft, to a list file, no letter, invoice or organizer.
printf 'bC:\\\r\nD11NN1NNNNYN1YYN1Y\r\n' >"$home/FI93.OPT"

start_new_form_1040
# Past the tax-year dates to the names.
keys Enter Enter Enter 'JOHN Q' Enter SMITH Enter

# Page 4: a W-2 of $30,000.00 from line 7.
keys PgDn PgDn PgDn
add_w2_from_line_7

# Schedule B from the form list, with one payer.
keys F8
wait_for 'FORM LIST'
keys Down Down Down Down Down Down Down Down Enter
wait_for 'Schedule B  Part I  Interest income'
keys 'FIRST BANK' Enter Enter 500 Enter
wait_for 'FIRST BANK'

keys F7
wait_for 'Draft; Substitute'
keys 5
# The run ends back in the editor, on the form it left.
wait_for 'Schedule B  Part I  Interest income' 20

list="$home/TAX.LDT"
if [ ! -s "$list" ]; then
  echo "FAIL: no list file TAX.LDT in the home directory" >&2
  ls -la "$home" >&2
  exit 1
fi
check() {  # check PATTERN WHAT
  grep -aEq -- "$1" "$list" && return
  echo "FAIL: the list file lacks $2" >&2
  head -n 40 "$list" >&2
  exit 1
}
check 'JOHN Q +SMITH' 'the name'
check '^ 7 Wages, salaries, tips, etc\. .* 30,000\.00' 'line 7'
check 'Schedule B - Interest and Dividend Income' 'Schedule B'
check '^   JOHN Q SMITH  ' 'the name line of Schedule B'

# The return is still without a name, and the editor still answers.
wait_for '^ +Sch B +\[        \]'
keys Escape
wait_for 'FORM LIST'
