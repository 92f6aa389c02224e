#!/usr/bin/env bash
# Builds the test suite with sanitizers in a build of its own (Debug, so the
# framework's assertions are live too) and runs it under Xvfb, in a network
# namespace of its own.
#   tools/sanitize.sh address   AddressSanitizer with UndefinedBehaviorSanitizer
#   tools/sanitize.sh thread    ThreadSanitizer
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

kind=${1:-address}
case "$kind" in
    address) flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined" ;;
    thread)  flags="-fsanitize=thread" ;;
    *) echo "usage: $0 address|thread" >&2; exit 2 ;;
esac
flags="$flags -fno-omit-frame-pointer -O1"

juceDir=$(orvaneJuceDir)
buildDir="$orvaneRoot/build/sanitize-$kind"
suppressions="$orvaneRoot/tests/sanitizers"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:suppressions=$suppressions/asan.supp"
export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$suppressions/ubsan.supp"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$suppressions/tsan.supp"

# The framework's build helper runs while the build is configured; leaks in it
# are not the plug-in's.
ASAN_OPTIONS="detect_leaks=0" orvaneConfigureAndBuild "$buildDir" \
    -DCMAKE_BUILD_TYPE=Debug \
    -DORVANE_BUILD_TESTS=ON \
    "-DORVANE_JUCE_DIR=$juceDir" \
    "-DORVANE_WEBSITE=$orvaneTestWebsite" \
    "-DCMAKE_C_FLAGS=$flags" \
    "-DCMAKE_CXX_FLAGS=$flags" \
    "-DCMAKE_EXE_LINKER_FLAGS=$flags" \
    "-DCMAKE_SHARED_LINKER_FLAGS=$flags" \
    "-DCMAKE_MODULE_LINKER_FLAGS=$flags"

orvaneIsolated xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$buildDir" --output-on-failure --parallel "$orvaneJobs" --timeout 900 \
        --label-exclude benchmark
