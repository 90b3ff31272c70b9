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

namespace {

// The alpha bytes of two pixels read as one 64-bit word, whatever the byte order.
uint64_t twoAlphas() {
    const uint8_t bytes[8] = {0, 0, 0, 0xFF, 0, 0, 0, 0xFF};
    uint64_t mask;
    std::memcpy(&mask, bytes, sizeof mask);
    return mask;
}

bool eitherInked(const uint8_t* pixels, uint64_t alphas) {
    uint64_t two;
    std::memcpy(&two, pixels, sizeof two);
    return (two & alphas) != 0;
}

// The first pixel of [0, width) of a row with any alpha, -1 for none.
int firstInked(const uint8_t* row, int width, uint64_t alphas) {
    int x = 0;
    while (x + 2 <= width && !eitherInked(row + x * 4, alphas)) x += 2;
    for (; x < width; ++x) {
        if (row[x * 4 + 3] != 0) return x;
    }
    return -1;
}

// The last pixel of [first, width) with any alpha, `first` having some.
int lastInked(const uint8_t* row, int first, int width, uint64_t alphas) {
    int x = width;
    while (x - 2 >= first && !eitherInked(row + (x - 2) * 4, alphas)) x -= 2;
    while (x > first) {
        --x;
        if (row[x * 4 + 3] != 0) return x;
    }
    return first;
}

}  // namespace

Image::Bounds Image::inkBounds() const {
    const uint64_t alphas = twoAlphas();
    Bounds box{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        const uint8_t* pixels = row(y);
        const int first = firstInked(pixels, width_, alphas);
        if (first < 0) continue;
        box.x0 = std::min(box.x0, first);
        box.x1 = std::max(box.x1, lastInked(pixels, first, width_, alphas) + 1);
        box.y0 = std::min(box.y0, y);
        box.y1 = y + 1;
    }
    return box.empty() ? Bounds{} : box;
}

Rgba Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Rgba(0, 0, 0, 0);
    const uint8_t* p = row(y) + x * 4;
    return Rgba(p[0], p[1], p[2], p[3]);
}

}  // namespace engine
