#!/usr/bin/env bash
# The clock started in Arabic, read through the accessibility bus: a zone name whose
# place stays Latin ("(UTC-10:00) Aleutian Islands") and one in Arabic script are read
# as the catalogue and the language name them, without the marks that order them on
# the screen; the zone list's find field with Latin text typed says "No match" in
# Arabic. A screenshot is kept where HORIZEL_E2E_SHOTS names a folder.
# Usage: arabic_reading_order.sh <horizel executable> <horizel-zones executable>
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/display_session.sh"
exe=$1
cp -r "$(dirname "$exe")/." "$work/program"
rm -f "$work/program"/*.#
settings_for_keys "$2" "Aleutian Standard Time" "Tokyo Standard Time" "Russian Standard Time" "UTC"
cp "$work/settings.hzl" "$work/program/settings.hzl"
start_accessibility_bus

LC_ALL=ar_EG.UTF-8 LANG=ar_EG.UTF-8 "$work/program/horizel" &
pid=$!

# read WHAT: "labels", every label's name a line; "field", the find field's
# description, once it has one.
read_bus() {
  /usr/bin/python3 - "$1" <<'PY'
import sys, time
import pyatspi
def walk(node):
    for child in node:
        if child is not None:
            yield child
            yield from walk(child)
what = sys.argv[1]
for _ in range(40):
    try:
        apps = [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name and a.name.lower().startswith("horizel")]
        nodes = [n for a in apps for n in walk(a)]
        if what == "labels":
            names = [n.name for n in nodes if n.getRoleName() == "label" and n.name]
            if any("(UTC-10:00)" in name for name in names):
                print("\n".join(names))
                sys.exit(0)
        else:
            found = [n.description for n in nodes if n.getRoleName() == "text" and n.description]
            if found:
                print(found[0])
                sys.exit(0)
    except Exception:
        pass
    time.sleep(0.25)
sys.exit("the clock's %s are not on the accessibility bus" % what)
PY
}

labels=$(read_bus labels)
window=$(xdotool search --sync --pid "$pid" --name '^Horizel' | head -n1)
sleep 1
[ -n "${HORIZEL_E2E_SHOTS:-}" ] && import -window root "$HORIZEL_E2E_SHOTS/ar-e2e-window.png"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
# The finder is built in the background; give it a moment.
sleep 2
xdotool key --window "$window" ctrl+1
sleep 0.5
xdotool type --delay 60 "zzzzqqq"
sleep 0.5
field=$(read_bus field)
[ -n "${HORIZEL_E2E_SHOTS:-}" ] && import -window root "$HORIZEL_E2E_SHOTS/ar-e2e-find-field.png"
kill "$pid"
printf '%s\n' "$labels"
echo "find field: $field"
/usr/bin/python3 - "$labels" "$field" <<'PY'
import sys
labels, field = sys.argv[1].splitlines(), sys.argv[2]
marks = "\u200e\u200f\u2066\u2067\u2068\u2069"
failures = []
if "(UTC-10:00) Aleutian Islands" not in labels:
    failures.append("no panel reads \"(UTC-10:00) Aleutian Islands\" as it is")
tokyo = [l for l in labels if l.startswith("(UTC+09:00) ")]
if not tokyo or "\u0637\u0648\u0643\u064a\u0648" not in tokyo[0] or ", " in tokyo[0]:
    failures.append("Tokyo's entry is not named in Arabic with Arabic commas: %r" % tokyo)
# The marks the window adds to draw a zone's name never reach readers. (The dates
# keep the right-to-left marks of the locale's own patterns, which CLDR writes.)
for label in labels:
    if "(UTC" in label and any(m in label for m in marks):
        failures.append("%r carries direction marks to screen readers" % label)
if not field.startswith("\u0644\u0627 \u062a\u0648\u062c\u062f"):
    failures.append("the find field says %r, not \"No match\" in Arabic" % field)
if failures:
    sys.exit("\n".join(failures))
print("Under Arabic: zone names read plain, in the language, and the find field's note in Arabic")
PY
