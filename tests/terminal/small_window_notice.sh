#!/usr/bin/env bash
# A window smaller than 80x25 gets a plain notice instead of the screen; once it is large
# enough the screen is drawn whole.
set -euo pipefail
kelvra=$1
. "$(dirname "$0")/tmux_session.sh"

tmux -L "$socket" -f /dev/null new-session -d -x 60 -y 20 -s t env KELVRA_HOME="$home" "$kelvra" --keytest
tmux -L "$socket" set-option -g status off >/dev/null
tmux -L "$socket" set-option -g window-size manual >/dev/null

wait_for 'at least 80 columns'
tmux -L "$socket" resize-window -t t -x 80 -y 25
wait_for 'Kelvra key test'
wait_for '╚═+╝'
echo "small window: notice, then the screen"
