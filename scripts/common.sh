# Shared by scripts/run, scripts/test and .ci/run: installs what the build needs and builds.
# shellcheck shell=bash

DOMVIK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
DOMVIK_PACKAGES=(g++ cmake make ccache pkg-config qt6-base-dev libgl-dev libsqlite3-dev sqlite3
                 libxcb1-dev mdbtools-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core xvfb xauth
                 locales-all acl)

domvik_install() {
    local missing=()
    for package in "${DOMVIK_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# domvik_build BUILD_DIR [CMAKE_ARGS...]
domvik_build() {
    local dir=$1
    shift
    cmake -S "$DOMVIK_ROOT" -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}
