#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every benchmark, each against its floor measured in the same run.
# What a player would see on a screen is measured on an X server (the display in use, or else a virtual one):
# start-up, turning a piece and a slideshow step; start-up once more on Qt's offscreen platform beside it. The
# output ends with one line per goal: "goal <name>: <figure> against <limit>: met" (or "not met").
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${game_packages[@]}" xvfb xauth
build "$build_dir" -DTESSALOOP_SANITIZE=
bin=$build_dir/bin

# Runs a benchmark, showing its report and keeping its goal lines for the end.
goals=$(mktemp)
trap 'rm -f "$goals"' EXIT
run() {
    "$@" | while IFS= read -r line; do
        case $line in
            "goal "*) echo "$line" >>"$goals" ;;
            *) echo "$line" ;;
        esac
    done
}

on_x() {
    if [ -n "${DISPLAY:-}" ]; then
        env -u QT_QPA_PLATFORM "$@"
    else
        xvfb-run -a -s "-screen 0 1920x1200x24" env -u QT_QPA_PLATFORM "$@"
    fi
}

run "$bin/bench_solver"
run on_x "$bin/bench_startup"
run env QT_QPA_PLATFORM=offscreen "$bin/bench_startup"
run on_x "$bin/bench_turn"
run "$bin/bench_store"
run on_x "$bin/bench_slideshow"
run on_x "$bin/bench_collection"
cat "$goals"
