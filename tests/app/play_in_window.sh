#!/bin/bash
# Plays the game once in a real window on a virtual X server, with real pointer events, as a person would after ./play
# (which builds and then runs this same program with the options given to it). On a new data folder the opening is
# skipped by holding its ring and the player walks by a held drag; the window manager closes the window. The second
# start opens on the main menu, whose Play is clicked, and the player walks again; a third, in debug mode, opens and
# closes the developer panel with the T key; a fourth, asked for a sideways window while it plays upright, turns the
# window to fit the display. Each time the game must exit with 0,
# and it must leave its saves in the data folder that it was given, which the next start loads.
#
# Usage: play_in_window.sh GAME PLAYTEST SHOTS
#   GAME      the game's program (build/bin/oravine)
#   PLAYTEST  the script player, which tells where the buttons are at the window's size
#   SHOTS     a folder for the screenshots of each step
# SLOWNESS (default 1) multiplies the waits, for slower builds.
set -euo pipefail

game=$1 playtest=$2 shots=$3
root=$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)
slowness=${SLOWNESS:-1}
size=540x960
screen=1280x1200x24

work=$(mktemp -d)
data=$work/data
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
trap "exit 143" TERM INT
trap 'fail "line $LINENO failed"' ERR

fail() {
    echo "play_in_window: $*" >&2
    [[ -f $work/game.log ]] && tail -n 30 "$work/game.log" >&2
    exit 1
}

# Seconds of real time, stretched for slower builds.
pause() { sleep "$(awk -v s="$1" -v k="$slowness" 'BEGIN { print s * k }')"; }

# until SECONDS COMMAND...: runs the command every tenth of a second until it succeeds.
until_true() {
    local deadline=$((SECONDS + $1 * slowness))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

for tool in Xvfb openbox wmctrl xdotool import compare; do
    command -v "$tool" >/dev/null || fail "'$tool' is missing; ./test installs it from packages.txt"
done
mkdir -p "$shots"
rm -f "$shots"/*.png

# Where the buttons are, in screen units from the bottom left, from the same layout at the same size.
# Its pictures of them tell when the window shows them.
cat >"$work/aim.play" <<END
include $root/tests/play/common/start.play
until visible.skipLabel == true within 3
wait 1
print point.skipTracker
screenshot opening
hold skipTracker 1
until screen == Gameplay within 3
restart
until started == true
wait 1
print point.startButton
screenshot menu
END
aim=$("$playtest" "$work/aim.play" --size "$size" --shots "$work") || fail "the buttons could not be found: $aim"
point_of() { awk -v probe="point.$1" '$1 == probe { print $3, $4 }' <<<"$aim"; }
read -r skip_x skip_y < <(point_of skipTracker)
read -r start_x start_y < <(point_of startButton)

# A display of its own: the server picks a free number, so that tests in parallel do not meet.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
until_true 20 grep -q . "$work/display" || fail "the X server did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$(head -n 1 "$work/display")
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
until_true 20 wmctrl -m || fail "the window manager did not start: $(cat "$work/openbox.log")"

game_pid='' window='' width=0 height=0 step=0

# start_game [OPTION...]: with `asked` set, the window is asked for at that size, and its size is not checked here.
start_game() {
    "$game" --data "$data" --size "${asked:-$size}" --mute "$@" >"$work/game.log" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
    local deadline=$((SECONDS + 60 * slowness))
    until window=$(xdotool search --onlyvisible --pid "$game_pid" --name '^Oravine$' 2>/dev/null | head -n 1) &&
        [[ -n $window ]]; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before it showed a window"
        ((SECONDS < deadline)) || fail "no window of the game appeared"
        sleep 0.1
    done
    eval "$(xdotool getwindowgeometry --shell "$window")"
    width=$WIDTH height=$HEIGHT
    [[ -n ${asked:-} || (${size%x*} == "$width" && ${size#*x} == "$height") ]] ||
        fail "the window is ${width}x$height, not $size"
}

# upright_within HEIGHT: the window stands upright and is at most that high.
upright_within() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((HEIGHT > WIDTH && HEIGHT <= $1))
}

shot() {
    step=$((step + 1))
    import -window root "$shots/$(printf %02d "$step")_$1.png"
}
last_shot() { ls "$shots"/*.png | tail -n 1; }
# How much two screenshots differ, from 0 to 1.
difference() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -E 's/.*\((.*)\)/\1/'; }

# look_difference REFERENCE X Y: how much the window differs, round a point, from what the script player drew there.
look_difference() {
    local crop
    crop=$(awk -v x="$2" -v y="$3" -v w="$width" -v h="$height" 'BEGIN {
        left = int(x * w) - 60; top = int((1 - y) * h) - 30
        if (left < 0) left = 0; if (top < 0) top = 0
        if (left > w - 120) left = w - 120; if (top > h - 60) top = h - 60
        printf "120x60+%d+%d", left, top }')
    import -window "$window" "$work/seen.png" 2>/dev/null || true
    difference "$work/$1.png[$crop]" "$work/seen.png[$crop]"
}

# await_look REFERENCE X Y: waits until the window shows there what the script player drew.
await_look() {
    local deadline=$((SECONDS + 60 * slowness))
    while ((SECONDS < deadline)); do
        if awk -v now="$(look_difference "$@")" 'BEGIN { exit !(now < 0.1) }'; then
            pause 0.5
            return 0
        fi
        sleep 0.2
    done
    fail "the window never showed what the script player shows at '$1'"
}

# The pointer goes to a point of the window in screen units, which count up from the bottom.
pointer_to() {
    xdotool mousemove --window "$window" "$(awk -v u="$1" -v w="$width" 'BEGIN { printf "%d", u * w }')" \
        "$(awk -v u="$2" -v h="$height" 'BEGIN { printf "%d", (1 - u) * h }')"
}
hold_at() {
    pointer_to "$1" "$2"
    xdotool mousedown 1
    pause "$3"
    xdotool mouseup 1
}

# A held drag from below the player's feet, upwards, in small moves, as a thumb on the joystick.
walk() {
    local before idle moved
    shot "$1_standing"
    before=$(last_shot)
    pause 1
    shot "$1_still_standing"
    idle=$(difference "$before" "$(last_shot)")
    pointer_to 0.5 0.25
    xdotool mousedown 1
    for y in 0.27 0.29 0.31 0.33; do
        pointer_to 0.52 "$y"
        sleep 0.05
    done
    pause 2
    shot "$1_walking"
    xdotool mouseup 1
    moved=$(difference "$before" "$(last_shot)")
    awk -v moved="$moved" -v idle="$idle" 'BEGIN { exit !(moved > 0.05 && moved > 3 * idle) }' ||
        fail "the view did not follow a walk: it changed by $moved, and by $idle standing still"
    echo "play_in_window: a walk changed the view by $moved, standing still by $idle"
}

close_game() {
    local code=0
    wmctrl -i -c "$window"
    until_true 30 eval '! kill -0 '"$game_pid" || fail "the game did not quit when its window was closed"
    wait "$game_pid" || code=$?
    ((code == 0)) || fail "the game exited with $code after its window was closed"
    for save in SaveData.json Settings.json ResourcesSaveData.json Levels/Level1.json; do
        [[ -s $data/$save ]] || fail "there is no $save in the data folder after a close"
    done
}

# A new player: the crash of the rocket plays, its ring is held to skip it, and play begins.
start_game
await_look opening "$skip_x" "$skip_y"
shot opening
hold_at "$skip_x" "$skip_y" 1.5
pause 3
shot play_begins
walk first
close_game

# The next start opens on the main menu.
start_game
await_look menu "$start_x" "$start_y"
shot main_menu
menu=$(last_shot)
pointer_to "$start_x" "$start_y"
xdotool click 1
pause 3
shot after_play
change=$(difference "$menu" "$(last_shot)")
gone=$(look_difference menu "$start_x" "$start_y")
awk -v change="$change" -v gone="$gone" 'BEGIN { exit !(change > 0.1 && gone > 0.2) }' ||
    fail "clicking Play did not leave the menu: the view changed by $change, and round Play by $gone"
echo "play_in_window: clicking Play changed the view by $change, and round Play by $gone"
walk second
close_game

# In debug mode T opens the developer panel over the game through a real key press, and T again closes it.
start_game --remote "$root/tests/play/remote/debug_panel.json"
await_look menu "$start_x" "$start_y"
pointer_to "$start_x" "$start_y"
xdotool click 1
pause 3
shot debug_playing
playing=$(last_shot)
xdotool key --window "$window" t
pause 1.5
shot debug_panel_open
opened=$(difference "$playing" "$(last_shot)")
xdotool key --window "$window" t
pause 1.5
shot debug_panel_closed
closed=$(difference "$playing" "$(last_shot)")
awk -v opened="$opened" -v closed="$closed" 'BEGIN { exit !(opened > 0.1 && closed < opened / 3) }' ||
    fail "T did not open and close the developer panel: the view changed by $opened, and by $closed after closing"
echo "play_in_window: T opened the developer panel (the view changed by $opened) and closed it ($closed)"
close_game

# Asked for a sideways window while the settings keep the game upright, the game turns it; turned, the size asked for
# would stand 1170 high on this display of 1200, so the window is made smaller to fit, its shape kept.
asked=1170x540 start_game
until_true 20 upright_within "$(awk -v screen="$screen" 'BEGIN { split(screen, s, "x"); print int(s[2] * 0.92) }')" ||
    fail "the turned window is ${WIDTH}x$HEIGHT, which does not stand upright within the display"
echo "play_in_window: asked for 1170x540 and kept upright, the window turned to ${WIDTH}x$HEIGHT"
pause 3
shot turned_to_fit
close_game

# The saves that the window left load: the opening counts as seen, so the menu comes first.
cp -r "$data" "$work/copy"
"$playtest" - --data "$work/copy" <<'END' || fail "the saves that the window left do not load as they should"
until started == true
expect state == MainMenu
expect save.GameSave.cs.0 == CutsceneRocketCrash
END
echo "play_in_window: the game played, walked and closed twice in a window, and its saves load"
