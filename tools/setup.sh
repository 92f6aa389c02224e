#!/usr/bin/env bash
# Prepares this machine for building Orvane: installs the Debian packages the
# build and the tests need, then fetches the JUCE 8 source tree (Debian's
# `juce` source package of the newer stable suite, with Debian's patches
# applied) into a cache outside the repository. Prints nothing but progress on
# stderr; the last line on stdout is the JUCE tree's path.
#
#   tools/setup.sh           installs what the build and the test suites need
#   tools/setup.sh --tests   also installs Ardour, the real host that the test
#                            command drives (tools/test.sh passes --tests)
#
# Environment:
#   ORVANE_CACHE_DIR    where the JUCE tree is kept (default ~/.cache/orvane)
#   ORVANE_JUCE_DIR     use this JUCE tree instead of fetching one
#   ORVANE_SETUP_EXTRA  more Debian packages to install (space separated)
set -euo pipefail

juceSuite=trixie
juceSourcePackage=juce
juceMajor=8

log() { printf 'setup: %s\n' "$*" >&2; }

packages=(
    build-essential cmake ninja-build ccache pkg-config dpkg-dev xz-utils
    libasound2-dev libfreetype-dev libfontconfig1-dev libx11-dev libxrandr-dev
    libxinerama-dev libxcursor-dev libxext-dev libxcomposite-dev
    libcurl4-openssl-dev libpng-dev libjpeg-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth iproute2 python3 fonts-noto-cjk fonts-inter
)
# Only the test command needs these: a build does not need a DAW.
testPackages=(ardour)
# shellcheck disable=SC2206
packages+=(${ORVANE_SETUP_EXTRA:-})

asRoot() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

installMissingPackages() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    log "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    asRoot apt-get update -qq
    asRoot apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# The first archive mirror named by the machine's own apt sources (one-line
# and deb822 forms), skipping the security archive.
debianMirror() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -r "$f" ] || continue
        awk '/^URIs:/ { for (i = 2; i <= NF; i++) print $i }
             $1 == "deb" || $1 == "deb-src" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z+]+:\/\//) { print $i; break } }' "$f"
    done | grep -E '/debian/?$' | grep -v -e '-security' | head -n 1 || true
}

fetchJuce() {
    local cacheDir="$1" mirror aptDir tree
    mirror=$(debianMirror)
    [ -n "$mirror" ] || { log "no Debian mirror found in the apt sources"; exit 1; }
    aptDir="$cacheDir/apt"
    rm -rf "$aptDir" "$cacheDir/src"
    mkdir -p "$aptDir/lists/partial" "$aptDir/cache/archives/partial" "$aptDir/sources.list.d" "$aptDir/preferences.d" "$cacheDir/src"
    printf 'deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] %s %s main\n' "$mirror" "$juceSuite" > "$aptDir/sources.list"
    local aptOptions=(
        -o "Dir::Etc::SourceList=$aptDir/sources.list"
        -o "Dir::Etc::SourceParts=$aptDir/sources.list.d"
        -o "Dir::Etc::PreferencesParts=$aptDir/preferences.d"
        -o "Dir::State::Lists=$aptDir/lists"
        -o "Dir::Cache=$aptDir/cache"
        -o "APT::Sandbox::User=root"
    )
    log "fetching the $juceSourcePackage source package of $juceSuite"
    apt-get "${aptOptions[@]}" update -qq >&2
    (cd "$cacheDir/src" && apt-get "${aptOptions[@]}" source -qq "$juceSourcePackage" >&2)
    tree=$(find "$cacheDir/src" -mindepth 1 -maxdepth 1 -type d -name "$juceSourcePackage-*" | head -n 1)
    [ -f "$tree/modules/juce_core/juce_core.h" ] || { log "the fetched tree holds no JUCE modules"; exit 1; }
    grep -q "JUCE_MAJOR_VERSION *$juceMajor\b" "$tree/modules/juce_core/system/juce_StandardHeader.h" \
        || { log "the fetched tree is not JUCE $juceMajor"; exit 1; }
    rm -rf "$cacheDir/juce"
    mv "$tree" "$cacheDir/juce"
    rm -rf "$cacheDir/src" "$aptDir"
}

main() {
    if [ "${1:-}" = --tests ]; then
        packages+=("${testPackages[@]}")
    fi
    installMissingPackages
    if [ -n "${ORVANE_JUCE_DIR:-}" ]; then
        printf '%s\n' "$ORVANE_JUCE_DIR"
        return
    fi
    local cacheDir="${ORVANE_CACHE_DIR:-$HOME/.cache/orvane}"
    mkdir -p "$cacheDir"
    [ -f "$cacheDir/juce/modules/juce_core/juce_core.h" ] || fetchJuce "$cacheDir"
    printf '%s\n' "$cacheDir/juce"
}

main "$@"
