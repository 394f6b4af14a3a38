#!/usr/bin/env bash
# The installed program as a user meets it: installed into a fresh prefix and started
# from there by an unprivileged user whose home is a fresh folder, on a virtual
# display, with clicks of the mouse. Binding a zone writes ~/.config/horizel/settings.hzl,
# a restart reads it back, and nothing under the prefix changes.
# Usage: installed_program.sh <build folder>
set -euo pipefail
# On a real X display the keyboard library hands strndup a length past the end of
# its string, which C allows (strndup stops at the NUL); a sanitizer build's strict
# string checks would take that library's habit for a fault of ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0"

if [ -z "${HORIZEL_E2E_WORK:-}" ]; then
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  chmod 755 "$work"
  cmake --install "$1" --prefix "$work/prefix" >/dev/null
  cp "$here/installed_program.sh" "$here/window_points.py" "$work/"
  mkdir "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  # Root may write anywhere; the program must meet the rights an ordinary user has.
  as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    chown 65534:65534 "$work/home" "$work/runtime"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  snapshot() {
    (cd "$work/prefix" && find . -printf '%p %m %s %T@\n' | sort \
       && find . -type f -exec sha256sum {} + | sort)
  }
  snapshot >"$work/prefix.before"
  status=0
  "${as_user[@]}" env -u XDG_CONFIG_HOME -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS \
    HORIZEL_E2E_WORK="$work" HOME="$work/home" \
    xvfb-run -a -s "-screen 0 1024x768x24" "$work/installed_program.sh" || status=$?
  snapshot >"$work/prefix.after"
  if ! diff "$work/prefix.before" "$work/prefix.after"; then
    echo "FAIL: running the program changed the files under the prefix"
    status=1
  fi
  exit "$status"
fi

# From here on: the unprivileged user, on the virtual display.
work=$HORIZEL_E2E_WORK
prefix="$work/prefix"
exe="$prefix/bin/horizel"
config="$HOME/.config/horizel"
export XDG_RUNTIME_DIR="$work/runtime"
export LC_ALL=C TZ=UTC
unset LANGUAGE
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
eval "$(dbus-launch --sh-syntax)"
trap 'kill $(jobs -p) "$DBUS_SESSION_BUS_PID" 2>/dev/null || true' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately &
sleep 1

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
points() { /usr/bin/python3 "$work/window_points.py" "$@"; }
stop() { kill "$1" && wait "$1" 2>/dev/null || true; }
# The window is on the bus before it is on the screen; clicks wait for the screen.
shown_on_screen() { timeout 20 xdotool search --sync --onlyvisible --name '^Horizel$' >/dev/null; }

# First run: click the second panel, then double-click the eleventh zone.
"$exe" &
pid=$!
shown_on_screen
read -r x y < <(points panel 2)
xdotool mousemove --sync "$x" "$y" click 1
read -r x y < <(points row 10)
xdotool mousemove --sync "$x" "$y" click --repeat 2 --delay 60 1
for _ in $(seq 1 20); do
  [ "$(cat "$config/settings.hzl" 2>/dev/null)" == $'0\r\n10\r\n2\r\n3\r' ] && break
  sleep 0.25
done
stop "$pid"
if printf '0\r\n10\r\n2\r\n3\r\n' | cmp -s - "$config/settings.hzl"; then
  echo "The binding is kept in $config/settings.hzl: 0, 10, 2, 3."
else
  fail "$config/settings.hzl holds $(od -c "$config/settings.hzl" 2>&1 | head -n 3)"
fi
for folder in "$HOME/.config" "$config"; do
  mode=$(stat -c %a "$folder" 2>&1)
  [ "$mode" == 700 ] || fail "$folder has mode $mode"
done
before=$(sha256sum "$config/settings.hzl" 2>&1)

# Second run: the panels show the zones the file names, and the file stays as it is.
"$exe" &
pid=$!
shown=$(points names)
stop "$pid"
expected=$("$prefix/bin/horizel-zones" \
  | awk -F'\t' '{ name[$1] = $3 } END { print name[0]; print name[10]; print name[2]; print name[3] }')
if [ "$shown" == "$expected" ]; then
  echo "After a restart the panels show:"; echo "$shown"
else
  fail "after a restart the panels show"$'\n'"$shown"$'\n'"where the settings name"$'\n'"$expected"
fi
[ "$(sha256sum "$config/settings.hzl" 2>&1)" == "$before" ] || fail "the restart changed settings.hzl"

# Nothing else in the home folder but what dbus-launch, the session's helper, keeps
# in ~/.dbus, and the font library's cache, which fontconfig writes for any program
# whose fonts it finds newer than the system's cache.
made=$(cd "$HOME" && find . -mindepth 1 \( -path ./.dbus -o -path ./.cache/fontconfig \) -prune -o -print \
       | grep -vx './.cache' | grep -vx './.cache/fontconfig' | sort)
[ "$made" == $'./.config\n./.config/horizel\n./.config/horizel/settings.hzl' ] \
  || fail "the home folder holds:"$'\n'"$made"

[ "$failures" -eq 0 ]
