#!/usr/bin/env bash
# Needs a display of 1280 x 720, which scripts/test-desktop provides.
set -euo pipefail
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY

fail() { echo "FAILED: $1" >&2 && cat "$scratch"/said "$scratch/log" >&2 2>/dev/null; exit 1; }

# refuses WORDS COMMAND...: the command fails with one line that has those words.
refuses() {
    local words=$1 status=0
    shift
    timeout 60 "$@" 2>"$scratch/said" || status=$?
    [ $status = 1 ] || fail "'$*' ended with status $status"
    if [ "$(wc -l <"$scratch/said")" != 1 ] || ! grep -q "$words" "$scratch/said"; then fail "'$*' should say '$words'"; fi
    echo "ok: $(cat "$scratch/said")"
}

refuses 'no display' env -u DISPLAY build/trunvale
refuses 'OpenGL ES 3' env __EGL_VENDOR_LIBRARY_FILENAMES=/nowhere build/trunvale

cp build/trunvale "$scratch"
cp -rL build/assets "$scratch"
echo '[[clip' >"$scratch/assets/animation/logo.toml"
refuses 'animation/logo.toml:1' "$scratch/trunvale"

# Leaving the settings saves the game. The window is resized first, so the clicks land only if the game has followed.
width=800 height=600
data=$XDG_DATA_HOME/trunvale
save=$data/myDadesGuardadesManager.dat
mkdir -p "$data"
printf '%s\n' 'set capitolsDesbloquejats 1' save 'wait 20' ui 'tap ApretarBotoMenu_Settings' 'wait 1' ui |
    build/trunvale-drive --data "$data" --size ${width}x$height >"$scratch/screens" 2>"$scratch/log"
ln "$save" "$scratch/first-save"

click() {
    local x y
    read -r x y < <(jq -r --arg action "$1" --argjson w $width --argjson h $height \
        '.buttons[]? | select(.action == $action) | "\(.x * $w | round) \((1 - .y) * $h | round)"' "$scratch/screens")
    xdotool mousemove --window "$window" "$x" "$y" click 1 sleep 1
}

build/trunvale 2>"$scratch/log" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Trunvale$') || fail 'no window opened'
# A second copy on the same progress would undo what the first saves. It goes before it opens a window.
refuses 'Trunvale is already running' env -u DISPLAY build/trunvale
xdotool windowsize --sync "$window" $width $height
deadline=$((SECONDS + 120))
while [ "$save" -ef "$scratch/first-save" ]; do
    if [ $SECONDS -gt $deadline ] || ! kill -0 $game; then fail 'the clicks did not lead to a saved game'; fi
    click ApretarBotoMenu_Settings
    click ApretarBotoTornarEnrere
done
kill $game
wait $game || fail 'the game did not end cleanly when asked to'
echo 'ok: the mouse plays in a resized window, and the game saves and quits'
