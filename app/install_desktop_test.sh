#!/usr/bin/env bash
# The installed program, started through bin/ on an X server under a window
# manager: its framed window appears centred on the work area, where it
# stays, and a "CALCOLA" press reads the next picture from the program's own
# folder: shown while A01.gif is there, a warning naming it once it is gone.
#
# install_desktop_test.sh BUILD FORM_LAYOUT START_GIF
# FORM_LAYOUT prints where Form1 puts its controls; START_GIF is the
# picture the window shows before the first press.
set -euo pipefail
build=$1
form_layout=$2
start_gif=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in Xvfb openbox xdotool xprop xwininfo xev stdbuf import compare; do
    command -v $tool >/dev/null || { echo "$tool missing: skipped"; exit 77; }
done

work=$(mktemp -d)
prefix=$work/prefix
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# wait_for SECONDS WHAT COMMAND...: runs COMMAND until it succeeds, and
# fails naming WHAT once SECONDS have gone by.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "no $what within ${seconds}s"
        sleep 0.05
    done
}

cmake --install "$build" --prefix "$prefix" >/dev/null
program_dir=$(readlink -f "$prefix/lib/mirevanta")

# Where the window's controls stand, from the window's own code.
QT_QPA_PLATFORM=offscreen "$form_layout" >"$work/layout" 2>/dev/null || fail "form_layout failed"
place_of() { awk -v name="$1" '$1 == name { print $2, $3, $4, $5; found = 1 } END { exit !found }' "$work/layout"; }
for name in Form1 Command1 Command5 Image1; do
    place_of $name >/dev/null || fail "the layout has no $name"
done
read -r _ _ form_w form_h < <(place_of Form1)
read -r c1_x c1_y c1_w c1_h < <(place_of Command1)
read -r c5_x c5_y c5_w c5_h < <(place_of Command5)
read -r im_x im_y im_w im_h < <(place_of Image1)

displayfile=$work/display
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
pids+=($!)
wait_for 10 "X server" test -s "$displayfile"
export DISPLAY=:$(cat "$displayfile")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 10 "window manager" wm_running

# What the server does with the screen's windows, to see where the frame
# was first mapped; setting a root property tells when the log is listening.
stdbuf -oL xev -root -event substructure -event property >"$work/events" 2>/dev/null &
pids+=($!)
listening() {
    xprop -root -f MIREVANTA_MARK 8s -set MIREVANTA_MARK 1 && grep -q MIREVANTA_MARK "$work/events"
}
wait_for 10 "event log" listening

# The running window's client area: x y width height on the screen.
client_place() {
    xwininfo -id "$window" | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

# click NAME X Y WIDTH HEIGHT: the middle of that control of the window.
click() {
    local cx cy
    read -r cx cy _ _ < <(client_place)
    xdotool mousemove $((cx + $2 + $4 / 2)) $((cy + $3 + $5 / 2)) click 1 ||
        fail "could not click $1"
}

# shows PICTURE: the window's picture box holds exactly PICTURE's pixels.
shows() {
    import -window "$window" -crop "$((im_w - 2))x$((im_h - 2))+$((im_x + 1))+$((im_y + 1))" \
        +repage "$work/shot.png" 2>/dev/null &&
        [ "$(compare -metric AE "$work/shot.png" "$1" null: 2>&1)" = 0 ]
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Mirevanta' 2>/dev/null | head -n1)
    [ -n "$window" ]
}
running() { kill -0 "$app" 2>/dev/null; }
not_running() { ! running; }

# start LOG: starts the installed program and waits for its first picture.
start() {
    "$prefix/bin/mirevanta" 2>"$1" &
    app=$!
    pids+=($app)
    wait_for 20 "window mapped" find_window
    wait_for 10 "start picture shown" shows "$start_gif"
}

# stop: presses "stop"; the program must end by itself, with status 0.
stop() {
    click Command5 $c5_x $c5_y $c5_w $c5_h
    wait_for 10 "end of the program after stop" not_running
    local status=0
    wait "$app" || status=$?
    [ $status -eq 0 ] || fail "the program ended with status $status"
}

# The frame's middle against the work area's, in half pixels; the window
# manager has framed the window once _NET_FRAME_EXTENTS is set.
framed() { xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '; }
frame_offset() {
    local x y w h l r t b ax ay aw ah
    read -r x y w h < <(client_place)
    IFS=', ' read -r l r t b < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.* = //')
    IFS=', ' read -r ax ay aw ah _ < <(xprop -root _NET_WORKAREA | sed 's/.* = //')
    echo $((2 * (x - l) + w + l + r - 2 * ax - aw)) $((2 * (y - t) + h + t + b - 2 * ay - ah))
}
centred() {
    local dx dy
    read -r dx dy < <(frame_offset)
    [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ]
}

log=$work/log
start "$log"
read -r _ _ w h < <(client_place)
[ "$w $h" = "$form_w $form_h" ] || fail "the window is ${w}x$h, its layout ${form_w}x$form_h"
wait_for 10 "frame from the window manager" framed
if ! (wait_for 5 "centred frame" centred) 2>/dev/null; then
    fail "the frame's middle is off the work area's by $(frame_offset | awk '{print $1 / 2 ", " $2 / 2}') px"
fi
echo "frame centred under openbox: offset $(frame_offset | awk '{print $1 / 2 ", " $2 / 2}') px"

# "(x,y)" lines from the event log: where the window's frame stood when it
# was mapped, then each place it was moved to.
frame_places() {
    awk -v client="$(printf '0x%x' "$window")" '
        /^[A-Za-z]+ event/ { type = $1; next }
        { gsub(/, /, " "); sub(/,$/, "") }
        type == "ReparentNotify" && $4 == client { frame = $6 }
        (type == "CreateNotify" || type == "ConfigureNotify") && $3 == "window" {
            place[$4] = $5
            if (mapped && $4 == frame) print $5
        }
        type == "MapNotify" && $4 == frame && !mapped { mapped = 1; print place[frame] }
        { type = "" }' "$work/events"
}
frame_mapped() { [ -n "$(frame_places)" ]; }
wait_for 5 "frame's map in the event log" frame_mapped
read -r x y _ _ < <(client_place)
IFS=', ' read -r l _ t _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.* = //')
places=$(frame_places)
stands="($((x - l)),$((y - t)))"
[ "$(sort -u <<<"$places")" = "$stands" ] ||
    fail "the frame was mapped at ${places%%$'\n'*} and moved to $stands"
echo "frame mapped where it stands: $stands"

click Command1 $c1_x $c1_y $c1_w $c1_h
wait_for 10 "A01.gif shown after CALCOLA" shows "$program_dir/A01.gif"
! grep -q 'cannot show picture' "$log" || fail "the installed program missed its picture: $(cat "$log")"
stop

rm "$program_dir/A01.gif"
start "$log"
click Command1 $c1_x $c1_y $c1_w $c1_h
warned() { grep -q "cannot show picture $program_dir/A01.gif" "$log"; }
(wait_for 10 "warning" warned) 2>/dev/null || fail "no warning naming the missing picture: $(cat "$log")"
stop
echo "slideshow of the installed program: ok"
