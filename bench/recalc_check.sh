#!/usr/bin/env bash
# Times `kelvra recalc --check` over generated returns, as one whole-process run of the
# program, and prints the returns checked per second.
#
#   bench/recalc_check.sh BUILD-DIRECTORY [COUNT]    (COUNT defaults to 1000)
set -euo pipefail
build=${1:?usage: recalc_check.sh BUILD-DIRECTORY [COUNT]}
count=${2:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export KELVRA_HOME=$work/home
mkdir -p "$work/returns" "$KELVRA_HOME"
"$build/bench/make_returns" "$work/returns" "$count"
start=$(date +%s.%N)
status=0
"$build/app/kelvra" recalc --check "$work/returns"/*.R93 >"$work/report" || status=$?
end=$(date +%s.%N)
checked=$(grep -c ': up to date$' "$work/report" || true)
awk -v n="$checked" -v s="$start" -v e="$end" -v total="$count" 'BEGIN {
  t = e - s
  printf "kelvra recalc --check: %d of %d returns up to date in %.3f s: %.0f returns per second\n", n, total, t, n / t
}'
exit "$status"
