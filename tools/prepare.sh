# Shared by the commands at the top of the repository, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# How many jobs the commands run at once, building and testing alike: TARNE_JOBS, or one for each core.
jobs=${TARNE_JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "TARNE_JOBS must be a number of jobs, such as 4, not \"$jobs\"." >&2
    exit 2
fi

build_packages=(g++ cmake ninja-build ccache mold pkg-config qt6-base-dev qt6-svg-dev libqt6sql6-sqlite
    libqt6sql6-psql libsqlite3-dev libpq-dev qt6-qpa-plugins libgl-dev libxcb1-dev libboost-dev libsodium-dev
    libgtest-dev libgmock-dev fonts-inter fonts-dejavu-core)

# The desktop on which the looks are checked once more: a virtual screen and a window manager.
desktop_packages=(xvfb openbox x11-utils)

# Installs those of the Debian packages that are missing. On another system it can only name them.
need_packages() {
    local package missing=() sudo=()
    if ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || echo "Tarne needs this system's equivalents of these Debian packages: $*" >&2
        return
    fi
    for package; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "There is no sudo here. Install them as root." >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET
configure() {
    [ -f "$root/build/$1/build.ninja" ] || cmake -S "$root" --preset "$1" >/dev/null
}

# build PRESET [TARGET]. It reports on standard error, which leaves standard output to the program.
build() {
    configure "$1"
    cmake --build "$root/build/$1" --target "${2:-all}" -j "$jobs" >&2
}
