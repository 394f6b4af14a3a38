#!/usr/bin/env bash
# One window per folder of the user's files, on a real X display: a second start
# with the same folder hands over to the running window and exits 0; after the
# running one is killed, the folder's lock is gone with it and a start opens the
# window again. Another folder gets a window of its own.
# Usage: single_window.sh <horizel executable>
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/display_session.sh"
# Copies of their own: each keeps its files beside itself.
mkdir "$work/one" "$work/other"
cp "$1" "$work/one/horizel"
cp "$1" "$work/other/horizel"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
windows() { xdotool search --onlyvisible --name '^Horizel$' 2>/dev/null | wc -l; }
# Waits until `count` windows are on the screen, at most 30 seconds.
await_windows() {
  for _ in $(seq 1 150); do
    [ "$(windows)" -eq "$1" ] && return 0
    sleep 0.2
  done
  return 1
}

"$work/one/horizel" &
first=$!
await_windows 1 || fail "the first start shows no window"

status=0
timeout 30 "$work/one/horizel" || status=$?
[ "$status" -eq 0 ] || fail "the second start with the same folder exited with $status"
sleep 1
[ "$(windows)" -eq 1 ] || fail "after a second start, $(windows) windows are on the screen"
kill -0 "$first" 2>/dev/null || fail "the first run ended when the second started"
echo "A second start with the same folder exited $status; windows on the screen: $(windows)"

# Another folder is another user's files: it gets its own window.
"$work/other/horizel" &
other=$!
await_windows 2 || fail "a start with another folder shows no window of its own"
kill "$other"
wait "$other" 2>/dev/null || true
await_windows 1 || true

# Killed outright: nothing of it may block the next start.
kill -9 "$first"
wait "$first" 2>/dev/null || true
await_windows 0 || fail "the killed run's window stays"
"$work/one/horizel" &
again=$!
await_windows 1 || fail "after the first run was killed, a new start shows no window"
sleep 1
kill -0 "$again" 2>/dev/null || fail "after the first run was killed, a new start ended"
echo "After the first run was killed, a new start shows $(windows) window"
kill "$again"
wait "$again" 2>/dev/null || true
await_windows 0 || true

# A runtime folder deeper than a socket's path may be: the hand-over still works.
deep="$work/$(printf 'runtime-folder-deeper-than-a-socket-path-may-be-%.0s' 1 2)"
mkdir -p "$deep"
chmod 700 "$deep"
XDG_RUNTIME_DIR="$deep" "$work/one/horizel" &
deepfirst=$!
await_windows 1 || fail "with a deep runtime folder, the first start shows no window"
status=0
XDG_RUNTIME_DIR="$deep" timeout 30 "$work/one/horizel" || status=$?
[ "$status" -eq 0 ] || fail "with a deep runtime folder, the second start exited with $status"
[ "$(windows)" -eq 1 ] || fail "with a deep runtime folder, $(windows) windows are on the screen"
echo "With a runtime folder of ${#deep} characters, a second start exited $status"
kill "$deepfirst"
wait "$deepfirst" 2>/dev/null || true
await_windows 0 || true

# A start while the first still shows start-up's error box, before its window:
# the box is what comes to the front.
mkdir "$work/boxed"
cp "$1" "$work/boxed/horizel"
printf 'abc\r\n1\r\n2\r\n3\r\n' >"$work/boxed/settings.hzl"
"$work/boxed/horizel" &
boxed=$!
await_windows 1 || fail "the start with a bad settings file shows no error box"
status=0
timeout 30 "$work/boxed/horizel" || status=$?
[ "$status" -eq 0 ] || fail "a second start during start-up's error box exited with $status"
[ "$(windows)" -eq 1 ] || fail "during start-up's error box, a second start left $(windows) windows"
echo "A second start during start-up's error box exited $status"
kill "$boxed"
[ "$failures" -eq 0 ]
