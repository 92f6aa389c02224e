#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) in a build of its own and runs each for a
# bounded time through CTest, in a network namespace of its own.
#   ORVANE_FUZZ_SECONDS   seconds per target (default 60)
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

juceDir=$(orvaneJuceDir)
buildDir="$orvaneRoot/build/fuzz"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"

export ASAN_OPTIONS="detect_leaks=1"
ASAN_OPTIONS="detect_leaks=0" orvaneConfigureAndBuild "$buildDir" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DORVANE_FUZZ=ON \
    "-DORVANE_FUZZ_SECONDS=${ORVANE_FUZZ_SECONDS:-60}" \
    "-DORVANE_JUCE_DIR=$juceDir" \
    "-DORVANE_WEBSITE=$orvaneTestWebsite" \
    "-DCMAKE_C_FLAGS=$flags" \
    "-DCMAKE_CXX_FLAGS=$flags"

orvaneIsolated ctest --test-dir "$buildDir" --output-on-failure --timeout 1800
