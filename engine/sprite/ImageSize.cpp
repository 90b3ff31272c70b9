/*
 * Finds an image's pixel dimensions by checking its leading bytes and handing the stream to a PNG
 * or a JPEG reader. The path overload opens the file and closes it when it returns; the stream
 * overload leaves the stream open for its caller, at whatever position the reader stopped. Each
 * reader relies on the position set for it: byte 0 for PNG, just after the two signature bytes for
 * JPEG.
 */
#include "engine/sprite/ImageSize.h"

#include <csetjmp>
#include <cstdio>

#include <png.h>

#include "engine/platform/FileSystem.h"

namespace engine {

namespace {

struct FileCloser {
    FILE* file;
    ~FileCloser() {
        if (file) std::fclose(file);
    }
};

void silentPngWarning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp; only plain values live in this frame.
bool readPngSize(FILE* file, ImageSize& size) {
    // With no error callback libpng keeps its default handler, which jumps to png_jmpbuf; only
    // warnings are silenced.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, silentPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    bool ok = false;
    // An error in the calls below returns here with a nonzero value, so the block is skipped and
    // ok is still false.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_info(png, info);
        size.width = png_get_image_width(png, info);
        size.height = png_get_image_height(png, info);
        ok = size.width > 0 && size.height > 0;
    }
    // Reached after success and after a jump alike, so both structs are freed either way.
    png_destroy_read_struct(&png, &info, nullptr);
    return ok;
}

int readByte(FILE* file) { return std::fgetc(file); }

// Bytes 01 2C give 300; -1 cannot be a real value, as two bytes span 0 to 65535.
int readBigEndian16(FILE* file) {
    int high = readByte(file);
    int low = readByte(file);
    if (high == EOF || low == EOF) return -1;
    return (high << 8) | low;
}

// Start-of-frame markers carry the size: C0..CF except DHT (C4), JPG (C8), DAC (CC).
bool isStartOfFrame(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments after SOI up to the first frame header.
bool readJpegSize(FILE* file, ImageSize& size) {
    for (;;) {
        int byte = readByte(file);
        if (byte == EOF) return false;
        if (byte != 0xFF) return false;
        int marker = readByte(file);
        while (marker == 0xFF) marker = readByte(file);  // fill bytes
        if (marker == EOF) return false;
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;  // no length
        if (marker == 0xD9 || marker == 0xDA) return false;  // end of image or scan before any frame
        // The length counts its own two bytes, so below 2 is malformed; a short read's -1 fails
        // the same test.
        int length = readBigEndian16(file);
        if (length < 2) return false;
        if (isStartOfFrame(marker)) {
            // Seven is the length field (2), precision (1), height (2) and width (2).
            if (length < 7 || readByte(file) == EOF) return false;  // sample precision
            int height = readBigEndian16(file);
            int width = readBigEndian16(file);
            if (height <= 0 || width <= 0) return false;
            size.width = static_cast<unsigned>(width);
            size.height = static_cast<unsigned>(height);
            return true;
        }
        // The length field is already consumed: a length of 16 leaves 14 bytes to skip.
        if (std::fseek(file, length - 2, SEEK_CUR) != 0) return false;
    }
}

}  // namespace

bool readImageSize(std::FILE* file, ImageSize& size) {
    unsigned char signature[8] = {};
    std::rewind(file);
    size_t got = std::fread(signature, 1, sizeof signature, file);
    if (got == sizeof signature && png_sig_cmp(signature, 0, sizeof signature) == 0) {
        std::rewind(file);
        return readPngSize(file, size);
    }
    if (got >= 2 && signature[0] == 0xFF && signature[1] == 0xD8) {
        std::fseek(file, 2, SEEK_SET);
        return readJpegSize(file, size);
    }
    return false;
}

bool readImageSize(const std::string& path, ImageSize& size) {
    FileCloser closer{openRegularFile(path)};
    return closer.file && readImageSize(closer.file, size);
}

}  // namespace engine
