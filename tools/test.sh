#!/usr/bin/env bash
# Builds everything the tests need and runs every test through CTest: the
# sanitizer suites and the bounded fuzz runs first (each in a build of its
# own), then the main suite, whose CTest summary closes the output. Each CTest
# run has a network namespace of its own (orvaneIsolated in common.sh).
#
# Environment:
#   ORVANE_SANITIZE=0   skip the sanitizer builds
#   ORVANE_FUZZ=0       skip the fuzz build
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

juceDir=$(orvaneJuceDir --tests)
buildDir="$orvaneRoot/build/test"
failed=0

if [ "${ORVANE_FUZZ:-1}" != 0 ]; then
    bash "$orvaneRoot/tools/fuzz.sh" || failed=1
fi

if [ "${ORVANE_SANITIZE:-1}" != 0 ]; then
    bash "$orvaneRoot/tools/sanitize.sh" address || failed=1
    bash "$orvaneRoot/tools/sanitize.sh" thread || failed=1
fi

orvaneConfigureAndBuild "$buildDir" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANE_BUILD_TESTS=ON \
    "-DORVANE_JUCE_DIR=$juceDir" \
    "-DORVANE_WEBSITE=$orvaneTestWebsite"

orvaneIsolated xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$buildDir" --output-on-failure --parallel "$orvaneJobs" --timeout 600 || failed=1

exit $failed
