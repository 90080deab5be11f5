#!/usr/bin/env bash
# Two figures of the real program under a virtual X server with SDL's dummy audio driver:
#  - start-up: from the process start until the title window is mapped (median of several runs);
#  - peak memory: maximum resident set size of a game started from the title window and left to
#    play for PLAY_SECONDS (default 60), then ended with SIGTERM.
# Usage: bench/startup-memory.sh [build folder]   (default: build, a Release build)
# Needs Debian's xvfb, xdotool and time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${RUNS:-7}
play=${PLAY_SECONDS:-60}
[ -x "$build/vornhelm" ] || { echo "no $build/vornhelm: build the game first" >&2; exit 1; }
for tool in Xvfb xdotool /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool time)" >&2; exit 1; }
done

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

title='^Vornhelm  +Vostrane'
cd "$build"
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  ./vornhelm >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "the game ended before its title window showed" >&2; exit 1; }
  done
  end=$(date +%s%N)
  times+=($(((end - start) / 1000000)))
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')
median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
echo "start-up to title window: median ${median} ms (runs: ${sorted% })"

# A running game: Start new game is the title window's focused first button.
log=$(mktemp)
/usr/bin/time -v -o "$log" ./vornhelm >/dev/null 2>&1 &
timepid=$!
until win=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1) && [ -n "$win" ]; do
  sleep 0.05
done
sleep 0.5
xdotool windowfocus --sync "$win" key --window "$win" space
sleep 2
if ! xdotool search --onlyvisible --name 'WAVE:' >/dev/null 2>&1; then
  echo "the game did not start" >&2
fi
sleep "$play"
game=$(pgrep -P "$timepid")
kill -TERM "$game"
wait "$timepid" 2>/dev/null || true
peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$log")
rm -f "$log"
echo "peak memory of a game played for ${play} s: $((peak / 1024)) MB (${peak} kB)"
