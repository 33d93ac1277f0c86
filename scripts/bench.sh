#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every benchmark, each against its floor measured in the same run, in
# rounds taken in turns. What a player sees on a screen is measured on an X server (the display in use, or else a
# virtual one); start-up's ratios on Qt's offscreen platform, which no player sees, are shown beside, not judged.
# With --under-load, two busy loops at the lowest priority keep the processors busy meanwhile, as other programs on
# a player's machine do. The output ends with one line per goal, "goal <name>: <figure> against <limit>: met" (or
# "not met"), and a last line that counts them; the exit status is 1 when a goal is not met.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
under_load=false
case "${1:-}" in
    --under-load) under_load=true ;;
    "") ;;
    *) echo "usage: $0 [--under-load]" >&2; exit 2 ;;
esac
# XTest sends the pointer's motions through the X server for the turning benchmark.
install_missing "${game_packages[@]}" xvfb xauth libxtst-dev
build "$build_dir" -DTESSALOOP_SANITIZE=
bin=$build_dir/bin

# Runs a benchmark, showing its report and keeping its goal lines for the end.
goals=$(mktemp)
loops=()
finish() {
    [ ${#loops[@]} -eq 0 ] || kill "${loops[@]}" 2>/dev/null
    rm -f "$goals"
}
trap finish EXIT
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

if $under_load; then
    for _ in 1 2; do
        nice -n 19 sh -c 'while :; do :; done' &
        loops+=($!)
    done
    echo "Under load: two busy loops at the lowest priority"
fi

run "$bin/bench_solver"
run on_x "$bin/bench_startup"
run env QT_QPA_PLATFORM=offscreen "$bin/bench_startup"
run on_x "$bin/bench_turn"
run on_x "$bin/bench_history"
run "$bin/bench_store"
run on_x "$bin/bench_slideshow"
run on_x "$bin/bench_collection"
run on_x "$bin/bench_memory"
cat "$goals"
total=$(grep -c . "$goals" || true)
missed=$(grep -c ": not met$" "$goals" || true)
if [ "$missed" -eq 0 ]; then
    echo "All $total goals met$($under_load && echo " under load")."
else
    echo "$missed of $total goals not met$($under_load && echo " under load")."
    exit 1
fi
