# What ./play and ./check share: installing Debian's packages, and building.
# shellcheck shell=bash

# shellcheck disable=SC2034  # read by the scripts that source this file
build_packages=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev
  nlohmann-json3-dev libtomlplusplus-dev libcli11-dev
  librsvg2-dev libwebp-dev libpugixml-dev sox libsox-fmt-base libfluidsynth-dev fluid-soundfont-gm
  fontconfig fonts-cabin fonts-vollkorn
  libgtest-dev libgmock-dev
  xdg-utils
)
# shellcheck disable=SC2034
check_packages=(clang-format xvfb xdotool x11-apps)

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '==> %s\n' "$*" >&2; }

fail() {
  printf '%s: %s\n' "${0##*/}" "$*" >&2
  exit 1
}

# Installs those of the named packages that are missing.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    say "Without apt-get nothing can be installed. The build needs what Debian calls: $*"
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing ${missing[*]}"
  # One broken source among the user's must not stop an install that the others can serve.
  "${as_root[@]}" apt-get update || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" ||
    fail "the packages ${missing[*]} could not be installed; as root, run: apt-get install ${missing[*]}"
}

# build PRESET FOLDER [OPTIONS FOR THE BUILD]
build() {
  local preset=$1 folder=$root/$2
  shift 2
  if [[ ! -f $folder/build.ninja ]]; then
    say "Configuring ($preset)"
    cmake -S "$root" --preset "$preset"
  fi
  cmake --build "$folder" "$@"
}
