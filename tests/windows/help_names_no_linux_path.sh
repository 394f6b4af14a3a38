#!/usr/bin/env bash
# The help texts a Windows package ships, in every language, name no Linux path or
# package: each system's build writes its own (resources/help-for-system.cmake).
#
#   tests/windows/help_names_no_linux_path.sh FOLDER|ZIP
set -euo pipefail
[ $# -eq 1 ] && [ -e "$1" ] || { echo "usage: $0 FOLDER|ZIP" >&2; exit 2; }
linux='~/\.config|\$XDG_|/usr/|share/horizel|tzdata|Debian|^#(if|else|endif)'
where=$1
if [ -f "$1" ]; then
  where=$(mktemp -d "${TMPDIR:-/tmp}/horizel-help.XXXXXX")
  trap 'rm -rf "$where"' EXIT
  unzip -q "$1" '*.hzl' -d "$where"
fi
texts=$(find "$where" -name '*.hzl' ! -name settings.hzl | wc -l)
[ "$texts" -ge 9 ] || { echo "FAIL: $1 ships $texts help texts" >&2; exit 1; }
if found=$(find "$where" -name '*.hzl' ! -name settings.hzl -exec grep -HnE "$linux" {} +); then
  echo "FAIL: help texts in $1 name Linux paths or packages:" >&2
  sed "s|^$where/||" <<<"$found" | head -n 20 >&2
  exit 1
fi
echo "The $texts help texts in $(basename "$1") name no Linux path or package."
