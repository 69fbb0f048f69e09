#!/usr/bin/env bash
# Screenshots of nyview's viewer features in use on real plot files: the
# status bar, zoom and pan with keys and mouse, measuring, the Pens panel,
# find, pages, recent files, reload on a change on disk and the print
# preview. Runs nyview under Xvfb with openbox, drives it with xdotool and
# takes each picture of the whole screen with ImageMagick's import.
#
#   tools/walkthrough/walkthrough.sh BIN_DIR CORPUS_DIR OUT_DIR
set -euo pipefail
bin=$(realpath "$1")
corpus=$(realpath "$2")
out=$(realpath -m "$3")
screen=1280x900

if [ "${4:-}" != "--under-x" ]; then
  for tool in xvfb-run xdotool openbox import; do
    command -v "$tool" >/dev/null || { echo "walkthrough: $tool is not installed" >&2; exit 1; }
  done
  mkdir -p "$out"
  WORK=$(mktemp -d)
  export WORK
  trap 'rm -rf "$WORK"' EXIT
  mkdir -p "$WORK/home/.config/nyplot"
  export HOME=$WORK/home
  # A configuration file as a user who saved the settings has one: the
  # recent files are kept there from one run to the next.
  printf '[Desktop]\nLeft=0\nTop=0\nRight=1000\nBottom=700\n[Startup]\nActive=1\n' >"$HOME/.config/nyplot/NYPLOT.INI"
  unset XDG_RUNTIME_DIR XDG_CONFIG_HOME DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
  exec xvfb-run -a -s "-screen 0 ${screen}x24" bash "$0" "$bin" "$corpus" "$out" --under-x
fi

openbox &
wm=$!
trap 'kill "$wm" 2>/dev/null' EXIT
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
  sleep 0.1
done
# The window manager has settled before the first window maps.
sleep 1

shot() {
  sleep "${2:-0.8}"
  import -window root "$out/$1.png"
  echo "walkthrough: $1.png"
}

# Starts nyview on a plot and waits for its window, 1000 x 700 at the top
# left; sets pid and window.
start() {
  "$bin/nyview" "$1" 2>>"$WORK/nyview.err" &
  pid=$!
  window=$(timeout 20 xdotool search --all --sync --pid "$pid" --name "^NyPlot \[$(basename "$1")\]" | head -n 1) || {
    echo "walkthrough: no window for $1; nyview said: $(cat "$WORK/nyview.err")" >&2
    for w in $(xdotool search --pid "$pid" --name .); do xdotool getwindowname "$w"; done >&2
    import -window root "$out/failed-start.png"
    exit 1
  }
  xdotool windowsize --sync "$window" 1000 700 windowmove --sync "$window" 0 0
  xdotool windowactivate --sync "$window"
  sleep 1.5
}

stop() {
  xdotool windowactivate --sync "$window" key --clearmodifiers ctrl+q
  timeout 10 tail --pid="$pid" -f /dev/null || kill "$pid"
}

key() { xdotool windowactivate --sync "$window" key --clearmodifiers "$@"; }

# --- A plot in three pens: the status bar, zoom, pan, measure, pens, preview
start "$corpus/bb_GL-C-O.plt"
xdotool mousemove 480 330
shot 01-status-bar
key ctrl+plus ctrl+plus
xdotool mousemove 600 300 click 4 click 4
shot 02-zoomed-keys-and-wheel
xdotool mousemove 500 350 mousedown 2 mousemove 420 300 mousemove 300 250 mouseup 2
shot 03-panned-middle-drag
key ctrl+0
key m
# From a corner of the left bar (it snaps to it) towards the right.
xdotool mousemove 91 244 click 1 mousemove 700 500
shot 04-measure-following
# To the bottom corner of the second bar.
xdotool mousemove 158 490
shot 05-measure-snapping
xdotool click 1
shot 06-measured
key Escape
key alt+v p
shot 07-pens-panel
# Pen 3's check box, the third row of the panel.
xdotool mousemove 752 120 click 1
shot 08-pen-3-hidden
xdotool mousemove 752 120 click 1
key alt+v p
key alt+f w
sleep 1
xdotool key Return
shot 09-print-preview 2
xdotool key Escape
sleep 0.5
stop

# --- A manual page of four pages: pages, find, recent files
start "$corpus/pstoedit_manpage_hpgl1.hpgl"
key ctrl+f
xdotool type --delay 60 "option"
shot 10-find-first
key Return Return
shot 11-find-third
key Escape
key Next
shot 12-page-2-of-4 1.5
key alt+f r
shot 13-recent-files
key Escape Escape
stop

# --- A plot that a program rewrites: followed and reloaded
mkdir -p "$WORK/plots"
cp "$corpus/jg_test-Model.PLT" "$WORK/plots/drawing.plt"
start "$WORK/plots/drawing.plt"
shot 14-before-rewrite
cp "$corpus/bb_GL-C-O.plt" "$WORK/plots/drawing.plt"
shot 15-rewritten-and-reloaded 2
rm "$WORK/plots/drawing.plt"
shot 16-file-gone 2
stop
