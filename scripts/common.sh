# Shared by the scripts: installs what the build and the tests need, builds
# both presets and prepares the Wine prefix. Sourced, not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"
export WINEPREFIX="$BUILD/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine maps Windows file names to Unix ones through the Unix locale: without
# a UTF-8 one (a fresh container sets no locale at all) a name with kanji or
# an emoji cannot be created. C.UTF-8 is always there; one locale for every
# run also keeps Wine's system code page the same on every machine.
export LC_ALL=C.UTF-8
export LANG=C.UTF-8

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
    # The settings tests make a folder and a file immutable.
    "e2fsprogs:/usr/bin/chattr"
    # Fuzzing with libFuzzer.
    "clang:/usr/bin/clang++"
    "libclang-rt-14-dev:/usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a"
    # The layout check (scripts/check-format) and clang-tidy (scripts/tidy,
    # which also needs clang++ for its compile commands): LLVM 19.1.7, the
    # same release on Debian 12 and 13, so that both give the same verdict.
    # (The sanitizers' runtimes come with g++.)
    "clang-format-19:/usr/bin/clang-format-19"
    "clang-tidy-19:/usr/bin/clang-tidy-19"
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

# Runs a test program of the Windows build under Wine on a virtual screen of
# the given size with the tests a filter selects. Every pattern of the filter
# must select a test: a renamed test would otherwise drop out of the run and
# the run still pass.
#   run_selected_tests 800x600 vantrel_e2e_tests.exe 'DialogWindow.Title*'
run_selected_tests() {
    local size="$1" program="$2" filter="$3"
    local log status=0
    log=$(mktemp)
    (cd "$BUILD/windows" && with_virtual_screen "$size" bash -c \
        'wine "./$1" --gtest_filter="$2"; rc=$?; wineserver -k 2>/dev/null; exit $rc' \
        selected "$program" "$filter") | tee "$log" || status=1
    local ran
    ran=$(tr -d '\r' < "$log" | sed -n 's/^\[ RUN      \] \([^ ]*\).*/\1/p')
    rm -f "$log"
    if [ -z "$ran" ]; then
        echo "No test of $program matches the filter \"$filter\"." >&2
        return 1
    fi
    local pattern name matched patterns=()
    IFS=: read -ra patterns <<< "${filter%%-*}"
    for pattern in "${patterns[@]}"; do
        matched=0
        while read -r name; do
            # shellcheck disable=SC2053 # the pattern is a glob, as in gtest
            if [[ $name == $pattern ]]; then matched=1; break; fi
        done <<< "$ran"
        if [ $matched -eq 0 ]; then
            echo "No test of $program matches \"$pattern\"." >&2
            status=1
        fi
    done
    return $status
}
