#!/usr/bin/env bash
# A good time found with the keyboard alone, as a user would: four panels bound
# (New York, London, Berlin, Jerusalem, whose weekend is Friday and Saturday),
# Ctrl+G, then G for the next one. Every panel, the GMT bar, the bar's words and
# what the strips of each place's hours say, read through the accessibility bus,
# must be the next stretches in which all four are in working hours on a working
# day of their own, as the tz database gives them.
# Usage: good_time_with_the_keyboard.sh <horizel executable> <horizel-zones executable>
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/display_session.sh"
exe=$1
zones=$2
cp "$exe" "$work/horizel"
keys=("Eastern Standard Time" "GMT Standard Time" "W. Europe Standard Time" "Israel Standard Time")
tzids=(America/New_York Europe/London Europe/Berlin Asia/Jerusalem)
settings_for_keys "$zones" "${keys[@]}"
start_accessibility_bus

start_window
live=$(/usr/bin/python3 "$e2e_here/window_points.py" clocks)
xdotool key --window "$window" ctrl+g
wait_until 30 titled '^Horizel — '
first=$(/usr/bin/python3 "$e2e_here/window_points.py" clocks)
first_bar=$(/usr/bin/python3 "$e2e_here/window_points.py" bar)
xdotool key --window "$window" g
# The next stretch: the panels show another time than the first's.
moved_on() { [ "$(/usr/bin/python3 "$e2e_here/window_points.py" clocks)" != "$first" ]; }
wait_until 30 moved_on
second=$(/usr/bin/python3 "$e2e_here/window_points.py" clocks)
second_bar=$(/usr/bin/python3 "$e2e_here/window_points.py" bar)
kill "$pid"
printf '%s\n--\n%s\n%s\n--\n%s\n%s\n' "$live" "$first" "$first_bar" "$second" "$second_bar"

/usr/bin/python3 - "$live" "$first" "$first_bar" "$second" "$second_bar" "${tzids[@]}" <<'PY'
import sys
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo
live, first, first_bar, second, second_bar = sys.argv[1:6]
zones = [ZoneInfo(z) for z in sys.argv[6:10]]
# The days each place rests on (Monday = 0): Jerusalem Friday and Saturday.
rest = [{5, 6}, {5, 6}, {5, 6}, {4, 5}]

def rows(text):
    return [line.split("\t") for line in text.splitlines()]

def texts(at, zone):
    t = at.astimezone(zone)
    hour = t.hour % 12 or 12
    return ["%d/%d/%02d" % (t.month, t.day, t.year % 100),
            "%d:%02d:%02d %s" % (hour, t.minute, t.second, "am" if t.hour < 12 else "pm"),
            t.strftime("%A")]

def bar_instant(bar):
    return datetime.strptime(bar[0], "%m/%d/%y %I:%M:%S %p").replace(tzinfo=timezone.utc)

def working(at):
    for zone, days in zip(zones, rest):
        t = at.astimezone(zone)
        if t.weekday() in days or not 8 <= t.hour < 18:
            return False
    return True

def stretches(after):
    """The stretches of at least an hour after `after` in which all four work, by
    quarter hours (the four zones' offsets are whole hours)."""
    t = after.replace(minute=0, second=0, microsecond=0)
    found, start = [], None
    end = after + timedelta(days=15)
    while t < end:
        if working(t) and start is None:
            start = t
        if not working(t) and start is not None:
            if start > after and t - start >= timedelta(hours=1):
                found.append((start, t))
            start = None
        t += timedelta(minutes=15)
    return found

def clock(t):
    hour = t.hour % 12 or 12
    return "%d:%02d %s" % (hour, t.minute, "am" if t.hour < 12 else "pm")

now = bar_instant(rows(live)[4])
expected = stretches(now)[:2]
for shown, bar, (start, stop) in ((first, first_bar, expected[0]), (second, second_bar, expected[1])):
    shown = rows(shown)
    for n, zone in enumerate(zones):
        if shown[n] != texts(start, zone):
            sys.exit("panel %d reads %r where the stretch starts at %r" % (n + 1, shown[n], texts(start, zone)))
    if bar_instant(shown[4]) != start:
        sys.exit("the GMT bar reads %r, not %s" % (shown[4], start))
    hours = (stop - start) // timedelta(hours=1)
    words = "Suits all four: %s %s\u2013%s your time (%d hour%s)." % (
        start.strftime("%A"), clock(start), clock(stop), hours, "" if hours == 1 else "s")
    said, strips = bar.splitlines()
    if not said.startswith(words):
        sys.exit("the bar says %r, not %r" % (said, words))
    if not strips.startswith(words) or strips.count("working hours") != 4:
        sys.exit("the strips say %r" % strips)
    print("%s: every panel, the GMT bar, the bar and the strips say so" % words)
PY
