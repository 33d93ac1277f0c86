#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with the accessibility bus up on the session bus it is started on: starts the bus's launcher, waits
# until the launcher has its name on the session bus, runs the command and stops the launcher after it.
# Usage: with_accessibility_bus.sh <at-spi-bus-launcher> <command> [<argument>...]
set -euo pipefail
launcher=$1
shift
"$launcher" --launch-immediately &
bus=$!
trap 'kill "$bus" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"; then
        break
    fi
    sleep 0.1
done
"$@"
