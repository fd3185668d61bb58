#!/bin/sh
# Installed into a fresh prefix, the game reads its data from there, not from the build or source tree.
# installed_game_finds_its_data.sh BUILD_DIR
set -eu
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
# The start scene reads the shell settings.
printf 'scene Main\nframes 2\nexpect log "Shell settings from %s"\n' \
  "$prefix/share/pompom/config/shell.cfg" >"$prefix/check.txt"
cd "$prefix"
"$prefix/bin/pompom" --headless --script check.txt
