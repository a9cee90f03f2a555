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

  # apt's own output goes to a log that is shown only when it fails; the terminal gets a line a
  # package.
  local log
  log=$(mktemp) || die "no temporary file for the package log"
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing what this machine lacks:" >&2
  if ! "${sudo[@]}" apt-get update -q >"$log" 2>&1 ||
    ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
      --no-install-recommends -o Dpkg::Use-Pty=0 "${missing[@]}" >>"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    die "the packages could not be installed"
  fi
  rm -f "$log"
  local package
  for package in "${missing[@]}"; do
    echo "  $package $(dpkg-query -W -f '${Version}' "$package" 2>/dev/null)" >&2
  done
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
