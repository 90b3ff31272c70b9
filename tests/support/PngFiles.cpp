/*
 * Moves pictures between RGBA pixel vectors and PNG files through libpng's simplified API, and can
 * save the frame last drawn for someone to look at.
 */
#include "support/PngFiles.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/render/Renderer.h"

// The pixel vectors are handed to libpng as raw bytes, so padding in Rgba would shift every pixel
// after the first.
static_assert(sizeof(engine::Rgba) == 4, "an Rgba is the four bytes libpng reads and writes");

namespace testing_support {

bool writePngFile(const std::string& path, const PngPixels& picture) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(picture.width);
    png.height = static_cast<png_uint_32>(picture.height);
    png.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&png, path.c_str(), 0, picture.pixels.data(), 0, nullptr) != 0;
}

bool readPngFile(const std::string& path, PngPixels& picture) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    // Reads the header only; when it fails, `picture` is left as it was. The size found here
    // decides the room made for the pixels.
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    png.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(png.width);
    picture.height = static_cast<int>(png.height);
    picture.pixels.assign(static_cast<size_t>(png.width) * png.height, engine::Rgba());
    // The stride of 0 means rows without gaps, matching `PngPixels::at`.
    if (!png_image_finish_read(&png, nullptr, picture.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    return true;
}

void keepFrame(const std::string& name) {
    if (const char* folder = std::getenv("ZELK_SCREENSHOT_DIR")) {
        EXPECT_TRUE(engine::Renderer::getInstance()->saveFrame(std::string(folder) + "/" + name)) << name;
    }
}

}  // namespace testing_support
