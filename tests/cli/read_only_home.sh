#!/usr/bin/env bash
# A home that cannot be written (a read-only share, a locked-down account): export, print to
# standard output and recalc --check need nothing written there and leave it as it was, their
# work file going to a private directory of $TMPDIR that they remove again; import says that
# it cannot write there. Run as root, the commands run as nobody, whom the permissions stop.
set -uo pipefail
kelvra=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"
home=$work/home
export KELVRA_HOME=$home KELVRA_CLOCK="1994-04-15 10:30"
mkdir -p "$home" "$work/tmp"
chmod 1777 "$work/tmp"
printf '%s' '{"name": "SMITH", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "FIRST_NAME": "JOHN",
  "LAST_NAME": "SMITH"}}, {"form": "W-2", "fields": {"BOX1": "30000"}}, {"form": "W-2", "fields": {"BOX1": "1500"}}]}' \
  >"$work/smith.json"
chmod 644 "$work/smith.json"
"$kelvra" import "$work/smith.json" >/dev/null || { echo "FAIL: setting up the return" >&2; exit 1; }
"$kelvra" export "$home/SMITH.R93" >"$work/writable.json"
chmod 444 "$home"/*
chmod 555 "$home"
as_other=()
if [ "$(id -u)" = 0 ]; then as_other=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
if "${as_other[@]}" touch "$home/probe" 2>/dev/null; then
  echo "read-only home: skipped (the home stays writable here)"; exit 0
fi
before=$(stat -c %y "$home"; ls -lA --time-style=full-iso "$home")

failures=0
run() {  # run DESCRIPTION EXPECTED-STATUS COMMAND...
  local what=$1 want=$2
  shift 2
  TMPDIR=$work/tmp "${as_other[@]}" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" != "$want" ]; then
    echo "FAIL: $what: exit status $got, expected $want" >&2; cat "$work/err" >&2
    failures=$((failures + 1))
  fi
}
run "export" 0 "$kelvra" export "$home/SMITH.R93"
cmp -s "$work/out" "$work/writable.json" || { echo "FAIL: export differs from the writable home's" >&2; failures=$((failures + 1)); }
run "print to standard output" 0 "$kelvra" print "$home/SMITH.R93" --mode draft --to -
grep -q "31,500.00" "$work/out" || { echo "FAIL: print to standard output: no wages" >&2; failures=$((failures + 1)); }
run "recalc --check" 0 "$kelvra" recalc --check "$home/SMITH.R93"
grep -q "SMITH.R93: up to date" "$work/out" || { echo "FAIL: recalc --check: $(cat "$work/out")" >&2; failures=$((failures + 1)); }
run "import" 3 "$kelvra" import "$work/smith.json" --name JONES
grep -q "cannot write in $home" "$work/err" || { echo "FAIL: import: $(cat "$work/err")" >&2; failures=$((failures + 1)); }

[ "$(stat -c %y "$home"; ls -lA --time-style=full-iso "$home")" = "$before" ] || { echo "FAIL: the home changed" >&2; diff <(echo "$before") <(stat -c %y "$home"; ls -lA --time-style=full-iso "$home") >&2; failures=$((failures + 1)); }
[ -z "$(ls -A "$work/tmp")" ] || { echo "FAIL: left in TMPDIR: $(ls -A "$work/tmp")" >&2; failures=$((failures + 1)); }
if [ "$failures" = 0 ]; then echo "read-only home: all checks passed"; else exit 1; fi
