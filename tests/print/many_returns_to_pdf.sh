#!/usr/bin/env bash
# The screen program's print run over 500 saved returns (the most the print list holds), all
# marked and printed in Draft with the list directory C:\PDFS\*.PDF: 500 PDFs, each valid for
# qpdf and naming its taxpayer in its text and in its document information.
#
#   many_returns_to_pdf.sh KELVRA MAKE_RETURNS PROGRAM_DISK
set -euo pipefail
kelvra=$1 make_returns=$2
count=500
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export KELVRA_HOME=$work/home KELVRA_DRIVE_B=$3
mkdir -p "$KELVRA_HOME/RETURNS" "$KELVRA_HOME/PDFS"
printf 'BC:\\RETURNS\\\r\nbC:\\PDFS\\*.PDF\r\nD11NN1NNNNYN1YYN1Y\r\n' >"$KELVRA_HOME/FI93.OPT"
"$make_returns" "$KELVRA_HOME/RETURNS" "$count" --names
printf '2<F9><Enter>5\n' >"$work/keys"
"$kelvra" --keys "$work/keys" >"$work/screen"

made=$(find "$KELVRA_HOME/PDFS" -name '*.PDF' | wc -l)
if [ "$made" -ne "$count" ]; then
  echo "FAIL: $made of $count PDFs made" >&2
  exit 1
fi
if ls "$KELVRA_HOME/PDFS" | grep -qv '\.PDF$'; then
  echo "FAIL: something beside the PDFs in the directory" >&2
  exit 1
fi
# Four checks at a time, as the tests run.
if ! find "$KELVRA_HOME/PDFS" -name '*.PDF' -print0 |
     xargs -0 -n 25 -P 4 sh -c 'for f; do qpdf --check "$f" >/dev/null || { echo "FAIL: $f"; exit 1; }; done' sh; then
  echo "FAIL: a PDF that qpdf refuses" >&2
  exit 1
fi
for n in 1 250 500; do
  pdf=$KELVRA_HOME/PDFS/$(printf 'R%07d' "$n").PDF
  text=$(pdftotext "$pdf" -)
  if ! grep -q "PAT *CLIENT$n\b" <<<"$text"; then
    echo "FAIL: $pdf does not name CLIENT$n" >&2
    exit 1
  fi
  info=$(pdfinfo "$pdf")
  if ! grep -q "^Subject: *PAT .*CLIENT$n\$" <<<"$info"; then
    echo "FAIL: the subject of $pdf is not its taxpayer" >&2
    echo "$info" >&2
    exit 1
  fi
done
