#!/usr/bin/env bash
# Plays the main road by mouse clicks on the game's real X11 window under Xvfb: buys the second building at the
# worksite, holds its Productivity button, closes the panel and quits through the window's close event; then
# checks the save against what the clicks bought and compares the window's picture with an offscreen one.
# Usage: road-in-a-window.sh TARVIK RESOURCES. Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail
program=$1
resources=$2
for tool in Xvfb xdotool import compare python3; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (tools/install-deps.sh --window-tests)"; exit 77; }
done
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/game.log" ] && tail -n 20 "$work/game.log" >&2; exit 1; }

# Where to click, from a dump of an offscreen run at the moment of the first click: the worksite projected by the
# camera, and the buttons laid out by the canvas, for the window's size of 540x960.
width=540 height=960
SDL_VIDEODRIVER=offscreen "$program" --headless --scene Game --seed 1 --resources "$resources" \
    --save "$work/probe.db" --seconds 12 --dump-scene "$work/dump.json" 2>"$work/probe.log" ||
    { tail -n 40 "$work/probe.log" >&2; fail "the offscreen probe run failed"; }
read -r site_x site_y close_x close_y buy_x buy_y < <(python3 "$(dirname "$0")/click-points.py" "$work/dump.json" $width $height)

# Xvfb picks a free display number and writes it once it takes connections.
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

started=$(date +%s.%N)
"$program" --scene Game --seed 1 --resources "$resources" --save "$work/save.db" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tarvik$' | head -n 1) || fail "no window"

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
hold() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep "$3"
    xdotool mouseup 1
    sleep 0.3
}
at() { sleep "$(python3 -c "print(max(0.0, $1 - ($(date +%s.%N) - $started)))")"; }

# 1,000 at the start and the session gift of 100,000 reach the second building's 102,000 after ten seconds of
# revenue (with a few seconds to spare for a slow start); its panel opens on the same spot, and ten seconds later
# the money pays for one level or more.
at 17
click "$site_x" "$site_y"
at 27
click "$site_x" "$site_y"
hold "$buy_x" "$buy_y" 1
click "$close_x" "$close_y"
import -window "$window" "$work/window.png"
seconds=$(python3 -c "print($(date +%s.%N) - $started)")
python3 "$(dirname "$0")/close-window.py" "$window"
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
wait "$game" || fail "the game exited with status $?"

# The save: the second site stands, the third does not; Productivity went up, Training did not.
python3 "$(dirname "$0")/check-save.py" "$work/save.db" "$resources" "$seconds" || fail "the save"

# The picture: the offer at the bottom of the screen is still, whatever the timing of the clicks.
SDL_VIDEODRIVER=offscreen "$program" --scene Game --seed 1 --resources "$resources" --save "$work/shot.db" \
    --screenshot "$work/offscreen.png" --seconds 4.5 >"$work/shot.log" 2>&1 ||
    { tail -n 40 "$work/shot.log" >&2; fail "the offscreen screenshot run failed"; }
band="${width}x130+0+$((height - 130))"
convert "$work/window.png" -crop "$band" +repage "$work/a.png"
convert "$work/offscreen.png" -crop "$band" +repage "$work/b.png"
difference=$(compare -metric AE -fuzz 8% "$work/a.png" "$work/b.png" null: 2>&1 || true)
[ "${difference%% *}" -lt 200 ] 2>/dev/null || fail "the window's picture differs in $difference pixels"
echo "played in a window for ${seconds%.*} s"
