#!/usr/bin/env bash
# Whatever keeps the game from starting is told in one line, with a non-zero exit.
# usage: launch_test.sh GAME
set -u
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# refuses TEXT COMMAND...
refuses() {
    local text=$1 said
    shift
    said=$("$@" 2>&1 >/dev/null) && said="(it exited with 0) $said"
    said=$(grep -v '^warning: no sound device' <<<"$said")
    if [[ $said != "vorma: "*"$text"* || $said == *$'\n'* ]]; then
        echo "FAILED: $* should have said '$text' but said: $said"
        failures=$((failures + 1))
    fi
}

"$game" --help | grep -q -- --data-dir || failures=$((failures + 1))
"$game" --version | grep -q '^Vorma [0-9]' || failures=$((failures + 1))
refuses "unknown option '--fly'" "$game" --fly
refuses "--size needs a value" "$game" --size
for size in 0x0 800 800x 800x600x2 -800x600 99999999999x600; do
    refuses "--size takes WxH" "$game" --size "$size"
done
refuses "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data-dir "$scratch"
refuses "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 "$game" --data-dir "$scratch"

mkdir "$scratch/bin"
cp "$game" "$scratch/bin/vorma"
refuses "baked data is missing" timeout 60 "$scratch/bin/vorma" --data-dir "$scratch"
cp -r "$(dirname "$game")/../baked" "$scratch/baked"
find "$scratch/baked" -name '*.bin' -exec truncate --size=-1 {} +
refuses "baked data is damaged" timeout 60 "$scratch/bin/vorma" --data-dir "$scratch"

exit $((failures > 0))
