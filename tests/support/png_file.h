// Minimal PNG files for tests: a picture of one colour, written without
// compression, readable by any decoder.
#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

// The bytes of a width x height RGBA picture filled with rgba (0xRRGGBBAA).
std::string SolidPng(int32_t width, int32_t height, uint32_t rgba = 0x808080ff);

}  // namespace testing_support
