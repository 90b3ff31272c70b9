#include "engine/render/Image.h"

#include <algorithm>
#include <cstring>

namespace engine {

void Image::resize(int width, int height) {
    if (width <= 0 || height <= 0) width = height = 0;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

void Image::fill(const Rgba& color) {
    if (pixels_.empty()) return;
    const uint8_t bytes[4] = {color.r, color.g, color.b, color.a};
    std::memcpy(pixels_.data(), bytes, 4);
    // The pixels filled so far copied after themselves, doubling each time.
    for (size_t done = 4; done < pixels_.size(); done *= 2) {
        std::memcpy(pixels_.data() + done, pixels_.data(), std::min(done, pixels_.size() - done));
    }
}

Rgba Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Rgba(0, 0, 0, 0);
    const uint8_t* p = row(y) + x * 4;
    return Rgba(p[0], p[1], p[2], p[3]);
}

}  // namespace engine
