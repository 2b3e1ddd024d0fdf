#!/usr/bin/env bash
# Installs what is missing, builds and bakes what has changed, and starts the game with the given arguments.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    source cmake/prepare.sh
    install_packages "${game_packages[@]}"
    build release vorma bake
    build/release/bin/bake
)
exec "$root/build/release/bin/vorma" "$@"
