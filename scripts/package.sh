#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game alone, and writes its Debian package to dist/; lintian must find no
# error in it (its warnings are printed, each with its explanation).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${game_packages[@]}" "${package_packages[@]}"
deb=$(make_package "$root_dir/build-package" "$root_dir/dist")
echo "== lintian"
lintian --fail-on error --info "$deb"
echo "Package: $deb"
