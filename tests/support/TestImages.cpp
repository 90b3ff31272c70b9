/*
 * Writes a PNG of one even grey through libpng's row-by-row interface, for tests in which the size
 * matters and the content does not.
 */
#include "support/TestImages.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace testing_support {

bool writePng(const std::string& path, unsigned width, unsigned height) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One byte per pixel at 8-bit grey, so a single row serves for the whole height.
    std::vector<png_byte> row(width, 0x80);
    for (unsigned y = 0; y < height; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a late write error shows here.
    return std::fclose(file) == 0;
}

}  // namespace testing_support
