# The helpers of the end-to-end tests: the virtual display, starting programs
# of the suite copy, clicks, drags, screenshots and the checks. Sourced by
# scripts/test-e2e.sh; see there how to add a case.

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    e2e_stop_all
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# ---- waiting ----
# A busy machine delays every step of a program by seconds: a check polls
# until what it expects shows, for up to E2E_DEADLINE seconds, instead of
# looking once after a fixed pause. Only checks that something does NOT
# happen still wait a fixed time.
E2E_DEADLINE=${E2E_DEADLINE:-60}

# e2e_poll <command> [args...]: runs the command until it succeeds; false
# once the deadline has passed.
e2e_poll() {
    local deadline=$((SECONDS + E2E_DEADLINE))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# e2e_see <shot> <condition>: takes screenshots into <shot> until the
# condition, shell text that reads the shot, holds; false at the deadline.
#   e2e_see "$shot" '[ "$(e2e_pixel "$shot" 20 60)" = "#008080" ]' || fail "no board"
e2e_see() {
    e2e_poll e2e_shot_holds "$@"
}
e2e_shot_holds() {
    e2e_screenshot "$1"
    eval "$2"
}

# e2e_click_until <shot> <x> <y> <condition>: clicks there and looks, again
# and again, until the condition holds: for a control that blinks, or a
# click a busy program may take too late; false at the deadline.
e2e_click_until() {
    e2e_poll e2e_click_holds "$@"
}
e2e_click_holds() {
    e2e_click "$2" "$3"
    e2e_shot_holds "$1" "$4" && return 0
    # A pause of varying length, lest the clicks keep step with a blink
    # and all fall in its hidden phase.
    sleep "0.$((RANDOM % 9 + 1))"
    return 1
}

# e2e_gone <pid>: waits until that process has ended; false at the deadline.
e2e_gone() {
    e2e_poll e2e_not_running "$1"
}
e2e_not_running() { ! kill -0 "$1" 2>/dev/null; }

# ---- the virtual display ----
# -noreset: by default the server resets whenever its last client leaves and
# closes every connection still being set up, so a program started just as
# the previous one was stopped lost its display (and SDL then ran it on its
# off-screen driver, alive but without a window).
exec 3>"$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
e2e_poll test -s "$work/display"
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_AUDIODRIVER=dummy
screen_size=1024x768

# ---- helpers ----
E2E_PIDS=()
E2E_PID=
E2E_WINDOW=
E2E_SUITE=
failures=0

fail() {
    echo "  FAIL: $*" >&2
    return 1
}

e2e_stop_all() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    E2E_PIDS=()
    if [ -n "$E2E_WM_PID" ]; then
        kill "$E2E_WM_PID" 2>/dev/null || true
        wait "$E2E_WM_PID" 2>/dev/null || true
        E2E_WM_PID=
    fi
}

# ---- a window manager ----
# e2e_window_manager <openbox|metacity>: runs that window manager on the
# display, with its default settings, until the case ends; returns once it
# manages windows.
E2E_WM_PID=
e2e_window_manager() {
    local wm=$1
    # The one an earlier case ran may still be leaving the display: a new one
    # would find the screen taken and end, while the old one's mark still
    # answered and it took the next window's map request with it.
    e2e_poll no_window_manager || fail "an earlier window manager still manages the display"
    mkdir -p "$work/wm-config"
    XDG_CONFIG_HOME="$work/wm-config" "$wm" --sm-disable >"$work/$wm.log" 2>&1 &
    E2E_WM_PID=$!
    e2e_poll wm_manages || fail "$wm did not start: $(cat "$work/$wm.log")"
}

no_window_manager() { ! wm_manages; }

# A window manager that ended earlier leaves its root property behind: the
# window it names must exist and name itself.
wm_manages() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*' || true)
    [ -n "$check" ] && xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "$check"
}

# The window last waited for ($E2E_WINDOW) is the window manager's active
# window, the top of its stacking order and holds the keyboard focus.
e2e_expect_in_front() {
    local active top focus
    e2e_poll in_front ||
        fail "window $(printf '0x%x' "$E2E_WINDOW") not in front: active ${active:-none}, top ${top:-none}, focus $(printf '0x%x' "${focus:-0}")"
}
# Sets active, top and focus of e2e_expect_in_front.
in_front() {
    active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -o '0x[0-9a-f]*' | head -n1 || true)
    top=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -o '0x[0-9a-f]*' | tail -n1 || true)
    focus=$(xdotool getwindowfocus 2>/dev/null || true)
    [ "$((${active:-0}))" = "$E2E_WINDOW" ] && [ "$((${top:-0}))" = "$E2E_WINDOW" ] && [ "$focus" = "$E2E_WINDOW" ]
}

# Starts a program of the suite copy from the copy's root and waits for its window.
e2e_start_program() {
    local exe=$1
    (cd "$E2E_SUITE" && exec "./$exe") >"$work/$(basename "$exe").log" 2>&1 &
    E2E_PID=$!
    E2E_PIDS+=("$E2E_PID")
    e2e_wait_window "$E2E_PID" || fail "$exe: no window appeared: $(cat "$work/$(basename "$exe").log")"
}

e2e_wait_window() {
    local pid=$1
    e2e_poll window_or_end "$pid" && [ -n "$E2E_WINDOW" ] && { sleep 0.3; return 0; }
    kill -0 "$pid" 2>/dev/null || { echo "  process $pid ended without a window" >&2; return 1; }
    # Still running but no window: say where it stands.
    echo "  process $pid still runs without a window" >&2
    command -v gdb >/dev/null && gdb -p "$pid" -batch -ex "thread apply all bt" 2>/dev/null | grep -E "^(#|Thread)" >&2
    echo "  windows on the display: $(xwininfo -root -children 2>/dev/null | grep -cE '^ +0x')" >&2
    xwininfo -root -children 2>/dev/null | grep -E '^ +0x' | while read -r id _; do
        echo "    $id $(xprop -id "$id" _NET_WM_PID WM_STATE 2>/dev/null | tr '\n' ' ') $(xwininfo -id "$id" | grep -E 'Map State|Width|Height' | tr -s ' \n' ' ')" >&2
    done
    return 1
}
# The visible window of that process in E2E_WINDOW, or the process has ended.
window_or_end() {
    E2E_WINDOW=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1 || true)
    [ -n "$E2E_WINDOW" ] || ! kill -0 "$1" 2>/dev/null
}

e2e_expect_window() {
    local want=$1 geometry position size
    [ "$want" = screen ] && want=$screen_size
    geometry=$(xdotool getwindowgeometry "$E2E_WINDOW")
    position=$(sed -n 's/.*Position: \([0-9-]*,[0-9-]*\).*/\1/p' <<<"$geometry")
    size=$(sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p' <<<"$geometry")
    [ "$position" = "0,0" ] || fail "window at $position, not at the top-left corner"
    [ "$size" = "$want" ] || fail "window is $size, not $want"
}

e2e_screenshot() {
    import -window root "$1"
}

# One pixel of a screenshot as #RRGGBB: e2e_pixel <shot> <x> <y>.
e2e_pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1
}

# The screen comes to hold more than a couple of colours.
e2e_expect_picture() {
    local shot="$work/shot-$E2E_PID.png"
    e2e_see "$shot" '[ "$(convert "$shot" -format %k info:)" -gt 8 ]' ||
        fail "the first screen is blank ($(convert "$shot" -format %k info:) colours)"
}

e2e_click() {
    xdotool mousemove --sync "$1" "$2" click 1
    sleep 0.3
}

# A real drag with the mouse: press at the first point, move through the
# others, release at the last: e2e_drag <x> <y> <x> <y> ...
e2e_drag() {
    xdotool mousemove --sync "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    shift 2
    while (($#)); do
        sleep 0.1
        xdotool mousemove --sync "$1" "$2"
        shift 2
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 0.4
}

e2e_expect_ended() {
    e2e_gone "$E2E_PID" || { fail "the program is still running"; return 1; }
    wait "$E2E_PID" || fail "exit status $?"
}

e2e_expect_running() {
    kill -0 "$E2E_PID" 2>/dev/null || fail "the program has ended"
}

# The processes running that file of the suite copy, one a line (procps may
# be missing).
started_pids() {
    local entry
    for entry in /proc/[0-9]*; do
        # A process may end between the listing and the read: say nothing of it.
        [ "$(tr '\0' ' ' 2>/dev/null <"$entry/cmdline")" = "$E2E_SUITE/$1 " ] && echo "${entry#/proc/}"
    done
    return 0
}
started_pid() {
    local pids
    pids=$(started_pids "$1")
    echo "${pids%%$'\n'*}"
}

e2e_expect_started() {
    local pid=
    e2e_poll started "$1" || { fail "$1 was not started"; return 1; }
    E2E_PIDS+=("$pid")
    e2e_wait_window "$pid" || fail "$1 started but showed no window"
}

# Sets pid of e2e_expect_started.
started() {
    pid=$(started_pid "$1")
    [ -n "$pid" ]
}

e2e_expect_not_started() {
    sleep 1
    [ -z "$(started_pid "$1")" ] || fail "$1 was started"
}

