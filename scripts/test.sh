#!/usr/bin/env bash
# Sets up, builds and runs every test: unit and widget tests headless, pointer tests under Xvfb,
# then the fuzz target for a fixed time.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
scripts/setup.sh "$build_dir"

jobs="$(nproc)"
status=0
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --no-tests=error --output-on-failure -j "$jobs" -LE xvfb || status=1

if ctest --test-dir "$build_dir" -N -L xvfb | grep -q 'Total Tests: [1-9]'; then
  unset QT_QPA_PLATFORM
  xvfb-run -a -s "-screen 0 1920x1080x24" \
    ctest --test-dir "$build_dir" --output-on-failure -L xvfb || status=1
fi

if [ -f fuzz/CMakeLists.txt ]; then
  scripts/fuzz.sh "${FUZZ_SECONDS:-60}" || status=1
fi
exit $status
