# Helpers for terminal tests: the real program in a real pseudo-terminal under tmux, on a
# private tmux server, 80x25, status line off. Source this file; call start_session first.
set -euo pipefail

socket="kelvra-test-$$-$RANDOM"
# A private writable home for the program (KELVRA_HOME), removed at the end.
home=$(mktemp -d)
trap 'tmux -L "$socket" kill-server >/dev/null 2>&1 || true; rm -rf "$home"' EXIT

start_session() {  # start_session COMMAND...
  tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -s t "$@"
  tmux -L "$socket" set-option -g status off >/dev/null
  tmux -L "$socket" set-option -g remain-on-exit on >/dev/null
}

screen_text() { tmux -L "$socket" capture-pane -p -t t; }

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

# pane_exit_status: the exit status of the program once it has ended (waits for it). The pane
# reads as dead as soon as its terminal closes, a moment before tmux has the status.
pane_exit_status() {
  local waited=0 status
  while :; do
    status=$(tmux -L "$socket" display-message -p -t t \
      '#{?pane_dead,#{?pane_dead_signal,signal #{pane_dead_signal},#{pane_dead_status}},}')
    [ -n "$status" ] && break
    if [ "$waited" -ge 200 ]; then echo "FAIL: program did not end" >&2; exit 1; fi
    sleep 0.05
    waited=$((waited + 1))
  done
  echo "$status"
}
