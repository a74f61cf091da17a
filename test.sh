#!/usr/bin/env bash
# Builds everything (programs, tools, tests, benchmarks) and runs every test. Then builds
# the two programs again with the address and undefined-behaviour sanitizers (build-san/)
# and runs the session tests and the fuzz test against that build.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
took() { echo "test.sh: $1 after ${SECONDS} s"; }

cmake -S . -B build -DPAVE_BUILD_BENCH=ON
cmake --build build -j "$jobs"
took "build"
ctest --test-dir build --output-on-failure -j "$jobs"
took "tests"

# Any sanitizer report ends the program at once with a status that no test accepts
# (86 from the address and leak sanitizers, 87 from the undefined-behaviour sanitizer).
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:exitcode=86:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:exitcode=87:print_stacktrace=1"
cmake -S . -B build-san -DPAVE_FUZZ_STREAMS=3000 \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build-san -j "$jobs" --target flexpave rigidpave fuzz_sessions fuzz_tests
took "sanitizer build"
ctest --test-dir build-san --output-on-failure -j "$jobs" --no-tests=error -R '^(session|fuzz)\.'
took "sanitizer session and fuzz tests"
