#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game alone (no tests, benchmarks or tools), and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${game_packages[@]}"
build_game "$build_dir" -DTESSALOOP_SANITIZE=
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Tessaloop needs a graphical display, and none is available here (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    exit 1
fi
exec "$build_dir/bin/tessaloop"
