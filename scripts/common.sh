# Shared by ./scripts/play, ./scripts/test and ./scripts/sanitizer-starts: installs the Debian
# packages the game needs, then configures and builds; and the environment of sanitizer runs.
# Sourced, not run.
set -euo pipefail

VH_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Everything to build, run and test the game on a fresh Debian machine.
VH_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev fonts-dejavu-core
  libsdl2-mixer-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
# Only the tests need these: clang's libFuzzer for the save-file fuzzer, desktop-file-validate for
# the desktop entry.
VH_TEST_PACKAGES=(clang libclang-rt-14-dev desktop-file-utils)

vh_missing_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

vh_install() {
  local missing
  missing=$(vh_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "These Debian packages are missing: $missing" >&2
      echo "Install them as root (apt-get install $missing) and run this again." >&2
      exit 1
    fi
  fi
  # shellcheck disable=SC2086
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  # shellcheck disable=SC2086
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# The environment of every run of a sanitizer build. Under an X server with no session bus, Qt's
# accessibility bridge makes libdbus fork a launcher for one while other threads are running: the
# child can stop for good on a sanitizer lock one of them held, and the failed launch leaves blocks
# that LeakSanitizer reports at exit. A session bus address libdbus can't use fails at once, with no
# launcher; with no accessibility bus named either, the bridge stays idle. The suppressions cover
# what libdbus keeps whatever it is given.
vh_sanitizer_env() {
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
  export LSAN_OPTIONS="suppressions=$VH_ROOT/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

# vh_build DIR [cmake options...]; VH_TARGET limits the build to one target.
vh_build() {
  local dir=$1
  shift
  cmake -S "$VH_ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)" ${VH_TARGET:+--target "$VH_TARGET"}
}
