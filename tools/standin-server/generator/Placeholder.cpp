/*
 * Draws labelled boxes into RGBA memory images and encodes them as PNG files. A box's colour is
 * computed from its name, so the same name looks the same in each build. TextPainter holds the
 * FreeType face and changes its current size while it measures and draws, so one painter must not
 * be used by two threads at once. An image passes from the box functions through blit, if it is to
 * be part of a larger one, to writePng.
 */
#include "generator/Placeholder.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cstdio>

namespace standin_resources {

namespace {

// Names are not shrunk below this height; a longer one is cut at the right instead.
constexpr unsigned kLeastPixels = 6;

// A colour of the name's own, light enough for dark text.
void colourOf(const std::string& name, uint8_t rgb[3]) {
    // Each channel takes its own byte of the hash. The mask allows 0 to 95, so a channel lies
    // between 150 and 245 and fits its byte.
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    for (int i = 0; i < 3; ++i) rgb[i] = static_cast<uint8_t>(150 + ((hash >> (i * 8)) & 0x5f));
}

// Fills from (x0, y0) up to but not including (x1, y1), opaque, and cuts what passes the right or
// bottom edge.
void fill(Image& image, unsigned x0, unsigned y0, unsigned x1, unsigned y1, const uint8_t rgb[3]) {
    for (unsigned y = y0; y < y1 && y < image.height; ++y) {
        for (unsigned x = x0; x < x1 && x < image.width; ++x) {
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            p[0] = rgb[0];
            p[1] = rgb[1];
            p[2] = rgb[2];
            p[3] = 255;
        }
    }
}

}  // namespace

void Image::blit(const Image& source, unsigned x, unsigned y) {
    for (unsigned row = 0; row < source.height && y + row < height; ++row) {
        // Width left in the target: at x = 90 in an image 100 wide, a source 30 wide gives 10
        // pixels a row; at x = 100 or more it gives none. Pixels are replaced with their alpha,
        // not blended.
        const unsigned count = std::min(source.width, width > x ? width - x : 0u);
        std::copy_n(&source.rgba[static_cast<size_t>(row) * source.width * 4], static_cast<size_t>(count) * 4,
                    &rgba[(static_cast<size_t>(y + row) * width + x) * 4]);
    }
}

// Defined here so that the header needs no FreeType. A null member means that its step failed,
// which `ok` and the destructor rely on.
struct TextPainter::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

TextPainter::TextPainter(const std::string& fontPath) : face_(new Face) {
    if (FT_Init_FreeType(&face_->library) != 0) {
        face_->library = nullptr;
        return;
    }
    if (FT_New_Face(face_->library, fontPath.c_str(), 0, &face_->face) != 0) face_->face = nullptr;
}

// The face belongs to the library, so it is released first. The destructor has to stand where Face
// is a complete type, because the unique_ptr deletes it.
TextPainter::~TextPainter() {
    if (face_->face) FT_Done_Face(face_->face);
    if (face_->library) FT_Done_FreeType(face_->library);
}

bool TextPainter::ok() const {
    return face_->face != nullptr;
}

void TextPainter::drawCentred(Image& image, const std::string& text, unsigned maxPixels) {
    if (!ok() || image.width < 4 || image.height < 4) return;
    FT_Face face = face_->face;
    // Sums the advances, which FreeType gives in 64ths of a pixel, hence the shift by 6. It leaves
    // the face set to the size it measured.
    const auto widthAt = [&](unsigned pixels) {
        FT_Set_Pixel_Sizes(face, 0, pixels);
        long width = 0;
        for (unsigned char c : text) {
            if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) width += face->glyph->advance.x >> 6;
        }
        return width;
    };
    // Starts at no more than half the image's height. A 64 x 48 box with a limit of 14 starts at
    // min(14, 24) = 14 and shrinks until the text is at most 60 wide or the size is 6.
    unsigned pixels = std::max(kLeastPixels, std::min(maxPixels, image.height / 2));
    while (pixels > kLeastPixels && widthAt(pixels) > static_cast<long>(image.width) - 4) --pixels;
    // Besides the width, this call leaves the face at the chosen size, which the metrics and the
    // rendering below depend on.
    const long width = widthAt(pixels);
    // A name too long even at the least size starts at 2, so its beginning stays readable.
    long penX = std::max(2L, (static_cast<long>(image.width) - width) / 2);
    // The descender is negative. With height 48, ascender 13 and descender -3 the baseline is (48
    // + 13 + 3) / 2 - 3 = 29, so the line runs from 16 to 32 with 16 free on both sides.
    const long baseline = (static_cast<long>(image.height) + (face->size->metrics.ascender >> 6) -
                           (face->size->metrics.descender >> 6)) / 2 + (face->size->metrics.descender >> 6);
    for (unsigned char c : text) {
        if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const long left = penX + face->glyph->bitmap_left;
        // bitmap_top counts upwards from the baseline while image rows count downwards, hence the
        // subtraction.
        const long top = baseline - face->glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                const long x = left + column, y = top + row;
                // Keeps the letters off the outermost pixels, where the frame is.
                if (x < 1 || y < 1 || x >= static_cast<long>(image.width) - 1 || y >= static_cast<long>(image.height) - 1) {
                    continue;
                }
                const unsigned coverage = bitmap.buffer[row * bitmap.pitch + column];
                uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
                // Mixes the pixel towards the dark value 30 by the glyph's coverage: 200 at
                // coverage 128 becomes 99 + 15 = 114. Alpha stays as it was.
                for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(p[k] * (255 - coverage) / 255 + 30 * coverage / 255);
            }
        }
        penX += face->glyph->advance.x >> 6;
    }
}

Image placeholder(const std::string& name, unsigned width, unsigned height, TextPainter& painter) {
    Image image(width, height);
    uint8_t colour[3];
    colourOf(name, colour);
    const uint8_t frame[3] = {static_cast<uint8_t>(colour[0] / 2), static_cast<uint8_t>(colour[1] / 2),
                              static_cast<uint8_t>(colour[2] / 2)};
    // The whole box gets the frame colour, half as bright, and the inside is then painted over it,
    // which leaves a rim one pixel wide. A box of 2 pixels or less either way is all frame.
    fill(image, 0, 0, width, height, frame);
    if (width > 2 && height > 2) fill(image, 1, 1, width - 1, height - 1, colour);
    painter.drawCentred(image, name, 14);
    return image;
}

Image flatBox(unsigned width, unsigned height, const uint8_t rgba[4]) {
    Image image(width, height);
    for (size_t i = 0; i < image.rgba.size(); i += 4) std::copy(rgba, rgba + 4, &image.rgba[i]);
    return image;
}

bool writePng(const Image& image, const std::string& path, std::string& error) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by longjmp: what changes after setjmp is volatile.
    volatile bool written = false;
    // An error inside the block comes back to this setjmp with a value other than 0, skips the
    // block and goes on to the clean-up with `written` still false.
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (unsigned row = 0; row < image.height; ++row) {
            png_write_row(png, &image.rgba[static_cast<size_t>(row) * image.width * 4]);
        }
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last bytes, so a full disk may show only here; the result counts towards
    // success.
    const bool closed = std::fclose(file) == 0;
    const bool good = written && closed;
    if (!good) error = "cannot encode " + path;
    return good;
}

}  // namespace standin_resources
