# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by play.sh, test.sh and package.sh: install what is missing from Debian's packages, then configure and
# build; and build the game's Debian package.
set -euo pipefail

root_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${TESSALOOP_BUILD_DIR:-"$root_dir/build"}

# Debian packages the game needs to build and run: Qt's Linguist tools compile the translations, and Qt's own
# translations give its dialogs' buttons the player's language.
game_packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n fonts-dejavu-core)
# And those its tests need besides: sanitizers and fuzzing with clang, a virtual X server for the smoke test,
# the validators of the desktop files, a session bus with the accessibility bus read from Python, as a screen
# reader reads the game, Orca itself, with speech-dispatcher speaking into libao's null output, and a headless
# Wayland compositor with its screenshot tool and Qt's Wayland plugin.
test_packages=(clang libclang-rt-14-dev xvfb xauth xdotool x11-utils appstream desktop-file-utils
    dbus at-spi2-core python3 python3-pyatspi orca speech-dispatcher libao4
    sway grim qt6-wayland)
# And those that build and check the Debian package: dpkg-shlibdeps finds the libraries the program needs, file
# tells CPack which files are programs, lintian checks the package against Debian's rules.
package_packages=(dpkg-dev file lintian)

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build <folder> [cmake options...]: configures, and builds everything: the game, its tests, benchmarks and tools.
build() {
    local folder=$1
    shift
    cmake -S "$root_dir" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$folder" --parallel "$(nproc)"
}

# build_game <folder> [cmake options...]: configures as build does, and builds only the game and what it needs.
build_game() {
    local folder=$1
    shift
    cmake -S "$root_dir" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$folder" --parallel "$(nproc)" --target tessaloop
}

# make_package <build folder> <output folder> [cmake options...]: builds the game alone, with Debian's hardening
# flags, and writes its package tessaloop_<version>_<arch>.deb into the output folder; prints the package's path.
make_package() {
    local folder=$1 output=$2
    shift 2
    (
        eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
        export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
        build "$folder" -DTESSALOOP_TESTS=OFF -DTESSALOOP_COMMAND_DIR=games "$@" >&2
        rm -f "$folder"/cpack/tessaloop_*.deb
        # A set SOURCE_DATE_EPOCH would stamp every file of the package with that time, the shipped starting data
        # too; they must keep their own time far in the past.
        cd "$folder" && env -u SOURCE_DATE_EPOCH cpack -G DEB -B "$folder/cpack" >&2
    )
    local deb
    deb=$(ls "$folder"/cpack/tessaloop_*.deb)
    mkdir -p "$output"
    cp "$deb" "$output/"
    echo "$output/$(basename "$deb")"
}
