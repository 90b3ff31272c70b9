#pragma once
// What the drawing tests of the game's controls share: pictures made of a fill and
// an edge, put into the frame cache under a name, and the frame drawn as a picture
// whose pixels are read at design points (content scale 1: pixels are points).
// With ZELK_SCREENSHOT_DIR set, each shot is also copied there to be looked at.
// `Drawing<Fixture>` turns drawing on for a fixture and gives it `frame` and `shot`.

#include <string>

#include <gtest/gtest.h>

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
