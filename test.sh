#!/usr/bin/env bash
# Installs what is missing, builds and bakes what has changed, and runs the tests.
# With --sanitize they run under ASan and UBSan. Other arguments go to ctest: ./test.sh -R physics
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source cmake/prepare.sh

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

install_packages "${game_packages[@]}" xauth xdotool xvfb
build "$preset"
# Tracing light under the sanitizers would take an hour, so both builds use what the fast one bakes.
build release bake
build/release/bin/bake --out "build/$preset/baked"
ctest --test-dir "build/$preset" --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
