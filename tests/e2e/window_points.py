#!/usr/bin/python3
"""Reads the running clock window through the accessibility bus.

  window_points.py names      the four panels' zone names, one a line, top panel first
  window_points.py clocks     what the clocks show: "date<TAB>time<TAB>weekday" for each
                              panel, top panel first, then "date and time<TAB>weekday"
                              of the GMT bar
  window_points.py panel N    "x y": a point of panel N (1 to 4) that no label covers
  window_points.py row N      "x y": the middle of row N (from 0) of the zone list,
                              once the list is on the screen
  window_points.py rows       the zone list's rows, one a line, once it is on the screen
  window_points.py said N     what panel N tells of itself: its name, its description
                              (which its tooltip shows) and its day mark, a line each
  window_points.py bar        the words of the bar below the clocks while a moment is
                              shown, then what the strips of each place's hours tell
                              of themselves, a line each
"""

import sys
import time

import pyatspi


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name and app.name.lower().startswith(name):
            return app
    return None


def walk(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from walk(child)


def panels(app):
    """The four clock panels in tree order, each with its labels: the panels are the
    nodes that hold four labels (name, weekday, date, time) and, with the day marks
    on, a fifth (the part of the day there), which is left out here."""
    found = []
    for node in walk(app):
        labels = [c.name for c in node if c is not None and c.getRoleName() == "label"
                  and c.description != DAY_MARK]
        if len(labels) == 4:
            found.append((node, labels))
    return found


# What the day marks tell readers of themselves, to be told from the clock's labels.
DAY_MARK = "Part of the day there"
# What the strips of each place's hours are called.
STRIPS = "Hours around the moment"


def gmt_bar(app):
    """The GMT bar's labels ("GMT: ", weekday, date and time), or None."""
    for node in walk(app):
        labels = [c.name for c in node if c is not None and c.getRoleName() == "label"]
        if len(labels) == 3 and labels[0].startswith("GMT"):
            return labels
    return None


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def zone_list_rows(app):
    for node in walk(app):
        if node.getRoleName() == "list" and node.getState().contains(pyatspi.STATE_SHOWING):
            return [c for c in node if c is not None and c.getRoleName() == "list item"]
    return None


last_error = None


def retry(what, attempts=40):
    """what() until it gives something, for up to ten seconds: the bus answers only
    once the window is up. The last error is kept for the message on failure."""
    global last_error
    for _ in range(attempts):
        try:
            result = what()
            if result is not None:
                return result
        except Exception as error:
            last_error = error
        time.sleep(0.25)
    return None


def give_up(message):
    sys.exit("window_points: %s%s" % (message, " (%r)" % last_error if last_error else ""))


def main():
    app = retry(lambda: find_app("horizel"))
    if app is None:
        give_up("the clock is not on the accessibility bus")
    found = retry(lambda: panels(app) if len(panels(app)) == 4 else None)
    if found is None:
        give_up("the window does not show four panels")
    command = sys.argv[1]
    if command == "names":
        for _, labels in found:
            print(labels[0])
    elif command == "clocks":
        bar = retry(lambda: gmt_bar(app))
        if bar is None:
            give_up("the window shows no GMT bar")
        for _, (name, weekday, date, clock) in found:
            print("%s\t%s\t%s" % (date, clock, weekday))
        print("%s\t%s" % (bar[2], bar[1]))
    elif command == "panel":
        box = extents(found[int(sys.argv[2]) - 1][0])
        # The lower right corner: the labels stand at the left and top.
        print(box.x + box.width - 6, box.y + box.height - 6)
    elif command == "rows":
        rows = retry(lambda: zone_list_rows(app))
        if rows is None:
            give_up("the zone list is not on the screen")
        for row in rows:
            print(row.name)
    elif command == "said":
        panel = found[int(sys.argv[2]) - 1][0]
        marks = [c.name for c in panel if c is not None and c.getRoleName() == "label"
                 and c.description == DAY_MARK]
        print(panel.name.replace("\n", " / "))
        print(panel.description.replace("\n", " / "))
        print(marks[0] if marks else "")
    elif command == "bar":
        def bar_and_strips():
            words = strips = None
            for node in walk(app):
                if node.getRoleName() == "status bar":
                    for child in walk(node):
                        if child.getRoleName() == "label" and child.name:
                            words = child.name
                if node.name == STRIPS:
                    strips = node.description
            return (words, strips) if words and strips else None
        found_bar = retry(bar_and_strips)
        if found_bar is None:
            give_up("the window shows no moment bar with its strips")
        print(found_bar[0].replace("\n", " "))
        print(found_bar[1].replace("\n", " "))
    elif command == "row":
        rows = retry(lambda: zone_list_rows(app))
        if rows is None:
            give_up("the zone list is not on the screen")
        box = extents(rows[int(sys.argv[2])])
        print(box.x + box.width // 2, box.y + box.height // 2)
    else:
        sys.exit(__doc__)


main()
