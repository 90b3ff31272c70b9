// Arbitrary bytes as a picture file whose size the texture cache reads: the PNG
// header through libpng and the JPEG marker walk. Nothing may crash, leak, hit
// undefined behaviour, or give a size for what is no picture of that size.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "engine/sprite/ImageSize.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;  // fmemopen wants a buffer
    std::FILE* file = ::fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    engine::ImageSize image;
    if (engine::readImageSize(file, image) && (image.width == 0 || image.height == 0)) __builtin_trap();
    std::fclose(file);
    return 0;
}
