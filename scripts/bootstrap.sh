#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, test and run.
# Packages already present are skipped; nothing is installed when all are there.
set -euo pipefail

# What the tests need at run time: the display, the fonts, the private servers.
# scripts/check-deb.sh --build installs this list too, to run the package's
# display tests in a fresh system ("bootstrap.sh --list test" prints it).
test_packages=(
  xvfb xdotool x11-xkb-utils x11-utils imagemagick poppler-utils
  qt6-qpa-plugins
  fonts-liberation2 fonts-urw-base35 fonts-dejavu-core
  # Qt's own dialogs in Russian
  qt6-translations-l10n
  # the desktop a school has, started privately by the tests: a window manager, a sound server, a print
  # queue, a Wayland compositor with XWayland, and the accessibility bus a screen reader reads
  openbox pulseaudio pulseaudio-utils cups cups-client cups-bsd weston xwayland
  # Qt's Wayland platform, which the trainer must pass over for XWayland there
  qt6-wayland
  dbus at-spi2-core python3-pyatspi
  # the screen reader a blind student uses, with its speech server and voice (tests/a11y: what it says)
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
)

packages=(
  # build
  cmake g++ ninja-build pkg-config git
  qt6-base-dev
  libx11-dev libxtst-dev libxkbcommon-dev
  libgtest-dev libgmock-dev libsodium-dev
  qt6-charts-dev libqt6opengl6-dev libpulse-dev libcups2-dev
  # the formatting check (scripts/check-format.sh)
  clang-format-14
  # fuzzing (clang's libFuzzer)
  clang libclang-rt-14-dev
  # run and test
  "${test_packages[@]}"
  # the start-up benchmark's window probe (scripts/bench: the first paint through X DAMAGE)
  libxcb-damage0-dev
  # the key-to-repaint latency probe (scripts/bench: XTest keys in, X DAMAGE out)
  libxcb-xtest0-dev
  # build the Debian source package (scripts/make-deb.sh) and check it (scripts/check-deb.sh)
  dpkg-dev file debhelper devscripts equivs lintian appstream debootstrap
  # regenerate the sounds and pictures (scripts/make-sounds.sh, scripts/make-pictures.sh)
  sox espeak-ng librsvg2-bin
)

if [[ "${1:-}" == --list ]]; then
  case "${2:-}" in
    test) printf '%s\n' "${test_packages[@]}" ;;
    all) printf '%s\n' "${packages[@]}" ;;
    *) echo "usage: bootstrap.sh [--list test|all]" >&2; exit 2 ;;
  esac
  exit 0
fi

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "bootstrap: this system has no apt/dpkg. The project is set up for Debian 12;" >&2
  echo "bootstrap: install the equivalents of these packages by hand: ${packages[*]}" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  echo "bootstrap: all packages present"
  exit 0
fi

echo "bootstrap: installing ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "bootstrap: not root and no sudo; run as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
