#!/usr/bin/env bash
# horizel.exe under Wine on an X display, used as a user would, with the keyboard:
#   - it starts and shows its window, which is screenshot;
#   - Ctrl+2 opens panel 2's zone list, a typed city and Return bind the city's zone,
#     and settings.hzl beside the program names that zone's index in Windows' own
#     catalogue (as horizel-zones.exe lists it);
#   - a second start hands over to the running window, which comes forward, and
#     leaves with exit code 0, with still one window on the screen;
#   - closed and started again, the window keeps the choice;
#   - a click on panel 1's time opens the font picker, which lists the faces Windows
#     offers, one of which ("MS Shell Dlg" under Wine) has no styles; a face typed
#     into it and confirmed is saved in font.#; closed and started again, the
#     picker opens on that face, so that confirming it unchanged writes font.# as
#     it was.
#
#   tests/windows/e2e/window_under_wine.sh PROGRAM_FOLDER
#
# Needs DISPLAY and WINEPREFIX, with the prefix's server and desktop already
# running (scripts/test-windows sets all of that up). The program runs from a copy
# of its folder, which it writes its files into; screenshots go to
# $HORIZEL_SCREENSHOTS when that is set.
set -euo pipefail
[ $# -eq 1 ] && [ -f "$1/horizel.exe" ] || { echo "usage: $0 PROGRAM_FOLDER (with horizel.exe)" >&2; exit 2; }
: "${DISPLAY:?needs an X display}" "${WINEPREFIX:?needs a Wine prefix}"
export WINEDEBUG=-all

work=$(mktemp -d "${TMPDIR:-/tmp}/horizel-e2e.XXXXXX")
trap 'wine taskkill /f /im horizel.exe >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
cp -r "$1" "$work/Horizel"
rm -f "$work/Horizel/settings.hzl" "$work/Horizel"/color?.# "$work/Horizel/font.#"
exe="$work/Horizel/horizel.exe"
shots=${HORIZEL_SCREENSHOTS:-$work}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
windows() { xdotool search --onlyvisible --name '^Horizel$' 2>/dev/null || true; }
# The window, once it is on the screen (at most a minute: Wine's first start is slow).
await_window() {
  local id
  for _ in $(seq 1 300); do
    id=$(windows | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}
shoot() { import -window root "$shots/$1.png" && echo "Screenshot: $shots/$1.png"; }
listing=$(wine "$work/Horizel/horizel-zones.exe" | tr -d '\r')
index_of() { awk -F'\t' -v key="$1" '$2 == key { print $1; exit }' <<<"$listing"; }

wine "$exe" &
window=$(await_window) || { echo "FAIL: horizel.exe shows no window" >&2; exit 1; }
echo "horizel.exe shows its window ($(xdotool getwindowname "$window"))"
# The places the finder knows are gathered once the window is up.
sleep 6
shoot window

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" || true
xdotool key ctrl+2
sleep 1
xdotool type --delay 80 "sao paulo"
sleep 1
shoot finder
xdotool key Return
sleep 1.5
shoot bound
expected=$(index_of "E. South America Standard Time")
settings=$(tr -d '\r' <"$work/Horizel/settings.hzl" 2>/dev/null || true)
if [ "$(sed -n 2p <<<"$settings")" = "$expected" ]; then
  echo "Panel 2 is bound to E. South America Standard Time (index $expected) and settings.hzl says so"
else
  fail "settings.hzl holds '$(tr '\n' ' ' <<<"$settings")', not index $expected on its second line"
fi

# A second start brings the first window forward, even from behind another one.
xdotool windowminimize --sync "$window" 2>/dev/null || true
status=0
timeout 60 wine "$exe" || status=$?
sleep 1
[ "$status" -eq 0 ] || fail "the second start exited with $status"
[ "$(windows | wc -l)" -eq 1 ] || fail "after a second start, $(windows | wc -l) windows are on the screen"
xwininfo -id "$window" | grep -q 'IsViewable' || fail "the first window did not come forward"
echo "A second start exited $status, leaving one window, in view"

# Closed as a user closes it, and started again: the choice is kept.
before=$(cat "$work/Horizel/settings.hzl" 2>/dev/null || true)
wine taskkill /im horizel.exe >/dev/null 2>&1 || true
for _ in $(seq 1 100); do [ -z "$(windows)" ] && break; sleep 0.2; done
[ -z "$(windows)" ] || fail "the window did not close"
wine "$exe" &
window=$(await_window) || fail "horizel.exe shows no window the second time"
sleep 3
shoot restarted
[ "$(cat "$work/Horizel/settings.hzl" 2>/dev/null || true)" = "$before" ] || fail "a restart changed settings.hzl"

# The time font, chosen with a click on a time label. The window has no frame of
# Wine's on this display: it is the menu bar over the client area, whose layout
# puts panel 1's time at (16, 48) (main_window.cpp).
picker() { xdotool search --onlyvisible --name '^Select Font$' 2>/dev/null | head -n 1 || true; }
click_time() {
  local height menu
  height=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, g, "x"); print g[2] }')
  menu=$((height - 368))
  xdotool mousemove --window "$window" 40 $((menu + 8 + 48)) click 1
  for _ in $(seq 1 100); do [ -n "$(picker)" ] && return 0; sleep 0.2; done
  return 1
}
close_picker_with() {
  xdotool key "$1"
  for _ in $(seq 1 50); do [ -z "$(picker)" ] && return 0; sleep 0.2; done
  return 1
}
if click_time; then
  echo "A click on panel 1's time opened the font picker"
  xdotool windowfocus --sync "$(picker)" 2>/dev/null || true
  # The face list has the keyboard; typing a face's name selects it.
  xdotool type --delay 80 "dejavu serif"
  sleep 1
  shoot font-picker
  close_picker_with Return || fail "Return did not confirm the font picker"
  sleep 1
  if [ "$(head -c 13 "$work/Horizel/font.#" 2>/dev/null | tail -c 12)" = "DejaVu Serif" ]; then
    echo "The chosen face, DejaVu Serif, is saved in font.#"
  else
    fail "font.# does not name DejaVu Serif: $(od -c "$work/Horizel/font.#" 2>&1 | head -n 2)"
  fi
else
  fail "a click on panel 1's time opened no font picker (or the program died: $(windows | wc -l) windows)"
fi
chosen=$(od -c "$work/Horizel/font.#" 2>/dev/null || true)
wine taskkill /im horizel.exe >/dev/null 2>&1 || true
for _ in $(seq 1 100); do [ -z "$(windows)" ] && break; sleep 0.2; done
wine "$exe" &
window=$(await_window) || fail "horizel.exe shows no window after the font was chosen"
sleep 3
shoot font-restored
if click_time; then
  sleep 1
  shoot font-picker-restored
  close_picker_with Return || fail "Return did not confirm the font picker after the restart"
  sleep 1
  [ "$(od -c "$work/Horizel/font.#" 2>/dev/null || true)" = "$chosen" ] \
    || fail "after a restart the picker did not open on the face saved: font.# changed"
  echo "After a restart the picker opens on DejaVu Serif, the face saved"
else
  fail "after a restart, a click on panel 1's time opened no font picker"
fi
wine taskkill /im horizel.exe >/dev/null 2>&1 || true

if [ "$failures" -eq 0 ]; then
  echo "horizel.exe under Wine: started, bound a city's zone from the keyboard, kept one window, kept the choice, chose and kept a time font"
else
  exit 1
fi
