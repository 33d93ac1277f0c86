#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a native Wayland client of a headless sway, at an output scale of 1 or 2: its window is drawn
# under the desktop entry's id; the pointer over a piece shows the open hand, a picture the program attached to the
# cursor's surface (WAYLAND_DEBUG's log of the client) and that the compositor draws (a picture taken with grim);
# a piece dragged with the pointer lands in its slot, and the board the program keeps on closing says so.
# Exits 77 (skipped) with a message where sway, grim or Qt's Wayland plugin is missing or sway cannot start.
# Usage: wayland_sway.sh <tessaloop executable> <scale: 1 or 2>
set -euo pipefail
game=$1
scale=$2
here=$(cd "$(dirname "$0")" && pwd)

skip() {
    echo "SKIPPED: $*"
    exit 77
}
for tool in sway swaymsg grim python3 dbus-run-session; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (Debian: sway grim python3 dbus)"
done
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 \
    || skip "Qt's Wayland plugin is not installed (Debian: qt6-wayland)"

work=$(mktemp -d)
[ -n "${TESSALOOP_KEEP:-}" ] && echo "kept: $work"
sway_pid=
game_pid=
cleanup() {
    exec 3>&- 2>/dev/null || true
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$sway_pid" ] && kill "$sway_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    [ -n "${TESSALOOP_KEEP:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

# The output holds the 1440 x 860 window at either scale; the window floats at the output's top left corner.
width=1600
height=1000
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$work/sway.conf" <<EOF
output HEADLESS-1 resolution $((width * scale))x$((height * scale)) scale $scale
xwayland disable
default_border none
default_floating_border none
for_window [app_id=".*"] floating enable, move position 0 0
seat * xcursor_theme default 24
EOF
chmod a+r "$work/sway.conf"
chmod a+x "$work"
# sway refuses to run as root: there it runs as nobody, and the game (root) connects to its socket.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$XDG_RUNTIME_DIR"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
env -i PATH="$PATH" HOME="$work" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman "${as_user[@]}" sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!
for _ in $(seq 100); do
    socket=$(ls "$XDG_RUNTIME_DIR" 2>/dev/null | grep -m1 '^wayland-[0-9]*$' || true)
    ipc=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n 1 || true)
    [ -n "$socket" ] && [ -n "$ipc" ] && break
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "${socket:-}" ] || [ -z "${ipc:-}" ]; then
    tail -n 5 "$work/sway.log"
    skip "sway did not start headless"
fi
export WAYLAND_DISPLAY=$socket SWAYSOCK=$ipc

home=$work/home
mkdir "$home"
HOME=$home QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client dbus-run-session -- "$game" 2>"$work/client.log" &
game_pid=$!

fail() {
    echo "scale $scale: $*"
    exit 1
}
# The window, under the desktop entry's id.
for _ in $(seq 200); do
    swaymsg -t get_tree | grep -q '"app_id": "com.fenwarra.Tessaloop"' && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window showed"
    sleep 0.1
done
swaymsg -t get_tree | grep -q '"app_id": "com.fenwarra.Tessaloop"' || fail "no window with the app id com.fenwarra.Tessaloop"
sleep 1

# The pointer, driven through a pipe for the whole test: the compositor forgets it when its client ends.
mkfifo "$work/pointer"
python3 "$here/wayland_pointer.py" "$width" "$height" <"$work/pointer" &
exec 3>"$work/pointer"
point() {
    echo "$*" >&3
    sleep 0.1
}
point move 994 246     # New game
point press
point release
sleep 1
# The output with the pointer over piece 1, and with the pointer off the window: sway draws the cursor into both.
point move 107 567
sleep 1
grim -c -t ppm "$work/shown.ppm"
point move 1550 950
sleep 0.5
grim -c -t ppm "$work/bare.ppm"
point move 107 567
python3 "$here/wayland_check.py" "$work/client.log" "$work/bare.ppm" "$work/shown.ppm" 107 567 "$scale" \
    || fail "the pointer over a piece shows no hand"

# Piece 1 carried from the tray into slot 1.
point press
for step in 1 2 3 4 5 6 7 8 9 10; do
    point move $((107 + step * 9)) $((567 - step * 43))
done
point release
sleep 1
swaymsg '[app_id="com.fenwarra.Tessaloop"] kill' >/dev/null
status=0
timeout 20 tail --pid="$game_pid" -f /dev/null || status=$?
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game did not end cleanly (status $status)"
data="$home/Library/Application Support/Fenwarra/Tessaloop"
grep -q "^1 1 0 0 88 30\$" "$data/.boards/Player.board" || fail "piece 1, dragged to slot 1, is not in the board kept"
echo "scale $scale: window drawn, the hand shown over a piece, a piece dragged into its slot, ended cleanly"
