#!/usr/bin/env bash
# Installs the build into a fresh prefix, checks the layout a desktop
# expects, and starts the installed program through bin/.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/lib/mirevanta/mirevanta
[ -x "$program" ] || fail "no program at lib/mirevanta/mirevanta"
for k in $(seq -w 0 38); do
    [ -f "$prefix/lib/mirevanta/A$k.gif" ] || fail "A$k.gif is not beside the program"
done
[ -L "$prefix/bin/mirevanta" ] || fail "bin/mirevanta is not a link"
[ "$(readlink -f "$prefix/bin/mirevanta")" = "$(readlink -f "$program")" ] ||
    fail "bin/mirevanta does not lead to the program"

desktop=$prefix/share/applications/mirevanta.desktop
grep -qx 'Exec=mirevanta' "$desktop" || fail "desktop entry does not start mirevanta"
grep -qx 'Icon=mirevanta' "$desktop" || fail "desktop entry does not name the icon"
for size in 16 32 48; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/mirevanta.png
    [ -f "$png" ] || fail "no ${size}px icon"
    # PNG width and height: big-endian words at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "${size}px icon is $dims"
done

# The program runs until it is ended; 124 is timeout's own exit status.
status=0
timeout -s TERM 3 "$prefix/bin/mirevanta" || status=$?
[ $status -eq 124 ] || fail "the installed program stopped by itself with status $status"
echo "install layout and start: ok"

# Started through bin/ on a real X server, a "CALCOLA" press reads its
# picture from the program's own folder: no warning while A01.gif is
# there, one naming it once it is gone.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "Xvfb or xdotool missing: skipped the slideshow check of the installed program"
    exit 0
fi
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$prefix" "$displayfile"' EXIT
for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$displayfile")
unset QT_QPA_PLATFORM

# press_calcola LOG: starts the installed program, presses the molarity
# "CALCOLA" and ends the program with "stop".
press_calcola() {
    "$prefix/bin/mirevanta" 2>"$1" &
    local app=$!
    local window
    window=$(xdotool search --sync --limit 1 --onlyvisible --name '^Mirevanta') || fail "no window"
    sleep 0.5
    xdotool mousemove --window "$window" 222 58 click 1   # Command1
    sleep 0.5
    xdotool mousemove --window "$window" 187 288 click 1  # Command5, "stop"
    for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
    if kill -0 $app 2>/dev/null; then
        kill $app
        fail "stop did not end the program"
    fi
    wait $app || fail "the program ended with status $?"
}

log=$(mktemp)
press_calcola "$log"
! grep -q 'cannot show picture' "$log" || fail "the installed program missed its picture: $(cat "$log")"
rm "$prefix/lib/mirevanta/A01.gif"
press_calcola "$log"
grep -q "cannot show picture $(readlink -f "$prefix/lib/mirevanta")/A01.gif" "$log" ||
    fail "no warning naming the missing picture: $(cat "$log")"
rm -f "$log"
echo "slideshow of the installed program: ok"
