#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Smoke test: the real program in a virtual X server with a fresh home folder. Its window must appear with a
# 1440 x 860 client area; New game is pressed; Ctrl+Q must end the program cleanly.
# Usage: smoke_xvfb.sh <tessaloop executable>
set -euo pipefail
game=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

export HOME=$home
exec xvfb-run -a -s "-screen 0 1920x1200x24" bash -c '
    set -euo pipefail
    unset QT_QPA_PLATFORM
    "$0" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --name "^Tessaloop\$" | head -n 1)
    size=$(xwininfo -id "$window" | awk "/Width:/ {w=\$2} /Height:/ {h=\$2} END {print w \"x\" h}")
    if [ "$size" != "1440x860" ]; then
        echo "the window'\''s client area is $size, not 1440x860"
        kill "$pid"
        exit 1
    fi
    xdotool mousemove --window "$window" 994 246 click 1     # New game
    sleep 0.3
    kill -0 "$pid"                                           # still running
    xdotool windowfocus --sync "$window" key ctrl+q
    status=0
    timeout 20 tail --pid="$pid" -f /dev/null || status=$?
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "the game did not end cleanly (status $status)"
        exit 1
    fi
    echo "window 1440x860, New game pressed, ended cleanly"
    test -f "$HOME/Library/Application Support/Fenwarra/Tessaloop/puzzle_game_players.txt"
' "$game"
