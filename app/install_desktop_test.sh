#!/usr/bin/env bash
# The installed program, started through bin/ on an X server under a window
# manager: its framed window appears centred on the work area, where it
# stays, and a "CALCOLA" press reads the next picture from the program's own
# folder: shown while A01.gif is there, a warning naming it once it is gone.
# Under openbox, whose margins leave a work area smaller than the screen,
# the window manager tells the frame beforehand; under twm, which does not,
# the window is centred once it is framed. Each start names its X server
# with -display while DISPLAY names another, which must see no connection.
#
# install_desktop_test.sh BUILD FORM_LAYOUT START_GIF
# FORM_LAYOUT prints where Form1 puts its controls; START_GIF is the
# picture the window shows before the first press.
set -euo pipefail
build=$1
form_layout=$2
start_gif=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in Xvfb openbox twm xdotool xprop xwininfo xev stdbuf import compare; do
    command -v $tool >/dev/null || { echo "$tool missing: skipped"; exit 77; }
done

work=$(mktemp -d)
prefix=$work/prefix
pids=()
desktop_pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}" "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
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

unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# x_server VAR NAME LOG [Xvfb options...]: starts an X server, its messages
# in LOG, and sets VAR to its display once it takes clients; server_pid is
# its process.
x_server() {
    local var=$1 name=$2 log=$3
    shift 3
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$work/$name.display" >/dev/null 2>"$log" &
    server_pid=$!
    pids+=($server_pid)
    wait_for 10 "X server $name" test -s "$work/$name.display"
    printf -v "$var" ':%s' "$(cat "$work/$name.display")"
}

# The display DISPLAY names while the program is told another: with -audit 4
# it logs each client's connection, which one probe proves.
audit=$work/other.log
x_server other other "$audit" -audit 4
connections() { grep -c ' connected from' "$audit" || true; }
DISPLAY=$other xprop -root >/dev/null
audit_works() { [ "$(connections)" -gt 0 ]; }
wait_for 5 "connection in the audit log of $other" audit_works
probed=$(connections)
untouched() {
    [ "$(connections)" = "$probed" ] ||
        fail "the program connected to $other, which DISPLAY names, not only to -display $DISPLAY"
}

# desktop WM: a new X server for the screen, under WM (openbox or twm), with
# the event log. The previous one's processes end first: a server that is
# still ending removes its socket, which a new one may have just made anew.
desktop() {
    local pid
    for pid in "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${desktop_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    desktop_pids=()
    x_server DISPLAY "$1" /dev/null
    export DISPLAY
    desktop_pids+=($server_pid)
    case $1 in
    openbox)
        # Margins as a panel would leave them, so that centring on the screen
        # instead of its work area shows.
        cat >"$work/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>100</top><bottom>0</bottom><left>200</left><right>0</right></margins>
</openbox_config>
XML
        openbox --sm-disable --config-file "$work/rc.xml" >"$work/wm.log" 2>&1 &
        desktop_pids+=($!)
        wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
        (wait_for 10 "window manager" wm_running) 2>/dev/null ||
            fail "$1 did not take the screen within 10s: $(tail -n 3 "$work/wm.log")"
        margins_kept() { [ "$(work_area)" = "200 100 824 668" ]; }
        (wait_for 5 "work area" margins_kept) 2>/dev/null ||
            fail "openbox's work area is $(work_area), not the one its margins leave"
        ;;
    twm)
        # twm's own default fonts are not on a bare Xvfb, and without them
        # it does not start; "fixed" always is.
        printf '%s "fixed"\n' TitleFont ResizeFont MenuFont IconFont IconManagerFont >"$work/twmrc"
        twm -f "$work/twmrc" >"$work/wm.log" 2>&1 &
        desktop_pids+=($!)
        # Set by twm once it has taken the screen's windows.
        wm_running() { xprop -root _MIT_PRIORITY_COLORS 2>/dev/null | grep -q 'CARDINAL'; }
        (wait_for 10 "window manager" wm_running) 2>/dev/null ||
            fail "$1 did not take the screen within 10s: $(tail -n 3 "$work/wm.log")"
        ;;
    esac

    # What the server does with the screen's windows, to see where the frame
    # was first mapped; setting a root property tells when the log is listening.
    stdbuf -oL xev -root -event substructure -event property >"$work/events" 2>/dev/null &
    desktop_pids+=($!)
    listening() {
        xprop -root -f MIREVANTA_MARK 8s -set MIREVANTA_MARK 1 && grep -q MIREVANTA_MARK "$work/events"
    }
    wait_for 10 "event log" listening
}

# The work area, x y width height: the whole screen where the window
# manager sets none.
work_area() {
    if xprop -root _NET_WORKAREA 2>/dev/null | grep -q ' = '; then
        xprop -root _NET_WORKAREA | sed 's/.* = //' | awk -F', ' '{ print $1, $2, $3, $4 }'
    else
        xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print 0, 0, w, h }'
    fi
}

# place ID: where window ID stands, border included: x y width height on
# the screen.
place() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } /Border width:/ { b = $NF }
        END { print x, y, w + 2 * b, h + 2 * b }'
}
# The running window's client area.
client_place() { place "$window"; }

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
    DISPLAY=$other "$prefix/bin/mirevanta" -display "$DISPLAY" 2>"$1" &
    app=$!
    pids+=($app)
    wait_for 20 "window mapped" find_window
    wait_for 10 "start picture shown" shows "$start_gif"
    untouched
}

# stop: presses "stop"; the program must end by itself, with status 0.
stop() {
    click Command5 $c5_x $c5_y $c5_w $c5_h
    wait_for 10 "end of the program after stop" not_running
    local status=0
    wait "$app" || status=$?
    [ $status -eq 0 ] || fail "the program ended with status $status"
    untouched
}

# The frame: the window's ancestor that is a child of the root window.
frame() {
    local id=$window tree
    while tree=$(xwininfo -tree -id "$id") && ! grep -q 'Parent window id: .*(the root window)' <<<"$tree"; do
        id=$(awk '/Parent window id:/ { print $4 }' <<<"$tree")
    done
    echo "$id"
}
framed() { [ "$(frame)" != "$window" ]; }
# The frame's middle against the work area's, in half pixels; the one
# half-pixel a middle between pixels gives is let pass.
frame_offset() {
    local x y w h ax ay aw ah
    read -r x y w h < <(place "$(frame)")
    read -r ax ay aw ah < <(work_area)
    echo $((2 * x + w - 2 * ax - aw)) $((2 * y + h - 2 * ay - ah))
}
centred() {
    local dx dy
    read -r dx dy < <(frame_offset)
    [ ${dx#-} -le 1 ] && [ ${dy#-} -le 1 ]
}

# start_centred WM: starts the program and checks its framed window is
# centred on the work area.
log=$work/log
start_centred() {
    start "$log"
    read -r _ _ w h < <(client_place)
    [ "$w $h" = "$form_w $form_h" ] || fail "the window is ${w}x$h, its layout ${form_w}x$form_h"
    wait_for 10 "frame from the window manager" framed
    if ! (wait_for 5 "centred frame" centred) 2>/dev/null; then
        fail "under $1, the frame's middle is off the work area's by $(frame_offset | awk '{print $1 / 2 ", " $2 / 2}') px"
    fi
    echo "frame centred under $1 on the work area $(work_area): offset $(frame_offset | awk '{print $1 / 2 ", " $2 / 2}') px"
}

desktop openbox
start_centred openbox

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
read -r x y _ _ < <(place "$(frame)")
places=$(frame_places)
stands="($x,$y)"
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

desktop twm
start_centred twm
stop
echo "no connection to $other, which DISPLAY named"
