#!/usr/bin/env bash
# The window's hold on the progress when its folder is not as the game left it. Needs a display, which
# scripts/test-desktop provides.
set -euo pipefail
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill -9; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY
data=$XDG_DATA_HOME/trunvale
save=$data/myDadesGuardadesManager.dat
previous=$save.previous
log=$scratch/log
mkdir -p "$data"

fail() { echo "FAILED: $1" >&2 && cat "$log" >&2 2>/dev/null; exit 1; }

# start [LIMIT]: the game in the background, with that limit in KiB on the size of the files it writes, once its
# window has opened.
start() {
    (ulimit -f "${1:-unlimited}" && exec build/trunvale) 2>"$log" &
    game=$!
    timeout 30 xdotool search --sync --onlyvisible --name '^Trunvale$' >/dev/null || fail 'no window opened'
}

# awaits WHAT COMMAND...: until the command succeeds, while the game runs.
awaits() {
    local what=$1 deadline=$((SECONDS + 30))
    shift
    until "$@"; do
        if [ $SECONDS -gt $deadline ] || ! kill -0 $game 2>/dev/null; then fail "the game never $what"; fi
        sleep 0.2
    done
}

said() { grep -q "$1" "$log"; }

stop() {
    kill $game
    timeout 30 tail --pid=$game -f /dev/null || fail 'the game did not end when asked to'
    wait $game || fail 'the game did not end cleanly when asked to'
}

# chapters FILE: how many chapters that save has unlocked.
chapters() {
    local folder=$scratch/read
    rm -rf "$folder" && mkdir "$folder" && cp "$1" "$folder/myDadesGuardadesManager.dat"
    echo 'get capitolsDesbloquejats' | build/trunvale-drive --data "$folder" 2>/dev/null | jq .value
}

# A damaged save: the last whole one is loaded in its place, and stays so after a kill before any save.
printf '%s\n' 'set capitolsDesbloquejats 7' save | build/trunvale-drive --data "$data" >/dev/null 2>&1
mv "$save" "$previous"
echo 'not a save' >"$save"
# The remains of a write that was killed.
echo 'half a save' >"$save.new-Ab12Cd"
start
awaits 'put the last whole save back' cmp -s "$save" "$previous"
said 'last whole save was loaded' || fail 'the load of the last whole save was not told'
[ ! -e "$save.new-Ab12Cd" ] || fail 'the temporary file of a killed write is still there'
kill -9 $game
wait $game 2>/dev/null || true
echo 'ok: a damaged save gives way to the last whole one, which is the save from then on'

mkdir "$data/.lock"
start
awaits 'loaded' said 'acabem de fer Load'
! said 'last whole save' || fail 'the next start fell back again'
[ "$(chapters "$save")" = 7 ] || fail 'the next start lost the progress'
# A second copy on the same progress would undo what the first saves, whatever is in the folder.
if env -u DISPLAY build/trunvale 2>"$scratch/second"; then fail 'a second copy ran'; fi
grep -q 'Trunvale is already running' "$scratch/second" || fail "the second copy said: $(cat "$scratch/second")"
stop
printf '%s\n' 'set capitolsDesbloquejats 8' save save | build/trunvale-drive --data "$data" >/dev/null 2>&1
[ "$(chapters "$previous")" = 8 ] || fail 'two saves later, the save before the last is not the progress'
echo 'ok: killed before it saved, the game starts again on the same progress, and one copy runs at a time'

rm "$save"
mkfifo "$save"
start
awaits 'said that a pipe cannot be opened' said 'cannot be opened'
[ -p "$save" ] || fail 'the pipe was not left alone'
stop
echo 'ok: a pipe at the place of the save is left alone, and the game plays'

rm "$save"
echo 'not a save' >"$save"
start 8
awaits 'failed to write the last whole save back' said 'Could not put the last whole save back'
sleep 1
kill -0 $game 2>/dev/null || fail 'the game died of the limit on the size of files'
left=$(find "$data" -name '*.new-*')
[ -z "$left" ] || fail "a failed write left its temporary file: $left"
stop
echo 'ok: a write past the limit on the size of files fails, and the game goes on'

# Somebody whom the system does not know, with no HOME, is told where the progress goes.
if [ "$(id -u)" = 0 ] && ! getent passwd 54321 >/dev/null; then
    mkdir -m 777 "$scratch/stranger"
    (cd "$scratch/stranger" && setpriv --reuid=54321 --regid=54321 --clear-groups \
        env -u HOME -u XDG_DATA_HOME -u DISPLAY "$OLDPWD/build/trunvale" 2>"$log") && fail 'it ran without a display'
    said "there is no home folder, so the progress is kept in $scratch/stranger/.local/share/trunvale$" ||
        fail 'it did not say where the progress is kept'
    echo "ok: $(head -1 "$log")"
fi
