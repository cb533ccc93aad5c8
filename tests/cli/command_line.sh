#!/usr/bin/env bash
# The command line as a script or a person meets it: help, version, exit codes, key scripts.
set -uo pipefail
kelvra=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export KELVRA_HOME=$home KELVRA_CLOCK="1994-04-15 10:30"
checks=$home
# shellcheck source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

expect "--help" 0 "$kelvra" --help
contains "--help" out "Usage: kelvra"
expect "--version" 0 "$kelvra" --version
contains "--version" out "kelvra "
expect "unknown option" 2 "$kelvra" --bogus
contains "unknown option" err "unknown option --bogus"
expect "no terminal" 2 "$kelvra" </dev/null
contains "no terminal" err "must be a terminal"

printf 'ab\n  <Nope>\n' >"$home/bad.keys"
expect "bad key name" 2 "$kelvra" --keys "$home/bad.keys"
contains "bad key name" err "bad.keys:2:3: unknown key name <Nope>"
expect "missing key script" 2 "$kelvra" --keys "$home/none.keys"

printf 'abc # typing\n' >"$home/good.keys"
expect "headless run" 0 "$kelvra" --keys "$home/good.keys"
[ "$(wc -l <"$home/out")" = 25 ] || { echo "FAIL: headless run printed $(wc -l <"$home/out") lines" >&2; failures=$((failures + 1)); }
contains "headless run" out "04/15/94 10:30"
printf '<F10>' | "$kelvra" --keys - >"$home/out"; [ $? = 0 ] || { echo "FAIL: keys from stdin" >&2; failures=$((failures + 1)); }

KELVRA_CLOCK=tomorrow expect "bad clock" 2 "$kelvra" --keys "$home/good.keys"

# The README's key-script example, as written there, types the name and saves the return.
readme="$(dirname "${BASH_SOURCE[0]}")/../../README.md"
awk '/^### Key scripts/ { section = 1 } section && /^```/ { if (inside) exit; inside = 1; next }
     inside { print }' "$readme" >"$home/readme.keys"
[ -s "$home/readme.keys" ] || { echo "FAIL: no key-script example in the README" >&2; failures=$((failures + 1)); }
expect "README key script" 0 "$kelvra" --keys "$home/readme.keys"
contains "README key script" out "[SMITH   ]"
contains "README key script" out "Your first name and initial  JOHN              Last name  SMITH"
[ -f "$home/SMITH.R93" ] || { echo "FAIL: the README key script saved no SMITH.R93" >&2; failures=$((failures + 1)); }

# The sub-commands for scripts: taken only as the first argument, each with its help.
expect "--help lists the commands" 0 "$kelvra" --help
contains "--help lists the commands" out "kelvra recalc [--check] FILE.R93..."
for word in recalc fields export import print; do
  expect "$word --help" 0 "$kelvra" "$word" --help
  contains "$word --help" out "Usage: kelvra $word"
done
expect "print in an unknown mode" 2 "$kelvra" print "$home/X.R93" --mode bold
contains "print in an unknown mode" err "kelvra print: unknown mode bold"
# A return imported from standard input and printed in Draft on standard output: the list
# file alone, without the progress texts of the print run.
printf '%s' '{"name": "SMITH", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1",
  "FIRST_NAME": "JOHN Q", "LAST_NAME": "SMITH"}}, {"form": "W-2", "fields": {"BOX1": "30000"}}]}' |
  "$kelvra" import - >"$home/out" 2>"$home/err" || { echo "FAIL: import for print" >&2; cat "$home/err" >&2; failures=$((failures + 1)); }
saved=$(sed -n 's/: imported and saved$//p' "$home/out")
expect "print to standard output" 0 "$kelvra" print "$saved" --mode draft --to -
contains "print to standard output" out " JOHN Q                         SMITH"
contains "print to standard output" out "30,000.00"
# Self-employment income for the short Schedule SE: its second page, the long schedule, has
# only the heading name and number that page 1 prints too, and is skipped as empty.
printf '%s' '{"name": "SELF", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1",
  "FIRST_NAME": "JOHN", "LAST_NAME": "DOE", "SSN": "123-45-6789"}},
  {"form": "Sch C", "fields": {"OWNER": "1", "BUSINESS_NAME": "ACME", "L1": "20000"}}]}' |
  "$kelvra" import - >"$home/out" 2>"$home/err" || { echo "FAIL: import for Schedule SE" >&2; cat "$home/err" >&2; failures=$((failures + 1)); }
expect "Schedule SE in Draft" 0 "$kelvra" print "$home/SELF.R93" --mode draft --to -
contains "Schedule SE in Draft" out "Section A - Short Schedule SE"
lacks "Schedule SE in Draft" out "Section B - Long Schedule SE"
if grep -q "Working on tax return" "$home/out" "$home/err"; then
  echo "FAIL: print to standard output: the progress texts came out" >&2; failures=$((failures + 1))
fi
# A program disk without the Graphic print files.
mkdir "$home/disk" && cp "$(dirname "$kelvra")/../data/"* "$home/disk/" && rm -f "$home/disk/"GX*
KELVRA_DRIVE_B="$home/disk" expect "print in graphic mode without its print file" 3 "$kelvra" print "$saved" --mode graphic --to "$home/g.ldt"
contains "print in graphic mode without its print file" err "Print file for form not found (GXF1040.P93)"
[ ! -e "$home/g.ldt" ] || { echo "FAIL: a list file was left by a failed print" >&2; failures=$((failures + 1)); }
KELVRA_CLOCK=tomorrow expect "bad clock for a command" 2 "$kelvra" recalc "$saved"
expect "fields W-2" 0 "$kelvra" fields W-2
contains "fields W-2" out "BOX1"
expect "fields of no form" 2 "$kelvra" fields 99
contains "fields of no form" err "99: unknown form"
expect "recalc of a missing return" 3 "$kelvra" recalc "$home/NONE.R93"
expect "recalc of a file that is no return" 2 "$kelvra" recalc --check "$home/out"
# A return file cut short is no return: refused, and nothing is written in its place.
: >"$home/EMPTY.R93"
head -c 82 "$saved" >"$home/CUT.R93"
expect "recalc of an empty and a cut-off return" 2 "$kelvra" recalc "$home/EMPTY.R93" "$home/CUT.R93"
contains "recalc of an empty and a cut-off return" err "Error loading tax return"
if [ -s "$home/EMPTY.R93" ] || [ "$(wc -c <"$home/CUT.R93")" != 82 ] || [ -e "$home/EMPTY.BAK" ] || [ -e "$home/CUT.BAK" ]; then
  echo "FAIL: recalc of a cut-off return wrote a file" >&2; failures=$((failures + 1))
fi
printf 'recalc' >"$home/recalc.keys"
expect "a command word after an option is a key" 0 "$kelvra" --keys "$home/recalc.keys" recalc

# A return the preparer types in the screen program (a W-2 on line 7, the IRA worksheet from
# line 24a) and saves with F2 exports, imports and exports again to the same JSON.
printf '%s' '11<Tab><Tab><Tab>JOHN<Alt-4><F6><Enter><Tab><Tab><Tab>ACME CORP<Enter><Esc><Esc>' \
  '<Alt-6><F6>Y<Enter><Esc><F2>round<Enter>JOHN ROUND<F2>' >"$home/round.keys"
expect "a return typed and saved" 0 "$kelvra" --keys "$home/round.keys"
expect "export of the typed return" 0 "$kelvra" export "$home/ROUND.R93"
cp "$home/out" "$home/round1.json"
contains "export of the typed return" round1.json '"form": "IRA Wks"'
contains "export of the typed return" round1.json '"value": "ACME CORP"'
expect "import of the export" 0 "$kelvra" import "$home/round1.json" --name ROUNDTWO
expect "export of the import" 0 "$kelvra" export "$home/ROUNDTWO.R93"
if ! diff <(sed 's/"ROUNDTWO"/"ROUND"/' "$home/out") "$home/round1.json" >"$home/round.diff"; then
  echo "FAIL: export, import, export of a typed return differ:" >&2; cat "$home/round.diff" >&2
  failures=$((failures + 1))
fi

# Standard output on a full disk: the command fails as a disk error, never exit 0 with its
# output cut short.
for command in "export $home/ROUND.R93" "fields W-2" "recalc --check $home/ROUND.R93"; do
  # shellcheck disable=SC2086
  "$kelvra" $command >/dev/full 2>"$home/err"
  status=$?
  [ "$status" = 3 ] || fail "$command into a full disk: exit status $status, expected 3"
  contains "$command into a full disk" err "standard output cannot be written"
done

if [ "$failures" = 0 ]; then echo "command line: all checks passed"; else exit 1; fi
