#!/usr/bin/env bash
# End-to-end tests: the real executables of build/suite on a virtual display
# (Xvfb, 1024 x 768), driven with xdotool, checked with screenshots.
#
# Cases live in scripts/e2e/cases/<family>.sh, one file per family of
# programs; every function named e2e_case_<something> there runs, in a fresh
# copy of the suite. To add a case for a program:
#
#   e2e_case_lumarek() {
#       e2e_start_program program/Lumarek      # path below the suite root
#       e2e_expect_window 640x480              # top-left corner, that size ("screen" when maximised)
#       e2e_expect_picture                     # the first screen is not blank
#       e2e_click 560 455                      # window pixels (twips / 15)
#       e2e_expect_ended                       # or e2e_expect_running
#   }
#
# A busy machine delays everything a program does: look for an effect with
# e2e_see <shot> '<condition on $shot>' (screenshots until it holds, up to
# E2E_DEADLINE seconds, 60 by default), never with one screenshot after a
# fixed pause; e2e_click_until <shot> <x> <y> '<condition>' clicks again
# until it holds (a blinking control); e2e_poll <command> and e2e_gone <pid>
# wait for anything else. Something that moves is aimed at again until it is
# hit. scripts/e2e/busy.sh runs the whole suite on a loaded machine.
#
# A program left running is stopped when its case ends. Other helpers (in
# scripts/e2e/lib.sh): e2e_expect_started <path> (a program was started from
# the suite copy), e2e_expect_not_started <path>, e2e_drag <x> <y> <x> <y> ...,
# e2e_screenshot <file>, e2e_pixel <file> <x> <y> (#RRGGBB), $E2E_SUITE (the
# copy, which is the current directory of the programs), $E2E_PID;
# e2e_window_manager openbox|metacity runs the rest of the case under that
# window manager, and e2e_expect_in_front checks that the window last waited
# for is its active window, on top, with the keyboard focus.
#
# E2E_CASES=<regular expression> runs only the cases whose names match it.
set -euo pipefail
cd "$(dirname "$0")/.."
suite_source=${E2E_SUITE_SOURCE:-build/suite}
[ -x "$suite_source/Talvoren" ] || { echo "e2e: $suite_source/Talvoren is missing; build first" >&2; exit 1; }

source scripts/e2e/lib.sh
for cases in scripts/e2e/cases/*.sh; do
    source "$cases"
done

for case_name in $(declare -F | awk '{print $3}' | grep '^e2e_case_' | grep -E -- "${E2E_CASES:-.}"); do
    echo "e2e: ${case_name#e2e_case_}"
    E2E_SUITE="$work/suite-$case_name"
    cp -r "$suite_source" "$E2E_SUITE"
    set +e
    ( set -e; trap e2e_stop_all EXIT; "$case_name" )  # its programs end with it
    status=$?
    set -e
    if ((status)); then
        failures=$((failures + 1))
        echo "e2e: ${case_name#e2e_case_} failed; program output:" >&2
        tail -n 20 "$work"/*.log >&2 || true
    fi
    e2e_stop_all
    rm -rf "$E2E_SUITE"
done

if ((failures)); then
    echo "e2e: $failures case(s) failed" >&2
    exit 1
fi
echo "e2e: all cases passed"
