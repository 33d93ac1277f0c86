#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test headless: the suite as shipped (with the Debian package
# installed, played, upgraded and purged where this runs as root), the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short campaign of every fuzzing harness.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${game_packages[@]}" "${test_packages[@]}"

echo "== The test suite"
build "$build_dir" -DTESSALOOP_SANITIZE=
(cd "$build_dir" && ctest --output-on-failure --timeout 600)

echo "== The test suite under AddressSanitizer and UndefinedBehaviorSanitizer"
build "$root_dir/build-sanitize" -DTESSALOOP_SANITIZE=address
(cd "$root_dir/build-sanitize" &&
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions="$root_dir/tests/lsan.supp" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure --timeout 900)

echo "== Fuzzing every reader of outside data"
CC=clang CXX=clang++ build "$root_dir/build-fuzz" -DTESSALOOP_SANITIZE=fuzz
(cd "$root_dir/build-fuzz" && ctest --output-on-failure --timeout 300)
