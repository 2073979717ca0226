# Sourced by the benchmarks: a virtual display (Xvfb, 1024 x 768) ended with
# the script, named by DISPLAY, and a silent audio driver.
display_file=$(mktemp)
exec 3>"$display_file"
Xvfb -displayfd 3 -br -noreset -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
trap 'kill $xvfb_pid 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$display_file")"
export SDL_AUDIODRIVER=dummy
