# Installing the Debian packages a script needs, sourced by scripts/setup.sh
# and scripts/test-fuzz.sh: install_missing <package>...
#
# Only missing packages are installed. Without root and without sudo it says
# what to install and how, and stops. Another package manager holding the
# lock (an automatic update on a fresh desktop) is waited for.

missing_packages() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

install_missing() {
    local missing as_root=() log
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "setup: these Debian packages are missing: ${missing[*]}" >&2
            echo "setup: install them as root, for instance with:" >&2
            echo "    su -c 'apt-get update && apt-get install ${missing[*]}'" >&2
            echo "setup: then run this command again." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "setup: installing ${missing[*]}"
    log=$(mktemp)
    # apt-get waits for the dpkg lock by itself; the package lists have a
    # lock of their own that it does not wait for.
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -qq)
    local waited=0
    until "${apt[@]}" update >"$log" 2>&1; do
        if ! grep -q "Could not get lock" "$log" || ((waited >= 600)); then
            cat "$log" >&2
            rm -f "$log"
            exit 1
        fi
        ((waited == 0)) && echo "setup: waiting for another package manager to finish"
        sleep 5
        waited=$((waited + 5))
    done
    if ! "${apt[@]}" install -y "${missing[@]}" >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        exit 1
    fi
    rm -f "$log"
}
