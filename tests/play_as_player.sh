#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real game on an X server as a player does with the pointer and the keyboard: starts it with the given
# command, waits for its 1440 x 860 window, and, given a name and a solved board, adds the player by that name in
# the selector and lays out the board piece by piece (turning a piece by sweeping its rim, mirroring it with Flip,
# dragging it from the tray into its slot) until the game saves the solve; then quits with Ctrl+Q and waits for a
# clean end. The board is a saved-solutions record: slots, angles and mirror flags of pieces 1 to 13.
# Usage: play_as_player.sh <command to start the game> [<player name> <record>]
set -euo pipefail
command=$1
name=${2:-}
record=${3:-}

# Places in the window, in pixels of its client area.
selector=(1064 32)           # the player selector, top right
name_box=(900 91)            # the name box under it
add_player_button=(1358 92)
flip_button=(834 246)
pointer_centre=107           # a piece view measures the pointer from 107 pixels right of and below its corner
rim_grip=(-42 -43)           # a press 60 pixels up and left of there turns the piece (within 50 it moves it),
                             # and lies on the body every piece has, which alone takes the pointer

fail() { echo "play_as_player: $*" >&2; exit 1; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
other_windows() { xdotool search --onlyvisible --classname '^tessaloop$' 2>/dev/null | grep -vx "$window" || true; }

# Where piece p waits in the tray and where slot s takes a piece: the view's top-left corner.
home_of() { local p=$1; if [ "$p" -le 7 ]; then echo $(((p - 1) * 200)) 460; else echo $(((p - 8) * 200)) 660; fi; }
slot_place() {
    local s=$1
    if [ "$s" -le 4 ]; then echo $((88 + (s - 1) * 136)) 30
    elif [ "$s" -le 9 ]; then echo $((20 + (s - 5) * 136)) 150
    else echo $((88 + (s - 10) * 136)) 270; fi
}

# Turns the piece whose view has its corner at (x, y) to the angle a: presses its rim up and left of its centre
# and sweeps round the centre in steps of 10 degrees, the short way; the game settles it on the nearest sixth.
turn_piece() {
    local x=$1 y=$2 a=$3
    [ "$a" -gt 180 ] && a=$((a - 360))
    [ "$a" -eq 180 ] && a=170   # just short of the half turn, so the sweep stays on one side
    local cx=$((x + pointer_centre)) cy=$((y + pointer_centre)) step=10
    [ "$a" -lt 0 ] && step=-10
    xdotool mousemove --window "$window" $((cx + rim_grip[0])) $((cy + rim_grip[1])) mousedown 1
    sleep 0.1
    local angle=0
    while [ "$angle" -ne "$a" ]; do
        angle=$((angle + step))
        [ $(((a - angle) * step)) -lt 0 ] && angle=$a
        read -r px py < <(awk -v cx="$cx" -v cy="$cy" -v gx="${rim_grip[0]}" -v gy="${rim_grip[1]}" -v d="$angle" \
            'BEGIN { r = sqrt(gx * gx + gy * gy); t = atan2(gy, gx) + d * atan2(0, -1) / 180
                     printf "%d %d\n", cx + r * cos(t) + 0.5, cy + r * sin(t) + 0.5 }')
        xdotool mousemove --window "$window" "$px" "$py"
        sleep 0.03
    done
    xdotool mouseup 1
    sleep 0.8   # the turn to the nearest sixth
}

# Drags the piece whose view has its corner at (x, y) by its centre so that the corner comes to (to_x, to_y).
drag_piece() {
    local x=$1 y=$2 to_x=$3 to_y=$4
    xdotool mousemove --window "$window" $((x + pointer_centre)) $((y + pointer_centre)) mousedown 1
    sleep 0.1
    local i
    for i in 1 2 3 4 5; do
        xdotool mousemove --window "$window" $((x + pointer_centre + (to_x - x) * i / 5)) \
            $((y + pointer_centre + (to_y - y) * i / 5))
        sleep 0.03
    done
    xdotool mouseup 1
    sleep 0.8   # the glide into the slot
}

unset QT_QPA_PLATFORM
$command &
game=$!
trap 'kill "$game" 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessaloop$' | head -n 1) \
    || fail "no window appeared after: $command"
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = 1440x860 ] || fail "the window's client area is $size, not 1440x860"

if [ -n "$name" ]; then
    # The selector opens its list over itself; "Add new player" is the list's first entry.
    click "${selector[@]}"
    list=$(other_windows | head -n 1)
    [ -n "$list" ] || fail "the player selector did not open its list"
    # Its entries: Add new player, Delete player, Player, and every named player of the players list.
    players_list="$HOME/Library/Application Support/Fenwarra/Tessaloop/puzzle_game_players.txt"
    entries=$(($(wc -l <"$players_list") + 2))
    list_height=$(xwininfo -id "$list" | awk '/Height:/ {print $2}')
    xdotool mousemove --window "$list" 100 $((list_height / entries / 2)) click 1
    sleep 0.3
    click "${name_box[@]}"
    xdotool type --delay 30 "$name"
    click "${add_player_button[@]}"

    IFS=';' read -r -a field <<<"$record"
    for piece in $(seq 1 13); do
        slot=${field[piece - 1]} angle=${field[piece + 12]} flipped=${field[piece + 25]}
        read -r x y < <(home_of "$piece")
        [ "$angle" -ne 0 ] && turn_piece "$x" "$y" "$angle"
        if [ "$flipped" -ne 0 ]; then
            click $((x + pointer_centre)) $((y + pointer_centre))   # the piece pressed last is the one Flip mirrors
            click "${flip_button[@]}"
        fi
        read -r to_x to_y < <(slot_place "$slot")
        drag_piece "$x" "$y" "$to_x" "$to_y"
    done

    # The last piece in place solves the board; the game saves it and says so in a message box.
    for _ in $(seq 50); do
        message=$(xdotool search --onlyvisible --name '^Tessaloop$' 2>/dev/null | grep -vx "$window" | head -n 1 || true)
        [ -n "$message" ] && break
        sleep 0.2
    done
    [ -n "$message" ] || fail "no message after the last piece: the board was not solved"
    xdotool windowfocus --sync "$message" key Return
    sleep 0.3
fi

kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
xdotool windowfocus --sync "$window" key ctrl+q
status=0
timeout 20 tail --pid="$game" -f /dev/null || status=$?
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "the game did not end cleanly (status $status)"
