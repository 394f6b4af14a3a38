#!/usr/bin/env bash
# The running clock across New Year and a jump of the system clock, as a user would
# see it: the program runs under libfaketime on a virtual display, the fake time is
# moved while it runs, and every panel's texts, read through the accessibility bus,
# must equal what the tz database says.
# Usage: new_year_under_faketime.sh <horizel executable> <horizel-zones executable>
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/display_session.sh"
exe=$1
zones=$2

# A program folder of its own, with panels on zones whose years are hard to state.
cp "$exe" "$work/horizel"
keys=("Morocco Standard Time" "West Bank Standard Time" "Pacific SA Standard Time" "Lord Howe Standard Time")
tzids=(Africa/Casablanca Asia/Hebron America/Santiago Australia/Lord_Howe)
settings_for_keys "$zones" "${keys[@]}"

stamp="$work/faketime"
echo "2026-12-31 23:59:58" >"$stamp"

start_accessibility_bus
# The wall clock is faked and frozen at the file's time; the monotonic clock that
# drives the window's timer is left alone. A sanitizer build wants its runtime first
# among the preloaded libraries; libfaketime only wraps the clock calls, so the
# order does not matter here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
LD_PRELOAD=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -n1) \
FAKETIME_TIMESTAMP_FILE="$stamp" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
  "$work/horizel" &
pid=$!
failures=0
for when in "2026-12-31 23:59:58" "2027-01-01 00:00:01" "2027-02-11 12:00:00" "2027-10-24 12:00:00"; do
  echo "$when" >"$stamp"
  sleep 1.5
  shown=$(/usr/bin/python3 "$e2e_here/window_points.py" clocks)
  expected=$(/usr/bin/python3 - "$when" "${tzids[@]}" <<'PY'
import sys
from datetime import datetime, timezone
from zoneinfo import ZoneInfo
utc = datetime.strptime(sys.argv[1], "%Y-%m-%d %H:%M:%S").replace(tzinfo=timezone.utc)
def texts(t):
  # The fallback formats of a locale-less system: m/d/yy and h:mm:ss am.
  hour = t.hour % 12 or 12
  return "%d/%d/%02d" % (t.month, t.day, t.year % 100), "%d:%02d:%02d %s" % (hour, t.minute, t.second, "am" if t.hour < 12 else "pm"), t.strftime("%A")
for zone in sys.argv[2:]:
  print("\t".join(texts(utc.astimezone(ZoneInfo(zone)))))
date, clock, weekday = texts(utc)
print("%s %s\t%s" % (date, clock, weekday) if (utc.hour, utc.minute, utc.second) != (0, 0, 0) else "%s\t%s" % (date, weekday))
PY
)
  if [ "$shown" == "$expected" ]; then
    echo "at $when UTC: every panel as the tz database says:"; echo "$shown"
  else
    echo "at $when UTC: the window shows"; echo "$shown"; echo "where the tz database says"; echo "$expected"
    failures=$((failures + 1))
  fi
done
kill "$pid"
[ "$failures" -eq 0 ]
