// Minimal PNG files for tests: a picture of one colour, written without
// compression, readable by any decoder; and the bare header of a picture.
#pragma once

#include <cstdint>
#include <string>

namespace testing_support {

// The bytes of a width x height RGBA picture filled with rgba (0xRRGGBBAA).
std::string SolidPng(int32_t width, int32_t height, uint32_t rgba = 0x808080ff);

// The first bytes of a PNG of the given size, up to the end of its header:
// all the recording graphics device reads of a picture.
std::string PngHeader(int32_t width, int32_t height);

}  // namespace testing_support
