#!/usr/bin/env bash
# A build of the program alone, as scripts/run asks for it (scripts/build --program),
# leaves a program folder that holds every translation the program reads: its own
# .qm files and Qt's, which it finds beside itself.
# Usage: program_build_translations.sh <build folder> <program folder> <target>...
set -euo pipefail
build=$1
folder=$2/translations
shift 2
aside=$(mktemp -d "$build/translations-aside.XXXXXX")
# Whatever happens, the folder the other tests read is put back as it was.
restore() {
  if [ -d "$aside/translations" ]; then
    rm -rf "$folder"
    mv "$aside/translations" "$folder"
  fi
  rm -rf "$aside"
}
trap restore EXIT
mv "$folder" "$aside/translations"

targets=()
for t in "$@"; do targets+=(--target "$t"); done
if ! out=$(cmake --build "$build" -j2 "${targets[@]}" 2>&1); then
  printf '%s\n' "$out" | tail -n 20
  echo "FAIL: the program's build failed"
  exit 1
fi

failures=0
for language in de fr es it pt_BR ru ja zh_CN ko ar en; do
  [ -s "$folder/horizel_$language.qm" ] || { echo "FAIL: no horizel_$language.qm in $folder"; failures=$((failures + 1)); }
  if [ "$language" != en ] && [ ! -s "$folder/qtbase_$language.qm" ]; then
    echo "FAIL: no qtbase_$language.qm in $folder"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "The program folder holds every translation."
exit $((failures > 0))
