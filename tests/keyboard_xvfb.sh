#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game by the keyboard alone, on the real program in a virtual X server: not one pointer event is sent.
# With real key presses (XTEST) the player chooses a player in the selector, starts, pauses, steps and stops the
# slideshow, opens the collection and lays out a found board from it, adds a player, starts a new game with
# Ctrl+N and solves a board piece by piece; the files then hold the choice, the new player and the solve.
# Usage: keyboard_xvfb.sh <tessaloop executable> <tessaloop-solve executable>
# TESSALOOP_XVFB_SERVERNUM: the display number to try first (default 99); TESSALOOP_SHOTS: a folder for
# screenshots of each step.
set -euo pipefail
game=$1
solve=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

export HOME=$home
data="$HOME/Library/Application Support/Fenwarra/Tessaloop"
mkdir -p "$data"
records=$(timeout 60 "$solve" --list 2>/dev/null | sed -n 1,4p)
printf '1\nAnn\nBob\n' >"$data/puzzle_game_players.txt"
: >"$data/Ann.txt"
sed -n '1,3p' <<<"$records" | sed 's/$/;"2024-03-07   09:05"/' >"$data/Bob.txt"
export TESSALOOP_SOLVE_RECORD
TESSALOOP_SOLVE_RECORD=$(sed -n '4p' <<<"$records")
export TESSALOOP_SHOTS=${TESSALOOP_SHOTS:-}

# On a session bus of its own, as a desktop gives it one: with none, libdbus would start one and write ~/.dbus.
exec dbus-run-session -- xvfb-run -n "${TESSALOOP_XVFB_SERVERNUM:-99}" -a -s "-screen 0 1920x1200x24" bash -c '
    set -euo pipefail
    unset QT_QPA_PLATFORM
    data="$HOME/Library/Application Support/Fenwarra/Tessaloop"
    fail() { echo "keyboard_xvfb: $*" >&2; kill "$pid" 2>/dev/null || true; exit 1; }
    shot() { if [ -n "$TESSALOOP_SHOTS" ]; then import -window root "$TESSALOOP_SHOTS/$1.png"; fi; }
    key() { xdotool key --delay 60 "$@"; sleep 0.25; }
    focus_game() { xdotool windowfocus --sync "$window"; sleep 0.3; }
    "$0" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --name "^Tessaloop\$" | head -n 1)
    sleep 1
    focus_game
    shot 01-start

    # Chooses Bob: F6 goes to the selector, Down chooses the next player.
    key F6
    shot 02-selector
    key Down
    [ "$(head -n 1 "$data/puzzle_game_players.txt")" = 2 ] || fail "Down on the selector did not choose Bob"

    # The slideshow of his three solutions: S starts it, Space pauses, Right steps, S stops it.
    key F6
    key s
    sleep 4     # the title shows for three seconds
    key space
    key Right
    shot 03-slideshow
    key s
    shot 04-slideshow-stopped

    # The collection: C opens it, Tab to its list of what it shows, Down for the found ones, back to the grid, Home
    # to the first, Return lays it out on the board, Esc closes.
    key c
    sleep 1
    key Tab Down
    key shift+Tab Home
    shot 05-collection
    key Return
    sleep 0.5
    key Escape
    focus_game
    shot 06-laid-out
    board=$(cat "$data/.boards/Bob.board" 2>/dev/null || true)

    # Adds Zoe: to the selector, Space opens its list, Home and Return choose "Add new player", the name and
    # Return add her.
    key F6
    key space
    sleep 0.5
    key Home Return
    xdotool type --delay 60 Zoe
    shot 07-naming
    key Return
    grep -qx Zoe "$data/puzzle_game_players.txt" || fail "Zoe was not added"

    # Ctrl+N, then a solved board: Tab to each piece, the digits of its slot, Return, R to turn it, F to flip it.
    key ctrl+n
    IFS=";" read -r -a field <<<"$TESSALOOP_SOLVE_RECORD"
    for p in $(seq 1 13); do
        slot=${field[$((p - 1))]}
        angle=${field[$((p + 12))]}
        flipped=${field[$((p + 25))]}
        key Tab
        if [ "$slot" -le 9 ]; then key "$slot"; elif [ "$slot" -eq 10 ]; then key 0; else key 1 $((slot - 10)); fi
        key Return
        for turn in $(seq 1 $(((angle / 60 + 6) % 6))); do key r; done
        [ "$flipped" != 0 ] && key f
    done
    sleep 1
    shot 08-solved
    key Return  # the box that says the solution is saved
    sleep 0.5
    shot 09-after
    focus_game
    key ctrl+q
    status=0
    timeout 20 tail --pid="$pid" -f /dev/null || status=$?
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the game did not end cleanly (status $status)"
    [ "$(grep -c . "$data/Zoe.txt" 2>/dev/null)" = 1 ] || fail "the board solved by keys was not saved for Zoe"
    cut -d";" -f1-39 "$data/Zoe.txt" | grep -qx "$TESSALOOP_SOLVE_RECORD" || fail "Zoe saved another board"
    [ -n "$board" ] || fail "no board was kept for Bob after the collection laid one out"
    echo "by keys alone: Bob chosen, his slideshow run and stopped, a board laid out from his collection, Zoe added, a new game and a board solved"
' "$game"
