#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test headless: the suite as shipped (with the Debian package
# installed, played, upgraded and purged where this runs as root), the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a short campaign of every fuzzing harness. Every stage runs even when one before
# it fails, so that one failure never hides another; the command fails if any stage failed.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${game_packages[@]}" "${test_packages[@]}"

suite() {
    build "$build_dir" -DTESSALOOP_SANITIZE=
    cd "$build_dir" && ctest --output-on-failure --timeout 600
}

sanitized() {
    build "$root_dir/build-sanitize" -DTESSALOOP_SANITIZE=address
    cd "$root_dir/build-sanitize" &&
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions="$root_dir/tests/lsan.supp" \
            UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure --timeout 900
}

fuzzed() {
    CC=clang CXX=clang++ build "$root_dir/build-fuzz" -DTESSALOOP_SANITIZE=fuzz
    cd "$root_dir/build-fuzz" && ctest --output-on-failure --timeout 300
}

# stage <title> <function>: runs the function in a subshell of its own, where `set -e` holds as everywhere else
# (a test such as `if` or `||` around it would switch it off inside), and notes its title if it fails.
failed=()
stage() {
    echo "== $1"
    set +e
    (set -e; "$2")
    local status=$?
    set -e
    [ "$status" -eq 0 ] || failed+=("$1 (status $status)")
}

stage "The test suite" suite
stage "The test suite under AddressSanitizer and UndefinedBehaviorSanitizer" sanitized
stage "Fuzzing every reader of outside data" fuzzed

if [ ${#failed[@]} -gt 0 ]; then
    echo "== Failed:" >&2
    printf '   %s\n' "${failed[@]}" >&2
    exit 1
fi
echo "== Every stage passed"
