#!/usr/bin/env bash
# Starts the program where no display can be opened, or where the platform
# that starts has no screen: it must say so in one line and exit with
# status 1, not abort with a core dump. Asked for Qt's diagnostics, it
# shows them before that line. After a normal start, the messages Qt gave
# while starting are shown as usual.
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

clean_env=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE
    -u QT_DEBUG_PLUGINS -u QT_LOGGING_RULES)

# case_ NAME LINE DIAGNOSTIC ENV-SETTINGS...: runs the program under the
# settings given and nothing else of the display's. Its last line on stderr
# must contain LINE; with DIAGNOSTIC empty it is the only line, else an
# earlier line must contain DIAGNOSTIC.
case_() {
    local name=$1 line=$2 diagnostic=$3
    shift 3
    local status=0
    timeout -s KILL 20 "${clean_env[@]}" "$@" "$program" >out 2>err || status=$?
    local lines
    lines=$(wc -l <err)
    local ok=1
    { [ $status -eq 1 ] && [ ! -s out ] && tail -n1 err | grep -q '^mirevanta: ' &&
        tail -n1 err | grep -qF -- "$line"; } || ok=0
    if [ -z "$diagnostic" ]; then
        [ "$lines" -eq 1 ] || ok=0
    else
        { [ "$lines" -gt 1 ] && head -n -1 err | grep -qF -- "$diagnostic"; } || ok=0
    fi
    if [ $ok -eq 0 ]; then
        echo "FAIL $name: status $status, $lines lines on stderr:" >&2
        sed 's/^/    /' err | tail -n 20 >&2
        failed=1
    else
        echo "ok $name: $lines line(s), $(tail -n1 err)"
    fi
}

nodisplay='cannot open the display'
case_ "no DISPLAY" "$nodisplay (Qt platform \"xcb\", DISPLAY is not set)" ''
case_ "no server at :$n" "$nodisplay \":$n\" (Qt platform \"xcb\")" '' DISPLAY=:$n
case_ "unknown platform" "$nodisplay (no Qt platform \"nonesuch\")" '' QT_QPA_PLATFORM=nonesuch
# The frame buffer named, so that no machine's own can give it a screen.
noscreen='no screen to show the window on (Qt platform "linuxfb")'
case_ "no screen" "$noscreen" '' QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0
case_ "plugin diagnostics" "$nodisplay (Qt platform \"xcb\", DISPLAY is not set)" \
    'qt.core.plugin.factoryloader: checking directory path' QT_DEBUG_PLUGINS=1
case_ "logging rules" "$nodisplay \":$n\" (Qt platform \"xcb\")" \
    'qt.qpa.plugin: Could not load the Qt platform plugin "xcb"' DISPLAY=:$n 'QT_LOGGING_RULES=qt.qpa.*=true'
case_ "logging rules, no screen" "$noscreen" 'qt.qpa.plugin: Successfully loaded Qt platform plugin "linuxfb"' \
    QT_QPA_PLATFORM=linuxfb:fb=/nonexistent/fb0 'QT_LOGGING_RULES=qt.qpa.*=true'

# A normal start: Qt warns of the unknown style while the application is
# made, and that warning must reach stderr while the program runs on.
"${clean_env[@]}" QT_QPA_PLATFORM=offscreen "$program" -style nonesuch >out 2>err &
app=$!
deadline=$((SECONDS + 20))
warned() { grep -qF "QApplication: invalid style override 'nonesuch' passed" err; }
until warned || ! kill -0 $app 2>/dev/null || [ $SECONDS -ge $deadline ]; do sleep 0.05; done
if warned && kill -0 $app 2>/dev/null; then
    echo "ok normal start: $(head -n1 err)"
else
    echo "FAIL normal start: the start's warning is not on stderr while the program runs:" >&2
    sed 's/^/    /' err >&2
    failed=1
fi
kill $app 2>/dev/null
wait $app 2>/dev/null
exit $failed
