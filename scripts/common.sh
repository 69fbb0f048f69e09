# Shared by scripts/run and scripts/test: installs the Debian packages the
# build needs and configures and builds a tree.

NYPLOT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
NYPLOT_JOBS=${NYPLOT_JOBS:-$(nproc 2>/dev/null || echo 2)}

# Everything a fresh Debian 12 machine lacks to build and test the project.
NYPLOT_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev libcups2-dev
  xvfb xauth openbox x11-utils poppler-utils cups-daemon imagemagick xdotool xdg-utils libwmf-bin
  clang libclang-rt-14-dev
  lintian fakeroot
  zlib1g-dev libpng-dev hp2xx pngcheck
  hershey-fonts-data
)

install_missing_packages() {
  local missing=() pkg
  for pkg in "${NYPLOT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# build_tree DIR [cmake options...]
build_tree() {
  local dir=$1
  shift
  cmake -S "$NYPLOT_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$NYPLOT_JOBS"
}
