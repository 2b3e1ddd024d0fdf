#!/usr/bin/env bash
# Plays the real game by mouse and keys from launch to exit, twice. It never waits for a length of time, only for
# what --diagnostics says is on the screen. The display must be as large as the window.
# usage: whole_visit_test.sh GAME
set -u
game=$1
data=$(mktemp -d)
log=$data/log.txt
pid=
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null; rm -rf "$data"' EXIT

fail() {
    echo "FAILED: $*"
    tail -n 15 "$log"
    exit 1
}

screen() { echo "$(grep '^screen ' "$log" | tail -n 1) "; }
shows() { [[ $(screen) == *" $1"[=\ ]* ]]; }
placeOf() { screen | sed -n "s/.* $1=\([^ ]*\) .*/\1/p"; }
isStored() { grep -qx "$1" "$data/settings.txt"; }
hasEnded() { ! kill -0 "$pid" 2>/dev/null; }

await() {
    local deadline=$((SECONDS + 180))
    while true; do
        local ended=false
        hasEnded && ended=true
        "$@" && return
        $ended && fail "the game ended before: $*"
        ((SECONDS < deadline)) || fail "gave up waiting for: $*"
        sleep 0.1
    done
}

click() {
    await shows "$1"
    local place
    place=$(placeOf "$1")
    xdotool mousemove "${place%,*}" "${place#*,}" click 1
}

launch() {
    : >"$log"
    "$game" --size 480x270 --data-dir "$data" --diagnostics 2>>"$log" &
    pid=$!
    await shows Splash
    # There is no window manager to hand over the keyboard.
    xdotool search --name '^Vorma$' windowfocus
    await shows Menu
}

quit() {
    await hasEnded
    wait "$pid" || fail "the game exited with $?"
    pid=
    ! grep -q '^fault' "$log" || fail "$(grep '^fault' "$log")"
}

launch
click AcceptButton
click PlayButton
click Difficulty
click Difficulty.4
await isStored DiffData=4
click ContinueButton

await shows OptionsButton
wokeAt=$(placeOf eye)
hasWalked() { [[ $(placeOf eye) != "$wokeAt" ]]; }
xdotool keydown w
await hasWalked
xdotool keyup w

xdotool key Escape
click ResumeButton
await shows OptionsButton
xdotool key Escape
click LeaveButton
click QuitButton
quit

launch
await shows PlayButton
! grep -q AcceptButton "$log" || fail "consent was asked for again"
click PlayButton
await shows ContinueButton
shows 'Difficulty:4' || fail "the stored difficulty is not shown"
kill "$pid"
quit
