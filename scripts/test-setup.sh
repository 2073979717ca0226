#!/usr/bin/env bash
# Set-up run by an account that may not write the clone (a pupil's account,
# the clone an administrator's): scripts/run.sh says that the build needs
# building and who builds it, and stops, whether the build folder is still
# to be made or is there but not the account's. Run as root, the checks run
# as the account "nobody", since root may write anywhere.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"

failures=0
# check <name> <prepare command>: a copy of the scripts, made ready by the
# command, on which run.sh must print the set-up's message and nothing else.
check() {
    local name=$1 clone="$work/$1" status=0 as=()
    shift
    mkdir "$clone"
    cp -r scripts "$clone/"
    (cd "$clone" && "$@")
    if [ "$(id -u)" -eq 0 ]; then
        as=(runuser -u nobody --)
    else
        chmod -R a-w "$clone"
    fi
    # The virtual video driver counts as a display: the check of the display
    # passes and set-up runs.
    "${as[@]}" env SDL_VIDEODRIVER=dummy bash "$clone/scripts/run.sh" >"$work/$name.out" 2>&1 || status=$?
    if ((status != 1)) || [ "$(wc -l <"$work/$name.out")" != 1 ] ||
        ! grep -q "^setup: build needs building, but .* may not .*: bash scripts/setup.sh build$" "$work/$name.out"; then
        echo "setup: $name: status $status, output:" >&2
        cat "$work/$name.out" >&2
        failures=$((failures + 1))
    fi
}

check "a fresh clone" true
check "a build folder of another account" mkdir build

if ((failures)); then
    echo "setup: $failures case(s) failed" >&2
    exit 1
fi
echo "setup: all cases passed"
