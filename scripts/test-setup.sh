#!/usr/bin/env bash
# Set-up run by an account that may not write the clone (a pupil's account,
# the clone an administrator's): scripts/run.sh says that the build needs
# building and who builds it, and stops, whether the build folder is still
# to be made or is there but not the account's. Run as root, those checks run
# as the account "nobody", since root may write anywhere. On a read-only
# medium not even root may: there run.sh says the medium is read-only.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
chmod 755 "$work"

failures=0
# check <name> <who> <expected message> <prepare command>: a copy of the
# scripts, made ready by the command, on which run.sh, run by <who> ("other"
# for an account that may not write the copy, "root-read-only" for root on
# the copy mounted read-only), must print the message and nothing else.
check() {
    local name=$1 who=$2 expected=$3 clone="$work/$1" status=0 as=()
    shift 3
    mkdir "$clone"
    cp -r scripts "$clone/"
    (cd "$clone" && "$@")
    if [ "$who" = root-read-only ]; then
        # A mount of its own, as root of a user namespace when not root.
        local unshare=(unshare -m) read_only='mount --bind "$0" "$0" && mount -o remount,ro,bind "$0" "$0"'
        [ "$(id -u)" -eq 0 ] || unshare=(unshare -rm)
        if ! "${unshare[@]}" sh -c "$read_only" "$work" 2>/dev/null; then
            echo "setup: $name: not checked, this machine lets no test mount a folder read-only"
            return
        fi
        as=("${unshare[@]}" sh -c "$read_only"' && exec "$@"' "$clone")
    elif [ "$(id -u)" -eq 0 ]; then
        as=(runuser -u nobody --)
    else
        chmod -R a-w "$clone"
    fi
    # The virtual video driver counts as a display: the check of the display
    # passes and set-up runs.
    "${as[@]}" env SDL_VIDEODRIVER=dummy bash "$clone/scripts/run.sh" >"$work/$name.out" 2>&1 || status=$?
    if ((status != 1)) || [ "$(wc -l <"$work/$name.out")" != 1 ] || ! grep -q "$expected" "$work/$name.out"; then
        echo "setup: $name: status $status, output:" >&2
        cat "$work/$name.out" >&2
        failures=$((failures + 1))
    fi
}

not_ours="^setup: build needs building, but .* may not .*: bash scripts/setup.sh build$"
read_only="^setup: build needs building, but .* is on a read-only medium; .*: bash scripts/setup.sh build$"
check "a fresh clone" other "$not_ours" true
check "a build folder of another account" other "$not_ours" mkdir build
check "a build folder on a read-only medium" root-read-only "$read_only" mkdir build
check "a fresh clone on a read-only medium" root-read-only "$read_only" true

if ((failures)); then
    echo "setup: $failures case(s) failed" >&2
    exit 1
fi
echo "setup: all cases passed"
