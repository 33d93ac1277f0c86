#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a virtual X server, killed with SIGKILL at random moments while pieces are dragged and
# glide: after every kill the player's kept board is whole, and their saved solutions are untouched.
# Usage: kill_while_playing.sh <tessaloop executable> <board_check executable> [rounds]
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home GAME=$1 CHECK=$2 ROUNDS=${3:-12}
# On a session bus of its own, as a desktop gives it one: with none, libdbus would start one and write ~/.dbus.
exec dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1200x24" bash -c '
    set -euo pipefail
    unset QT_QPA_PLATFORM
    data="$HOME/Library/Application Support/Fenwarra/Tessaloop"
    RANDOM=7
    saved=""
    for round in $(seq 1 "$ROUNDS"); do
        "$GAME" 2>/dev/null &
        pid=$!
        window=$(timeout 20 xdotool search --sync --name "^Tessaloop\$" | head -n 1)
        sleep 0.4
        [ -n "$saved" ] || saved=$(md5sum "$data/Player.txt")
        for move in 1 2 3; do
            piece=$((RANDOM % 13)); slot=$((RANDOM % 9))
            # a piece at home in the tray (two rows of 200 x 200), carried to a place over the board
            x=$((100 + (piece % 7) * 200)); y=$((560 + (piece / 7) * 200))
            tx=$((120 + slot * 60)); ty=$((130 + (slot % 3) * 110))
            xdotool mousemove --window "$window" "$x" "$y" mousedown 1
            for step in 1 2 3 4; do
                xdotool mousemove --window "$window" $((x + (tx - x) * step / 4)) $((y + (ty - y) * step / 4))
            done
            xdotool mouseup 1
            sleep "0.$((RANDOM % 4))"
        done
        kill -9 "$pid"
        wait "$pid" 2>/dev/null || true
        "$CHECK" "$data/.boards/Player.board"
        [ "$(md5sum "$data/Player.txt")" = "$saved" ] || { echo "the saved solutions changed"; exit 1; }
    done
    echo "$ROUNDS kills while playing: the kept board whole after each, the saved solutions untouched"
'
