/*
 * Decodes PNG files into premultiplied pictures and encodes pictures back, both through libpng's
 * simplified API. Reading checks the header's size before allocating, decodes into a picture of
 * its own, multiplies the colours by alpha and only then hands it over. Writing packs the pixels
 * if alpha is dropped, encodes to a neighbouring file and renames it.
 */
#include "engine/render/PngFile.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

namespace {

void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Rounds like GL's unsigned-byte arithmetic: c · a / 255 to the nearest.
uint8_t premultiply(uint8_t c, uint8_t a) { return static_cast<uint8_t>((c * a + 127) / 255); }

}  // namespace

bool readPng(const std::string& path, Image& image, std::string* error) {
    // Emptied first, so that each failing return below leaves it empty.
    image.resize(0, 0);
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        setError(error, png.message);
        return false;
    }
    // The sides alone do not bound the memory: 16384 x 16384 passes both side tests but is
    // 268435456 pixels, over the 67108864 allowed. The product is taken in 64 bits.
    if (png.width == 0 || png.height == 0 || png.width > static_cast<unsigned>(kMaxImageSide) ||
        png.height > static_cast<unsigned>(kMaxImageSide) ||
        static_cast<long long>(png.width) * png.height > kMaxImagePixels) {
        // Without a finishing read, libpng's reading state has to be released here.
        png_image_free(&png);
        setError(error, "the picture is " + std::to_string(png.width) + " x " + std::to_string(png.height) +
                            " pixels, beyond what a texture may hold");
        return false;
    }
    png.format = PNG_FORMAT_RGBA;
    Image decoded(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, decoded.data(), 0, nullptr)) {
        setError(error, png.message);
        png_image_free(&png);
        return false;
    }
    uint8_t* p = decoded.data();
    for (size_t i = 0; i < decoded.byteSize(); i += 4) {
        const uint8_t a = p[i + 3];
        // At alpha 255 premultiplying gives the same byte back. Otherwise 200 at alpha 128 becomes
        // (25600 + 127) / 255 = 100.
        if (a == 255) continue;
        p[i] = premultiply(p[i], a);
        p[i + 1] = premultiply(p[i + 1], a);
        p[i + 2] = premultiply(p[i + 2], a);
    }
    image = std::move(decoded);
    return true;
}

bool writePng(const std::string& path, const Image& image, bool withAlpha, std::string* error) {
    if (image.empty()) {
        setError(error, "the picture is empty");
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;

    std::vector<uint8_t> rgb;
    const void* buffer = image.data();
    if (!withAlpha) {
        rgb.resize(static_cast<size_t>(image.width()) * image.height() * 3);
        const uint8_t* from = image.data();
        for (size_t i = 0, j = 0; j < rgb.size(); i += 4, j += 3) {
            rgb[j] = from[i];
            rgb[j + 1] = from[i + 1];
            rgb[j + 2] = from[i + 2];
        }
        buffer = rgb.data();
    }
    // In the target's own directory, so the rename need not cross file systems.
    const std::string partial = path + ".part";
    if (!png_image_write_to_file(&png, partial.c_str(), 0, buffer, 0, nullptr)) {
        setError(error, png.message);
        std::remove(partial.c_str());
        return false;
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        // The reason is taken from errno before the removal, which may overwrite it.
        setError(error, std::string("cannot move the picture into place: ") + std::strerror(errno));
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
