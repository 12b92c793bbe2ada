#!/usr/bin/env bash
# The installed program: `cmake --install` into a temporary DESTDIR, the desktop files validated,
# card files recognised by type through the installed MIME information, the installed program
# started with a fresh HOME (its home laid out and seeded, kept on the second start), and the
# Debian package with its files and dependencies.
#   check_install.sh BUILD_DIR MIME_PROBE
set -euo pipefail
build="$1"
probe="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

dest="$work/dest"
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
share="$dest/usr/share"
for f in usr/bin/oqcards usr/bin/oqctool usr/share/applications/com.vorn.OQCards.desktop \
         usr/share/metainfo/com.vorn.OQCards.metainfo.xml usr/share/mime/packages/oqcards.xml \
         usr/share/thumbnailers/oqcards.thumbnailer usr/share/icons/hicolor/scalable/apps/oqcards.svg \
         usr/share/icons/hicolor/48x48/apps/oqcards.png \
         usr/share/icons/hicolor/scalable/mimetypes/application-x-oqcard.svg \
         usr/share/oqcards/Cards/OQC.oqc usr/share/oqcards/Template/Classic.oqt \
         usr/share/oqcards/help/oqcards.qhc usr/share/oqcards/help/OQCards.qch; do
  [ -e "$dest/$f" ] || fail "not installed: $f"
done

desktop-file-validate "$share/applications/com.vorn.OQCards.desktop"
appstreamcli validate --no-net "$share/metainfo/com.vorn.OQCards.metainfo.xml" >/dev/null \
  || fail "the metainfo does not validate"

# The MIME information, built into a database of its own: a card without its extension is known
# by its signature, a template by its extension.
update-mime-database "$share/mime"
cp "$share/oqcards/Cards/OQC.oqc" "$work/card-without-extension"
cp "$share/oqcards/Template/Classic.oqt" "$work/template.oqt"
printf 'not a card' >"$work/text.oqc.txt"
types="$(XDG_DATA_DIRS="$share:/usr/share" XDG_DATA_HOME="$work/nothing" "$probe" "$work/card-without-extension" \
           "$work/template.oqt" "$work/text.oqc.txt")"
[ "$types" = "$(printf 'application/x-oqcard\napplication/x-oqcard-template\ntext/plain')" ] \
  || fail "MIME types: $types"

# The installed program with a fresh HOME: the home is laid out and seeded, the filer lists the
# samples, and what the user changes is kept on the next start.
export HOME="$work/home" QT_QPA_PLATFORM=offscreen
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME"
"$dest/usr/bin/oqcards" --startup-probe-card >/dev/null
home="$HOME/.local/share/OQCards"
for d in Work Template Images Cards help; do [ -d "$home/$d" ] || fail "home without $d"; done
[ -f "$home/Cards/OQC.oqc" ] && [ -f "$home/Template/Classic.oqt" ] && [ -f "$home/Images/globe.bmp" ] \
  || fail "home not seeded"
[ -f "$home/OQCFiler.ini" ] || fail "no filer store in the home"
[ ! -e "$dest/usr/bin/OQCFiler.ini" ] || fail "the store was written beside the installed program"
listed="$("$dest/usr/bin/oqctool" filer list | cut -f1 | sort | tr '\n' ' ')"
[ "$listed" = "Lindqvist OQCard " ] || fail "filer list: $listed"
rm "$home/Template/Classic.oqt"
printf 'mine' >"$home/Cards/OQC.oqc"
"$dest/usr/bin/oqcards" --startup-probe-card >/dev/null
[ ! -e "$home/Template/Classic.oqt" ] || fail "a deleted sample came back"
[ "$(cat "$home/Cards/OQC.oqc")" = "mine" ] || fail "a changed sample was replaced"

# The Debian package.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >/dev/null) \
  || fail "cpack failed"
deb="$(ls "$work"/deb/oqcards_*.deb)"
files="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/oqcards ./usr/bin/oqctool ./usr/share/applications/com.vorn.OQCards.desktop \
         ./usr/share/mime/packages/oqcards.xml ./usr/share/metainfo/com.vorn.OQCards.metainfo.xml \
         ./usr/share/thumbnailers/oqcards.thumbnailer ./usr/share/icons/hicolor/scalable/apps/oqcards.svg \
         ./usr/share/oqcards/Cards/OQC.oqc; do
  grep -q " $f\$" <<<"$files" || fail "the package lacks $f"
done
depends="$(dpkg-deb -f "$deb" Depends)"
for d in libqt6widgets6 libqt6gui6 libqt6help6 qt6-qpa-plugins libqt6sql6-sqlite fonts-liberation2; do
  grep -q "$d" <<<"$depends" || fail "the package does not depend on $d: $depends"
done
echo "check_install: all good"
