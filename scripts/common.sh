# Shared by the scripts: installs what the build and the tests need, builds
# both presets and prepares the Wine prefix. Sourced, not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"
export WINEPREFIX="$BUILD/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# Debian packages, and a file each one installs that shows it is there.
PACKAGES=(
    "cmake:/usr/bin/cmake"
    "ninja-build:/usr/bin/ninja"
    "g++:/usr/bin/g++"
    "googletest:/usr/src/googletest/CMakeLists.txt"
    "g++-mingw-w64-x86-64-posix:/usr/bin/x86_64-w64-mingw32-g++-posix"
    "binutils-mingw-w64-x86-64:/usr/bin/x86_64-w64-mingw32-windres"
    "wine:/usr/bin/wine"
    "wine64:/usr/lib/wine/wine64"
    "xvfb:/usr/bin/Xvfb"
    "xauth:/usr/bin/xauth"
    "xdotool:/usr/bin/xdotool"
    "imagemagick:/usr/bin/import"
    "fonts-ipafont-gothic:/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
    # Two monitors side by side: an X server with the dummy driver, RandR.
    "xserver-xorg-core:/usr/bin/Xorg"
    "xserver-xorg-video-dummy:/usr/lib/xorg/modules/drivers/dummy_drv.so"
    "x11-xserver-utils:/usr/bin/xrandr"
    # The soak finds the saver's process.
    "procps:/usr/bin/pgrep"
    # Fuzzing with libFuzzer.
    "clang:/usr/bin/clang++"
    "libclang-rt-14-dev:/usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a"
)

install_dependencies() {
    local missing=()
    for entry in "${PACKAGES[@]}"; do
        [ -e "${entry#*:}" ] || missing+=("${entry%%:*}")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_all() {
    cd "$ROOT"
    cmake --preset native >/dev/null
    cmake --build --preset native
    cmake --preset windows >/dev/null
    cmake --build --preset windows
}

# A Wine prefix of the build's own, made once.
prepare_wine() {
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Creating the Wine prefix in $WINEPREFIX"
        wineboot -i >/dev/null 2>&1 || true
        wineserver -w || true
    fi
}

# Runs a command with a virtual screen of the given size (default 1024x768).
with_virtual_screen() {
    local size="$1"
    shift
    xvfb-run -a -s "-screen 0 ${size}x24 -nolisten tcp" "$@"
}
