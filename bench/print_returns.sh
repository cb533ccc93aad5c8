#!/usr/bin/env bash
# Times the print run over saved returns as one whole-process run of the screen program:
# COUNT generated returns (Form 1040 with one to three W-2s, a taxpayer name each) in the
# data directory, all of them marked in the print list (F9) and printed, all forms in Draft,
# each into its own list file NAME.LDT. Checks that every list file is there and names its
# taxpayer, and prints the returns printed per second.
#
#   bench/print_returns.sh BUILD-DIRECTORY [COUNT]    (COUNT defaults to 500, the most the
#                                                      print list holds)
set -euo pipefail
build=$(cd "${1:?usage: print_returns.sh BUILD-DIRECTORY [COUNT]}" && pwd)
count=${2:-500}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export KELVRA_HOME=$work/home
export KELVRA_DRIVE_B=$build/data
mkdir -p "$KELVRA_HOME/RETURNS" "$KELVRA_HOME/LISTS"
# The data directory, the list directory, and the print settings: all forms, Draft, to a list
# file, no letter, invoice or organizer, one copy.
printf 'BC:\\RETURNS\\\r\nbC:\\LISTS\\\r\nD11NN1NNNNYN1YYN1Y\r\n' >"$KELVRA_HOME/FI93.OPT"
"$build/bench/make_returns" "$KELVRA_HOME/RETURNS" "$count" --names
# Print saved returns; mark all; print; all forms.
printf '2<F9><Enter>5\n' >"$work/keys"

# Wall-clock, user and system seconds of the whole process, from bash's time.
TIMEFORMAT='%R %U %S'
{ time "$build/app/kelvra" --keys "$work/keys" >"$work/screen" 2>"$work/errors"; } 2>"$work/time"
read -r real user system <"$work/time"

printed=0
for n in $(seq 1 "$count"); do
  name=$(printf 'R%07d' "$n")
  list=$KELVRA_HOME/LISTS/$name.LDT
  if [[ -s $list ]] && grep -aq "PAT  *CLIENT$n " "$list"; then
    printed=$((printed + 1))
  else
    echo "print_returns: $name.LDT is missing or does not name CLIENT$n" >&2
  fi
done
awk -v n="$printed" -v t="$real" -v u="$user" -v sy="$system" -v total="$count" 'BEGIN {
  printf "kelvra print run: %d of %d returns printed to list files in %.3f s (user %.3f s, system %.3f s): %.0f returns per second\n", n, total, t, u, sy, n / t
}'
[[ $printed -eq $count ]]
