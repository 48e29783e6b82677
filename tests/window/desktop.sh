# A private desktop with an empty home, and the steps that drive the game on it. Source this from
# the project's root. Nothing waits for a fixed time, so a slow machine only takes longer.

readonly kPatienceSeconds=60
readonly kProgram=${LANTERNFOLD:-build/bin/lanternfold}

scratch=$(mktemp -d)
log=$scratch/log
data=$scratch/home/.local/share/Lanternfold

# The processes that still carry the private home in their environment: all that the test started,
# and all that those started, such as a bus that libdbus launched by itself. The search runs
# without that home, so as not to find itself.
strays() {
  local file
  for file in $(env -u HOME grep -lzx "HOME=$scratch/home" /proc/[0-9]*/environ 2>/dev/null); do
    file=${file#/proc/}
    echo "${file%/environ}"
  done
}

# Newest first, so that nothing loses its display. Whatever outlives its job is a fault of the
# test, since it would keep running after it.
clean_up() {
  local status=$? stray command
  for job in $(jobs -pr | tac); do
    kill -KILL "$job" || true
    wait "$job" || true
  done 2>/dev/null
  for stray in $(strays); do
    command=$(tr '\0' ' ' </proc/"$stray"/cmdline 2>/dev/null) || true
    echo "FAILED: the test left ${command% } running" >&2
    kill -KILL "$stray" 2>/dev/null || true
    status=1
  done
  rm -rf "$scratch"
  exit "$status"
}
trap clean_up EXIT

fail() {
  echo "FAILED: $1" >&2
  [[ ! -f $log ]] || tail -n 20 "$log" >&2
  exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
  local deadline=$((SECONDS + kPatienceSeconds))
  until "${@:2}" &>/dev/null; do
    ((SECONDS < deadline)) || fail "timed out waiting for $1"
    sleep 0.02
  done
}

open_desktop() {
  mkdir -m 700 "$scratch/home" "$scratch/runtime"
  unset "${!XDG_@}" "${!QT_@}" WAYLAND_DISPLAY SESSION_MANAGER
  # Without an address, libdbus starts a session bus of its own through the display wherever
  # dbus-launch is installed. With one where no bus listens, there is none on every machine.
  export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/no-bus

  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$scratch/display" &>/dev/null &
  await "the display" test -s "$scratch/display"
  export DISPLAY=:$(<"$scratch/display")
  openbox --startup "touch $scratch/managed" &>/dev/null &
  await "the window manager" test -e "$scratch/managed"
}

# Sets `window` to the visible window of the process `pid`.
find_window() { window=$(xdotool search --all --onlyvisible --limit 1 --pid "$pid" --name .); }

has_ended() { ! kill -0 "$pid"; }
has_focus() { [[ $(xdotool getwindowfocus) == "$window" ]]; }

# rests_in SCENE CLICKS: has the game come to rest there since it saw that many clicks?
rests_in() {
  awk -v rest="at rest in $1\$" -v wanted="$2" \
    '/clicked$/ { ++seen } seen >= wanted && $0 ~ rest { found = 1 } END { exit !found }' "$log"
}

start_game() {
  clicks=0
  : >"$log"
  QT_FORCE_STDERR_LOGGING=1 QT_LOGGING_RULES=lanternfold.debug=true "$kProgram" &>>"$log" &
  pid=$!
  await "the window" find_window
  await "the keyboard focus" has_focus
  await "the main menu" rests_in MainMenu 0
}

saw_every_click() { (($(grep -c 'clicked$' "$log") >= clicks)); }

# click X Y: the position is in pixels of the first window size, 1280x720. A click passes through
# the window manager and a key does not, so a key that did not wait could arrive first.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click --delay 0 1
  ((++clicks))
  await "the click at $1, $2" saw_every_click
}

# go X Y SCENE: clicks, then waits until nothing moves in that scene.
go() {
  click "$1" "$2"
  await "$3 after a click at $1, $2" rests_in "$3" "$clicks"
}

# From the first start to the board of first_steps_01.
open_first_level() {
  go 640 652 MainMenu           # Close the welcome notes
  go 850 281 LNFLevelSelectMenu # Play
  go 130 156 LevelSelectNew     # First Steps
  go 600 205 LevelSelectNew     # Unfold the first level
  go 783 416 Puzzle             # Play
  go 200 425 Puzzle             # Close the rules
}
