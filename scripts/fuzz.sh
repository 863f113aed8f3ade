#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers in a build directory of their own, then
# fuzzes the matrix document reader and writer, and the peak file reader, each for the given number
# of seconds (default 60). Fails on a finding; the failing input is kept under <build dir>/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build_dir="${FUZZ_BUILD_DIR:-build-fuzz}"

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build_dir" -G Ninja -DVORNAKIT_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
ninja -C "$build_dir" -j "${FUZZ_JOBS:-6}" matrix_document_fuzz peak_file_fuzz

# fuzz <target> <what> <max input length> <dictionary> <committed seeds>: new inputs go to a working
# corpus in the build directory; the committed seeds stay as they are.
fuzz() {
  local target="$1" what="$2" max_len="$3" dict="$4" seeds="$5"
  local work_corpus="$build_dir/corpus/$target"
  local findings="$build_dir/findings/$target"
  mkdir -p "$work_corpus" "$findings"
  echo "Fuzzing $what for ${seconds} s"
  "$build_dir/fuzz/$target" \
    -max_total_time="$seconds" \
    -timeout=10 \
    -rss_limit_mb=4096 \
    -max_len="$max_len" \
    -dict="$dict" \
    -artifact_prefix="$findings/" \
    -print_final_stats=1 \
    "$work_corpus" "$seeds"
}

fuzz matrix_document_fuzz "the matrix documents" 16384 fuzz/matrix_document.dict fuzz/corpus
fuzz peak_file_fuzz "the peak file reader" 65536 fuzz/peak_file.dict fuzz/peak_corpus
