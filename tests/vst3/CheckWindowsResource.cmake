# Makes the Windows version resource the way JUCE's CMake makes it for a
# Windows build (juceaide rcfile from the project information) and compares it
# with the expected one. Run with -P and the variables JUCEAIDE, INFO_FILE,
# OUTPUT and EXPECTED.
execute_process(COMMAND "${JUCEAIDE}" rcfile "${INFO_FILE}" "${OUTPUT}"
    RESULT_VARIABLE result
    ERROR_VARIABLE errors)

if(NOT result EQUAL 0)
    message(FATAL_ERROR "juceaide rcfile failed (${result}): ${errors}")
endif()

file(READ "${OUTPUT}" generated)
file(READ "${EXPECTED}" expected)
string(REPLACE "\r\n" "\n" generated "${generated}")
string(REPLACE "\r\n" "\n" expected "${expected}")

if(NOT generated STREQUAL expected)
    message(FATAL_ERROR "The generated resource differs from ${EXPECTED}:\n${generated}")
endif()
