#!/usr/bin/env bash
# An install into a fresh prefix holds every part of the program where a desktop
# looks for it, and the menu entry, the metadata and the manual pages pass their
# checkers.
# Usage: install_layout.sh <build folder> <application id>
set -euo pipefail
build=$1
id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expected=(
  bin/horizel bin/horizel-zones
  share/horizel/about.hzl share/horizel/help{0,1,2,3,4,5,6,7}.hzl
  share/horizel/translations/horizel_{de,fr,es,it,pt_BR,ru,ja,zh_CN,ko,ar,en}.qm
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  share/man/man1/horizel.1.gz share/man/man1/horizel-zones.1.gz
  share/doc/horizel/copyright share/doc/horizel/changelog.gz
)
for f in "${expected[@]}"; do
  [ -f "$prefix/$f" ] || fail "no $f"
done
for exe in bin/horizel bin/horizel-zones; do
  [ -x "$prefix/$exe" ] || fail "$exe is not executable"
done

# The pictures are as large as the folders they lie in say.
for size in 16 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  shown=$(identify -format '%wx%h %m' "$png" 2>&1) || true
  [ "$shown" == "${size}x${size} PNG" ] || fail "$png: $shown"
done

# The entry starts the installed program and names the installed icon.
entry="$prefix/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
[ "$icon_name" == "$id" ] || fail "Icon=$icon_name is not the installed icon $id"

metadata="$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metadata" || fail "appstreamcli rejects $metadata"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metadata" \
  || fail "the metadata does not name the entry $id.desktop"

# The manual pages format without a warning, as lintian checks them.
for page in "$prefix"/share/man/man1/*.1.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
             man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page: $warnings"
done

[ "$failures" -eq 0 ] && echo "The install into a fresh prefix is whole and valid."
[ "$failures" -eq 0 ]
