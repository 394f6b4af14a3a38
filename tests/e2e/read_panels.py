#!/usr/bin/python3
"""Prints what the running clock window shows, read through the accessibility bus:
one line per panel, "date<TAB>time<TAB>weekday", top panel first, then the GMT bar."""

import sys
import time

import pyatspi


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name and app.name.lower().startswith(name):
            return app
    return None


def labels_of(node, out):
    """Labels in tree order, grouped by the panel (parent) that holds them."""
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == "label":
            out.setdefault(id(node), (node, []))[1].append(child.name)
        labels_of(child, out)
    return out


def main():
    app = None
    for _ in range(40):
        app = find_app("horizel")
        if app is not None:
            break
        time.sleep(0.25)
    if app is None:
        sys.exit("read_panels: the clock is not on the accessibility bus")
    groups = [labels for _, labels in labels_of(app, {}).values()]
    # The four panels hold four labels each (name, weekday, date, time); the GMT
    # bar holds three ("GMT: ", weekday, date and time).
    panels = [g for g in groups if len(g) == 4]
    bars = [g for g in groups if len(g) == 3 and g[0].startswith("GMT")]
    if len(panels) != 4 or len(bars) != 1:
        sys.exit("read_panels: unexpected window layout: %r" % groups)
    for name, weekday, date, clock in panels:
        print("%s\t%s\t%s" % (date, clock, weekday))
    print("%s\t%s" % (bars[0][2], bars[0][1]))


main()
