#pragma once

#include <cstddef>
#include <cstdint>

// The entry points that libFuzzer calls in every fuzz target.
extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size);
