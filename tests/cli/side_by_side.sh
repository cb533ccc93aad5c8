#!/usr/bin/env bash
# Programs side by side on one home, as in a tax office where several preparers and scripts
# share one data directory: eight commands and a screen session (typed from a key script)
# start at the same moment, round after round, and every result (what each prints, its exit
# code, and every file it leaves in the home) must equal that of the same programs run one
# after the other. Usage: side_by_side.sh KELVRA [ROUNDS] (default 3; 100 for the full run).
set -uo pipefail
kelvra=$1
rounds=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home=$work/home
export KELVRA_HOME=$home KELVRA_CLOCK="1994-04-15 10:30"
mkdir -p "$home" "$work/json"

# Returns with several copies of one form, so that every program parks copies in its work file.
w2s() {  # w2s WAGES... : W-2 copies as JSON
  local out="" wages
  for wages in "$@"; do out="$out, {\"form\": \"W-2\", \"fields\": {\"BOX1\": \"$wages\", \"BOX2\": \"1000\"}}"; done
  printf '%s' "$out"
}
client() {  # client NAME STATUS FIRST LAST WAGES...
  local name=$1 status=$2 first=$3 last=$4
  shift 4
  printf '{"name": "%s", "copies": [{"type": 1, "fields": {"FILING_STATUS": "%s", "FIRST_NAME": "%s", "LAST_NAME": "%s"}}%s]}' \
    "$name" "$status" "$first" "$last" "$(w2s "$@")" >"$work/json/$name.json"
}
client ADAMS 2 JOHN ADAMS 30000 12345.67 999
client BAKER 1 MARY BAKER 48000 2500.50
client CLARK 2 PAUL CLARK 21000 21000 7000.25 150
client DAVIS 1 ANNE DAVIS 65000.01 3
for name in ADAMS BAKER CLARK; do
  "$kelvra" import "$work/json/$name.json" >/dev/null || { echo "FAIL: setting up $name" >&2; exit 1; }
done
mkdir "$work/start"
cp "$home/"*.R93 "$work/start/"
# The screen session: a new Form 1040 with a W-2 typed in, saved with F2 as SCREEN.
printf '%s' '11<Tab><Tab><Tab>EVE<Tab>SCREEN<Alt-4><F6><Enter><Tab><Tab><Tab>ACME CORP' \
  '<Enter><Esc><Esc><F2>screen<Enter>EVE SCREEN<F2>' >"$work/screen.keys"

# The programs, each as NAME and its command line.
programs=(
  "export_adams|$kelvra export $home/ADAMS.R93"
  "export_baker|$kelvra export $home/BAKER.R93 --recalc"
  "print_baker|$kelvra print $home/BAKER.R93 --mode draft --to -"
  "check_adams|$kelvra recalc --check $home/ADAMS.R93"
  "recalc_clark_1|$kelvra recalc $home/CLARK.R93"
  "recalc_clark_2|$kelvra recalc $home/CLARK.R93"
  "import_davis_1|$kelvra import $work/json/DAVIS.json"
  "import_davis_2|$kelvra import $work/json/DAVIS.json"
  "screen|$kelvra --keys $work/screen.keys"
)

# The home as the round began: the returns set up, nothing else.
reset_home() {
  rm -rf "$home"
  mkdir -p "$home"
  cp "$work/start/"*.R93 "$home/"
}

# What a program left: its output and exit code, in DIR/NAME.out and DIR/NAME.rc.
run_one() {  # run_one DIR ENTRY
  local name=${2%%|*} command=${2#*|}
  $command >"$1/$name.out" 2>"$1/$name.err"
  echo $? >"$1/$name.rc"
}

# The home after a round: every file but the settings and the lock file, by name and bytes.
snapshot_home() {  # snapshot_home DIR
  mkdir -p "$1/home"
  local f
  for f in "$home"/* "$home"/.[!.]*; do
    [ -e "$f" ] || continue
    case ${f##*/} in FI93.OPT | .kelvra.lock) continue ;; esac
    cp "$f" "$1/home/"
  done
}

# The serial run, the reference.
reset_home
mkdir "$work/serial"
for entry in "${programs[@]}"; do run_one "$work/serial" "$entry"; done
snapshot_home "$work/serial"
for entry in "${programs[@]}"; do
  name=${entry%%|*}
  if [ "$(cat "$work/serial/$name.rc")" != 0 ]; then
    echo "FAIL: $name failed when run alone:" >&2; cat "$work/serial/$name.err" >&2; exit 1
  fi
done

failures=0
for ((round = 1; round <= rounds; round++)); do
  reset_home
  dir=$work/round
  rm -rf "$dir"
  mkdir "$dir"
  # Every program waits at the FIFO until all are started, then all go at once.
  mkfifo "$dir/go"
  pids=()
  for entry in "${programs[@]}"; do
    (read -r _ <"$dir/go"; run_one "$dir" "$entry") &
    pids+=($!)
  done
  sleep 0.2
  echo go >"$dir/go"
  wait "${pids[@]}"
  rm "$dir/go"
  snapshot_home "$dir"
  for entry in "${programs[@]}"; do
    name=${entry%%|*}
    for part in rc out; do
      if ! cmp -s "$work/serial/$name.$part" "$dir/$name.$part"; then
        echo "FAIL: round $round: $name: its $part differs from the serial run" >&2
        diff "$work/serial/$name.$part" "$dir/$name.$part" | head -20 >&2
        cat "$dir/$name.err" >&2
        failures=$((failures + 1))
      fi
    done
  done
  if ! diff -r "$work/serial/home" "$dir/home" >"$work/home.diff"; then
    echo "FAIL: round $round: the files in the home differ from the serial run:" >&2
    head -20 "$work/home.diff" >&2
    failures=$((failures + 1))
  fi
  [ "$failures" = 0 ] || break
done

if [ "$failures" = 0 ]; then echo "side by side: $rounds rounds equal to the serial run"; else exit 1; fi
