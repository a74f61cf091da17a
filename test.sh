#!/usr/bin/env bash
# Builds everything (programs, tools, tests, benchmarks) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
cmake -S . -B build -DPAVE_BUILD_BENCH=ON
cmake --build build -j "$(nproc)"
ctest --test-dir build --output-on-failure -j "$(nproc)"
