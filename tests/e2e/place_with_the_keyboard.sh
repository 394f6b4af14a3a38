#!/usr/bin/env bash
# A place chosen and a moment shown with the keyboard alone, as a user would: Ctrl+1
# opens panel 1's list, "muscat" finds "(UTC+04:00) Abu Dhabi, Muscat" first, Return
# binds it; T asks for a moment, "fri 10:00" shows Friday 10:00 there, Ctrl+C copies.
# The panel, read through the accessibility bus, must speak of Muscat, Oman: its day
# mark says the weekend (Oman rests on Friday, where the entry's own zone, Dubai's,
# works), its description its lead on the user's clock; and the copied line must be
# that instant in Muscat as the tz database gives it, with the offset in force.
# Usage: place_with_the_keyboard.sh <horizel executable>
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/display_session.sh"
exe=$1
cp "$exe" "$work/horizel"
start_accessibility_bus

start_window
xdotool key --window "$window" ctrl+1
wait_until 30 /usr/bin/python3 "$e2e_here/window_points.py" rows
xdotool type --delay 60 "muscat"
# The finder that knows places is built in the background; what was typed is
# looked up again once it is there, and Muscat, Oman is among the rows.
rows_hold_muscat() { grep -q '^Muscat, ' <<<"$(/usr/bin/python3 "$e2e_here/window_points.py" rows)"; }
wait_until 60 rows_hold_muscat
xdotool key --window "$window" Return
wait_until 30 test -f "$work/places.hzl"
xdotool key --window "$window" t
wait_until 30 xdotool search --name '^Show a Moment$'
# Lower case: see moment_with_the_keyboard.sh.
xdotool type --delay 60 "fri 10:00"
xdotool key Return
wait_until 30 titled '^Horizel — '
said=$(/usr/bin/python3 "$e2e_here/window_points.py" said 1)
clocks=$(/usr/bin/python3 "$e2e_here/window_points.py" clocks)
# The prompt gone, the keyboard is given back to the window, as a window manager would.
xdotool windowfocus --sync "$window"
xdotool key ctrl+c
copied_gmt() { grep -q '^GMT: ' <<<"$(xclip -o -selection clipboard -t UTF8_STRING)"; }
wait_until 30 copied_gmt
copied=$(xclip -o -selection clipboard -t UTF8_STRING)
kill "$pid"
echo "$said"; echo "--"; echo "$clocks"; echo "--"; echo "$copied"
[ -f "$work/places.hzl" ] || { echo "no places.hzl was written"; exit 1; }

/usr/bin/python3 - "$said" "$clocks" "$copied" <<'PY'
import re
import sys
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo
name, description, mark = sys.argv[1].split("\n")
clocks = [line.split("\t") for line in sys.argv[2].splitlines()]
copied = sys.argv[3].splitlines()
# Muscat keeps Dubai's clock: Asia/Muscat is a link to it, or gone, in some tzdata.
zone = ZoneInfo("Asia/Dubai")

# The moment: the GMT bar's instant is Friday 10:00 in Muscat.
utc = datetime.strptime(clocks[4][0], "%m/%d/%y %I:%M:%S %p").replace(tzinfo=timezone.utc)
local = utc.astimezone(zone)
if (local.weekday(), local.hour, local.minute) != (4, 10, 0):
    sys.exit("the moment shown is %s in Muscat, not Friday 10:00" % local)
if not name.startswith("Muscat, ") or "Oman" not in name:
    sys.exit("the panel calls itself %r, not Muscat, Oman" % name)
if mark != "weekend":
    sys.exit("the day mark says %r on a Friday in Muscat, which rests on Fridays" % mark)
hours = int(zone.utcoffset(local.replace(tzinfo=None)).total_seconds() // 3600)
if not description.startswith("Muscat, ") or ("%d hours ahead of you, today" % hours) not in description:
    sys.exit("the panel's description is %r" % description)

# The copied line of panel 1, against the tz database.
# "<place>: January 8, 2027, 10:00 am (UTC+04:00)": the C locale's long date.
line = re.fullmatch(r"(.+): (\w+) (\d+), (\d{4}), (\d+):(\d\d) ([ap]m)(?: ([A-Za-z]+))? "
                    r"\(UTC([+\u2212])(\d\d):(\d\d)\)", copied[0])
if not line:
    sys.exit("the copied line %r is not a place, a date, a time and an offset" % copied[0])
place, month, day, year, hour, minute, half, abbreviation, sign, oh, om = line.groups()
stated = datetime.strptime("%s %s %s %s:%s %s" % (month, day, year, hour, minute, half), "%B %d %Y %I:%M %p")
offset = (1 if sign == "+" else -1) * timedelta(hours=int(oh), minutes=int(om))
if not place.startswith("Muscat, "):
    sys.exit("the copied line is %r" % copied[0])
if stated - offset != utc.replace(tzinfo=None):
    sys.exit("the copied line %r is %s UTC, where the moment shown is %s" % (copied[0], stated - offset, utc))
if offset != zone.utcoffset(local.replace(tzinfo=None)):
    sys.exit("the copied offset is %s, where the tz database says %s" % (offset, zone.utcoffset(local)))
if not copied[-1].startswith("GMT: "):
    sys.exit("the copied GMT line is %r" % copied[-1])
print("Friday 10:00 in Muscat, Oman: the weekend there, and copied as %r" % copied[0])
PY
