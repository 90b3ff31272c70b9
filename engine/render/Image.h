#pragma once
// A picture in memory: width × height pixels of four bytes (red, green, blue,
// alpha), row by row. Textures hold theirs premultiplied by alpha, as the draw pass
// expects them; the director's frame holds what blending left in it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height) { resize(width, height); }

    // Every pixel becomes transparent black; a side at or below 0 makes it empty.
    void resize(int width, int height);
    void fill(const Rgba& color);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    uint8_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_ * 4; }
    const uint8_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_ * 4; }
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }
    size_t byteSize() const { return pixels_.size(); }

    // Transparent black outside the picture.
    Rgba pixel(int x, int y) const;

    // Whole pixels [x0, x1) × [y0, y1).
    struct Bounds {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
    };
    // The smallest box holding every pixel whose alpha is not 0; all 0 when there is
    // none. Clear runs are read two pixels a test and each row stops at its ink from
    // both ends, as a text's picture is mostly clear.
    Bounds inkBounds() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
