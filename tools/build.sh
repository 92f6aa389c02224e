#!/usr/bin/env bash
# Builds the Orvane VST3 module in Release and installs the bundle where Linux
# hosts look for it (~/.vst3, or ORVANE_VST3_INSTALL_DIR).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

juceDir=$(orvaneJuceDir)
buildDir="$orvaneRoot/build/release"
installArgs=()
[ -n "${ORVANE_VST3_INSTALL_DIR:-}" ] && installArgs+=("-DORVANE_VST3_INSTALL_DIR=$ORVANE_VST3_INSTALL_DIR")

orvaneConfigureAndBuild "$buildDir" \
    -DCMAKE_BUILD_TYPE=Release \
    "-DORVANE_JUCE_DIR=$juceDir" \
    "${installArgs[@]}" \
    "$@"
cmake --install "$buildDir"
