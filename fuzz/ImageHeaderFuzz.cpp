// Arbitrary bytes as a picture file, on every road a downloaded picture takes: the
// size the texture cache reads from the header (the PNG header through libpng and
// the JPEG marker walk, from a stream and from the file), the whole PNG decoded as
// the draw pass decodes it, and the picture as the texture of a sheet whose frames
// (plain, rotated, trimmed, and one reaching past any small picture) are drawn.
// Nothing may crash, leak or hit undefined behaviour; a size is given only for a
// picture of that size, and a decoded picture has the size its header gives.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Node.h"
#include "engine/sprite/ImageSize.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/TextureCache.h"

namespace {

const char* const kPicture = "picture.png";
const char* const kSheet = "picture.plist";
const char* const kFrames[] = {"plain.png", "turned.png", "trimmed.png", "beyond.png"};

// Pictures of more pixels than this are read for their size only: decoding one
// fills its whole canvas first, and a header of a few bytes may claim 64 million
// pixels, which would spend the run on filling memory.
constexpr unsigned long long kMostDecodedPixels = 1u << 20;

void writeSheet(const std::string& folder) {
    std::ofstream(folder + kSheet)
        << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>)"
           R"(<key>plain.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>)"
           R"(<key>turned.png</key><dict><key>frame</key><string>{{2,1},{6,4}}</string>)"
           R"(<key>rotated</key><true/></dict>)"
           R"(<key>trimmed.png</key><dict><key>frame</key><string>{{1,1},{5,5}}</string>)"
           R"(<key>offset</key><string>{1,-1}</string><key>sourceSize</key><string>{9,9}</string></dict>)"
           R"(<key>beyond.png</key><dict><key>frame</key><string>{{4,4},{300,200}}</string></dict>)"
           R"(</dict><key>metadata</key><dict><key>format</key><integer>2</integer>)"
           R"(<key>textureFileName</key><string>picture.png</string></dict></dict></plist>)";
}

// The sheet on the picture, its frames drawn into a small frame.
void drawSheet() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (!frames->addSheet(kSheet)) return;
    engine::Node* stage = engine::Node::create();
    float x = 4;
    for (const char* name : kFrames) {
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name)) {
            sprite->setPosition(engine::Point(x, 12));
            stage->addChild(sprite);
        }
        x += 14;
    }
    engine::Renderer* renderer = engine::Renderer::getInstance();
    renderer->beginFrame(*engine::GlView::getInstance());
    stage->visit();
    renderer->endFrame();
    frames->removeSheet(kSheet);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    writeSheet(fuzz_support::folder());
    engine::GlView::getInstance()->setFrameSize(64, 24);
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;  // fmemopen wants a buffer
    engine::PoolScope pool;
    engine::ImageSize fromStream;
    bool read = false;
    if (std::FILE* file = ::fmemopen(const_cast<uint8_t*>(data), size, "rb")) {
        read = engine::readImageSize(file, fromStream);
        std::fclose(file);
    }
    if (read && (fromStream.width == 0 || fromStream.height == 0)) __builtin_trap();

    const std::string path = fuzz_support::writeInput(kPicture, data, size);
    engine::ImageSize fromFile;
    if (engine::readImageSize(path, fromFile) != read) __builtin_trap();
    if (read && (fromFile.width != fromStream.width || fromFile.height != fromStream.height)) __builtin_trap();
    if (!read || static_cast<unsigned long long>(fromFile.width) * fromFile.height > kMostDecodedPixels) {
        fuzz_support::forgetLog();
        return 0;
    }

    engine::Image image;
    if (engine::readPng(path, image) &&
        (image.width() != static_cast<int>(fromFile.width) || image.height() != static_cast<int>(fromFile.height))) {
        __builtin_trap();
    }
    drawSheet();
    engine::TextureCache::getInstance()->removeAllTextures();
    fuzz_support::forgetLog();
    return 0;
}
