#pragma once
// Reads the pixel size of an image file from its header: PNG (through libpng) and
// JPEG (its frame header). Nothing else of the file is decoded.

#include <cstdio>
#include <string>

namespace engine {

struct ImageSize {
    unsigned width = 0;
    unsigned height = 0;
};

// False when the file cannot be opened, is not a regular file, or is neither a
// readable PNG nor JPEG.
bool readImageSize(const std::string& path, ImageSize& size);
// The same from an open stream, read from its start.
bool readImageSize(std::FILE* file, ImageSize& size);

}  // namespace engine
