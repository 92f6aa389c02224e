# Brings in the JUCE 8 tree named by ORVANE_JUCE_DIR: on Linux the one that
# tools/setup.sh fetched, on Windows or macOS any JUCE 8 checkout.
if(NOT ORVANE_JUCE_DIR)
    set(defaultJuceDir "$ENV{HOME}/.cache/orvane/juce")

    if(EXISTS "${defaultJuceDir}/modules/juce_core/juce_core.h")
        set(ORVANE_JUCE_DIR "${defaultJuceDir}" CACHE PATH "The JUCE 8 source tree to build with" FORCE)
    else()
        message(FATAL_ERROR "Set ORVANE_JUCE_DIR to a JUCE 8 source tree, or run tools/setup.sh to fetch one")
    endif()
endif()

if(NOT EXISTS "${ORVANE_JUCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "ORVANE_JUCE_DIR (${ORVANE_JUCE_DIR}) is not a JUCE source tree")
endif()

add_subdirectory("${ORVANE_JUCE_DIR}" "${CMAKE_BINARY_DIR}/JUCE" EXCLUDE_FROM_ALL)

get_directory_property(juceVersion DIRECTORY "${ORVANE_JUCE_DIR}" DEFINITION JUCE_VERSION)

if(juceVersion VERSION_LESS 8.0 OR NOT juceVersion VERSION_LESS 9.0)
    message(FATAL_ERROR "Orvane needs JUCE 8; ${ORVANE_JUCE_DIR} holds JUCE ${juceVersion}")
endif()
