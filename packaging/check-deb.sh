#!/bin/sh
# A built package stands on its own: unpacked into a scratch root (no install, no root needed) it
# holds the program, the save tool, the content, the assets, a valid desktop entry whose icon is in
# the hicolor theme, and the AppStream description; its program starts headless from its own
# share/korvalen and runs 120 frames; and every library the program needs is one the package
# depends on. ./run package runs it on the package it makes.
# Usage: check-deb.sh PACKAGE.deb
set -u
deb=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/korvalen-deb-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
fail() { echo "package check FAILED: $*"; exit 1; }

dpkg-deb --info "$deb" >"$scratch/info" 2>&1 || { cat "$scratch/info"; fail "not a Debian package"; }
dpkg-deb -x "$deb" "$root" || fail "cannot unpack $deb"
for f in usr/bin/korvalen usr/bin/korvalen-save usr/share/korvalen/content/dragons.json \
    usr/share/korvalen/content/localization/en.json usr/share/korvalen/assets/sprites/ui/button.svg \
    usr/share/korvalen/assets/audio/music.json usr/share/applications/org.korvalen.Korvalen.desktop \
    usr/share/metainfo/org.korvalen.Korvalen.metainfo.xml usr/share/icons/hicolor/scalable/apps/korvalen.svg \
    usr/share/icons/hicolor/48x48/apps/korvalen.png usr/share/icons/hicolor/256x256/apps/korvalen.png; do
    [ -s "$root/$f" ] || fail "the package lacks /$f"
done

desktop=$root/usr/share/applications/org.korvalen.Korvalen.desktop
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$desktop" || fail "the desktop entry"
fi
grep -qx "Exec=korvalen" "$desktop" || fail "the desktop entry does not start korvalen from the PATH"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -s "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the desktop entry's icon \"$icon\" is not installed"
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$root/usr/share/metainfo/org.korvalen.Korvalen.metainfo.xml" >"$scratch/appstream" 2>&1 ||
        { cat "$scratch/appstream"; fail "the AppStream description"; }
fi

# Every library the program links directly comes from a package the .deb depends on.
depends=$(sed -n 's/^ Depends: //p' "$scratch/info" | tr ',' '\n' | sed 's/^ *//; s/ .*//')
[ -n "$depends" ] || fail "the package declares no dependencies"
ldd "$root/usr/bin/korvalen" >"$scratch/ldd" 2>&1 || { cat "$scratch/ldd"; fail "ldd"; }
grep -q "not found" "$scratch/ldd" && { grep "not found" "$scratch/ldd"; fail "the program lacks libraries"; }
for needed in $(readelf -d "$root/usr/bin/korvalen" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    lib=$(awk -v n="$needed" '$1 == n && $2 == "=>" { print $3 }' "$scratch/ldd")
    [ -n "$lib" ] || continue
    owner=$(dpkg -S "$(readlink -f "$lib")" 2>/dev/null | head -n1 | cut -d: -f1)
    [ -z "$owner" ] && owner=$(dpkg -S "$lib" 2>/dev/null | head -n1 | cut -d: -f1)
    [ -z "$owner" ] && continue  # not from a package (a local build): nothing to compare
    echo "$depends" | grep -qx "$owner" ||
        fail "the program links $needed from $owner, which the package does not depend on"
done

data=$scratch/data
env -u KORVALEN_DATA_ROOT ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy \
    "$root/usr/bin/korvalen" --headless --frames 120 --data-dir "$data" >"$scratch/run.out" 2>&1 ||
    { cat "$scratch/run.out"; fail "the packaged game did not start"; }
grep -q "game files: $root/usr/share/korvalen (the installed copy)" "$data/korvalen.log" ||
    fail "the packaged game did not take its own files: $(grep 'game files' "$data/korvalen.log")"
echo "package check: ok ($(basename "$deb"))"
