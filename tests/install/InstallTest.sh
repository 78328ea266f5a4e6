#!/usr/bin/env bash
# Installs the program into a fresh prefix, as a user would, and checks what
# a Linux desktop expects of it: the files in their standard places, valid
# desktop and metainfo files, a manual page that lists every switch, and a
# program that starts from a read-only install and writes nothing inside it.
#
#   InstallTest.sh <build folder> <application id> <version>
set -euo pipefail

build="$1" app_id="$2" version="$3"
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/fivehundred share/fivehundred/Images/BrassFrame.gif share/fivehundred/Cards \
            share/fivehundred/Sounds share/fivehundred/Music share/fivehundred/Taunts/Taunts.txt \
            share/fivehundred/SaveGame/X101Lessons.txt share/fivehundred/SaveGame/X101Hand.txt \
            share/fivehundred/Help/index.html share/fivehundred/Help/rules.html \
            share/fivehundred/Help/customizing.html share/fivehundred/Help/help.css \
            share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
            share/man/man6/fivehundred.6; do
  [[ -e "$prefix/$file" ]] || fail "the install lacks $file"
done
# The sound module sits in the program's folder under the library folder
# (lib, or the platform's folder under it on a multiarch prefix).
[[ -n "$(find "$prefix" -path '*/fivehundred/fivehundred-sound.so')" ]] || fail "the install lacks the sound module"
for size in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [[ -s "$icon" ]] || fail "no ${size}px icon"
done

desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop file"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null || fail "metainfo"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo's release is not $version"

program="$prefix/bin/fivehundred"
[[ "$("$program" --version)" == "Five Hundred $version" ]] || fail "--version says $("$program" --version)"
# Every switch of --help is in the manual page.
switches=$("$program" --help | grep -oE '^  (/|--)[a-z]+' | tr -d ' ')
[[ -n "$switches" ]] || fail "--help lists no switches"
for switch in $switches; do
  man_form=${switch//-/\\\\-}
  grep -qE "^\\.BI? $man_form( |\$)" "$prefix/share/man/man6/fivehundred.6" ||
    fail "the manual page does not list $switch"
done

# Started from a read-only install by a user with fresh folders.
snapshot() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
chmod -R a-w "$prefix"
before=$(snapshot)
home="$scratch/home"
mkdir -p "$home" && chmod 700 "$home"
env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home" \
    "$program" /test || fail "the installed program did not start"
[[ "$(snapshot)" == "$before" ]] || fail "the program wrote inside its install: $(diff <(echo "$before") <(snapshot))"
[[ -d "$home/.local/share/Tarvo500" ]] || fail "no per-user data folder"

# Started up to its table, it plays the startup sound through its own sound
# module (the startup log says which way the sound went).
env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home" FH_EXIT_AT_FIRST_PAINT=1 \
    "$program" || fail "the installed program did not start to its table"
log="$home/.local/share/Tarvo500/StartupLog.txt"
grep -q "using DX" "$log" || fail "the installed program did not open its sound module: $(cat "$log")"
echo "install checked"
