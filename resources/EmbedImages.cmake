# cmake -DIMAGE_DIR=<folder> -DIMAGE_NAMES=<name,name,...> -DOUTPUT=<file> -P EmbedImages.cmake
#
# Writes a C++ fragment that defines, for every name, a constant byte array
# holding <folder>/<name>.png in an anonymous namespace.
string(REPLACE "," ";" names "${IMAGE_NAMES}")
set(bytesPerLine 24)

set(text "// Generated at build time from the PNG files in resources/. Do not edit.\n\nnamespace\n{\n")

foreach(name IN LISTS names)
    set(file "${IMAGE_DIR}/${name}.png")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "Missing image ${file}")
    endif()
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "((0x..,){${bytesPerLine}})" "\\1\n    " bytes "${bytes}")
    string(APPEND text "alignas (8) const unsigned char ${name}Data[] = {\n    ${bytes}\n};\n\n")
endforeach()

string(APPEND text "} // namespace\n")

file(WRITE "${OUTPUT}" "${text}")
