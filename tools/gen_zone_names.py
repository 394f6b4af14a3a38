#!/usr/bin/env python3
"""Writes resources/zone_names.inc, the table of Windows-style zones, and
resources/zone_keys.inc, the Windows key of every tz zone.

zone_names.inc: one C++ initialiser row {keyName, displayName, ianaId} per zone of
the world territory "001" of CLDR's windowsZones.xml, in the file's order (by UTC
offset, as a Windows zone picker lists them). The display name is the comment that
heads each group of mapZone lines.

zone_keys.inc: one row {zoneId, keyName} per tz id that any territory's mapZone
names, sorted by id for a binary search. These ids stay as CLDR spells them
("Asia/Calcutta"), which is how ICU's canonical ids spell them too.

The build never runs this; its output is committed.

The tz ids are canonical: a legacy name that the tz database keeps only as a link
("Asia/Calcutta") is resolved, through the link lines of tzdata.zi, to the zone it
names ("Asia/Kolkata"), so that a system shipping without the legacy names lists
the same zones at the same indexes.

Usage: gen_zone_names.py [windowsZones.xml] [output.inc] [tzdata.zi] [keys.inc]
"""

import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

DEFAULT_SOURCE = "/usr/share/unicode/cldr/common/supplemental/windowsZones.xml"
DEFAULT_OUTPUT = Path(__file__).resolve().parent.parent / "resources" / "zone_names.inc"
DEFAULT_TZDATA = "/usr/share/zoneinfo/tzdata.zi"
DEFAULT_KEYS_OUTPUT = DEFAULT_OUTPUT.with_name("zone_keys.inc")

# Where CLDR's choice runs on a zone that no longer keeps the time the display name
# promises. America/Chihuahua left -07:00 in 2022; La Paz and Mazatlan did not.
OVERRIDES = {
    "Mountain Standard Time (Mexico)": "America/Mazatlan",
}
# And its display name stops naming Chihuahua, which a user would otherwise pick and
# be an hour off all year; the key name and the zone's place stay.
DISPLAY_OVERRIDES = {
    "Mountain Standard Time (Mexico)": "(UTC-07:00) La Paz, Mazatlan",
}


def read_links(tzdata):
    """Link name -> target, from the "L target name" lines of tzdata.zi."""
    links = {}
    with open(tzdata, encoding="utf-8") as f:
        for line in f:
            fields = line.split()
            if len(fields) == 3 and fields[0] == "L":
                links[fields[2]] = fields[1]
    return links


def canonical(zone, links):
    seen = set()
    while zone in links and zone not in seen:  # links may chain
        seen.add(zone)
        zone = links[zone]
    return zone


def c_string(text):
    """A C++ string literal; anything outside printable ASCII as octal escapes."""
    out = []
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch in '"\\':
            out.append("\\" + ch)
        elif 0x20 <= byte < 0x7F and ch != "?":  # "?" avoids trigraph surprises
            out.append(ch)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def read_zones(source):
    # ElementTree drops comments unless asked to keep them.
    parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True))
    root = ET.parse(source, parser=parser).getroot()
    map_timezones = root.find("windowsZones/mapTimezones")
    if map_timezones is None:
        raise SystemExit("%s: no windowsZones/mapTimezones element" % source)

    rows = []
    display = None
    for node in map_timezones:
        if node.tag is ET.Comment:
            display = " ".join(node.text.split())
            continue
        if node.tag != "mapZone" or node.get("territory") != "001":
            continue
        key_name = node.get("other")
        iana_ids = node.get("type", "").split()
        if not key_name or not iana_ids:
            raise SystemExit("%s: mapZone without a name or a zone" % source)
        if display is None or not re.match(r"\(UTC([+-]\d\d:\d\d)?\) ", display):
            raise SystemExit("%s: no display name before %s" % (source, key_name))
        rows.append((key_name, display, iana_ids[0]))
        display = None  # one display name per group
    if not rows:
        raise SystemExit("%s: no zones for territory 001" % source)
    return rows


def read_zone_keys(source):
    """tz id -> Windows key, from the mapZone lines of every territory."""
    root = ET.parse(source).getroot()
    keys = {}
    for node in root.iter("mapZone"):
        for zone in node.get("type", "").split():
            previous = keys.setdefault(zone, node.get("other"))
            if previous != node.get("other"):
                raise SystemExit("%s: %s under both %s and %s" % (source, zone, previous, node.get("other")))
    if not keys:
        raise SystemExit("%s: no mapZone lines" % source)
    return keys


def write_lines(output, lines, count):
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text("\n".join(lines) + "\n", encoding="ascii")
    print("%s: %d zones" % (output, count))


def main(argv):
    source = argv[1] if len(argv) > 1 else DEFAULT_SOURCE
    output = Path(argv[2]) if len(argv) > 2 else DEFAULT_OUTPUT
    links = read_links(argv[3] if len(argv) > 3 else DEFAULT_TZDATA)
    rows = [(key, DISPLAY_OVERRIDES.get(key, display), canonical(OVERRIDES.get(key, iana), links))
            for key, display, iana in read_zones(source)]
    lines = [
        "// Generated by tools/gen_zone_names.py from CLDR windowsZones.xml; do not edit.",
        "// {keyName, displayName, ianaId}, territory 001, in the file's order; canonical tz ids.",
    ]
    for key_name, display, iana in rows:
        lines.append("{%s, %s, %s}," % (c_string(key_name), c_string(display), c_string(iana)))
    write_lines(output, lines, len(rows))

    keys = read_zone_keys(source)
    key_lines = [
        "// Generated by tools/gen_zone_names.py from CLDR windowsZones.xml; do not edit.",
        "// {zoneId, keyName}, every territory, sorted by CLDR's tz id.",
    ]
    for zone in sorted(keys):
        key_lines.append("{%s, %s}," % (c_string(zone), c_string(keys[zone])))
    write_lines(Path(argv[4]) if len(argv) > 4 else DEFAULT_KEYS_OUTPUT, key_lines, len(keys))


if __name__ == "__main__":
    main(sys.argv)
