#!/usr/bin/env bash
# Two games on one data folder: while a first game runs there, a second start says that Vimble is
# already running and exits, and the first's saves stay as they were (the second would have entered a
# room and saved over them). Once the first has died (killed, as a crash ends it), a start is granted.
#
#   second_start.sh VIMBLE ASSETS DATA_DIR ROOM_CONFIG
set -euo pipefail

vimble=$1 assets=$2 data=$3 config=$4
rm -rf "$data"
mkdir -p "$data"
err=$(mktemp)

# The fixed clock runs far faster than time: a day of game time keeps the first one running.
"$vimble" --headless --assets "$assets" --data-dir "$data" --seconds 86400 >/dev/null 2>&1 &
first=$!
trap 'kill -9 "$first" 2>/dev/null || true; rm -f "$err"' EXIT

fail() {
    echo "second_start: $*" >&2
    exit 1
}

# A first launch writes its fresh files once it holds the folder.
for ((waited = 0; waited < 300; waited++)); do
    [ -s "$data/saveINV.save" ] && break
    kill -0 "$first" 2>/dev/null || fail "the first game ended before it saved"
    sleep 0.1
done
[ -s "$data/saveINV.save" ] || fail "the first game wrote no save files within 30 s"
kill -0 "$first" 2>/dev/null || fail "the first game ended too soon for the test"
before=$(cat "$data/saveFile.save" "$data/saveINV.save" | md5sum)

second() { "$vimble" --headless --assets "$assets" --data-dir "$data" --config "$config" --seconds 3 >/dev/null 2>"$err"; }
status=0
second || status=$?
[ "$status" -ne 0 ] || fail "a second start ran while the first held the folder"
grep -q "Vimble is already running." "$err" || fail "the second start did not say why: $(cat "$err")"
[ "$(cat "$data/saveFile.save" "$data/saveINV.save" | md5sum)" = "$before" ] ||
    fail "the second start changed the first game's saves"

kill -9 "$first"
wait "$first" 2>/dev/null || true
second || fail "a start after the first game died was refused: $(cat "$err")"
[ "$(cat "$data/saveFile.save" "$data/saveINV.save" | md5sum)" != "$before" ] ||
    fail "the start after the first game died did not play (nothing saved)"
echo "1 passed, 0 failed"
