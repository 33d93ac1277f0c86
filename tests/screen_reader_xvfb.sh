#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program played with a real screen reader: Orca reads the game over AT-SPI in a virtual X server, on a
# session bus of its own with the accessibility bus, with a fresh home folder; speech-dispatcher speaks through a
# voice that writes each text to a file and a null audio output, so that nothing needs a sound server.
# screen_reader_check.py solves a board by keys there and checks what Orca spoke. Exits 77 (skipped) where Orca,
# speech-dispatcher or the buses are not installed.
# Usage: screen_reader_xvfb.sh <tessaloop executable> <tessaloop-solve executable>
set -euo pipefail
game=$1
solve=$2
check=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/screen_reader_check.py

skip() {
    echo "SKIP: $*"
    exit 77
}
for launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$launcher" ] && break
done
[ -x "$launcher" ] || skip "at-spi-bus-launcher is not installed (at-spi2-core)"
for program in orca speech-dispatcher Xvfb xdotool dbus-run-session dbus-send; do
    command -v "$program" >/dev/null || skip "$program is not installed"
done
generic=/usr/lib/speech-dispatcher-modules/sd_generic
[ -x "$generic" ] || skip "speech-dispatcher's generic module $generic is not installed"
/usr/bin/python3 -c "import pyatspi, speechd" 2>/dev/null || skip "Orca's Python modules (pyatspi, speechd) are missing"

home=$(mktemp -d)
mkdir -m 700 "$home/run"
heard=$home/heard.txt

# speech-dispatcher, started by Orca, reads its settings from the fresh home: its one voice appends each text it
# is given to a file, and its audio goes to libao's null driver.
mkdir -p "$home/.config/speech-dispatcher/modules" "$home/speech-dispatcher"
cat >"$home/.config/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$home/speech-dispatcher"
AudioOutputMethod "libao"
AddModule "written" "sd_generic" "written.conf"
DefaultModule "written"
EOF
cat >"$home/.config/speech-dispatcher/modules/written.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >>$heard"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
EOF
printf 'default_driver=null\n' >"$home/.libao"

# Under LeakSanitizer: Qt's AT-SPI bridge keeps a copy of each key event it forwards to the screen reader and loses
# it when the reader answers too late. The leak is Qt's, and only a screen reader listening to the keys shows it.
suppressions=$(sed -n 's/.*suppressions=\([^:]*\).*/\1/p' <<<"${LSAN_OPTIONS:-}")
{
    [ -z "$suppressions" ] || cat "$suppressions"
    echo "leak:QCoreApplicationPrivate::sendThroughApplicationEventFilters"
} >"$home/lsan.supp"
export LSAN_OPTIONS="$(sed 's/suppressions=[^:]*//' <<<"${LSAN_OPTIONS:-}"):suppressions=$home/lsan.supp"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:fast_unwind_on_malloc=0"   # whole stacks through Qt, which they name

Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$home/display" 2>"$home/xvfb.log" &
xvfb=$!
# speech-dispatcher, started by Orca, outlives it for a few seconds: it is stopped with the X server.
speech_pid=$home/run/speech-dispatcher/pid/speech-dispatcher.pid
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true
      [ ! -s "$speech_pid" ] || kill "$(cat "$speech_pid")" 2>/dev/null || true; rm -rf "$home"' EXIT
for _ in $(seq 100); do
    [ -s "$home/display" ] && break
    sleep 0.1
done
[ -s "$home/display" ] || { cat "$home/xvfb.log"; echo "the virtual X server did not start"; exit 1; }

# The game and Orca speak English here, whatever the machine's language: the check reads their English words.
export DISPLAY=:$(cat "$home/display") HOME=$home XDG_RUNTIME_DIR=$home/run XDG_CONFIG_HOME=$home/.config \
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 LANGUAGE=
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS
status=0
dbus-run-session -- "$(dirname "$check")/with_accessibility_bus.sh" "$launcher" \
    /usr/bin/python3 "$check" "$game" "$solve" "$heard" || status=$?
if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    tail -n 20 "$home/speech-dispatcher/speech-dispatcher.log" 2>/dev/null || true
fi
exit "$status"
