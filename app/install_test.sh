#!/usr/bin/env bash
# Installs the build into a fresh prefix, checks the layout a desktop
# expects, and starts the installed program through bin/ (offscreen; the
# desktop test runs it on an X server).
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
