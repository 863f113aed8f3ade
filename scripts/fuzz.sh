#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers in a build directory of their own, then
# fuzzes the matrix document reader and writer for the given number of seconds (default 60).
# Fails on a finding; the failing input is kept under <build dir>/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build_dir="${FUZZ_BUILD_DIR:-build-fuzz}"

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build_dir" -G Ninja -DVORNAKIT_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
ninja -C "$build_dir" -j "${FUZZ_JOBS:-6}" matrix_document_fuzz

# New inputs go to a working corpus in the build directory; the committed seeds stay as they are.
work_corpus="$build_dir/corpus"
findings="$build_dir/findings"
mkdir -p "$work_corpus" "$findings"
echo "Fuzzing the matrix documents for ${seconds} s"
"$build_dir/fuzz/matrix_document_fuzz" \
  -max_total_time="$seconds" \
  -timeout=10 \
  -rss_limit_mb=4096 \
  -max_len=16384 \
  -dict=fuzz/matrix_document.dict \
  -artifact_prefix="$findings/" \
  -print_final_stats=1 \
  "$work_corpus" fuzz/corpus
