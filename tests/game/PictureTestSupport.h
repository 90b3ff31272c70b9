#pragma once
// What the drawing tests of the game's controls share: pictures made of a fill and
// an edge, put into the frame cache under a name, and the frame drawn as a picture
// whose pixels are read at design points (content scale 1: pixels are points).
// With ZELK_SCREENSHOT_DIR set, each shot is also copied there to be looked at.
// `Drawing<Fixture>` turns drawing on for a fixture and gives it `frame` and `shot`.

#include <algorithm>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GlView.h"
#include "engine/scene/Node.h"

#include "engine/render/Renderer.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"
#include "support/PngFiles.h"

namespace picture_test {

using testing_support::PngPixels;

// `width` x `height` pixels: `fill` inside an edge of `edge`, `frame` pixels wide.
inline PngPixels picture(int width, int height, engine::Rgba fill, engine::Rgba edge, int frame) {
    PngPixels png;
    png.width = width;
    png.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool onEdge = x < frame || y < frame || x >= width - frame || y >= height - frame;
            png.pixels.push_back(onEdge ? edge : fill);
        }
    }
    return png;
}

// The picture as the sprite frame `name`, written into `folder` first.
inline void addPictureFrame(const std::string& folder, const std::string& name, const PngPixels& pixels) {
    const std::string path = folder + name;
    ASSERT_TRUE(testing_support::writePngFile(path, pixels));
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage(path);
    ASSERT_NE(texture, nullptr);
    texture->setAliasTexParameters();
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(engine::Point(), texture->getContentSize())),
        name);
}

// The frame last drawn, saved as `name` in `folder` and read back.
inline PngPixels savedFrame(const std::string& folder, const std::string& name) {
    const std::string path = folder + name;
    EXPECT_TRUE(engine::Renderer::getInstance()->saveFrame(path));
    testing_support::keepFrame(name);
    PngPixels pixels;
    EXPECT_TRUE(testing_support::readPngFile(path, pixels));
    return pixels;
}

// The pixel under a design point.
inline engine::Rgba at(const PngPixels& pixels, const engine::Point& design) {
    return pixels.at(static_cast<int>(design.x), pixels.height - 1 - static_cast<int>(design.y));
}

// The pixel under a design point, the GL view giving the frame pixels of a point.
inline engine::Rgba atDesign(const PngPixels& pixels, const engine::Point& design) {
    return at(pixels, design * engine::GlView::getInstance()->getScaleX());
}

// A node's box in world space (design points), between its lower-left and
// upper-right corners.
inline engine::Rect worldBox(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Point low = node->convertToWorldSpace(engine::Point());
    const engine::Point high = node->convertToWorldSpace(engine::Point(size.width, size.height));
    return engine::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                        std::abs(high.y - low.y));
}

// How many pixels under the design rectangle are within `tolerance` of `colour` in
// each of red, green and blue; `scale` frame pixels make a design point.
inline int pixelsLike(const PngPixels& pixels, const engine::Rect& design, engine::Rgba colour, int tolerance = 8,
                      float scale = 1) {
    const int left = std::max(0, static_cast<int>(design.getMinX() * scale));
    const int right = std::min(pixels.width, static_cast<int>(design.getMaxX() * scale));
    const int bottom = std::max(0, static_cast<int>(design.getMinY() * scale));
    const int top = std::min(pixels.height, static_cast<int>(design.getMaxY() * scale));
    auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    int count = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const engine::Rgba p = pixels.at(x, pixels.height - 1 - y);
            if (near(p.r, colour.r) && near(p.g, colour.g) && near(p.b, colour.b)) ++count;
        }
    }
    return count;
}

// Whether the node's box on the frame holds at least `atLeast` pixels within 10 of
// the colour in each channel: a label or a picture drawn in its colour. The GL
// view gives the frame pixels of a design point.
inline bool drawnIn(const PngPixels& frame, const engine::Node* node, engine::Rgba colour, int atLeast = 10) {
    return pixelsLike(frame, worldBox(node), colour, 10, engine::GlView::getInstance()->getScaleX()) >= atLeast;
}

// An engine fixture that draws: drawing is on once its set-up ran, pictures become
// frames in its writable folder, and a shot is the next frame drawn, saved there.
template <class Fixture>
class Drawing : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        engine::Renderer::getInstance()->setDrawingEnabled(true);
    }
    void frame(const std::string& name, const PngPixels& pixels) {
        addPictureFrame(this->writablePath(), name, pixels);
    }
    PngPixels shot(const std::string& name) {
        this->step();
        return savedFrame(this->writablePath(), name);
    }
};

}  // namespace picture_test
