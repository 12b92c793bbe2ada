#!/usr/bin/env bash
# The commands a newcomer copies from the README, the manual pages and the help run as shown on a
# fresh install: the program installed into a temporary DESTDIR, a fresh HOME for each document,
# and a working folder holding the files the examples name (a card, a template, contacts).
# The program itself runs offscreen and ends once its start-up is over.
#   check_examples.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "check_examples: $*" >&2; exit 1; }

dest="$work/dest"
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
bin="$dest/usr/bin"
share="$dest/usr/share/oqcards"

# The examples of one document, one a line: "LINE<TAB>COMMAND".
from_readme() {
  # The shell blocks' lines that start one of the two programs; a trailing comment is not part of it.
  awk '/^```sh$/ { inside = 1; next } /^```$/ { inside = 0; next }
       inside && /^(oqctool|oqcards)( |$)/ { sub(/[ \t]+#.*$/, ""); print NR "\t" $0 }' "$1"
}
from_man() {
  # The bold lines of the EXAMPLES section.
  awk '/^\.SH / { inside = ($0 ~ /^\.SH EXAMPLES/); next }
       inside && /^\.B / { line = substr($0, 4); gsub(/\\-/, "-", line); print NR "\t" line }' "$1"
}
from_help() {
  # What the reader is given to type: <kbd> and <code> that start one of the programs.
  grep -no -E '<(kbd|code)>(oqctool|oqcards) [^<]*</(kbd|code)>' "$1" \
    | sed -E 's/^([0-9]+):<(kbd|code)>/\1\t/; s/<\/(kbd|code)>$//; s/&gt;/>/g; s/&lt;/</g; s/&quot;/"/g; s/&amp;/\&/g'
}

# A fresh home and the files the examples name, in the folder they are run in.
fresh() {
  local name="$1"
  export HOME="$work/home-$name"
  run="$work/run-$name"
  mkdir -p "$HOME" "$run/old" "$HOME/Downloads/cards"
  cp "$share/Cards/OQC.oqc" "$run/card.oqc"
  cp "$share/Cards/OQC.oqc" "$run/karte.oqc"
  cp "$share/Cards/OQC.oqc" "$run/carte.oqc"
  cp "$share/Cards/OQC.oqc" "$run/old/old.oqc"
  cp "$share/Cards/"*.oqc "$HOME/Downloads/cards/"
  cp "$share/Template/Team.oqt" "$run/team.oqt"
  for contacts in contacts.vcf kontakte.vcf; do
    printf 'BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ola Berg\r\nN:Berg;Ola;;;\r\nORG:Vorn\r\nEMAIL:ola@example.org\r\nEND:VCARD\r\n' \
      >"$run/$contacts"
  done
}

export QT_QPA_PLATFORM=offscreen
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME DISPLAY WAYLAND_DISPLAY
check_document() {
  local document="$1" extract="$2" name
  name="$(tr '/.' '--' <<<"${document#"$src"/}")"
  fresh "$name"
  local examples
  examples="$("$extract" "$document")"
  [ -n "$examples" ] || fail "${document#"$src"/} shows no command the test could find"
  while IFS=$'\t' read -r line command; do
    local shown="$command"
    # The program window cannot stay open in a test: it ends once its start-up is over.
    [[ $command == oqcards* ]] && command="$command --startup-probe-card"
    if ! (cd "$run" && PATH="$bin:$PATH" bash -c "$command" >"$work/out" 2>"$work/err" </dev/null); then
      fail "${document#"$src"/}:$line: \`$shown\` failed: $(cat "$work/err")"
    fi
  done <<<"$examples"
}

check_document "$src/README.md" from_readme
for page in "$src"/docs/man/*.1; do check_document "$page" from_man; done
for page in "$src"/help/pages/*.html "$src"/help/de/*.html "$src"/help/fr/*.html; do
  grep -q -E '<(kbd|code)>(oqctool|oqcards) ' "$page" && check_document "$page" from_help
done
echo "check_examples: every example ran"
