#!/usr/bin/env bash
# Another moment chosen with the keyboard alone, as a user would: Tab to panel 3, T,
# "thu 9:00" in Tokyo, Return. Every panel and the GMT bar, read through the
# accessibility bus, must then show that one instant as the tz database gives it in
# each panel's zone; Esc must bring the live clocks back.
# Usage: moment_with_the_keyboard.sh <horizel executable> <horizel-zones executable>
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/display_session.sh"
exe=$1
zones=$2
cp "$exe" "$work/horizel"
keys=("Eastern Standard Time" "W. Europe Standard Time" "Tokyo Standard Time" "AUS Eastern Standard Time")
tzids=(America/New_York Europe/Berlin Asia/Tokyo Australia/Sydney)
settings_for_keys "$zones" "${keys[@]}"
settings_before=$(cat "$work/settings.hzl")
start_accessibility_bus

start_window
xdotool key --window "$window" Tab Tab t
wait_until 30 xdotool search --name '^Show a Moment$'
# Typed in lower case: xdotool types a capital through a key it maps for the
# moment on some X servers, and the window may read that key before it learns the
# new map, which loses the letter or repeats it.
xdotool type --delay 60 "thu 9:00"
xdotool key Return
wait_until 30 titled '^Horizel — '
shown=$(/usr/bin/python3 "$e2e_here/window_points.py" clocks)
xdotool key --window "$window" Escape
wait_until 30 titled '^Horizel$'
live=$(/usr/bin/python3 "$e2e_here/window_points.py" clocks)
kill "$pid"
echo "$shown"; echo "--"; echo "$live"
[ "$(cat "$work/settings.hzl")" = "$settings_before" ] || { echo "the moment changed settings.hzl"; exit 1; }

/usr/bin/python3 - "$shown" "$live" "${tzids[@]}" <<'PY'
import sys
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo
shown = [line.split("\t") for line in sys.argv[1].splitlines()]
live = [line.split("\t") for line in sys.argv[2].splitlines()]
zones = [ZoneInfo(z) for z in sys.argv[3:7]]

def texts(at, zone):
    t = at.astimezone(zone)
    hour = t.hour % 12 or 12
    return ["%d/%d/%02d" % (t.month, t.day, t.year % 100),
            "%d:%02d:%02d %s" % (hour, t.minute, t.second, "am" if t.hour < 12 else "pm"),
            t.strftime("%A")]

def bar_instant(bar):
    return datetime.strptime(bar[0], "%m/%d/%y %I:%M:%S %p").replace(tzinfo=timezone.utc)

# The moment: the next Thursday 09:00 in Tokyo, today included, from the live clock.
now = bar_instant(live[4])
tokyo_now = now.astimezone(zones[2])
day = tokyo_now.date() + timedelta(days=(3 - tokyo_now.weekday()) % 7)
moment = datetime(day.year, day.month, day.day, 9, 0, tzinfo=zones[2]).astimezone(timezone.utc)
for n, zone in enumerate(zones):
    # Each panel's clock label is read as it is, its part-of-day mark aside.
    if shown[n] != texts(moment, zone):
        sys.exit("at the moment shown, panel %d reads %r where the tz database says %r (%s)"
                 % (n + 1, shown[n], texts(moment, zone), moment))
if bar_instant(shown[4]) != moment:
    sys.exit("the GMT bar reads %r, not %s" % (shown[4], moment))
print("Thu 9:00 in Tokyo is %s: every panel and the GMT bar show it" % moment)
# Back to now: the live clocks again. The bar is read last, some seconds after the
# first panel on a busy machine (a sanitizer build reads slowly): half a minute is
# still hours away from the moment that was shown.
for n, zone in enumerate(zones):
    if live[n] not in [texts(now - timedelta(seconds=s), zone) for s in range(31)]:
        sys.exit("after Esc, panel %d reads %r where now is %r" % (n + 1, live[n], texts(now, zone)))
print("Esc: every panel shows now again (%s)" % now)
PY
