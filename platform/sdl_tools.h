// What the SDL implementation offers tools and tests beyond the service
// interfaces: a close request as the window manager would send it, and PNG
// files for screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Posts a close request for the game window to the event queue.
void PostWindowClose();

// True for an http or https link without spaces or control characters: the
// only links the game opens.
bool IsWebLink(const std::string& url);

// True when an OpenGL renderer string names a rasteriser that draws on the
// processor (llvmpipe, softpipe, swrast, ...): "accelerated" only in name.
bool IsSoftwareRasteriser(const std::string& glRenderer);

// Saves pixels (0xAARRGGBB, row by row) as a PNG file; false when it failed.
bool SavePng(const std::string& path, const std::vector<uint32_t>& pixels, int32_t w, int32_t h);

}  // namespace platform
