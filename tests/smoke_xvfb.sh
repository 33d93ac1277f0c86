#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Smoke test: the real program in a virtual X server with a fresh home folder. Its window must appear with a
# 1440 x 860 client area; New game is pressed; a piece is carried into a slot while a key held down repeats;
# Ctrl+Q must end the program cleanly.
# Usage: smoke_xvfb.sh <tessaloop executable>
set -euo pipefail
game=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

export HOME=$home
# On a session bus of its own, as a desktop gives it one: with none, libdbus would start one and write ~/.dbus.
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1200x24" bash -c '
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
    # A key whose release the X server never saw (automation that sent it to a box that closed at its press)
    # repeats for as long as it is down: the hand still carries piece 1 from the tray into slot 1.
    xdotool keydown Return
    sleep 1
    xdotool mousemove --window "$window" 107 567 mousedown 1
    for step in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove --window "$window" $((107 + step * 9)) $((567 - step * 43))
        sleep 0.05
    done
    xdotool mouseup 1
    xdotool keyup Return
    sleep 1
    xdotool windowfocus --sync "$window" key ctrl+q
    status=0
    timeout 20 tail --pid="$pid" -f /dev/null || status=$?
    wait "$pid" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "the game did not end cleanly (status $status)"
        exit 1
    fi
    data="$HOME/Library/Application Support/Fenwarra/Tessaloop"
    if ! grep -q "^1 1 0 0 88 30\$" "$data/.boards/Player.board"; then
        echo "piece 1, carried while Return repeated, is not in slot 1 of the board kept"
        exit 1
    fi
    echo "window 1440x860, New game pressed, a piece carried while a key repeats, ended cleanly"
    test -f "$data/puzzle_game_players.txt"
' "$game"
