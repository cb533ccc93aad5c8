#!/usr/bin/env bash
# A new return printed from the editor with F7 into a PDF: the list directory of the options
# ends in *.PDF, so the run writes TAX.PDF (the unnamed return) in the home directory instead
# of TAX.LDT. The PDF is valid and its text holds the taxpayer's name and line 7 on the lines
# and in the columns of the Draft form.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

# Print settings: all forms, Draft, to a list file, no letter, invoice or organizer.
printf 'bC:\\*.PDF\r\nD11NN1NNNNYN1YYN1Y\r\n' >"$home/FI93.OPT"

start_new_form_1040
keys Enter Enter Enter 'JOHN Q' Enter SMITH Enter
keys PgDn PgDn PgDn
add_w2_from_line_7

keys F7
wait_for 'Draft; Substitute'
keys 5
# The run ends back in the editor, on the page it left, once the PDF is written.
pdf="$home/TAX.PDF"
for _ in $(seq 1 200); do
  [ -s "$pdf" ] && qpdf --check "$pdf" >/dev/null 2>&1 && break
  sleep 0.1
done
wait_for 'Line 7 .* C +30000\.00'
if [ ! -s "$pdf" ] || ! qpdf --check "$pdf" >/dev/null; then
  echo "FAIL: no valid TAX.PDF in the home directory" >&2
  ls -la "$home" >&2
  exit 1
fi
if [ -e "$home/TAX.LDT" ]; then
  echo "FAIL: a list file was written beside the PDF" >&2
  exit 1
fi
text=$(pdftotext -layout -fixed 7.2 "$pdf" -)
check() {  # check PATTERN WHAT
  grep -Eq -- "$1" <<<"$text" && return
  echo "FAIL: the PDF lacks $2" >&2
  head -n 40 <<<"$text" >&2
  exit 1
}
# Two cells of margin before column 1 of the form.
check '^   JOHN Q                         SMITH' 'the name'
check '^   7 Wages, salaries, tips, etc\. .* 30,000\.00' 'line 7'
[ "$(pdfinfo "$pdf" | sed -n 's/^Subject: *//p')" = "JOHN Q SMITH" ] || {
  echo "FAIL: the PDF's subject is not the taxpayer's name" >&2
  pdfinfo "$pdf" >&2
  exit 1
}
