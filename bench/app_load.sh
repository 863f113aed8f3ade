#!/usr/bin/env bash
# The whole app under load: runs the built vornakit-app under Xvfb against the demo host in load mode
# and prints the app's CPU share of one core and its resident memory over a measuring interval.
# Usage: bench/app_load.sh [build-dir]
# Settings (environment): LOAD=64x256 PLAYING=128 RATE=60 SETTLE=10 (seconds after start-up before
# measuring) SECONDS_MEASURED=30 PORT=39351 LOCATION=/instance/1/rondelay
# APP=path measures another build of the app. SCREENSHOT=file.png saves the screen after settling (the page
# measured). PROFILE=perf records the app during the interval with perf (cpu-clock) into $PERF_DATA (default /tmp/app_load.perf.data).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${1:-build}"
load="${LOAD:-64x256}"
playing="${PLAYING:-128}"
rate="${RATE:-60}"
settle="${SETTLE:-10}"
measured="${SECONDS_MEASURED:-30}"
port="${PORT:-39351}"
location="${LOCATION:-/instance/1/rondelay}"
host_bin="$build_dir/tests/support/vornakit-test-host"
app_bin="${APP:-$build_dir/src/app/vornakit-app}"
for bin in "$host_bin" "$app_bin"; do
  [ -x "$bin" ] || { echo "missing $bin: build it first (cmake --build $build_dir --target vornakit-app vornakit-test-host)" >&2; exit 1; }
done
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (scripts/setup.sh installs it)" >&2; exit 1; }

work="$(mktemp -d)"
host_pid=""
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -f "$work/app.pid" ] && kill "$(cat "$work/app.pid")" 2>/dev/null || true
  [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

"$host_bin" --port "$port" --load "$load" --playing "$playing" --rate "$rate" >"$work/host.log" 2>&1 &
host_pid=$!
for _ in $(seq 100); do
  grep -q 'serving on' "$work/host.log" 2>/dev/null && break
  kill -0 "$host_pid" 2>/dev/null || { cat "$work/host.log" >&2; exit 1; }
  sleep 0.1
done

# The shell records its pid, then becomes the app: the pid measured is the app's, not xvfb-run's.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
xvfb-run -a -s "-screen 0 1920x1080x24" sh -c 'echo "$DISPLAY $XAUTHORITY" > "$0.display"; echo $$ > "$0"; exec "$1" --connection "$2" --location "$3"' \
  "$work/app.pid" "$app_bin" "grpc://127.0.0.1:$port" "$location" >"$work/app.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/app.pid" ] && break
  sleep 0.1
done
app_pid="$(cat "$work/app.pid")"
sleep "$settle"
kill -0 "$app_pid" 2>/dev/null || { echo "the app ended early:" >&2; cat "$work/app.log" >&2; exit 1; }
if [ -n "${SCREENSHOT:-}" ]; then
  read -r display xauthority <"$work/app.pid.display"
  DISPLAY="$display" XAUTHORITY="$xauthority" import -window root "$SCREENSHOT"
fi

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
status_kib() { awk -v key="$2:" '$1 == key {print $2}' "/proc/$1/status"; }
hz="$(getconf CLK_TCK)"
start_app="$(ticks "$app_pid")"
start_host="$(ticks "$host_pid")"
start_ns="$(date +%s%N)"
if [ "${PROFILE:-}" = perf ]; then
  perf record -e cpu-clock -F 999 --call-graph dwarf,16384 -p "$app_pid" -o "${PERF_DATA:-/tmp/app_load.perf.data}" -- sleep "$measured" 2>"$work/perf.log"
else
  sleep "$measured"
fi
end_ns="$(date +%s%N)"
end_app="$(ticks "$app_pid")"
end_host="$(ticks "$host_pid")"
rss="$(status_kib "$app_pid" VmRSS)"
hwm="$(status_kib "$app_pid" VmHWM)"

awk -v a0="$start_app" -v a1="$end_app" -v h0="$start_host" -v h1="$end_host" -v hz="$hz" \
  -v t0="$start_ns" -v t1="$end_ns" -v rss="$rss" -v hwm="$hwm" \
  -v load="$load" -v playing="$playing" -v rate="$rate" 'BEGIN {
  seconds = (t1 - t0) / 1e9
  printf "load %s, %s playing, %s updates/s, measured %.1f s\n", load, playing, rate, seconds
  printf "app CPU: %.2f %% of one core\n", 100 * (a1 - a0) / hz / seconds
  printf "app RSS: %.1f MiB (peak %.1f MiB)\n", rss / 1024, hwm / 1024
  printf "host CPU: %.2f %% of one core\n", 100 * (h1 - h0) / hz / seconds
}'
