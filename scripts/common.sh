# Shared by play.sh and test.sh: install what is missing from Debian's packages, then configure and build.
set -euo pipefail

root_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${TESSALOOP_BUILD_DIR:-"$root_dir/build"}

# Debian packages the game needs to build and run.
game_packages=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools fonts-dejavu-core)
# And those its tests need besides: sanitizers and fuzzing with clang, a virtual X server for the smoke test,
# and the validators of the desktop files.
test_packages=(clang libclang-rt-14-dev xvfb xauth xdotool x11-utils appstream desktop-file-utils)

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

# build <folder> [cmake options...]
build() {
    local folder=$1
    shift
    cmake -S "$root_dir" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$folder" --parallel "$(nproc)"
}
