#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a temporary folder and checks its shape: the program with its Resources/ beside bin/,
# the command on the path, the launcher entry, the icons and the metainfo, which must validate.
# Usage: install_check.sh <build folder>
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
root=$stage/usr
for file in lib/tessaloop/bin/tessaloop lib/tessaloop/Resources/puzzle_game_players.txt \
            lib/tessaloop/Resources/Tamsilde.txt share/applications/com.fenwarra.Tessaloop.desktop \
            share/metainfo/com.fenwarra.Tessaloop.metainfo.xml \
            share/icons/hicolor/48x48/apps/com.fenwarra.Tessaloop.png \
            share/icons/hicolor/256x256/apps/com.fenwarra.Tessaloop.png; do
    [ -e "$root/$file" ] || { echo "missing after install: $file"; exit 1; }
done
[ "$(readlink "$root/bin/tessaloop")" = ../lib/tessaloop/bin/tessaloop ] || { echo "bin/tessaloop does not lead to the program"; exit 1; }
# The shipped data carry a time far in the past, so that they never replace a player's own files.
[ "$(date -r "$root/lib/tessaloop/Resources/Tamsilde.txt" +%Y)" = 2000 ] || { echo "shipped data are not dated 2000"; exit 1; }
[ -e "$root/lib/tessaloop/Resources/Player.txt" ] && { echo "the default player's file must not be shipped"; exit 1; }
desktop-file-validate "$root/share/applications/com.fenwarra.Tessaloop.desktop"
appstreamcli validate --no-net "$root/share/metainfo/com.fenwarra.Tessaloop.metainfo.xml" >/dev/null
echo "installed shape and desktop files are valid"
