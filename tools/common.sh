# Shared by the build and test scripts: the repository root, the JUCE tree,
# the number of parallel jobs, and a configure-and-build helper.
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
