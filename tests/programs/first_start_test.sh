#!/usr/bin/env bash
# The programs as a new user first meets them: a fresh home without any
# configuration and no desktop session (no XDG_RUNTIME_DIR). nyconvert and
# nyview must say nothing on standard error; nyview opens at two thirds
# of the screen, centred, with the caption the program gives it.
#
#   first_start_test.sh BIN_DIR PLOT_FILE
set -euo pipefail
bin=$1
plot=$2
screen_width=1400
screen_height=1000

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ "${3:-}" = "--under-x" ]; then
  name=$(basename "$plot")
  "$bin/nyview" "$plot" 2>"$WORK/nyview.err" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --pid "$pid" --name "^NyPlot \[$name\]\$" | head -n 1) ||
    { kill "$pid" 2>/dev/null; fail "no window with the caption 'NyPlot [$name]'"; }
  title=$(xdotool getwindowname "$window")
  [ "$title" = "NyPlot [$name]" ] || fail "caption is '$title'"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  expected_width=$((screen_width * 2 / 3))
  expected_height=$((screen_height * 2 / 3))
  [ "$WIDTH" -eq "$expected_width" ] || fail "window is $WIDTH wide, not $expected_width"
  [ "$HEIGHT" -eq "$expected_height" ] || fail "window is $HEIGHT high, not $expected_height"
  centre_x=$((X + WIDTH / 2))
  centre_y=$((Y + HEIGHT / 2))
  [ $((centre_x - screen_width / 2)) -ge -40 ] && [ $((centre_x - screen_width / 2)) -le 40 ] ||
    fail "window centre x $centre_x is off the screen's centre"
  [ $((centre_y - screen_height / 2)) -ge -40 ] && [ $((centre_y - screen_height / 2)) -le 40 ] ||
    fail "window centre y $centre_y is off the screen's centre"
  # File | Exit, as a user would leave.
  xdotool windowfocus --sync "$window" key --clearmodifiers alt+f x
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    fail "nyview did not end on File | Exit"
  fi
  wait "$pid" || fail "nyview ended with status $?"
  exit 0
fi

for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
WORK=$(mktemp -d)
export WORK
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/home"
export HOME=$WORK/home
unset XDG_RUNTIME_DIR XDG_CONFIG_HOME DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

"$bin/nyconvert" "$plot" "$WORK/plot.png" 2>"$WORK/nyconvert.err" ||
  fail "nyconvert failed: $(cat "$WORK/nyconvert.err")"
[ -s "$WORK/plot.png" ] || fail "nyconvert wrote no picture"
[ ! -s "$WORK/nyconvert.err" ] || fail "nyconvert wrote to standard error: $(cat "$WORK/nyconvert.err")"

xvfb-run -a -s "-screen 0 ${screen_width}x${screen_height}x24" bash "$0" "$bin" "$plot" --under-x
[ ! -s "$WORK/nyview.err" ] || fail "nyview wrote to standard error: $(cat "$WORK/nyview.err")"
# Nothing of ours was saved: saving on exit is off until the user turns it on.
[ ! -e "$HOME/.config/nyplot" ] || fail "the first start saved settings: $(cd "$HOME" && find .config/nyplot)"
echo "first start: caption, size and place right, standard error empty"
