#!/usr/bin/env bash
# The clock started in German and in Arabic, as a user of those languages starts it:
# read through the accessibility bus, its menus are the language's own, with none of
# the English ones left, and under Arabic the menu bar runs from the right: File, the
# first menu, is the rightmost. The program folder is copied whole, since the
# translations lie beside the program.
# Usage: started_in_a_language.sh <horizel executable>
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/display_session.sh"
exe=$1
cp -r "$(dirname "$exe")/." "$work/program"
rm -f "$work/program/settings.hzl" "$work/program"/*.#
start_accessibility_bus

# The menu bar's items through the bus, in the window's order: "name<TAB>x" a line.
menus() {
  /usr/bin/python3 - <<'PY'
import sys, time
import pyatspi
def walk(node):
    for child in node:
        if child is not None:
            yield child
            yield from walk(child)
for _ in range(40):
    try:
        apps = [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name and a.name.lower().startswith("horizel")]
        bars = [n for a in apps for n in walk(a) if n.getRoleName() == "menu bar"]
        if bars:
            items = [c for c in bars[0] if c is not None]
            if len(items) >= 4:
                for item in items:
                    x = item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x
                    print("%s\t%d" % (item.name.replace("&", ""), x))
                sys.exit(0)
    except Exception:
        pass
    time.sleep(0.25)
sys.exit("the clock's menu bar is not on the accessibility bus")
PY
}

# check LOCALE EXPECTED_MENUS...: the menus' names, in the window's order.
check() {
  local locale=$1
  shift
  LC_ALL=$locale LANG=$locale LANGUAGE= "$work/program/horizel" &
  local pid=$!
  local read
  read=$(menus)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$locale: $(cut -f1 <<<"$read" | paste -sd' ')"
  /usr/bin/python3 - "$locale" "$read" "$@" <<'PY'
import sys
locale, read, expected = sys.argv[1], sys.argv[2], sys.argv[3:]
rows = [line.split("\t") for line in read.splitlines()]
names = [name for name, _ in rows]
if names != expected:
    sys.exit("%s: the menus are %r, not %r" % (locale, names, expected))
english = {"File", "Zone", "View", "Help"} & set(names) - set(expected)
if english:
    sys.exit("%s: English menus left: %r" % (locale, sorted(english)))
xs = [int(x) for _, x in rows]
rtl = locale.startswith("ar")
if xs != sorted(xs, reverse=rtl):
    sys.exit("%s: the menus do not run from the %s: %r" % (locale, "right" if rtl else "left", rows))
PY
}

check de_DE.UTF-8 Datei Zone Ansicht Hilfe
check ar_EG.UTF-8 ملف "المنطقة الزمنية" عرض مساعدة
echo "Started in German and in Arabic: every menu in the language, mirrored under Arabic"
