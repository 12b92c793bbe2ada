#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour checks, the core
# instrumented too) in build-fuzz and runs them: fuzz_cardfile first once over the largest cards
# the thumbnailer reads (64 MiB, within the same memory limit), then for SECONDS (default 60) on
# a copy of the seed corpus the tests' cards make and the findings kept in fuzz/seeds; then
# fuzz_ini for INI_SECONDS (default 20) and fuzz_registry for REG_SECONDS (default 15).
# Fails on any crash, leak, timeout, out-of-memory or sanitizer report; the input that caused it
# is kept in build-fuzz/run/artifacts.
#
#   tools/fuzz.sh [SECONDS [INI_SECONDS [REG_SECONDS]]]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
ini_seconds="${2:-20}"
reg_seconds="${3:-15}"
build="$here/build-fuzz"
run="$build/run"

for tool in clang clang++; do
  if ! command -v "$tool" >/dev/null; then
    echo "fuzz.sh: $tool is missing (install the packages clang and libclang-rt-dev)" >&2
    exit 1
  fi
done

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOQ_BUILD_FUZZ=ON -DOQ_BUILD_TESTS=OFF -DOQ_BUILD_BENCH=OFF
cmake --build "$build" --target fuzz_cardfile fuzz_ini fuzz_registry fuzz_cardfile_corpus

# Fresh copies every run: the seeds stay as the build wrote them.
rm -rf "$run"
mkdir -p "$run/artifacts" "$run/cardfile" "$run/ini" "$run/registry"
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

export QT_QPA_PLATFORM=offscreen
# Leaks are checked after every input; any sanitizer report ends the run with an error.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$here/fuzz/lsan.supp:${LSAN_OPTIONS:-}"

failed=0
# The memory a run may take: a 64 MiB card read, painted, written and read again stays well
# within it, with the address checker's own share.
limits=(-timeout=10 -rss_limit_mb=1536 -malloc_limit_mb=512)
# fuzz NAME SECONDS [INPUT...]: runs one target on its corpus (or once over the inputs named)
# and checks both its status and its log.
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
    -max_total_time="$time" "${limits[@]}" \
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
exit "$failed"
