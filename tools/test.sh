#!/usr/bin/env bash
# Builds everything the tests need and runs every test through CTest: the
# sanitizer suites and the bounded fuzz runs first (each in a build of its
# own), then the main suite. A log is often read from its tail only, so the
# tail of every run that failed is repeated after the main suite's summary.
# Each CTest run has a network namespace of its own (orvaneIsolated in
# common.sh).
#
# Environment:
#   ORVANE_SANITIZE=0   skip the sanitizer builds
#   ORVANE_FUZZ=0       skip the fuzz build
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

juceDir=$(orvaneJuceDir --tests)
buildDir="$orvaneRoot/build/test"
logDir="$orvaneRoot/build/logs"
tailLines=60
failedRuns=()
mkdir -p "$logDir"

# run <name> <command...>: runs a command, keeping its output in the log folder.
run() {
    local name="$1"
    shift
    "$@" 2>&1 | tee "$logDir/$name.log" || failedRuns+=("$name")
}

mainSuite() {
    orvaneConfigureAndBuild "$buildDir" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DORVANE_BUILD_TESTS=ON \
        "-DORVANE_JUCE_DIR=$juceDir" \
        "-DORVANE_WEBSITE=$orvaneTestWebsite" \
        && orvaneIsolated xvfb-run -a -s "-screen 0 1280x1024x24" \
            ctest --test-dir "$buildDir" --output-on-failure --parallel "$orvaneJobs" --timeout 600
}

if [ "${ORVANE_FUZZ:-1}" != 0 ]; then
    run fuzz bash "$orvaneRoot/tools/fuzz.sh"
fi

if [ "${ORVANE_SANITIZE:-1}" != 0 ]; then
    run address-sanitizer bash "$orvaneRoot/tools/sanitize.sh" address
    run thread-sanitizer bash "$orvaneRoot/tools/sanitize.sh" thread
fi

run main mainSuite

for name in "${failedRuns[@]}"; do
    echo
    echo "==== $name failed; the last $tailLines lines of build/logs/$name.log:"
    tail -n "$tailLines" "$logDir/$name.log"
done

if [ ${#failedRuns[@]} -gt 0 ]; then
    echo "Failed runs: ${failedRuns[*]}"
    exit 1
fi
