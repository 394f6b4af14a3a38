#!/usr/bin/env bash
# A city chosen with the keyboard alone, as a user would: Ctrl+2 opens panel 2's zone
# list, "sao paulo" is typed into its find field and Return binds what was found. The
# panel, read through the accessibility bus, must then show São Paulo's time as the
# tz database gives it, at the instant the GMT bar shows.
# Usage: find_a_city.sh <horizel executable>
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/display_session.sh"
exe=$1
cp "$exe" "$work/horizel"
start_accessibility_bus

start_window
xdotool key --window "$window" ctrl+2
wait_until 30 /usr/bin/python3 "$e2e_here/window_points.py" rows
xdotool type --delay 60 "sao paulo"
# The finder that knows places is built in the background; what was typed is
# looked up again once it is there.
rows_hold_sao_paulo() { grep -q '^São Paulo, ' <<<"$(/usr/bin/python3 "$e2e_here/window_points.py" rows)"; }
wait_until 60 rows_hold_sao_paulo
xdotool key --window "$window" Return
bound() { ! grep -qx $'1\r' "$work/settings.hzl"; }
wait_until 30 bound

names=$(/usr/bin/python3 "$e2e_here/window_points.py" names)
clocks=$(/usr/bin/python3 "$e2e_here/window_points.py" clocks)
kill "$pid"
echo "$names"; echo "$clocks"
/usr/bin/python3 - "$names" "$clocks" <<'PY'
import sys
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo
names = sys.argv[1].splitlines()
clocks = [line.split("\t") for line in sys.argv[2].splitlines()]
# The GMT bar: "m/d/yy h:mm:ss am<TAB>weekday". The bar is read last, so a tick may
# have come between the panel and the bar: the panel may be one second behind the
# bar, never more.
bar = clocks[4][0]
utc = datetime.strptime(bar, "%m/%d/%y %I:%M:%S %p")
utc = utc.replace(tzinfo=timezone.utc)
def texts(at):
    t = at.astimezone(ZoneInfo("America/Sao_Paulo"))
    hour = t.hour % 12 or 12
    return ["%d/%d/%02d" % (t.month, t.day, t.year % 100),
            "%d:%02d:%02d %s" % (hour, t.minute, t.second, "am" if t.hour < 12 else "pm"),
            t.strftime("%A")]
expected = texts(utc)
if clocks[1] not in (expected, texts(utc - timedelta(seconds=1))):
    sys.exit("panel 2 shows %r (%s), where the tz database says %r for Sao Paulo at %s"
             % (clocks[1], names[1], expected, utc))
print("panel 2 (%s) shows Sao Paulo's time: %s" % (names[1], " ".join(clocks[1])))
PY
