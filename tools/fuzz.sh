#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour checks, the core
# instrumented too) in build-fuzz and runs them: fuzz_cardfile first once over the largest cards
# the thumbnailer reads (64 MiB, within the same memory limit), then for SECONDS (default 60) on
# a copy of the seed corpus the tests' cards make and the findings kept in fuzz/seeds; then
# fuzz_ini for INI_SECONDS (default 20), fuzz_registry and fuzz_contacts for REG_SECONDS (default
# 15) each, and fuzz_picture for PIC_SECONDS (default 30) on small pictures of each kind the
# build's Qt writes, and SVG drawings.
# Fails on any crash, leak, timeout, out-of-memory or sanitizer report; the input that caused it
# is kept in build-fuzz/run/artifacts.
#
#   tools/fuzz.sh [SECONDS [INI_SECONDS [REG_SECONDS [PIC_SECONDS]]]]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
ini_seconds="${2:-20}"
reg_seconds="${3:-15}"
pic_seconds="${4:-30}"
build="$here/build-fuzz"
run="$build/run"

bash "$here/tools/install-deps.sh" build run fuzz

# CI fails on any compiler warning; elsewhere another compiler's new warnings stay warnings.
case "${CI:-}" in '' | false | 0) werror=OFF ;; *) werror=ON ;; esac
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOQ_BUILD_FUZZ=ON -DOQ_BUILD_TESTS=OFF -DOQ_BUILD_BENCH=OFF -DOQ_WERROR="$werror"
cmake --build "$build" --target fuzz_cardfile fuzz_ini fuzz_registry fuzz_contacts fuzz_picture fuzz_cardfile_corpus

# Fresh copies every run: the seeds stay as the build wrote them.
rm -rf "$run"
mkdir -p "$run/artifacts" "$run/cardfile" "$run/ini" "$run/registry" "$run/contacts" "$run/picture"
cp "$build/fuzz/corpus/cardfile/"* "$here/fuzz/seeds/cardfile/"* "$run/cardfile/"
printf '[Groups]\r\nTotal=2\r\nGroup0=Group 1\r\nGroup1=Group 2\r\n[Cards]\r\nTotal=1\r\nLName0=Lee\r\nFName0=Ann\r\nAffil0=Acme\r\nNotes0=\r\nFiles0=C:\\OQCards\\Cards\\Ann.oqc\r\nGroup0=Group 1\r\n' \
  >"$run/ini/store.ini"
printf '[Appear]\nStartMode=1\n; a comment\n[Builder]\nDefaultFont=Arial\n\n[Directories]\nWork=/home/ann/OQCards/Work\n' \
  >"$run/ini/prefs.ini"
# A registry file as the program writes it, and one with a key listed twice without its parent.
printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CLASSES_ROOT]\n\n[HKEY_CLASSES_ROOT\\Oqara\\shell\\open\\command]\n@="\\"/opt/oqcards/oqcards\\" \\"%%1\\""\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Vorn\\OQCards\\CurrentVersion\\Builder]\n"LName"="Smith"\n"FName"="Jos\xc3\xa9 \\x0a"\n"NCardsViewed"=hex:07,00,00,00\n"Width"=dword:00000280\n' \
  >"$run/registry/program.reg"
printf 'Windows Registry Editor Version 5.00\n[A\\B]\n[A\\B]\n@=""\n' >"$run/registry/twice.reg"
# A store brought over from Windows (Windows-1252), one in UTF-8 beyond that code page (Polish,
# Cyrillic, Chinese) and one whose Total names far more than the file holds.
printf '[Groups]\r\nTotal=1\r\nGroup0=Gr\374\337e\r\n[Cards]\r\nTotal=1\r\nLName0=M\374ller\r\nFiles0=C:\\Karten\\m\374.oqc\r\nGroup0=Gr\374\337e\r\n' \
  >"$run/ini/store-1252.ini"
printf '\357\273\277[Cards]\nTotal=1\nAffil0=\305\201\303\263d\305\272\nFiles0=/home/\320\260\320\275\320\275\320\260/\345\220\215.oqc\n[\320\232]\n\344\270\255=1\n' \
  >"$run/ini/store-utf8.ini"
printf '[Groups]\nTotal=2147483647\n[Cards]\nTotal=-2000000000\n' >"$run/ini/totals.ini"
# Contacts as address books write them: vCard 4.0 folded, 2.1 quoted-printable, a CSV export.
printf 'BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann Lee\r\nN:Lee;Ann;;;\r\nORG:Acme\\, Inc\r\nTEL;VALUE=uri;TYPE="voice,cell":tel:+1-555-0100\r\nEMAIL:ann@acme.example\r\nNOTE:one\\ntwo\r\n  three\r\nADR:;;1 Main St;Town;;12345;\r\nEND:VCARD\r\n' \
  >"$run/contacts/v4.vcf"
printf 'BEGIN:VCARD\nVERSION:2.1\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J=\n=FCrgen\nTEL;CELL:0170 1\nitem1.URL:http://x.example\nEND:VCARD\n' \
  >"$run/contacts/v21.vcf"
printf '\357\273\277First Name;Last Name;Company;"E-mail Address";Mobile Phone\r\nAna;"N\303\272\303\261ez ""N""";"A, B\nC";a@b.example;+34 600\r\n' \
  >"$run/contacts/export.csv"
# The exports of address books the tests read: webmail, Outlook in German and French, Thunderbird.
cp "$here/tests/contacts/data/"*.csv "$run/contacts/"
# Pictures: the first byte names the kind claimed (0 PNG, 4 SVG, 5 bitmap), the file follows. A
# 2 x 1 PNG with transparency, an SVG using a gradient, a reference and text, one holding that PNG
# and an SVG as data, and a 1 x 1 bitmap.
{ printf '\000'; printf '\211PNG\r\n\032\n\000\000\000\rIHDR\000\000\000\002\000\000\000\001\010\006\000\000\000\364\042\177\212\000\000\000\020IDATx\234c\370\317\300\360\037\010\030\030\000\017\376\003\376\264\210\361\142\000\000\000\000IEND\256B`\202'; } >"$run/picture/alpha.png"
{ printf '\004'; printf '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 40 20"><defs><linearGradient id="g"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f" stop-opacity="0.5"/></linearGradient><circle id="c" r="5"/></defs><rect width="40" height="20" fill="url(#g)"/><use xlink:href="#c" x="10" y="10"/><text x="20" y="15" font-size="8">Ab</text></svg>'; } >"$run/picture/drawing.svg"
{ printf '\004'; printf '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 40 20"><image width="20" height="10" xlink:href="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAABCAYAAAD0In+KAAAADklEQVR4nGP4z8AAQg0AD3oDfnfpf5cAAAAASUVORK5CYII="/><image x="20" width="20" height="20" xlink:href="data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSI0IiBoZWlnaHQ9IjQiPjxyZWN0IHdpZHRoPSI0IiBoZWlnaHQ9IjIiIGZpbGw9IiMwYTAiLz48L3N2Zz4="/></svg>'; } >"$run/picture/embedded.svg"
{ printf '\005'; printf 'BM\072\000\000\000\000\000\000\000\066\000\000\000\050\000\000\000\001\000\000\000\001\000\000\000\001\000\030\000\000\000\000\000\004\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\377\000\000\000'; } >"$run/picture/one.bmp"

export QT_QPA_PLATFORM=offscreen
# Leaks are checked after every input (libFuzzer does it itself); any sanitizer report ends the
# run with an error. Not again at exit: Qt lets its font engines go only as the process ends,
# after the thread storage that holds them, so a check at exit reports every face the run met.
export ASAN_OPTIONS="detect_leaks=1:leak_check_at_exit=0:abort_on_error=1:allocator_may_return_null=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$here/fuzz/lsan.supp:${LSAN_OPTIONS:-}"

failed=0
# The memory a run may take: a 64 MiB card read, painted, written and read again stays well
# within it, with the address checker's own share.
limits=(-timeout=10 -rss_limit_mb=1536 -malloc_limit_mb=512)
# fuzz NAME SECONDS [INPUT...]: runs one target on its corpus (or once over the inputs named)
# and checks both its status and its log; max_len, when set, is the largest input it makes.
fuzz() {
  local name="$1" time="$2" log="$run/$1.log" status=0
  shift 2
  local inputs=("$run/${name#fuzz_}")
  if [ "$#" -gt 0 ]; then
    inputs=("$@")
    log="$run/$name-once.log"
    echo "fuzz.sh: running $name once over $# inputs"
  else
    echo "fuzz.sh: running $name for $time s"
  fi
  "$build/bin/$name" "${inputs[@]}" \
    -max_total_time="$time" "${limits[@]}" ${max_len:+-max_len="$max_len"} \
    -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$run/artifacts/$name-" \
    >"$log" 2>&1 || status=$?
  tail -n 25 "$log"
  if [ "$status" -ne 0 ] \
     || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|SUMMARY: ' "$log"; then
    echo "fuzz.sh: $name FAILED (status $status); log in $log, inputs in $run/artifacts" >&2
    failed=1
  else
    echo "fuzz.sh: $name clean"
  fi
}

fuzz fuzz_cardfile 0 "$build/fuzz/corpus/large/"*
fuzz fuzz_cardfile "$seconds"
fuzz fuzz_ini "$ini_seconds"
fuzz fuzz_registry "$reg_seconds"
# Inputs large enough to reach the readers' limits: columns a row, lines a vCard, a field's length.
max_len=262144 fuzz fuzz_contacts "$reg_seconds"
fuzz fuzz_picture "$pic_seconds"
exit "$failed"
