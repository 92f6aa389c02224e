# Shared by the build and test scripts: the repository root, the JUCE tree,
# the number of parallel jobs, a configure-and-build helper, and the private
# network that test runs use.
set -euo pipefail

orvaneRoot=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
orvaneJobs=${ORVANE_JOBS:-$(nproc)}

# The loopback address that test builds use as the maker's web site; its port
# stays closed unless a test serves it, so every request made in a test
# reaches this machine only.
orvaneTestWebsite="http://127.0.0.1:38517"

# orvaneJuceDir [--tests]: runs tools/setup.sh with the arguments given.
orvaneJuceDir() {
    bash "$orvaneRoot/tools/setup.sh" "$@" | tail -n 1
}

# orvaneConfigureAndBuild <build folder> <cmake arguments...>
orvaneConfigureAndBuild() {
    local buildDir="$1"
    shift
    cmake -S "$orvaneRoot" -B "$buildDir" -G Ninja "$@"
    cmake --build "$buildDir" --parallel "$orvaneJobs"
}

# orvaneIsolated <command...>
# Runs a command in a network namespace of its own, whose only interface is a
# loopback of its own. Every test build asks the same loopback port for the
# maker's site, so two test runs on one machine would otherwise reach each
# other's servers; inside, no test can reach any address but this loopback.
# As root the namespace needs nothing more; anyone else gets it through a user
# namespace where the system allows one, and otherwise the command runs on the
# machine's own network, with a warning.
orvaneIsolated() {
    local unshareArguments=(--net)
    [ "$(id -u)" -eq 0 ] || unshareArguments+=(--map-root-user)

    if unshare "${unshareArguments[@]}" ip link set lo up 2>/dev/null; then
        unshare "${unshareArguments[@]}" sh -c 'ip link set lo up && exec "$@"' orvaneIsolated "$@"
    else
        echo "warning: no private network namespace could be made (unshare ${unshareArguments[*]});" \
            "these tests share the machine's loopback, so another test run at the same time can disturb them" >&2
        "$@"
    fi
}
