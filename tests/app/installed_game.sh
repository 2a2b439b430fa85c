#!/bin/sh
# The installed game stands on its own: `cmake --install` into a scratch prefix gives the program,
# the save tool, the content, the assets and the desktop files; the installed program starts
# headless from its own share/korvalen; with that content hidden it refuses to start (it never
# falls back to the source checkout), and KORVALEN_DATA_ROOT points it at a moved copy.
# Usage: installed_game.sh BUILD_DIR
set -u
build=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/korvalen-install-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; fail "cmake --install"; }
for f in bin/korvalen bin/korvalen-save share/korvalen/content/dragons.json share/korvalen/content/localization/en.json \
    share/korvalen/assets/sprites/ui/button.svg share/applications/org.korvalen.Korvalen.desktop \
    share/metainfo/org.korvalen.Korvalen.metainfo.xml share/icons/hicolor/scalable/apps/korvalen.svg \
    share/icons/hicolor/16x16/apps/korvalen.png share/icons/hicolor/256x256/apps/korvalen.png; do
    [ -s "$prefix/$f" ] || fail "the install lacks $f"
done
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$prefix/share/metainfo/org.korvalen.Korvalen.metainfo.xml" >"$scratch/appstream.log" 2>&1 ||
        { cat "$scratch/appstream.log"; fail "the AppStream metadata"; }
fi
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$prefix/share/applications/org.korvalen.Korvalen.desktop" || fail "the desktop entry"
fi

run() {  # run DATA_DIR [env...]: the installed game, headless, for a few frames
    data=$1
    shift
    env "$@" ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
        "$prefix/bin/korvalen" --headless --fixed-step --frames 20 --data-dir "$data" >"$data.out" 2>&1
}

run "$scratch/first" || { cat "$scratch/first.out"; fail "the installed game did not start"; }
grep -q "game files: $prefix/share/korvalen (the installed copy)" "$scratch/first/korvalen.log" ||
    fail "the installed game did not take its own files: $(grep 'game files' "$scratch/first/korvalen.log")"

mv "$prefix/share/korvalen" "$scratch/moved"
if run "$scratch/hidden"; then fail "the installed game started without its content"; fi
grep -q "set KORVALEN_DATA_ROOT" "$scratch/hidden.out" || { cat "$scratch/hidden.out"; fail "no clear message"; }

run "$scratch/override" KORVALEN_DATA_ROOT="$scratch/moved" || { cat "$scratch/override.out"; fail "KORVALEN_DATA_ROOT"; }
grep -q "game files: $scratch/moved (KORVALEN_DATA_ROOT)" "$scratch/override/korvalen.log" || fail "the override was not used"
echo "installed game: ok"
