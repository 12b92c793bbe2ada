#!/usr/bin/env bash
# The installed program: `cmake --install` into a temporary DESTDIR, the desktop files validated,
# card files recognised by type through the installed MIME information, the command line answered
# without a display, the installed program started with fresh HOMEs (the documents folder with or
# without an XDG setting, a home of an earlier version kept as it is), the installed tree left
# byte for byte as it was after a run with the help opened, the thumbnailer in a sandbox leaving
# nothing behind, the manual pages and the bash completion, and the Debian package with its files,
# its dependencies and a clean lintian report.
#   check_install.sh BUILD_DIR MIME_PROBE SOURCE_DIR
set -euo pipefail
build="$1"
probe="$2"
src="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"

dest="$work/dest"
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
share="$dest/usr/share"
for f in usr/bin/oqcards usr/bin/oqctool usr/share/applications/com.vorn.OQCards.desktop \
         usr/share/metainfo/com.vorn.OQCards.metainfo.xml usr/share/mime/packages/oqcards.xml \
         usr/share/thumbnailers/oqcards.thumbnailer usr/share/icons/hicolor/scalable/apps/oqcards.svg \
         usr/share/icons/hicolor/48x48/apps/oqcards.png \
         usr/share/icons/hicolor/scalable/mimetypes/application-x-oqcard.svg \
         usr/share/oqcards/Cards/OQC.oqc usr/share/oqcards/Template/Classic.oqt \
         usr/share/oqcards/help/oqcards.qhc usr/share/oqcards/help/OQCards.qch \
         usr/share/man/man1/oqcards.1.gz usr/share/man/man1/oqctool.1.gz \
         usr/share/doc/oqcards/copyright usr/share/doc/oqcards/changelog.gz \
         usr/share/bash-completion/completions/oqctool; do
  [ -e "$dest/$f" ] || fail "not installed: $f"
done

# The desktop entry validates without a word; the metainfo without a warning.
out="$(desktop-file-validate "$share/applications/com.vorn.OQCards.desktop" 2>&1)"
[ -z "$out" ] || fail "desktop-file-validate: $out"
grep -qx 'StartupWMClass=OQCards' "$share/applications/com.vorn.OQCards.desktop" || fail "no StartupWMClass"
# Pedantic too, but for the id's capitals: the id is the desktop entry's name, which users' menus
# and file associations already hold.
metainfo="$share/metainfo/com.vorn.OQCards.metainfo.xml"
report="$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)" || fail "the metainfo does not validate: $report"
report="$(grep -E '^[EWIP]: ' <<<"$report" | grep -v ': cid-contains-uppercase-letter ' || true)"
[ -z "$report" ] || fail "appstreamcli: $report"
# No address that does not exist: the project has no public homepage or pictures online.
! grep -nE '(https?|ftp)://' "$metainfo" || fail "the metainfo names an address"
# One release entry per version of the release notes, with its date, in the metainfo and in the
# changelog.
news="$(sed -nE 's/^([0-9][0-9.]*) \(([0-9-]+)\)$/\1 \2/p' "$src/NEWS")"
[ -n "$news" ] || fail "NEWS has no release"
grep -q "^$version " <<<"$news" || fail "NEWS has no entry for $version"
releases="$(sed -nE 's/.*<release version="([^"]+)" date="([^"]+)".*/\1 \2/p' "$metainfo")"
[ "$releases" = "$news" ] || fail "the metainfo's releases ($releases) are not those of NEWS ($news)"
changelog="$(gzip -dc "$dest/usr/share/doc/oqcards/changelog.gz" | sed -nE 's/^oqcards \(([^)]+)\) .*/\1/p')"
[ "$changelog" = "$(cut -d' ' -f1 <<<"$news")" ] || fail "the changelog's versions: $changelog"

# The manual pages read without a warning and name every command of the tool.
for page in oqcards oqctool; do
  text="$(MANWIDTH=80 man --warnings -l "$share/man/man1/$page.1.gz" 2>"$work/man.err")"
  [ ! -s "$work/man.err" ] || fail "man $page: $(cat "$work/man.err")"
  grep -q "$page" <<<"$text" || fail "man $page shows no page"
done
tool_page="$(MANWIDTH=80 man -l "$share/man/man1/oqctool.1.gz" 2>/dev/null)"
for command in info check upgrade export thumbnail filer "groups add" "groups rename" "groups remove" \
               "groups move" "groups sort" list --program-dir --scale --card-only --size --sort --version; do
  grep -q -- "$command" <<<"$tool_page" || fail "oqctool(1) does not describe $command"
done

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

# The command line is answered without a display (a window could not even be tried): --version,
# --help, and a wrong option exits 2.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/nohome")
out="$("${nodisplay[@]}" "$dest/usr/bin/oqcards" --version)" || fail "oqcards --version failed"
[ "$out" = "oqcards $version" ] || fail "oqcards --version: $out"
"${nodisplay[@]}" "$dest/usr/bin/oqcards" --help | grep -q -- '--version' || fail "oqcards --help"
status=0; "${nodisplay[@]}" "$dest/usr/bin/oqcards" --no-such-option 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && grep -q "no-such-option" "$work/err" || fail "oqcards with a wrong option: status $status"
[ ! -e "$work/nohome" ] || fail "the command line alone wrote into the home"
[ "$("$dest/usr/bin/oqctool" --version)" = "oqctool $version" ] || fail "oqctool --version"
long="$( { "$dest/usr/bin/oqctool" --help
           for c in info check upgrade export thumbnail sheet qr vcard merge filer; do "$dest/usr/bin/oqctool" "$c" --help; done
         } | awk 'length($0) > 80')"
[ -z "$long" ] || fail "help lines wider than 80 columns: $long"

# Everything under the installation before the program runs, to compare afterwards.
snapshot() { (cd "$dest" && find . -printf '%p %m %s\n' | sort && find . -type f -exec sha256sum {} + | sort); }
snapshot >"$work/tree.before"

# The installed program with a fresh HOME: the cards go to the documents folder, the rest of the
# home to the data folder, the filer lists the samples, and what the user changes is kept on the
# next start.
export QT_QPA_PLATFORM=offscreen
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
export HOME="$work/home"
mkdir -p "$HOME"
"$dest/usr/bin/oqcards" --startup-probe-card >/dev/null
home="$HOME/.local/share/OQCards"
docs="$HOME/Documents/OQCards"
for d in Template Images help; do [ -d "$home/$d" ] || fail "home without $d"; done
for d in Work Cards; do
  [ -d "$docs/$d" ] || fail "no $d in the documents folder"
  [ ! -e "$home/$d" ] || fail "$d made in the data folder"
done
[ -f "$docs/Cards/OQC.oqc" ] && [ -f "$home/Template/Classic.oqt" ] && [ -f "$home/Images/globe.bmp" ] \
  || fail "home not seeded"
[ -f "$home/OQCFiler.ini" ] || fail "no filer store in the home"
[ ! -e "$dest/usr/bin/OQCFiler.ini" ] || fail "the store was written beside the installed program"
listed="$("$dest/usr/bin/oqctool" filer list | cut -f1 | sort | tr '\n' ' ')"
[ "$listed" = "Lindqvist OQCard " ] || fail "filer list: $listed"
"$dest/usr/bin/oqctool" filer list | cut -f5 | grep -q "^$docs/Cards/" || fail "the filer lists no card of the documents folder"
rm "$home/Template/Classic.oqt"
printf 'mine' >"$docs/Cards/OQC.oqc"
"$dest/usr/bin/oqcards" --startup-probe-card >/dev/null
[ ! -e "$home/Template/Classic.oqt" ] || fail "a deleted sample came back"
[ "$(cat "$docs/Cards/OQC.oqc")" = "mine" ] || fail "a changed sample was replaced"

# The documents folder the user's XDG settings name.
export HOME="$work/home-xdg"
mkdir -p "$HOME/.config"
printf 'XDG_DOCUMENTS_DIR="$HOME/Papiere"\n' >"$HOME/.config/user-dirs.dirs"
"$dest/usr/bin/oqcards" --startup-probe-card >/dev/null
[ -f "$HOME/Papiere/OQCards/Cards/OQC.oqc" ] && [ -d "$HOME/Papiere/OQCards/Work" ] \
  || fail "the cards are not in the XDG documents folder"
[ ! -e "$HOME/Documents" ] || fail "a Documents folder beside the XDG one"

# A home laid out by an earlier version keeps its folders: nothing goes to the documents folder.
export HOME="$work/home-earlier"
mkdir -p "$HOME/.local/share/OQCards"/{Work,Template,Images,Cards,help}
: >"$HOME/.local/share/OQCards/.seeded"
"$dest/usr/bin/oqcards" --startup-probe-card >/dev/null
[ ! -e "$HOME/Documents" ] || fail "an earlier home was moved to the documents folder"

# A portable folder that cannot be written is passed over for the user's home, and the tool says
# so (as another user when this runs as root, who may write any folder).
ro="$work/readonly-portable"
mkdir -p "$ro"/{Work,Template,Images,Cards,help} "$work/user-home"
cp "$dest/usr/bin/oqctool" "$ro/"
chmod 755 "$work"
chmod 555 "$ro"
as_user=(env)
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$work/user-home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups env)
fi
"${as_user[@]}" HOME="$work/user-home" "$ro/oqctool" filer groups >/dev/null 2>"$work/err" \
  || fail "oqctool filer from a read-only portable folder: $(cat "$work/err")"
grep -q "$ro cannot be written" "$work/err" || fail "no word about the read-only portable folder: $(cat "$work/err")"
[ -f "$work/user-home/.local/share/OQCards/OQCFiler.ini" ] || fail "the filer did not go to the user's home"
chmod 755 "$ro"

# The help opened by whoever runs the program (root too, who could write under the prefix): it
# is read from the user's cache and the installed tree stays byte for byte as it was.
export HOME="$work/home-help"
mkdir -p "$HOME"
[ "$("$dest/usr/bin/oqcards" --startup-probe-help 2>/dev/null)" = "help shown" ] || fail "the help did not show"
[ -f "$HOME/.cache/OQCards/help/oqcards.qhc" ] || fail "the help was not read from the cache"
[ "$(id -u)" -eq 0 ] || echo "check_install: not root; the installed tree is checked for this user only"
snapshot >"$work/tree.after"
diff -u "$work/tree.before" "$work/tree.after" >&2 || fail "the installed tree changed at run time"

# The thumbnailer as GNOME runs it: in a bubblewrap sandbox with no runtime folder and no home,
# the output folder bound as /tmp; then with /tmp read-only and the output elsewhere. Nothing but
# the picture may be left.
if bwrap --ro-bind / / true 2>/dev/null; then
  scratch="$work/scratch" out="$work/out"
  mkdir -p "$scratch" "$out"
  sandbox=(env -i PATH=/usr/bin HOME=/nonexistent
           bwrap --ro-bind /usr /usr --symlink usr/lib /lib --symlink usr/lib64 /lib64 --symlink usr/bin /bin
                 --ro-bind /etc /etc --proc /proc --dev /dev --unshare-all --die-with-parent
                 --ro-bind "$dest/usr" /opt/oqcards --ro-bind "$share/oqcards/Cards/OQC.oqc" /card.oqc)
  "${sandbox[@]}" --bind "$scratch" /tmp /opt/oqcards/bin/oqctool thumbnail -s 256 /card.oqc /tmp/out.png 2>/dev/null \
    || fail "the thumbnailer failed in the sandbox"
  left="$(cd "$scratch" && find . -mindepth 1 | sort | tr '\n' ' ')"
  [ "$left" = "./out.png " ] || fail "the sandboxed thumbnailer left: $left"
  "${sandbox[@]}" --ro-bind "$scratch" /tmp --bind "$out" /out \
    /opt/oqcards/bin/oqctool thumbnail -s 128 /card.oqc /out/face.png 2>/dev/null \
    || fail "the thumbnailer failed with a read-only /tmp"
  left="$(cd "$out" && find . -mindepth 1 | sort | tr '\n' ' ')"
  [ "$left" = "./face.png " ] || fail "the thumbnailer with a read-only /tmp left: $left"
else
  echo "check_install: bubblewrap cannot make a sandbox here; the sandboxed thumbnailer is not tried"
fi

# The bash completion: the commands, the options and card files.
cards="$work/complete"
mkdir -p "$cards"
: >"$cards/a.oqc"; : >"$cards/b.txt"
completion="$(cd "$cards" && PATH="$dest/usr/bin:$PATH" bash -c '
  source /usr/share/bash-completion/bash_completion
  source "$1"
  complete_words() { COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
                     COMPREPLY=(); _oqctool; printf "%s " "${COMPREPLY[@]}"; echo; }
  complete_words oqctool ""
  complete_words oqctool export --
  complete_words oqctool check ""
  complete_words oqctool filer groups ""
  complete_words oqctool sheet --product avery-j
  complete_words oqctool carddav ""
  complete_words oqctool carddav link "Group 2" http://localhost/ --p
' _ "$share/bash-completion/completions/oqctool")"
expected="$(printf '%s\n' "info check upgrade export thumbnail sheet qr vcard merge filer carddav " "--scale --card-only --print-shop --trim --bleed " \
  "a.oqc " "add rename remove move sort " "avery-j8414 " "link sync " "--password-file ")"
[ "$(sed 's/-- $//; s/--help //' <<<"$completion")" = "$expected" ] || fail "completion: $completion"

# The group of a filer command is completed from the store the tool works on: the home's, or the
# one --program-dir names; a name with a space comes quoted.
"$dest/usr/bin/oqctool" filer groups add "Sales Team" >/dev/null
portable="$work/portable"
mkdir -p "$portable"/{Work,Template,Images,Cards,help}
"$dest/usr/bin/oqctool" filer --program-dir "$portable" groups add Elsewhere >/dev/null
completion="$(PATH="$dest/usr/bin:$PATH" bash -c '
  source /usr/share/bash-completion/bash_completion
  source "$1"
  complete_words() { COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
                     COMPREPLY=(); _oqctool; printf "%s|" "${COMPREPLY[@]}"; echo; }
  complete_words oqctool filer list Sa
  complete_words oqctool filer add ""
  complete_words oqctool filer --program-dir "$2" list E
  complete_words oqctool filer vcard Sa
' _ "$share/bash-completion/completions/oqctool" "$portable")"
groups_line="$("$dest/usr/bin/oqctool" filer groups | sed 's/ /\\ /g' | tr '\n' '|')"
expected="$(printf '%s\n' 'Sales\ Team|' "$groups_line" 'Elsewhere|' 'Sales\ Team|')"
[ "$completion" = "$expected" ] || fail "completion of groups: $completion (expected $expected)"

# The Debian package.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/deb" >/dev/null) \
  || fail "cpack failed"
deb="$(ls "$work"/deb/oqcards_*.deb)"
files="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/oqcards ./usr/bin/oqctool ./usr/share/applications/com.vorn.OQCards.desktop \
         ./usr/share/mime/packages/oqcards.xml ./usr/share/metainfo/com.vorn.OQCards.metainfo.xml \
         ./usr/share/thumbnailers/oqcards.thumbnailer ./usr/share/icons/hicolor/scalable/apps/oqcards.svg \
         ./usr/share/oqcards/Cards/OQC.oqc ./usr/share/man/man1/oqcards.1.gz ./usr/share/man/man1/oqctool.1.gz \
         ./usr/share/doc/oqcards/copyright ./usr/share/doc/oqcards/changelog.gz \
         ./usr/share/bash-completion/completions/oqctool; do
  grep -q " $f\$" <<<"$files" || fail "the package lacks $f"
done
depends="$(dpkg-deb -f "$deb" Depends)"
for d in libqt6widgets6 libqt6gui6 libqt6help6 qt6-qpa-plugins libqt6sql6-sqlite fonts-liberation2 \
         libqt6svg6 qt6-image-formats-plugins libqrencode4; do
  grep -q "$d" <<<"$depends" || fail "the package does not depend on $d: $depends"
done
# Each package once: a library both named and found by the library scan would be listed twice.
twice="$(tr ',' '\n' <<<"$depends" | sed -E 's/^ *//; s/[ (].*$//' | sort | uniq -d)"
[ -z "$twice" ] || fail "the package depends twice on: $twice ($depends)"
[ "$(dpkg-deb -f "$deb" Recommends)" = xdg-utils ] || fail "the package does not recommend xdg-utils"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3 ] || fail "the package has no long description"
# The release notes, the changelog, the package and the software centre's listing tell of what
# ships, not only of the first parts written.
for text in "$src/NEWS" "$dest/usr/share/doc/oqcards/changelog.gz" "$deb" "$metainfo"; do
  case "$text" in
    *.gz) words="$(gzip -dc "$text")" ;;
    *.deb) words="$(dpkg-deb -f "$text" Description)" ;;
    *.xml) words="$(grep -v 'xml:lang=' "$text")" ;;
    *) words="$(cat "$text")" ;;
  esac
  for what in Builder template Filer sheet picture "QR code" vCard contact search German French; do
    grep -qi -- "$what" <<<"$words" || fail "${text##*/} does not tell of: $what"
  done
done
dpkg-deb -x "$deb" "$work/unpacked"
file "$work/unpacked/usr/bin/oqcards" "$work/unpacked/usr/bin/oqctool" | grep -q 'not stripped' \
  && fail "the package's binaries are not stripped"

# lintian: no error and no warning but those listed here with the reason they are accepted.
#   (none at present)
accepted=()
command -v lintian >/dev/null || fail "lintian is not installed"
lintian --allow-root --tag-display-limit 0 "$deb" >"$work/lintian.out" 2>&1 || true
grep -qE '^[EWI]: |^$' "$work/lintian.out" || [ ! -s "$work/lintian.out" ] \
  || fail "lintian did not run: $(cat "$work/lintian.out")"
report="$(grep -E '^[EW]: ' "$work/lintian.out" || true)"
for tag in "${accepted[@]}"; do report="$(grep -v ": $tag" <<<"$report" || true)"; done
[ -z "$report" ] || fail "lintian: $report"
echo "check_install: all good"
