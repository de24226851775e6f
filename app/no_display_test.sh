#!/usr/bin/env bash
# Starts the program where no display can be opened: it must say so in one
# line and exit with status 1, not abort with a core dump.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ulimit -c 0
failed=0

# A display number with no server behind it.
n=99
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

# case NAME EXPECTED-PART ENV-SETTINGS...: runs the program under `env -u`
# of every display variable plus the settings given.
case_() {
    local name=$1 part=$2
    shift 2
    local status=0
    timeout -s KILL 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        "$@" "$program" >out 2>err || status=$?
    local lines
    lines=$(wc -l <err)
    if [ $status -ne 1 ] || [ "$lines" -ne 1 ] || [ -s out ] ||
        ! head -n1 err | grep -q '^mirevanta: cannot open the display' ||
        ! grep -qF -- "$part" err; then
        echo "FAIL $name: status $status, $lines lines on stderr:" >&2
        sed 's/^/    /' err >&2
        failed=1
    else
        echo "ok $name: $(cat err)"
    fi
}

case_ "no DISPLAY" '(Qt platform "xcb", DISPLAY is not set)'
case_ "no server at :$n" "\":$n\" (Qt platform \"xcb\")" DISPLAY=:$n
case_ "unknown platform" '(no Qt platform "nonesuch")' QT_QPA_PLATFORM=nonesuch
exit $failed
