#!/usr/bin/env bash
# Installs what is missing, builds, and runs every benchmark (each against its floor, measured in the same run).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${game_packages[@]}"
build "$build_dir" -DTESSALOOP_SANITIZE=
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for benchmark in bench_solver bench_turn bench_startup bench_store; do
    "$build_dir/bin/$benchmark"
done
