#!/usr/bin/env bash
# Sets up, builds and starts the app. Arguments go to the app, e.g. --connection grpc://127.0.0.1:39051
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
scripts/setup.sh "$build_dir"
exec "$build_dir/src/app/vornakit-app" "$@"
