# shellcheck shell=bash
# Shared helpers for the project's scripts. Source it; do not run it.

# The project root, whatever the caller's working directory.
NIMBREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Builds use every core unless NIMBREL_JOBS says how many.
NIMBREL_JOBS=${NIMBREL_JOBS:-$(nproc 2>/dev/null || echo 2)}

# need_packages PKG...: installs the Debian packages that are missing, with
# apt-get as root or through sudo; otherwise says which are missing and fails.
need_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}" >&2
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "These Debian packages are missing and I cannot install them (not root, no sudo):" >&2
            echo "  ${missing[*]}" >&2
            echo "Install them with: apt-get install ${missing[*]}" >&2
            return 1
        fi
    fi
    # A fresh machine may have no package lists yet; refresh them once.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" \
        || { "${sudo[@]}" apt-get update -q && \
             "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"; }
}

# need_i386: lets apt-get install 32-bit (i386) packages, as Wine's need.
need_i386() {
    dpkg --print-foreign-architectures | grep -qx i386 && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Adding the i386 architecture for 32-bit Wine" >&2
    "${sudo[@]}" dpkg --add-architecture i386 && "${sudo[@]}" apt-get update -q
}

# What the Windows build and its tests under Wine need (the tests' pixel
# reader is a program of this machine, built with g++ against Xlib).
# shellcheck disable=SC2034 # for the scripts that source this file
WINDOWS_PACKAGES=(g++-mingw-w64-i686-posix g++-mingw-w64-i686-win32 mingw-w64-i686-dev libgtest-dev
    icoutils librsvg2-bin wine wine32:i386 fonts-wine xvfb xdotool xclip x11-utils g++ libx11-dev)

# What building the program needs.
# shellcheck disable=SC2034 # for the scripts that source this file
BUILD_PACKAGES=(cmake make g++ pkg-config libfltk1.3-dev libfontconfig-dev libxft-dev fonts-liberation2 librsvg2-bin
    libatk1.0-dev libatk-bridge2.0-dev libdbus-1-dev)

# build PRESET [TARGET...]: configures a preset (again whenever the presets
# changed since it was last configured) and builds it.
build() {
    local preset=$1 stamp settings
    shift
    stamp="$NIMBREL_ROOT/build/$preset/presets.sha256"
    # What a configure step reads once and keeps in its cache: the presets
    # and the toolchain files. When they change, configure afresh.
    settings=$(cd "$NIMBREL_ROOT" && cat CMakePresets.json cmake/*.cmake | sha256sum)
    (cd "$NIMBREL_ROOT" &&
        if [ ! -f "build/$preset/CMakeCache.txt" ]; then
            cmake --preset "$preset" >/dev/null && echo "$settings" >"$stamp"
        elif [ "$(cat "$stamp" 2>/dev/null)" != "$settings" ]; then
            cmake --preset "$preset" --fresh >/dev/null && echo "$settings" >"$stamp"
        fi &&
        cmake --build --preset "$preset" -j "$NIMBREL_JOBS" ${1:+--target "$@"})
}
