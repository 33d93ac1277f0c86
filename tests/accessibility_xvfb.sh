#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program read through AT-SPI, as a screen reader reads it: in a virtual X server, on a session bus of its
# own with the accessibility bus started, with a fresh home folder; accessibility_check.py starts the game there,
# reads it and plays a move with the keys.
# Usage: accessibility_xvfb.sh <tessaloop executable> [<python with pyatspi>]
set -euo pipefail
game=$1
python=${2:-/usr/bin/python3}   # Debian's, which python3-pyatspi serves
for launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$launcher" ] && break
done
check=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/accessibility_check.py
home=$(mktemp -d)
mkdir -m 700 "$home/run"

# A virtual X server of its own on a display it chooses itself, free whatever else runs beside it, and kept as it
# is between its clients (the accessibility bus sets its address on it and goes).
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$home/display" 2>"$home/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$home"' EXIT
for _ in $(seq 100); do
    [ -s "$home/display" ] && break
    sleep 0.1
done
[ -s "$home/display" ] || { cat "$home/xvfb.log"; echo "the virtual X server did not start"; exit 1; }

# The game speaks its own English here, whatever the machine's language: the check reads its English names.
export DISPLAY=:$(cat "$home/display") HOME=$home XDG_RUNTIME_DIR=$home/run QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 LANGUAGE=
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
dbus-run-session -- "$(dirname "$check")/with_accessibility_bus.sh" "$launcher" "$python" "$check" "$game" \
    || { status=$?; cat "$home/xvfb.log"; exit "$status"; }
