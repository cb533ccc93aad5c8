# Helpers for terminal tests: the real program in a real pseudo-terminal under tmux, on a
# private tmux server, 80x25, status line off. Source this file; call start_session first.
set -euo pipefail

# tmux draws and captures the screen in UTF-8 only under a UTF-8 locale; a run started with an
# empty environment would otherwise see the box characters cut off.
export LC_ALL=C.UTF-8

socket="kelvra-test-$$-$RANDOM"
# A private writable home for the program (KELVRA_HOME), removed at the end.
home=$(mktemp -d)
trap 'tmux -L "$socket" kill-server >/dev/null 2>&1 || true; rm -rf "$home"' EXIT

start_session() {  # start_session COMMAND...
  # A small shell runs the command and writes its exit status to a file: tmux's own record of
  # a dead pane's status is not always there.
  rm -f "$home/.exit-status"
  tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -s t \
    sh -c '"$@"; echo "$?" >"$0/.exit-status"' "$home" "$@" \; \
    set-option -g status off \; set-option -g remain-on-exit on >/dev/null
}

# The visible screen and the lines just above it: what the program leaves on the terminal's
# main screen when it ends may have scrolled up by a line when tmux notes the pane's end.
screen_text() { tmux -L "$socket" capture-pane -p -S -5 -t t; }

keys() { tmux -L "$socket" send-keys -t t "$@"; }

# wait_for PATTERN [SECONDS]: poll the screen until a line matches the extended regex.
wait_for() {
  local pattern=$1 limit=${2:-10} waited=0
  while ! screen_text | grep -Eq -- "$pattern"; do
    if [ "$waited" -ge $((limit * 20)) ]; then
      echo "FAIL: no screen line matched: $pattern" >&2
      echo "---- screen ----" >&2
      screen_text >&2
      echo "----------------" >&2
      exit 1
    fi
    sleep 0.05
    waited=$((waited + 1))
  done
}

# pane_exit_status: the exit status of the program once it has ended (waits for it); a
# program ended by a signal shows as 128 plus the signal's number.
pane_exit_status() {
  local waited=0
  while [ ! -s "$home/.exit-status" ]; do
    if [ "$waited" -ge 400 ]; then echo "FAIL: program did not end" >&2; exit 1; fi
    sleep 0.05
    waited=$((waited + 1))
  done
  cat "$home/.exit-status"
}

# start_new_form_1040: the program ($kelvra) started with a home of its own, a new Form 1040 return
# opened from the main menu and the return menu.
start_new_form_1040() {
  start_session env KELVRA_HOME="$home" "$kelvra"
  wait_for 'MAIN MENU'
  keys 1
  wait_for 'TAX RETURN'
  keys 1
  wait_for 'Form 1040  U.S. Individual Income Tax Return  1993'
}

# add_w2_from_line_7 [WAGES [WITHHELD]]: on page 4 of Form 1040 (line 7 its first line), F6
# opens the W-2 copies and a new W-2 of ACME CORP takes the wages and the tax withheld (whole
# dollars; $30,000.00 and $4,000.00 unless given; a withholding of 0 leaves box 2 empty); back
# on the form, line 7 shows the wages.
add_w2_from_line_7() {
  local wages=${1:-30000} withheld=${2:-4000}
  wait_for '^ 7 Wages, salaries, tips, etc\.'
  keys F6
  wait_for 'COPIES OF +W-2'
  keys Enter
  wait_for 'Form W-2  Wage and Tax Statement  1993'
  keys Enter Enter Enter 'ACME CORP' Enter Enter Enter Enter Enter Enter Enter "$wages" Enter
  if [ "$withheld" != 0 ]; then
    keys "$withheld" Enter
    wait_for "2 Federal tax withheld \.\. +$withheld\.00"
  else
    wait_for "^ 1 Wages, tips, other comp +$wages\.00"
  fi
  keys Escape
  wait_for 'COPIES OF +W-2'
  keys Escape
  wait_for "Line 7 .* C +$wages\.00"
}
