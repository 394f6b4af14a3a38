#!/usr/bin/env bash
# Installs and uninstalls horizel-<version>-setup.exe silently under Wine, as a user
# without administrator rights would, and checks what each step leaves behind:
#
#   - the install, under German as Windows' display language: exit code 0; the
#     uninstaller left to speak German; the program in
#     %LOCALAPPDATA%\Programs\Horizel, with help texts that name no Linux path; the
#     Start menu shortcut; the uninstall key in HKCU, as saved to user.reg; nothing
#     under Program Files, and system.reg (HKLM) byte for byte as it was;
#   - the installed horizel-zones.exe runs from there and lists zones;
#   - the uninstall, with a settings.hzl and a color1.# written beside the program as
#     the clock would: exit code 0; every installed file, the shortcut and the key
#     gone; the two files of the user's still there and unchanged.
#
#   tests/windows/installer_under_wine.sh INSTALLER
#
# With WINEPREFIX set it works in that prefix, and removes what it made there; the
# prefix must have run only German processes (see below). The
# caller keeps the prefix's wineserver running and, before its registry settles,
# has started Wine's desktop once (wine rundll32.exe user32.dll,GetDesktopWindow):
# the first start in a server's life rewrites the display devices' keys in
# system.reg, and the installer, unlike a console program, starts it. Without
# WINEPREFIX it makes a fresh prefix of its own in that way and removes it afterwards.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: tests/windows/installer_under_wine.sh INSTALLER" >&2
  exit 2
fi
installer=$(realpath "$1")

export WINEDEBUG=-all
# No prompt to install Mono or Gecko; and no menu entries on the host for the
# shortcut the installer makes, which Wine's menu builder would otherwise write
# into the host user's own menu.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
unset DISPLAY

scratch=$(mktemp -d "${TMPDIR:-/tmp}/horizel-installer.XXXXXX")
own_prefix=false
if [ -z "${WINEPREFIX:-}" ]; then
  own_prefix=true
  export WINEPREFIX="$scratch/wine" WINEARCH=win64
fi
log="$scratch/wine.log"
install_dir=""
shortcut=""
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Horizel'
key_in_file='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Horizel]'

cleanup() {
  if $own_prefix; then
    wineserver -k >/dev/null 2>&1 || true
  elif [ -n "$install_dir" ]; then
    # What a failed run may have left in the caller's prefix.
    rm -rf "$install_dir"
    [ -z "$shortcut" ] || rm -f "$shortcut"
    wine reg delete "$key" /f >/dev/null 2>&1 || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "Installer: FAILED: $*" >&2
  if [ -s "$log" ]; then
    echo "Wine said:" >&2
    tail -n 20 "$log" >&2
  fi
  exit 1
}

# Waits up to 45 seconds for "$@" to succeed. The server writes a changed branch of
# the registry to its file about every 30 seconds, system.reg before user.reg.
wait_until() {
  local _
  for _ in $(seq 1 45); do
    "$@" && return 0
    sleep 1
  done
  return 1
}
changed_since() { [ "$(stat -c %y "$1")" != "$2" ]; }
user_reg_has_key() { grep -qF "$key_in_file" "$WINEPREFIX/user.reg"; }
user_reg_lacks_key() { ! user_reg_has_key; }

# Windows' display language is German throughout: Wine takes it from each
# process's messages locale, compiled here since the machine need not have it. A
# process that Wine starts in another language than the last one rewrites the
# names in system.reg's zone key, so every process of the run is German, from
# before the baseline is taken: the prefix must be one of this test's own, or one
# that has only ever run German processes.
german_locale="$scratch/locale"
mkdir -p "$german_locale"
localedef -i de_DE -f UTF-8 "$german_locale/de_DE.UTF-8" >>"$log" 2>&1 \
  || fail "localedef could not make a German locale (the package locales has its sources)"
in_german() { env -u LC_ALL LOCPATH="$german_locale" LC_MESSAGES=de_DE.UTF-8 LANGUAGE= "$@"; }
wine() { in_german wine "$@"; }
wineboot() { in_german wineboot "$@"; }
winepath() { in_german winepath "$@"; }

if $own_prefix; then
  # As scripts/test-windows does: one server for the whole run, since a starting
  # server rewrites parts of system.reg, and a baseline taken once it has saved;
  # here with the desktop started, for the reason above.
  wineboot -i >"$scratch/wineboot.log" 2>&1 \
    || { cat "$scratch/wineboot.log" >&2; fail "wineboot could not make a prefix in $WINEPREFIX"; }
  wineserver -w
  wineserver -p
  saved=$(stat -c %y "$WINEPREFIX/system.reg")
  wine cmd /c exit >>"$log" 2>&1
  wine rundll32.exe user32.dll,GetDesktopWindow >>"$log" 2>&1
  wait_until changed_since "$WINEPREFIX/system.reg" "$saved" || true
fi
cp "$WINEPREFIX/system.reg" "$scratch/system.reg.before"

# The files below Program Files, with sizes and times, to show that none changed.
drive_c="$WINEPREFIX/drive_c"
program_files_listing() {
  find "$drive_c/Program Files" "$drive_c/Program Files (x86)" -printf '%P\t%s\t%T@\n' 2>/dev/null | sort
}
program_files_listing >"$scratch/program-files.before"
system_reg_unchanged() {
  cmp -s "$scratch/system.reg.before" "$WINEPREFIX/system.reg" \
    || fail "$1 changed system.reg (HKLM):
$(diff "$scratch/system.reg.before" "$WINEPREFIX/system.reg" | grep '^[<>] \[' | head -n 10)"
  program_files_listing | cmp -s "$scratch/program-files.before" - \
    || fail "$1 wrote under Program Files"
}

# Where the user's folders are, as Windows names them, as paths here.
windows_folder() { wine cmd /c "echo %$1%" 2>>"$log" | tr -d '\r'; }
local_app_data=$(windows_folder LOCALAPPDATA)
app_data=$(windows_folder APPDATA)
[ -n "$local_app_data" ] && [ -n "$app_data" ] || fail "Wine names no %LOCALAPPDATA% or %APPDATA%"
install_dir_windows="$local_app_data\\Programs\\Horizel"
install_dir=$(winepath -u "$install_dir_windows" 2>>"$log")
shortcut=$(winepath -u "$app_data\\Microsoft\\Windows\\Start Menu\\Programs\\Horizel.lnk" 2>>"$log")
if [ -e "$install_dir" ]; then
  install_dir=""
  fail "$install_dir_windows already exists in $WINEPREFIX; this test needs a prefix without Horizel"
fi

# The install, with German as Windows' display language.
status=0
wine "$installer" /S >>"$log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the silent install ended with exit code $status"
[ -d "$install_dir" ] || fail "nothing was installed in $install_dir_windows"
for name in horizel.exe horizel-zones.exe about.hzl help0.hzl help1.hzl help2.hzl help3.hzl \
            help4.hzl help5.hzl help6.hzl help7.hzl COPYING README.txt uninstall.exe; do
  [ -f "$install_dir/$name" ] || fail "$install_dir_windows has no $name"
done
"$(dirname "${BASH_SOURCE[0]}")/help_names_no_linux_path.sh" "$install_dir" \
  || fail "the installed help texts are Linux's"
catalogues=$(find "$install_dir/locale" -path '*/LC_MESSAGES/geonames.mo' 2>/dev/null | wc -l)
[ "$catalogues" -gt 0 ] || fail "$install_dir_windows has no locale\\<language>\\LC_MESSAGES\\geonames.mo"
(cd "$install_dir" && find . -mindepth 1 ! -name uninstall.exe -printf '%P\n' | sort) >"$scratch/installed"
[ -f "$shortcut" ] || fail "no Start menu shortcut Horizel.lnk in the user's Start menu"

wine reg query "$key" >"$scratch/key" 2>>"$log" || fail "no uninstall key $key"
for value in DisplayName DisplayVersion Publisher DisplayIcon UninstallString QuietUninstallString \
             InstallLocation EstimatedSize NoModify NoRepair; do
  grep -q "^ *$value " "$scratch/key" || fail "the uninstall key has no $value"
done
grep -q "^ *Publisher  *REG_SZ  *The Horizel developers" "$scratch/key" \
  || fail "the uninstall key's Publisher is not The Horizel developers"
# The uninstaller speaks the language Setup spoke, German (1031), whatever the
# language of the run that starts it.
grep -q "^ *Installer Language  *REG_SZ  *1031" "$scratch/key" \
  || fail "Setup under a German display language left no German (1031) for the uninstaller: $(grep Language "$scratch/key")"
grep -qF "$install_dir_windows\\uninstall.exe\" /S" "$scratch/key" \
  || fail "the uninstall key's QuietUninstallString does not run $install_dir_windows\\uninstall.exe /S"
wait_until user_reg_has_key || fail "the uninstall key never reached user.reg"
sleep 1
system_reg_unchanged "The install"

# The installed program runs from where it was installed.
zones_run=""
if [ -f "$install_dir/horizel-zones.exe" ]; then
  zones=$(cd "$install_dir" && wine horizel-zones.exe 2>>"$log" | tr -d '\r') \
    || fail "the installed horizel-zones.exe failed"
  zone_count=$(grep -c . <<<"$zones" || true)
  [ "$zone_count" -gt 0 ] || fail "the installed horizel-zones.exe listed no zones"
  zones_run="; the installed horizel-zones.exe listed $zone_count zones"
fi

# What the clock writes beside itself, which the uninstaller must leave alone.
printf 'zone 1\r\n' >"$install_dir/settings.hzl"
printf '\x12\x34\x56\x00' >"$install_dir/color1.#"
cp "$install_dir/settings.hzl" "$install_dir/color1.#" "$scratch/"

# The uninstall. An NSIS uninstaller copies itself away and returns at once unless
# told where the installation is with _?=, in which case it runs in place, waits,
# and cannot delete itself.
status=0
wine "$install_dir/uninstall.exe" /S "_?=$install_dir_windows" >>"$log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the silent uninstall ended with exit code $status"
while read -r name; do
  [ ! -e "$install_dir/$name" ] || fail "the uninstall left $name"
done <"$scratch/installed"
left=$(cd "$install_dir" && find . -mindepth 1 ! -name uninstall.exe -printf '%P\n' | sort | tr '\n' ' ')
[ "$left" = "color1.# settings.hzl " ] \
  || fail "after the uninstall $install_dir_windows holds '$left', not just the user's color1.# and settings.hzl"
cmp -s "$scratch/settings.hzl" "$install_dir/settings.hzl" && cmp -s "$scratch/color1.#" "$install_dir/color1.#" \
  || fail "the uninstall changed the user's settings.hzl or color1.#"
[ ! -e "$shortcut" ] || fail "the uninstall left the Start menu shortcut"
if wine reg query "$key" >/dev/null 2>>"$log"; then
  fail "the uninstall left the key $key"
fi
wait_until user_reg_lacks_key || fail "the uninstall key stayed in user.reg"
sleep 1
system_reg_unchanged "The uninstall"

installed_count=$(grep -c . "$scratch/installed")
echo "Installer: the silent install put $installed_count files and folders ($catalogues" \
     "translations) into %LOCALAPPDATA%\\Programs\\Horizel, a Start menu shortcut and an uninstall" \
     "key in user.reg, and nothing under Program Files or in system.reg$zones_run; the silent" \
     "uninstall removed all of it and kept the user's settings.hzl and color1.#."
