#!/usr/bin/env bash
# The end-to-end tests on a busy machine: runs scripts/test-e2e.sh several
# times in a row while busy loops at normal priority keep every core loaded,
# and prints the load average, duration and result of each run. By hand,
# not in CI:
#
#   bash scripts/e2e/busy.sh                     # 3 runs, 2 busy loops a core
#   E2E_BUSY_LOOPS=60 E2E_BUSY_RUNS=1 E2E_CASES=taldrumo bash scripts/e2e/busy.sh
#
# Ends with the status of the first failed run, 0 when all passed. The busy
# loops end with it, whatever happens.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit
loops=${E2E_BUSY_LOOPS:-$((2 * $(nproc)))}
runs=${E2E_BUSY_RUNS:-3}

busy=()
stop_busy() {
    local pid
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null; done
    busy=()
}
trap stop_busy EXIT
trap 'exit 130' INT TERM

for _ in $(seq "$loops"); do
    (while :; do :; done) &
    busy+=($!)
done
echo "busy: $loops busy loops on $(nproc) cores"
sleep 5 # the load average climbs

status=0
for run in $(seq "$runs"); do
    started=$SECONDS
    load_before=$(cut -d' ' -f1 /proc/loadavg)
    bash scripts/test-e2e.sh
    result=$?
    echo "busy: run $run: load average $load_before at the start, $(cut -d' ' -f1-3 /proc/loadavg) at the end;" \
        "$((SECONDS - started)) s; $( ((result)) && echo "FAILED ($result)" || echo passed)"
    ((result == 0 || status != 0)) || status=$result
done
exit "$status"
