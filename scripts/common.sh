# Shared by the scripts: installs what each of them needs, builds the
# presets, prepares the Wine prefix and runs tests on virtual screens.
# Sourced, not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="$ROOT/build"
# The Wine prefixes of the build: the main one here, and those of the scaled
# and the two-monitor runs beside it (tests/wine-run-scaled,
# tests/two-monitors-run). A run under another Wine keeps its own.
export VANTREL_WINE_HOME="${VANTREL_WINE_HOME:-$BUILD}"
export WINEPREFIX="$VANTREL_WINE_HOME/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine maps Windows file names to Unix ones through the Unix locale: without
# a UTF-8 one (a fresh container sets no locale at all) a name with kanji or
# an emoji cannot be created. C.UTF-8 is always there; one locale for every
# run also keeps Wine's system code page the same on every machine.
export LC_ALL=C.UTF-8
export LANG=C.UTF-8

# Debian packages by what needs them: each entry is a package and a file it
# installs that shows it is there (a pattern where the path holds a version,
# so that the check holds on Debian 12 and 13 alike). Each script installs
# the groups it needs and no more.
declare -A PACKAGE_GROUPS
# CMake, and GoogleTest's sources, which both presets build.
PACKAGE_GROUPS[cmake]="
    cmake:/usr/bin/cmake
    ninja-build:/usr/bin/ninja
    googletest:/usr/src/googletest/CMakeLists.txt
"
# The native preset: the portable logic and its unit tests.
PACKAGE_GROUPS[native]="g++:/usr/bin/g++"
# The windows preset: the cross compiler, and ImageMagick, which decodes the
# sample picture at build time for the end-to-end test that compares it with
# the screen.
PACKAGE_GROUPS[windows]="
    g++-mingw-w64-x86-64-posix:/usr/bin/x86_64-w64-mingw32-g++-posix
    binutils-mingw-w64-x86-64:/usr/bin/x86_64-w64-mingw32-windres
    imagemagick:/usr/bin/convert
"
# Running the program under Wine on a virtual screen, with screenshots, the
# mouse from the Linux side and a Japanese face for the dialog's labels.
PACKAGE_GROUPS[wine]="
    wine:/usr/bin/wine
    wine64:/usr/lib/wine/wine64
    xvfb:/usr/bin/Xvfb
    xauth:/usr/bin/xauth
    xdotool:/usr/bin/xdotool
    imagemagick:/usr/bin/import
    fonts-ipafont-gothic:/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
"
# The Windows-side suites beyond that: two monitors side by side (an X
# server with the dummy driver, RandR), and the settings tests, which make a
# folder and a file immutable. CTest runs them.
PACKAGE_GROUPS[windows-tests]="
    cmake:/usr/bin/ctest
    xserver-xorg-core:/usr/bin/Xorg
    xserver-xorg-video-dummy:/usr/lib/xorg/modules/drivers/dummy_drv.so
    x11-xserver-utils:/usr/bin/xrandr
    e2fsprogs:/usr/bin/chattr
"
# Fuzzing with libFuzzer: clang and its runtime, whichever LLVM the release
# ships (14 on Debian 12, 19 on Debian 13).
PACKAGE_GROUPS[fuzz]="
    clang:/usr/bin/clang++
    libclang-rt-dev:/usr/lib/llvm-*/lib/clang/*/lib/*/libclang_rt.fuzzer*.a
"
# The layout check (scripts/check-format) and clang-tidy (scripts/tidy, whose
# compile commands come from the tidy preset, configured with clang++): LLVM
# 19.1.7, the same release on Debian 12 and 13, so that both give the same
# verdict. (The sanitize preset's runtimes come with g++.)
PACKAGE_GROUPS[format]="clang-format-19:/usr/bin/clang-format-19"
PACKAGE_GROUPS[tidy]="
    clang:/usr/bin/clang++
    clang-tidy-19:/usr/bin/clang-tidy-19
"
# The soak finds the saver's process; the benchmarks work out their shares.
PACKAGE_GROUPS[soak]="procps:/usr/bin/pgrep"
PACKAGE_GROUPS[bench]="bc:/usr/bin/bc"
# The chroot of the other Debian's Wine (scripts/wine-chroot).
PACKAGE_GROUPS[chroot]="debootstrap:/usr/sbin/debootstrap"

# The entries of the groups, one a line.
entries_of() {
    local group entry
    for group in "$@"; do
        [ -n "${PACKAGE_GROUPS[$group]+set}" ] || { echo "No package group \"$group\"" >&2; return 1; }
        while read -r entry; do
            if [ -n "$entry" ]; then echo "$entry"; fi
        done <<< "${PACKAGE_GROUPS[$group]}"
    done
}

# The packages of the groups, one a line, each once.
packages_of() {
    local entries
    entries=$(entries_of "$@") || return 1
    sed 's/:.*//' <<< "$entries" | sort -u
}

# Installs with apt-get (through sudo for a user other than root) the
# packages of the given groups whose file is missing.
#   install_dependencies cmake windows wine
install_dependencies() {
    local entries entry missing=()
    entries=$(entries_of "$@") || return 1
    while read -r entry; do
        compgen -G "${entry#*:}" >/dev/null || missing+=("${entry%%:*}")
    done <<< "$entries"
    [ ${#missing[@]} -eq 0 ] && return 0
    mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Builds a preset (native, windows, sanitize); build_all builds the first two.
build_preset() {
    (cd "$ROOT" && cmake --preset "$1" >/dev/null && cmake --build --preset "$1")
}

build_all() {
    cd "$ROOT"
    build_preset native
    build_preset windows
}

# The build's own Wine prefix, made once and set as Windows is out of the
# box (tests/wine-prefix).
prepare_wine() {
    "$ROOT/tests/wine-prefix"
}

# Runs a command with a virtual screen of the given size (default 1024x768).
with_virtual_screen() {
    local size="$1"
    shift
    xvfb-run -a -s "-screen 0 ${size}x24 -nolisten tcp" "$@"
}

# Runs a test program of the Windows build under Wine on a virtual screen of
# the given size with the tests a filter selects, through a runner of the
# program when one is given (tests/wine-run-scaled, say). Every pattern of
# the filter must select a test: a renamed test would otherwise drop out of
# the run and the run still pass.
#   run_selected_tests 800x600 vantrel_e2e_tests.exe 'DialogWindow.Title*'
#   run_selected_tests 2048x1536 vantrel_e2e_tests.exe 'ScaledDialog.*' "$ROOT/tests/wine-run-scaled"
run_selected_tests() {
    local size="$1" program="$2" filter="$3" runner="${4:-wine}"
    local log status=0
    log=$(mktemp)
    (cd "$BUILD/windows" && with_virtual_screen "$size" bash -c \
        '"$3" "./$1" --gtest_filter="$2"; rc=$?; wineserver -k 2>/dev/null; exit $rc' \
        selected "$program" "$filter" "$runner") | tee "$log" || status=1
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
