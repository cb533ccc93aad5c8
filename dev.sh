#!/usr/bin/env bash
# Build and start Kelvra, or build and run its tests.
#
#   ./dev.sh run [ARGS...]   build the program and its data files (if needed) and start it
#   ./dev.sh test            build and run every test: a line per test program, the failures
#                            in full, ctest's summary last
#   ./dev.sh sanitize        build with clang and run every test with AddressSanitizer and
#                            UBSan
#   ./dev.sh bench           build and run the benchmarks
#   ./dev.sh fuzz [SECONDS]  build the libFuzzer targets in the same clang build and run each
#                            for SECONDS (default 20), as many at once as there are cores,
#                            starting from the seeds in tests/fuzz/corpus
#
# KELVRA_JOBS sets how many compile and test jobs run at once (default: the number of cores).
#
# A missing tool or library is installed when run as root with apt-get available;
# otherwise the script names what is missing and stops.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
command=${1:-run}
if [ $# -gt 0 ]; then shift; fi

# package  what-proves-it-is-there
requirements=(
  "cmake:cmd:cmake"
  "ninja-build:cmd:ninja"
  "g++:cmd:g++"
  "clang:cmd:clang++"
  "pkg-config:cmd:pkg-config"
  "libgtest-dev:file:/usr/include/gtest/gtest.h"
  "libgmock-dev:file:/usr/include/gmock/gmock.h"
  "libbenchmark-dev:file:/usr/include/benchmark/benchmark.h"
  "libncurses-dev:file:/usr/include/term.h"
  "nlohmann-json3-dev:file:/usr/include/nlohmann/json.hpp"
  "libhpdf-dev:file:/usr/include/hpdf.h"
  "poppler-utils:cmd:pdftotext"
  "qpdf:cmd:qpdf"
  "tmux:cmd:tmux"
)

missing_packages() {
  local entry package kind what
  for entry in "${requirements[@]}"; do
    IFS=: read -r package kind what <<<"$entry"
    case $kind in
      cmd) command -v "$what" >/dev/null 2>&1 || echo "$package" ;;
      file) [ -e "$what" ] || echo "$package" ;;
    esac
  done
}

ensure_dependencies() {
  local missing
  missing=$(missing_packages | tr '\n' ' ')
  [ -z "${missing// /}" ] && return 0
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing: $missing" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >&2
    # shellcheck disable=SC2086
    apt-get install -y -qq $missing >&2
  else
    echo "Kelvra needs these Debian packages: $missing" >&2
    echo "Install them with: sudo apt-get install $missing" >&2
    exit 1
  fi
}

jobs=${KELVRA_JOBS:-$(nproc 2>/dev/null || echo 2)}

configure() {  # configure DIR
  if [ ! -f "$1/build.ninja" ]; then
    cmake -S "$root" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
}

build() {  # build DIR [TARGET]: every target, or only the one named
  configure "$1"
  if [ $# -gt 1 ]; then
    cmake --build "$1" -j "$jobs" --target "$2"
  else
    cmake --build "$1" -j "$jobs"
  fi
}

# Runs the tests of a build: one line per test program as it finishes, a failed case's output
# in full, and ctest's own summary line last.
run_tests() {  # run_tests DIR
  local list status=0
  list=$(mktemp)
  ctest --test-dir "$1" -N -V | awk -v phase=list -f "$root/tools/test_progress.awk" >"$list"
  ctest --test-dir "$1" --output-on-failure -j "$jobs" 2>&1 |
    awk -v tests="$list" -f "$root/tools/test_progress.awk" || status=$?
  rm -f "$list"
  return "$status"
}

# One clang build with AddressSanitizer and UBSan serves both the sanitized test run and the
# fuzz targets: the libraries are compiled once, with the coverage hooks libFuzzer reads, and
# only the fuzz programs link libFuzzer itself. -O1 keeps the sanitized tests and the fuzzing
# quick; line tables are all the sanitizers' stack traces need.
sanitized=$root/build-sanitize
sanitized_build() {  # sanitized_build [TARGETS...]
  # A directory left by an older layout of this build (another compiler, no fuzz targets)
  # cannot be switched over in place.
  if [ -f "$sanitized/CMakeCache.txt" ] &&
     ! grep -q '^KELVRA_FUZZ:BOOL=ON$' "$sanitized/CMakeCache.txt"; then
    rm -rf "$sanitized"
  fi
  if [ ! -f "$sanitized/build.ninja" ]; then
    cmake -S "$root" -B "$sanitized" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
      -DKELVRA_SANITIZE=ON -DKELVRA_FUZZ=ON -DKELVRA_BENCHMARKS=OFF >/dev/null
  fi
  if [ $# -gt 0 ]; then
    cmake --build "$sanitized" -j "$jobs" --target "$@"
  else
    cmake --build "$sanitized" -j "$jobs"
  fi
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
}

ensure_dependencies
case $command in
  run)
    # Only the program and the files it reads: no test or benchmark is built first.
    build "$root/build" kelvra_program >&2
    exec "$root/build/app/kelvra" "$@"
    ;;
  test)
    build "$root/build"
    run_tests "$root/build"
    ;;
  sanitize)
    sanitized_build
    run_tests "$sanitized"
    ;;
  bench)
    # Each benchmark prints its figures beside their goals (medians of repeated runs) and
    # says PASS or FALLS SHORT; the run fails when any falls short.
    build "$root/build"
    echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
    status=0
    for b in renderer select_copy recalc_chain return_file; do
      "$root/build/bench/${b}_bench" | tee "$root/build/bench/$b.out" || status=1
    done
    "$root/build/bench/process_bench" "$root/build" | tee "$root/build/bench/process.out" || status=1
    echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "goals:"
    grep -ho 'GOAL .*' "$root"/build/bench/*.out | sed 's/^GOAL /  /'
    exit "$status"
    ;;
  fuzz)
    seconds=${1:-20}
    targets=(catalogue screen return_file driver print_file json_import options key_script key_bytes
             overlay work_file return_list backup_restore printed_stream)
    sanitized_build "${targets[@]/%/_fuzz}"
    # The targets write their inputs as files of a scratch directory: on a memory file system
    # each execution costs no disk writes (the options file's runs went from 500 to 1,300 a
    # second).
    if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    # A fuzzer keeps one core busy: as many run at once as there are cores, each into its own
    # log, shown whole when all are done. New inputs go to a scratch corpus; the seeds in the
    # tree are only read.
    for target in "${targets[@]}"; do
      while [ "$(jobs -pr | wc -l)" -ge "$jobs" ]; do wait -n || true; done
      mkdir "$scratch/$target"
      # A return file (and so a backup) of the seeds is longer than the other loaders' inputs:
      # each mutation may keep the whole seed.
      max_len=8192
      case $target in return_file | backup_restore) max_len=32768 ;; esac
      ( status=0
        "$sanitized/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len="$max_len" \
          -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
          "$scratch/$target" "$root/tests/fuzz/corpus/$target" >"$scratch/$target.log" 2>&1 ||
          status=$?
        echo "$status" >"$scratch/$target.status" ) &
    done
    wait
    failed=0
    for target in "${targets[@]}"; do
      echo "fuzzing $target for $seconds s"
      cat "$scratch/$target.log"
      if [ "$(cat "$scratch/$target.status")" != 0 ]; then
        echo "fuzz: $target FAILED"
        failed=$((failed + 1))
      fi
    done
    echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
    [ "$failed" = 0 ]
    ;;
  *)
    echo "usage: $0 run [ARGS...] | test | sanitize | bench | fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
