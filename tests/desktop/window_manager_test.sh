#!/usr/bin/env bash
# nyview on a desktop with a window manager (openbox on Xvfb), as a user
# meets it: Esc and then Open shows the new plot; the open dialog's name
# completion goes with the dialog; on a screen magnified twice the whole
# tool bar is in sight; a maximized window opens maximized again and goes
# back to its own size, on the screen.
#
#   window_manager_test.sh BIN_DIR PLOT_FILE
set -euo pipefail
bin=$1
plot=$2
screen_width=1400
screen_height=1000
# The tool bar's buttons end 503 logical pixels from its left edge.
toolbar_width=503

fail() {
  echo "FAIL: $*" >&2
  if [ -s "${WORK:-}/nyview.err" ]; then
    echo "nyview said:" >&2
    cat "$WORK/nyview.err" >&2
  fi
  exit 1
}

# The first window of the program whose caption matches, waited for up to
# the given seconds; empty when none came. xdotool's own waiting (--sync)
# gives up with an X error when a window goes while it walks the tree (a
# dialog closing, a busy machine), so this asks again until it answers.
# (xdotool matches any of its criteria unless told --all.)
wait_for_window() {
  local seconds=$1
  shift
  local found
  for _ in $(seq $((seconds * 5))); do
    found=$(xdotool search --all "$@" 2>/dev/null | head -n 1) || true
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    sleep 0.2
  done
  return 1
}

# Starts nyview with the given arguments; sets pid and window.
start_nyview() {
  local caption=$1
  shift
  "$bin/nyview" "$@" 2>>"$WORK/nyview.err" &
  pid=$!
  window=$(wait_for_window 60 --pid "$pid" --name "^$caption\$") ||
    { kill "$pid" 2>/dev/null; fail "no window with the caption '$caption'"; }
  # The window manager has framed and placed it.
  sleep 0.5
}

# File | Exit, and the program ends by it within ten seconds.
exit_nyview() {
  xdotool windowfocus --sync "$window" key --clearmodifiers alt+f x
  timeout 10 tail --pid="$pid" -f /dev/null || { kill "$pid"; fail "nyview did not end on File | Exit"; }
  wait "$pid" || fail "nyview ended with status $?"
}

maximized() {
  xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}

# Visible windows of the program: its main window, and any dialog or
# pop-up list it shows.
visible_windows() {
  { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; } | wc -l
}

# Waits up to five seconds until the count of visible windows compares
# with the number as asked (-eq 1, -ge 3): a busy machine shows and hides
# them late.
until_visible_windows() {
  for _ in $(seq 25); do
    [ "$(visible_windows)" "$1" "$2" ] && return 0
    sleep 0.2
  done
  return 1
}

if [ "${3:-}" = "--under-x" ]; then
  openbox --config-file "$WORK/rc.xml" &
  wm=$!
  trap 'kill "$wm" 2>/dev/null' EXIT
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break
    sleep 0.1
  done
  name=$(basename "$plot")
  other_dir=$WORK/plots
  mkdir -p "$other_dir"
  cp "$plot" "$other_dir/second.plt"

  echo "Esc, then Open: the plot opened is shown"
  start_nyview "NyPlot \[$name\]" "$plot"
  # Esc once the window takes keys; again does no harm (Esc on a view
  # switched off does nothing), and makes sure it arrived.
  sleep 1
  for _ in 1 2; do
    xdotool windowfocus --sync "$window" key Escape
    sleep 0.3
  done
  xdotool windowfocus --sync "$window" key --clearmodifiers alt+f o
  dialog=$(wait_for_window 10 --onlyvisible --pid "$pid" --name "^Select Plotfile\$") ||
    fail "File | Open showed no dialog"
  sleep 0.5
  # Part of the name, so that the dialog offers to complete it; then the
  # rest, and Enter while the list of names shows.
  xdotool type --delay 40 "$other_dir/sec"
  until_visible_windows -ge 3 || fail "the dialog showed no completion to test with"
  xdotool type --delay 40 "ond.plt"
  sleep 0.3
  xdotool key Return
  wait_for_window 10 --pid "$pid" --name "^NyPlot \[second.plt\]\$" >/dev/null ||
    fail "after Esc the plot opened did not show: the caption is '$(xdotool getwindowname "$window")'"

  echo "the completion list went with the dialog"
  until_visible_windows -eq 1 || fail "$(visible_windows) windows are visible after the open dialog closed"
  exit_nyview

  echo "magnified twice, the whole tool bar is in sight"
  rm -rf "$HOME/.config"
  QT_SCALE_FACTOR=2 start_nyview "NyPlot \[$name\]" "$plot"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" -ge $((2 * toolbar_width)) ] || fail "the window is $WIDTH pixels wide, its tool bar $((2 * toolbar_width))"
  exit_nyview

  echo "a maximized window opens maximized, and goes back to its own size on the screen"
  rm -rf "$HOME/.config"
  start_nyview "NyPlot \[$name\]" "$plot"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  normal_width=$WIDTH
  normal_height=$HEIGHT
  xdotool windowfocus --sync "$window" key super+m
  sleep 0.5
  maximized || fail "the window manager did not maximize the window"
  exit_nyview
  start_nyview "NyPlot \[$name\]" "$plot"
  maximized || fail "the window opened unmaximized"
  xdotool windowfocus --sync "$window" key super+m
  sleep 0.5
  ! maximized || fail "the window stayed maximized"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" -eq "$normal_width" ] && [ "$HEIGHT" -eq "$normal_height" ] ||
    fail "the window came back ${WIDTH}x$HEIGHT, not ${normal_width}x$normal_height"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_width" ] && [ $((Y + HEIGHT)) -le "$screen_height" ] ||
    fail "the window lies off the screen at $X,$Y"
  exit_nyview
  exit 0
fi

for tool in xvfb-run xdotool xprop openbox; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
WORK=$(mktemp -d)
export WORK
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/home"
export HOME=$WORK/home
unset XDG_RUNTIME_DIR XDG_CONFIG_HOME DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
# Openbox as it comes, with a key that maximizes and restores the window.
cat >"$WORK/rc.xml" <<'RC'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="W-m"><action name="ToggleMaximize"/></keybind>
  </keyboard>
</openbox_config>
RC

xvfb-run -a -s "-screen 0 ${screen_width}x${screen_height}x24" bash "$0" "$bin" "$plot" --under-x
echo "window manager: Esc and Open, completion, magnified tool bar, maximized window all right"
