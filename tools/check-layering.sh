#!/usr/bin/env bash
# The layering, checked from the sources (the link of oqcore_fence checks the symbols):
#  - a core file (one a folder adds to oqcore) never names the Qt Gui classes that belong to the
#    user interface: the application object, the clipboard, the cursor, windows and screens;
#  - a core file includes only core headers of other folders (never a form's header);
#  - a folder includes only folders below it; platform/ includes no other program folder, and no
#    folder but app/ includes app/;
#  - the command-line tool, which links the core alone, includes only core headers.
# Prints every offence as FILE:LINE: what, and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The layers from the bottom; a folder may include the folders of lower layers only.
declare -A layer=(
  [platform]=0 [translations]=0
  [messages]=1 [pictures]=1
  [card]=2
  [settings]=3 [builder]=3 [filer]=3 [sheet]=3
  [help]=4 [contacts]=4
  [sync]=5
  [usecases]=6
  [app]=7 [cli]=7
)
folders=(platform translations messages pictures card settings builder filer sheet help contacts sync usecases app)
ui_classes='QGuiApplication|QClipboard|QCursor|QWindow|QScreen'

# The files each folder compiles into oqcore, as its CMakeLists.txt lists them.
core_files=()
for folder in "${folders[@]}"; do
  [ -f "$folder/CMakeLists.txt" ] || continue
  while read -r file; do
    core_files+=("$folder/$file")
  done < <(awk '/target_sources\(oqcore/ { inside = 1 }
                inside { for (i = 1; i <= NF; ++i) if ($i ~ /\.(h|cpp)$/) print $i }
                inside && /\)/ { inside = 0 }' "$folder/CMakeLists.txt")
done
if [ "${#core_files[@]}" -eq 0 ]; then
  echo "check-layering: no core files found" >&2
  exit 2
fi
declare -A is_core=()
for file in "${core_files[@]}"; do
  is_core[$file]=1
done

failures=0
fail() {
  echo "$1"
  failures=$((failures + 1))
}

# The project's own includes of a file, as LINE<TAB>PATH, with the text after // left out.
includes() {
  sed -E 's://.*$::' "$1" | grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' |
    sed -E 's/^([0-9]+):[^"]*"([^"]*)".*/\1\t\2/' || true
}

for file in "${core_files[@]}"; do
  [ -f "$file" ] || { fail "$file: listed for oqcore but missing"; continue; }
  # A name in a comment is not a use.
  while IFS= read -r hit; do
    fail "$file:${hit%%:*}: a core file names ${hit#*:}, which belongs to the user interface"
  done < <(sed -E 's://.*$::' "$file" | grep -noEw "$ui_classes" || true)
  while IFS=$'\t' read -r line path; do
    [[ $path == */* ]] || continue
    [ -n "${layer[${path%%/*}]+set}" ] || continue
    [ -n "${is_core[$path]+set}" ] ||
      fail "$file:$line: a core file includes $path, which is not a core file"
  done < <(includes "$file")
done

for folder in "${!layer[@]}"; do
  [ -d "$folder" ] || continue
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [ -f "$file" ] || continue
    while IFS=$'\t' read -r line path; do
      [[ $path == */* ]] || continue
      target=${path%%/*}
      [ "$target" != "$folder" ] || continue
      [ -n "${layer[$target]+set}" ] || continue
      if [ "${layer[$target]}" -ge "${layer[$folder]}" ]; then
        fail "$file:$line: $folder/ includes $path, and $target/ is not below $folder/"
      elif [ "$folder" = cli ] && [ -z "${is_core[$path]+set}" ]; then
        fail "$file:$line: the tool includes $path, which is not a core file"
      fi
    done < <(includes "$file")
  done
done

if [ "$failures" -gt 0 ]; then
  echo "check-layering: $failures offence(s)" >&2
  exit 1
fi
echo "check-layering: ${#core_files[@]} core files, ${#layer[@]} folders: the layering holds"
