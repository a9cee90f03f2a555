# shellcheck shell=bash
# Shared by ./run, ./test and the other commands: installs what is missing, and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

die() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

install_missing_packages() {
  command -v dpkg-query >/dev/null || return 0 # Not Debian: packages.txt says what to provide.
  local missing sudo=()
  mapfile -t missing < <(comm -23 \
    <(grep -vE '^(#|$)' "$root/packages.txt" | sort) \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort))
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 ||
    die "the packages could not be installed"
}

# build PRESET [TARGET...]
build() {
  local preset=$1 directory=$root/build/$1
  shift
  install_missing_packages
  export CCACHE_SLOPPINESS=pch_defines,time_macros # Or nothing that uses a precompiled header is cached.
  [[ -f $directory/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
  cmake --build "$directory" --target "${@:-all}" >&2 || die "the build failed"
}
