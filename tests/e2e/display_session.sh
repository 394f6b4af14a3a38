# The start every end-to-end script shares; sourced by them, not run. It puts the
# script on a virtual X display of its own, gives it a work folder ($work) and a
# runtime folder that go with it, and the C locale on UTC.
# settings_for_keys: the panels on zones named by key.
# start_accessibility_bus: a session bus with the accessibility bus on it, so that
# the window's labels can be read (tests/e2e/window_points.py).
# start_window: $work/horizel started, its process in $pid and its window in $window
# once the bus shows its four panels, with the keyboard.
# wait_until SECONDS COMMAND...: COMMAND again every quarter second until it succeeds,
# so that no step depends on how fast the machine is; fails after SECONDS.
# titled REGEX: whether the window's title matches.

# On a real X display the keyboard library hands strndup a length past the end of
# its string, which C allows (strndup stops at the NUL); a sanitizer build's strict
# string checks would take that library's habit for a fault of ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"
if [ -z "${HORIZEL_E2E_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" env HORIZEL_E2E_DISPLAY=1 "$0" "$@"
fi

e2e_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
bus_pid=""
# Whatever the script started goes with it. Asked first, so that the accessibility
# bus takes its own daemon along (one left running would hold the test's output
# open); then killed outright, so that no window is left behind for the next test.
trap 'kill $(jobs -p) $bus_pid 2>/dev/null || true; sleep 0.3; kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export LC_ALL=C TZ=UTC
# The desktop's languages would choose the window's translation over LC_ALL.
unset LANGUAGE
unset QT_QPA_PLATFORM

# settings_for_keys ZONES_PROGRAM KEY...: $work/settings.hzl with panels 1 to 4 on
# the catalogue zones of these key names, their indexes from horizel-zones' listing.
settings_for_keys() {
  local listing key index
  listing=$("$1")
  shift
  : >"$work/settings.hzl"
  for key in "$@"; do
    index=$(printf '%s\n' "$listing" | awk -F'\t' -v k="$key" '$2 == k { print $1 }')
    [ -n "$index" ] || { echo "no catalogue zone $key"; exit 1; }
    printf '%s\r\n' "$index" >>"$work/settings.hzl"
  done
}

start_accessibility_bus() {
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
  eval "$(dbus-launch --sh-syntax)"
  bus_pid=$DBUS_SESSION_BUS_PID
  # Python reads the same zone files as the program.
  [ -n "${TZDIR:-}" ] && export PYTHONTZPATH=$TZDIR
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  sleep 1
}

start_window() {
  "$work/horizel" &
  pid=$!
  /usr/bin/python3 "$e2e_here/window_points.py" names >/dev/null
  window=$(xdotool search --sync --pid "$pid" --name '^Horizel$' | head -n1)
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
}

wait_until() {
  local end=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$end" ] || { echo "gave up waiting for: $*" >&2; return 1; }
    sleep 0.25
  done
}

titled() {
  grep -qE "$1" <<<"$(xdotool getwindowname "$window")"
}
