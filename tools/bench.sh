#!/usr/bin/env bash
# Builds the processing benchmarks in Release (a build folder of their own)
# and runs them. Arguments go to the benchmark executable, for example
#   tools/bench.sh --benchmark_repetitions=5 --benchmark_filter=heaviest
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

juceDir=$(orvaneJuceDir)
buildDir="$orvaneRoot/build/bench"

cmake -S "$orvaneRoot" -B "$buildDir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DORVANE_BUILD_TESTS=ON \
    "-DORVANE_JUCE_DIR=$juceDir" \
    "-DORVANE_WEBSITE=$orvaneTestWebsite"
cmake --build "$buildDir" --target OrvaneBenchmarks --parallel "$orvaneJobs"

"$buildDir/tests/benchmarks/OrvaneBenchmarks" "$@"
