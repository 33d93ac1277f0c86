#!/usr/bin/env bash
# Installs what is missing, builds, and runs every benchmark (each against its floor, measured in the same run).
# Start-up is measured on an X server, as a player starts the game: the display in use, or else a virtual one;
# then, for comparison, on Qt's offscreen platform, which has no window system to wait for.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${game_packages[@]}" xvfb xauth
build "$build_dir" -DTESSALOOP_SANITIZE=
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for benchmark in bench_solver bench_turn bench_store; do
    "$build_dir/bin/$benchmark"
done
if [ -n "${DISPLAY:-}" ]; then
    env -u QT_QPA_PLATFORM "$build_dir/bin/bench_startup"
else
    xvfb-run -a -s "-screen 0 1920x1200x24" env -u QT_QPA_PLATFORM "$build_dir/bin/bench_startup"
fi
QT_QPA_PLATFORM=offscreen "$build_dir/bin/bench_startup"
