#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a player meets it. Builds the package (version N), which lintian must pass, installs it
# for real, starts the game from its launcher entry's command with a fresh home on a virtual X server and plays
# as a player: adds a named player and solves a board, which the game saves. Then builds version N+1, later and
# numbered higher, upgrades to it and starts the game again: the player's files must be byte for byte and second
# for second as they were, since the shipped starting data keep their time far in the past. Last, removing and
# purging the package must leave none of its files behind and never touch the player's folder; the game must have
# written nothing in the home folder outside that folder.
# Installing needs root (or sudo without a password); without it, or without the package tools, the test is
# skipped. It never leaves the package installed, and skips where tessaloop is installed already.
# Usage: package_upgrade.sh <tessaloop-solve>
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
solver=$1
source "$here/../scripts/common.sh"

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "package_upgrade: $*" >&2; exit 1; }

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2>/dev/null || skip "installing the package for real needs root, or sudo without a password"
    as_root=(sudo -n)
fi
(install_missing "${package_packages[@]}" </dev/null) || skip "the package tools (${package_packages[*]}) cannot be installed"
[ -z "$(dpkg-query -W -f='${Version}' tessaloop 2>/dev/null)" ] \
    || skip "tessaloop is installed on this machine already, and this test installs and purges its own"

work=$(mktemp -d)
installed_here=false
cleanup() {
    if $installed_here; then "${as_root[@]}" dpkg --purge tessaloop >/dev/null || echo "could not purge tessaloop" >&2; fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# A player's session: a fresh home, a runtime folder, a session bus of its own (with none, libdbus would start
# one where dbus-x11 is installed, and write ~/.dbus), and the path Debian gives every user but root.
home=$work/home
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
data="$home/Library/Application Support/Fenwarra/Tessaloop"
play() {
    env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_RUNTIME_DIR="$work/runtime" \
        PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games dbus-run-session -- xvfb-run -a -s "-screen 0 1920x1200x24" bash "$here/play_as_player.sh" "$@"
}
launcher_command() { sed -n 's/^Exec=//p' /usr/share/applications/com.fenwarra.Tessaloop.desktop | sed 's/ *%[a-zA-Z]//g'; }
install_package() { installed_here=true; "${as_root[@]}" dpkg --install "$1" >/dev/null; }

# Every file of the player's folder with its size and modification time, and every folder.
listing() { (cd "$1" && { find . -type f -printf '%p %s %T@\n'; find . -type d -printf '%p/\n'; } | LC_ALL=C sort); }
same_as_played() {
    diff -r "$work/played" "$data" >&2 && diff <(listing "$work/played") <(listing "$data") >&2 \
        || fail "$1 changed the player's files (above: what differs from the files as played)"
}

echo "== Version N"
deb=$(make_package "$work/build-n" "$work/dist")
version=$(dpkg-deb -f "$deb" Version)
lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || { cat "$work/lintian" >&2; fail "lintian finds errors in the package"; }
install_package "$deb"
shipped=$(dpkg -L tessaloop | grep '/Resources/.') || fail "the package ships no starting data"
while read -r file; do
    [ "$(date -r "$file" +%Y)" = 2000 ] || fail "the shipped $file is not dated 2000 but $(date -r "$file")"
done <<<"$shipped"

# The solved board with the fewest turned or mirrored pieces among those that need Flip.
record=$("$solver" --list 2>/dev/null | awk -F';' '{
    changed = 0; mirrored = 0
    for (i = 14; i <= 39; i++) if ($i != 0) changed++
    for (i = 27; i <= 39; i++) if ($i != 0) mirrored++
    if (mirrored > 0 && (best == "" || changed < fewest)) { best = $0; fewest = changed }
} END { print best }')
name="Mira Holt"
echo "== Playing version $version as $name: $record"
play "$(launcher_command)" "$name" "$record"
[ -f "$data/Tamsilde.txt" ] || fail "the game did not find the starting data that the package ships"
grep -qxF "$name" "$data/puzzle_game_players.txt" || fail "the players list lacks $name"
saved=$(cat "$data/$name.txt")
[ "${saved%%;\"*}" = "$record" ] || fail "$name's saved solutions hold \"$saved\", not the board played"
cp -a "$data" "$work/played"

echo "== Version N+1, built now, after the player's files"
deb_next=$(make_package "$work/build-next" "$work/dist" -DTESSALOOP_PACKAGE_VERSION="$version+1")
dpkg --compare-versions "$(dpkg-deb -f "$deb_next" Version)" gt "$version" || fail "N+1 is not numbered higher"
install_package "$deb_next"
[ "$(dpkg-query -W -f='${Version}' tessaloop)" = "$version+1" ] || fail "the upgrade did not take place"
play "$(launcher_command)"
same_as_played "The upgrade and the start after it"

echo "== Removing and purging"
dpkg -L tessaloop >"$work/package_files"
"${as_root[@]}" dpkg --remove tessaloop >/dev/null
same_as_played "Removing the package"
"${as_root[@]}" dpkg --purge tessaloop >/dev/null 2>&1 || fail "purging the package failed"
installed_here=false
same_as_played "Purging the package"
left=$(while read -r path; do
    [ -e "$path" ] || [ -L "$path" ] || continue
    [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1 && continue  # shared with others
    echo "$path"
done <"$work/package_files")
[ -z "$left" ] || fail "purging left behind: $left"
outside=$(cd "$home" && find . -mindepth 1 | grep -vxE '\./Library(/Application Support(/Fenwarra(/Tessaloop(/.*)?)?)?)?' || true)
[ -z "$outside" ] || fail "the game wrote outside its data folder in the home folder: $outside"
echo "installed, played, upgraded to $version+1 with the player's files unchanged, removed and purged cleanly"
