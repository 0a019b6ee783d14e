#!/usr/bin/env bash
# program_test.sh BUILD CASE: tries the real program from outside, as a player meets it. Needs a display.
set -euo pipefail
build=$1
program=$build/fivedoors
scratch=$(mktemp -d)
app=''
trap '[[ -z $app ]] || kill -KILL "$app"; rm -rf "$scratch"' EXIT

export XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CONFIG_HOME/fivedoors"
echo 'network = true' >"$XDG_CONFIG_HOME/fivedoors/settings.toml"

fail() {
  echo "FAILED: $*"
  cat "$scratch/log" "$scratch/said" 2>/dev/null
  exit 1
}

# eventually WHAT COMMAND...: waits until the command succeeds.
eventually() {
  local deadline=$((SECONDS + 90))
  until "${@:2}"; do
    [[ -z $app ]] || kill -0 "$app" 2>/dev/null || fail "it ended while waiting: $1"
    ((SECONDS < deadline)) || fail "$1"
    sleep 0.2
  done
}

start() {
  "$program" "$@" 2>"$scratch/log" &
  app=$!
  eventually "no picture is shown" grep -q 'first picture' "$scratch/log"
  window=$(xdotool search --sync --onlyvisible --name '^Five Doors$')
}

# stop SIGNAL
stop() {
  kill "-$1" "$app"
  local status=0
  wait "$app" || status=$?
  app=''
  ((status == 0)) || fail "it ended with status $status"
}

picture() { xwd -silent -id "$window" | tail -c 1000000 | cksum; }
differs_from() { [[ $(picture) != "$1" ]]; }
shows() { [[ $(picture) == "$1" ]]; }
still() {
  local before
  before=$(picture)
  sleep 1.5
  shows "$before"
}

# click NAME [DRIVE COMMANDS...]: clicks where the drive tool finds that button after those commands.
click() {
  local point WIDTH HEIGHT
  point=$(printf '%s\n' "${@:2}" clips | "$build/fivedoors-drive" --data "$scratch/drive" |
    grep -oE "\"path\":\"([^\"]*\\.)?$1\",\"point\":\\[[0-9]+,[0-9]+") || fail "there is no button $1"
  point=${point##*[}
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  xdotool mousemove --window "$window" $((${point%,*} * WIDTH / 800)) $((${point#*,} * HEIGHT / 480)) click 1
}

# The click must bring a new picture, which is then left to come to rest.
click_through() {
  local before
  before=$(picture)
  click "$@"
  eventually "a click on $1 changes nothing" differs_from "$before"
  eventually "the picture never comes to rest after $1" still
}

splash='wait 6000'

clicks-change-the-picture() {
  start --scale 1
  eventually "the splash never ends" still
  local title
  title=$(picture)

  # The picture follows the window's size there and back, and so does the pointer.
  xdotool windowsize --sync "$window" 1100 500
  eventually "the picture is not stretched" differs_from "$title"
  xdotool windowsize --sync "$window" 800 480
  eventually "the picture does not come back" shows "$title"
  xdotool windowsize --sync "$window" 600 700
  eventually "the picture never comes to rest" still
  click_through play_btn "$splash"
  stop TERM
}

clicks-change-the-picture-in-software() {
  SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=none clicks-change-the-picture
  grep -q 'drawn with software' "$scratch/log" || fail "another renderer was used"
  [[ $(grep -c 'no sound device' "$scratch/log") == 1 ]] || fail "the missing sound is not logged once"
}

# With no window manager to make it fill the screen, the window keeps its size, which SDL does not know.
fullscreen-and-back() {
  start --fullscreen
  eventually "the splash never ends" still
  xdotool key --window "$window" F11
  sleep 1
  xdotool key --window "$window" F11
  eventually "the picture never comes to rest" still
  stop TERM
}

a-closed-game-is-saved() {
  start --scale 1
  eventually "the splash never ends" still
  click_through play_btn "$splash"
  click_through next_btns "$splash" 'touch play_btn'
  click_through lmc.m1 "$splash" 'touch play_btn' 'touch next_btns'
  click_through play_btn 'choose 1'
  local instructions
  instructions=$(picture)
  click next_btns 'choose 1' 'touch play_btn'
  eventually "the game does not begin" differs_from "$instructions"
  stop HUP
  grep -q '"score"' "$XDG_DATA_HOME/fivedoors/pelqin.json" || fail "the game was not saved"
}

# refuses WORDS COMMAND...: what it says goes to a log of its own, as an app may be running.
refuses() {
  if timeout 60 "${@:2}" 2>"$scratch/said"; then fail "it started"; fi
  [[ $(wc -l <"$scratch/said") == 1 ]] || fail "it did not say one line"
  grep -q -e "$1" "$scratch/said" || fail "it did not say '$1'"
}

# Put before a command, runs it as a player who is not root, and so may not write where root does.
as_player=()
if ((EUID == 0)); then
  chmod 755 "$scratch"
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

a-bad-start-is-told-in-one-line() {
  echo 'privacy_page_url = "javascript:alert(1)"' >"$scratch/bad.toml"
  refuses 'bad.toml.*privacy_page_url' "$program" --settings "$scratch/bad.toml"
  refuses 'no display' env -u DISPLAY XDG_RUNTIME_DIR="$scratch" "$program"
  mkdir "$scratch/bin"
  cp "$program" "$scratch/bin/alone"
  refuses "art is missing.*shell.pack.* $scratch/bin/art.* $scratch/share/fivedoors/art" "$scratch/bin/alone"
  [[ $(env -u DISPLAY "$scratch/bin/alone" --version) == 'Five Doors '* ]] || fail "it has no version"
}

# A mistyped name would otherwise start with the defaults, as if there were no settings.
a-mistyped-settings-file-is-refused() {
  local mistyped=$XDG_CONFIG_HOME/fivedoors/settings.tom
  refuses "there is no $mistyped\b" "$program" --settings "$mistyped"
  refuses '--settings names no file' "$program" --settings ''
}

# Every save would fail, while the game says that progress is saved.
a-data-folder-that-cannot-be-written-is-refused() {
  touch "$scratch/a file"
  refuses "$scratch/a file: it is a file" "$program" --data "$scratch/a file"
  refuses "$scratch/a file/data: Not a directory" "$program" --data "$scratch/a file/data"
  mkdir "$scratch/theirs"
  ((EUID == 0)) || chmod 555 "$scratch/theirs"
  refuses "$scratch/theirs: Permission denied" "${as_player[@]}" "$program" --data "$scratch/theirs"
  [[ ! -e $XDG_DATA_HOME/fivedoors ]] || fail "the usual folder was made"
}

# Each would save over the other's progress.
a-second-copy-on-the-same-data-is-refused() {
  start --scale 1
  refuses "already running on $XDG_DATA_HOME/fivedoors" "$program" --scale 1
  kill -0 "$app" || fail "the first one ended"
  # The system lets the lock go with an app that is killed.
  kill -KILL "$app"
  wait "$app" || true
  app=''
  start --scale 1
  stop TERM
}

# A window larger than the screen would have its title bar out of reach.
a-scale-too-large-is-fitted-to-the-screen() {
  start --scale 8
  local WIDTH HEIGHT screen
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  screen=$(xdotool getdisplaygeometry)
  ((WIDTH <= ${screen% *} && HEIGHT <= ${screen#* })) || fail "the window is $WIDTH by $HEIGHT on $screen"
  ((WIDTH * 480 == HEIGHT * 800)) || fail "the window is $WIDTH by $HEIGHT"
  [[ $(grep -c 'scale' "$scratch/log") == 1 ]] || fail "the fit is not told in one line"
  eventually "the splash never ends" still
  stop TERM
}

# With sudo there but not for this user, ./play must say what root can run.
an-install-that-sudo-refuses-says-what-to-run() {
  local fake=$scratch/fake
  mkdir "$fake"
  printf '#!/bin/sh\nexit 1\n' >"$fake/dpkg-query"
  printf '#!/bin/sh\nexit 100\n' >"$fake/apt-get"
  printf '#!/bin/sh\necho "the user is not in the sudoers file" >&2\nexit 1\n' >"$fake/sudo"
  chmod 755 "$fake"/*
  local common
  common=$(cd "$(dirname "$0")/../../scripts" && pwd)/common.sh
  # shellcheck disable=SC2016  # expanded by the inner shell
  if "${as_player[@]}" env PATH="$fake:$PATH" bash -c 'source "$1" && install_packages g++ xvfb' play "$common" \
    2>"$scratch/said"; then
    fail "it went on"
  fi
  tail -n 1 "$scratch/said" | grep -q 'g++ xvfb.*as root, run: apt-get install g++ xvfb$' ||
    fail "it does not say what to run"
}

an-installation-runs-from-anywhere() {
  cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/log"
  mv "$scratch/prefix" "$scratch/moved away"
  cd "$scratch/moved away/share"
  ls applications/fivedoors.desktop icons/hicolor/256x256/apps/fivedoors.png fivedoors/art/walkthroughs/game?.html
  program=../bin/fivedoors
  # Installed in the player's own folders, the art lies among the saves, which the README says how to remove.
  export XDG_DATA_HOME=$PWD
  a-closed-game-is-saved
  rm fivedoors/*.json*
  clicks-change-the-picture
}

"$2"
