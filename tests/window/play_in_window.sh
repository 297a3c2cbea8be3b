#!/usr/bin/env bash
# Plays the game in a real window as a player does: clicks and taps from a plan, sent through the X
# server with xdotool, while the game checks every frame (--check-frames) for a picture or a state its
# scene has left. Run under a virtual X server (xvfb-run); the window is 1920x1080 at the screen's corner.
#
#   play_in_window.sh PLAN VIMBLE [VIMBLE ARGS...]
#
# The plan, one step a line (# starts a comment):
#   click X Y               a click at window pixel X, Y
#   taps N SECONDS X Y      N clicks there, SECONDS apart (a player tapping through a cut-scene)
#   sleep SECONDS
#   wait-room ROOM SECONDS  until the frame log says ROOM is shown; fails after SECONDS
#   wait-line ROW SECONDS   the same for a line of dialogue
# The game quits by its own --seconds; its exit code is the run's (3: a frame out of order).
set -euo pipefail

plan=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT

"$@" --frame-log "$log" &
game=$!

fail() {
    echo "play_in_window: $*" >&2
    kill "$game" 2>/dev/null || true
    exit 1
}

while read -r step a b c d; do
    case "$step" in
        "" | \#*) ;;
        click) xdotool mousemove "$a" "$b" click 1 ;;
        taps)
            for ((i = 0; i < a; i++)); do
                xdotool mousemove "$c" "$d" click 1
                sleep "$b"
            done
            ;;
        sleep) sleep "$a" ;;
        wait-room | wait-line)
            kind=$([ "$step" = wait-room ] && echo place || echo line)
            waited=0
            until grep -q "^$kind .* $a\$" "$log"; do
                kill -0 "$game" 2>/dev/null || fail "the game ended before $kind $a was shown"
                ((waited++ < b * 10)) || fail "$kind $a was not shown within $b s"
                sleep 0.1
            done
            ;;
        *) fail "unknown step '$step'" ;;
    esac
done <"$plan"

wait "$game"
