#!/usr/bin/env bash
# Two figures of the real program under a virtual X server with SDL's dummy audio driver:
#  - start-up: from the process start until the title window is mapped (median of several runs);
#  - peak memory: maximum resident set size of a game left to play for PLAY_SECONDS (default 60),
#    then ended with SIGTERM: a new game started from the title window, a saved wave-60 game
#    loaded from it, and the same wave-60 game in which the player first opens the side panel of
#    every kind of unit on the map (a dulm of each look, each hero there, both traps, a wall).
# Usage: bench/startup-memory.sh [build folder]   (default: build, a Release build)
# Needs Debian's xvfb, xdotool and time, and the build's bench/vh_panel_tour. XVFB_DISPLAY (":N")
# picks the virtual display; by default a random one from :90 up.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${RUNS:-7}
play=${PLAY_SECONDS:-60}
[ -x "$build/vornhelm" ] || { echo "no $build/vornhelm: build the game first" >&2; exit 1; }
tour=$build/bench/vh_panel_tour
[ -x "$tour" ] || { echo "no $tour: build the target vh_panel_tour" >&2; exit 1; }
for tool in Xvfb xdotool /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install xvfb xdotool time)" >&2; exit 1; }
done

display=${XVFB_DISPLAY:-:$((90 + RANDOM % 100))}
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

title='^Vornhelm  +Vostrane'
cd "$build"
# A program just linked has its file's pages still unwritten, and those can't be given back; an
# installed one has them on disk.
sync vornhelm
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  ./vornhelm >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    sleep 0.005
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

# A running game, played for $play seconds and then ended: a new game, then a saved one.
peak_of() {
  local save=$1 panels=${2:-} log win game field width height x y what
  log=$(mktemp)
  /usr/bin/time -v -o "$log" ./vornhelm >/dev/null 2>&1 &
  local timepid=$!
  until win=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1) && [ -n "$win" ]; do
    sleep 0.05
  done
  sleep 0.5
  if [ -z "$save" ]; then
    # Start new game is the title window's focused first button.
    xdotool windowfocus --sync "$win" key --window "$win" space
    sleep 2
  else
    # Load existing game is the next button; the file dialog takes the name typed, "Game loaded"
    # is answered, and P resumes the loaded game. With panels, the round of the panels comes
    # first, while the game is still paused so that no zombie ends it halfway: each unit is
    # brought into view with a press on the minimap, then pressed.
    xdotool windowfocus --sync "$win" key --window "$win" Tab space
    sleep 1.5
    xdotool type --delay 5 "$save"
    xdotool key Return
    sleep 2
    xdotool key Return
    sleep 0.5
    if [ -n "$panels" ] && field=$(xdotool search --onlyvisible --name 'WAVE:' 2>/dev/null | head -1) &&
      [ -n "$field" ]; then
      eval "$(xdotool getwindowgeometry --shell "$field" | grep -E '^(WIDTH|HEIGHT)=')"
      width=$WIDTH height=$HEIGHT
      while read -r what x y _; do
        xdotool mousemove --window "$field" "$x" "$y" click 1
        sleep 0.3
      done < <("$tour" "$save" "$width" "$height")
    fi
    xdotool key p
  fi
  if ! xdotool search --onlyvisible --name 'WAVE:' >/dev/null 2>&1; then
    echo "the game did not start" >&2
  fi
  sleep "$play"
  game=$(pgrep -P "$timepid")
  kill -TERM "$game"
  wait "$timepid" 2>/dev/null || true
  awk -F': ' '/Maximum resident set size/ {print $2}' "$log"
  rm -f "$log"
}
peak=$(peak_of "")
echo "peak memory of a new game played for ${play} s: $((peak / 1024)) MB (${peak} kB)"
# A late game from the fuzzer's seeds: wave 60, units on most places, every kind of gun.
wave60=$root/tests/state/fuzz/corpus/soak-wave60.sav
peak=$(peak_of "$wave60")
echo "peak memory of a wave-60 game played for ${play} s: $((peak / 1024)) MB (${peak} kB)"
peak=$(peak_of "$wave60" panels)
echo "peak memory of a wave-60 game with every kind of panel opened, played for ${play} s:" \
  "$((peak / 1024)) MB (${peak} kB)"
