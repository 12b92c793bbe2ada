#!/usr/bin/env bash
# Whole-process figures, each against its floor on the same machine in the same run: the two
# commands of a pair run alternately, RUNS times each, and the medians and their ratio are
# printed. On a busy machine single times wander; alternating keeps both sides under the same
# load, so the ratio is the figure to compare.
#
#   bench/paired.sh [BUILD_DIR] [RUNS] [ROW...]
#
# Rows: startup card thumbnail folder png pdf printshop sheet50 read text (all of them when none
# is named); sheet50 is 500 copies of the card, 50 pages of avery-5371; text is the fixed cost
# of the font database, one line drawn against nothing drawn; folder is a file manager showing a
# folder of 500 cards (the sample cards and the measured card in turn): one thumbnailer process
# per card, four at a time, against as many empty processes (at most three runs of each, as one
# takes seconds). The card is the
# shared 200-object card beside the project when it is there (OQ_BENCH_CARD names another).
# Windows are shown on the offscreen platform unless OQ_BENCH_PLATFORM names another (xcb for
# a real display).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-11}
shift $(( $# > 2 ? 2 : $# ))
rows=("$@")
[ ${#rows[@]} -gt 0 ] || rows=(startup card thumbnail folder png pdf printshop sheet50 read text)

program=$build/OQCards/oqcards
tool=$build/OQCards/oqctool
card=${OQ_BENCH_CARD:-$here/../../shared/bench/card200.oqc}
[ -f "$card" ] || card=$build/OQCards/Cards/Lindqvist.oqc
for f in "$program" "$tool" "$build/bin/empty_window" "$build/bin/empty_gui" "$build/bin/first_read"; do
    [ -x "$f" ] || { echo "paired.sh: $f is missing (build the project first)" >&2; exit 2; }
done
[ -f "$card" ] || { echo "paired.sh: no card to measure with ($card)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of its own, so that the program's settings and first-start seeding are the same on
# every run and nothing of the user's is touched.
export HOME=$work/home XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_CACHE_HOME=
mkdir -p "$HOME" "$work/run"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
export QT_QPA_PLATFORM=${OQ_BENCH_PLATFORM:-offscreen}

# Milliseconds the command takes, from start to exit.
elapsed() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || { echo "paired.sh: failed: $*" >&2; exit 1; }
    local end=$EPOCHREALTIME
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f\n", (b - a) * 1000 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# pair NAME FLOOR_NAME -- COMMAND... -- FLOOR...
pair() {
    local name=$1 floorName=$2
    shift 3
    local a=() b=()
    while [ "$1" != "--" ]; do a+=("$1"); shift; done
    shift
    b=("$@")
    # One run of each first, so both start with warm file caches.
    elapsed "${a[@]}" >/dev/null
    elapsed "${b[@]}" >/dev/null
    : >"$work/a"; : >"$work/b"
    for ((i = 0; i < runs; ++i)); do
        elapsed "${a[@]}" >>"$work/a"
        elapsed "${b[@]}" >>"$work/b"
    done
    local ma mb
    ma=$(median <"$work/a")
    mb=$(median <"$work/b")
    awk -v n="$name" -v f="$floorName" -v a="$ma" -v b="$mb" \
        'BEGIN { printf "%-34s %9.1f ms   %-38s %8.1f ms   x %.2f\n", n, a, f, b, a / b }'
}

for row in "${rows[@]}"; do
    case $row in
    startup)
        pair "start -> window painted (no card)" "empty window, menus and toolbar" -- \
            "$program" --startup-probe -- "$build/bin/empty_window" --menus ;;
    card)
        pair "start -> card painted" "start -> window painted, no card" -- \
            "$program" --startup-probe-card "$card" -- "$program" --startup-probe ;;
    thumbnail)
        pair "oqctool thumbnail -s 256" "empty QGuiApplication" -- \
            "$tool" thumbnail -s 256 "$card" "$work/t.png" -- "$build/bin/empty_gui" ;;
    folder)
        mkdir -p "$work/folder" "$work/thumbs"
        samples=("$build"/OQCards/Cards/*.oqc "$card")
        for ((i = 0; i < 500; ++i)); do cp "${samples[i % ${#samples[@]}]}" "$work/folder/card$i.oqc"; done
        all=$runs
        runs=$((runs < 3 ? runs : 3))
        pair "500 thumbnails, 4 processes at once" "500 empty QGuiApplications, 4 at once" -- \
            bash -c 'cd "$1" && printf "%s\n" *.oqc | xargs -P4 -I{} "$2" thumbnail -s 128 {} "$3/{}.png"' \
            - "$work/folder" "$tool" "$work/thumbs" -- \
            bash -c 'cd "$1" && printf "%s\n" *.oqc | xargs -P4 -I{} "$2"' - "$work/folder" "$build/bin/empty_gui"
        runs=$all ;;
    png)
        pair "oqctool export .png" "empty QGuiApplication" -- \
            "$tool" export "$card" "$work/x.png" -- "$build/bin/empty_gui" ;;
    pdf)
        pair "oqctool export .pdf" "empty QGuiApplication" -- \
            "$tool" export "$card" "$work/x.pdf" -- "$build/bin/empty_gui" ;;
    printshop)
        pair "oqctool export --print-shop" "empty QGuiApplication" -- \
            "$tool" export --print-shop "$card" "$work/s.pdf" -- "$build/bin/empty_gui" ;;
    sheet50)
        pair "oqctool sheet, 50 pages of one card" "empty QGuiApplication" -- \
            "$tool" sheet --product avery-5371 --copies 500 --crop-marks "$card" "$work/50.pdf" -- \
            "$build/bin/empty_gui" ;;
    text)
        pair "one line of text drawn" "empty QGuiApplication" -- \
            "$build/bin/empty_gui" --text -- "$build/bin/empty_gui" ;;
    read)
        # In one process: the first measured read against the same read again.
        : >"$work/a"; : >"$work/b"
        for ((i = 0; i < runs; ++i)); do
            read -r first second < <("$build/bin/first_read" "$card")
            echo "$first" >>"$work/a"
            echo "$second" >>"$work/b"
        done
        awk -v a="$(median <"$work/a")" -v b="$(median <"$work/b")" \
            'BEGIN { printf "%-34s %9.2f ms   %-38s %8.2f ms   x %.2f\n", "first measured read", a / 1000, "the same read again", b / 1000, a / b }' ;;
    *)
        echo "paired.sh: unknown row $row" >&2; exit 2 ;;
    esac
done
