# The plug-in's identity, and everything that derives from the maker's web site.
if(NOT ORVANE_WEBSITE MATCHES "^([a-zA-Z][a-zA-Z0-9+.-]*)://([^/:]+)(:[0-9]+)?/?$")
    message(FATAL_ERROR "ORVANE_WEBSITE must be a scheme and a host, such as https://kalve-audio.example")
endif()

set(ORVANE_WEBSITE_HOST "${CMAKE_MATCH_2}")
string(REGEX REPLACE "/$" "" ORVANE_WEBSITE_ROOT "${ORVANE_WEBSITE}")
set(ORVANE_SUPPORT_EMAIL "support@${ORVANE_WEBSITE_HOST}")

# Reverse-domain form of the site's host, top-level part first, then the product.
string(REPLACE "." ";" hostParts "${ORVANE_WEBSITE_HOST}")
list(REVERSE hostParts)
list(JOIN hostParts "." reversedHost)
set(ORVANE_AAX_IDENTIFIER "${reversedHost}.Orvane")

set(ORVANE_PRODUCT_NAME "Orvane")
set(ORVANE_COMPANY_NAME "KALVE-AUDIO")
set(ORVANE_MANUFACTURER_CODE "Manu")
set(ORVANE_PLUGIN_CODE "Mzae")

# The shared code: the processor, the editor and the images, compiled once and
# linked by the VST3 module, the AAX module, the tools and the tests.
juce_add_plugin(Orvane
    PRODUCT_NAME "${ORVANE_PRODUCT_NAME}"
    PLUGIN_NAME "${ORVANE_PRODUCT_NAME}"
    DESCRIPTION "${ORVANE_PRODUCT_NAME}"
    VERSION "${PROJECT_VERSION}"
    COMPANY_NAME "${ORVANE_COMPANY_NAME}"
    COMPANY_WEBSITE "${ORVANE_WEBSITE_ROOT}"
    COMPANY_EMAIL "${ORVANE_SUPPORT_EMAIL}"
    PLUGIN_MANUFACTURER_CODE "${ORVANE_MANUFACTURER_CODE}"
    PLUGIN_CODE "${ORVANE_PLUGIN_CODE}"
    FORMATS VST3
    IS_SYNTH FALSE
    NEEDS_MIDI_INPUT FALSE
    NEEDS_MIDI_OUTPUT FALSE
    IS_MIDI_EFFECT FALSE
    EDITOR_WANTS_KEYBOARD_FOCUS FALSE
    VST3_CATEGORIES Fx
    AAX_CATEGORY AAX_ePlugInCategory_Dynamics
    AAX_IDENTIFIER "${ORVANE_AAX_IDENTIFIER}"
    NEEDS_CURL TRUE
    NEEDS_WEB_BROWSER FALSE
    COPY_PLUGIN_AFTER_BUILD FALSE)

target_compile_definitions(Orvane
    PUBLIC
        JUCE_VST3_CAN_REPLACE_VST2=1
        JUCE_FORCE_USE_LEGACY_PARAM_IDS=1
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=1
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_REPORT_APP_USAGE=0
        ORVANE_WEBSITE="${ORVANE_WEBSITE_ROOT}")

target_link_libraries(Orvane
    PRIVATE
        juce::juce_audio_processors
        juce::juce_gui_basics
    PUBLIC
        juce::juce_recommended_config_flags
        juce::juce_recommended_lto_flags
        juce::juce_recommended_warning_flags)

target_include_directories(Orvane PUBLIC "${CMAKE_SOURCE_DIR}")

# Tests and tools link the shared code the way JUCE's own format wrappers do:
# the library itself, plus its private module include paths.
function(orvane_link_shared_code target)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:Orvane,INCLUDE_DIRECTORIES>)
    target_link_libraries(${target} PRIVATE Orvane)
endfunction()
