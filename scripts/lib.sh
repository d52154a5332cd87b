# Shared by scripts/run, scripts/test and scripts/bench; sourced, never run on its own.

ORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# Parallel build jobs; ORVANE_JOBS overrides the core count.
ORVANE_JOBS="${ORVANE_JOBS:-$(nproc)}"

orvane_note() { printf '\n== %s\n' "$*"; }
orvane_fail() { printf 'error: %s\n' "$*" >&2; exit 1; }

# Runs a command as root: directly when we are root, else through sudo.
orvane_as_root()
{
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        orvane_fail "installing packages needs root or sudo: $*"
    fi
}

# Installs whatever of scripts/packages.txt is missing, with one apt-get install. The package lists are
# refreshed only when something is missing, so a ready machine starts without touching the network.
orvane_install_packages()
{
    local wanted=() missing=() package
    mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' "$ORVANE_ROOT/scripts/packages.txt" | grep -v '^$')
    for package in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed; then
            missing+=("$package")
        fi
    done
    [ "${#missing[@]}" -eq 0 ] && return 0
    orvane_note "Installing ${#missing[@]} missing packages: ${missing[*]}"
    orvane_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    orvane_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" </dev/null
}

# Configures and builds one preset.
orvane_build()
{
    local preset="$1"
    orvane_note "Building the $preset preset"
    (cd "$ORVANE_ROOT" && cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j "$ORVANE_JOBS")
}
