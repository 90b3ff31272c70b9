#pragma once
// PNG files for the drawing tests, written and read with libpng directly, so that a
// picture the engine draws is checked against files it did not make itself.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace testing_support {

// Straight (not premultiplied) RGBA pixels, row by row from the top.
struct PngPixels {
    int width = 0;
    int height = 0;
    std::vector<engine::Rgba> pixels;
    engine::Rgba at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// False when the file cannot be written.
bool writePngFile(const std::string& path, const PngPixels& picture);
// False when the file cannot be read as a PNG; the pixels as RGBA whatever the
// file's own format.
bool readPngFile(const std::string& path, PngPixels& picture);

// Pictures kept to be looked at: with ZELK_SCREENSHOT_DIR set to a folder, the frame
// last drawn is saved there as `name` (expected to succeed); without it, nothing.
void keepFrame(const std::string& name);

}  // namespace testing_support
