#pragma once
// What the drawing tests of the game scene share on top of picture_test: frames
// of one colour with a darker edge, and the pixel under a design point of the
// 960 x 640 frame drawn over 480 x 320 points.

#include <string>

#include "game/PictureTestSupport.h"

namespace map_testing {

// Frame pixels per design point.
constexpr int kPictureScale = 2;

// The sprite frame `name`: `fill` inside a 2 pixel edge of half its brightness.
inline void addColourFrame(const std::string& folder, const std::string& name, int width, int height,
                           engine::Rgba fill) {
    const engine::Rgba edge(fill.r / 2, fill.g / 2, fill.b / 2, fill.a);
    picture_test::addPictureFrame(folder, name, picture_test::picture(width, height, fill, edge, 2));
}

// The pixel under a design point.
inline engine::Rgba at(const testing_support::PngPixels& pixels, const engine::Point& design) {
    return pixels.at(static_cast<int>(design.x * kPictureScale),
                     pixels.height - 1 - static_cast<int>(design.y * kPictureScale));
}

// Whether two colours differ by less than `tolerance` in each channel.
inline bool nearColour(const engine::Rgba& a, const engine::Rgba& b, int tolerance) {
    auto close = [tolerance](int x, int y) { return x - y < tolerance && y - x < tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

}  // namespace map_testing
