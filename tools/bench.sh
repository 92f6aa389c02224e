#!/usr/bin/env bash
# Builds the benchmarks in Release (a build folder of their own) and runs
# them: the processing entry points, then a full repaint of the editor under
# Xvfb. Arguments go to both benchmark executables, for example
#   tools/bench.sh --benchmark_repetitions=5 --benchmark_filter=heaviest
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

juceDir=$(orvaneJuceDir)
buildDir="$orvaneRoot/build/bench"

cmake -S "$orvaneRoot" -B "$buildDir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    -DORVANE_BUILD_TESTS=ON \
    "-DORVANE_JUCE_DIR=$juceDir" \
    "-DORVANE_WEBSITE=$orvaneTestWebsite"
cmake --build "$buildDir" --target OrvaneBenchmarks OrvaneEditorBenchmarks --parallel "$orvaneJobs"

"$buildDir/tests/benchmarks/OrvaneBenchmarks" "$@"
xvfb-run -a -s "-screen 0 1280x1024x24" "$buildDir/tests/benchmarks/OrvaneEditorBenchmarks" "$@"
