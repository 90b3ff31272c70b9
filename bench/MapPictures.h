#pragma once
// The pictures of map figures for the map benchmarks, put into the frame and
// animation caches by hand from sheets written for the run (the figures' sheets
// are not among the files): the walk animation of "Xrolehero.png" (45 frames), the
// flags and halo, and the follower pictures of "wolf"; and a town's four
// background pieces. Every frame shows a real texture, so that a drawn frame
// draws them.

#include <string>

#include "BenchPictures.h"
#include "engine/base/Geometry.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/AnimationCache.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/TextureCache.h"
#include "scenes/map/MapBackground.h"

namespace bench_support {

// A sheet of `columns` × `rows` figure cells written to `folder` as `name`, and its
// texture.
inline engine::Texture* figureTexture(const std::string& folder, const std::string& name, int cellWidth,
                                      int cellHeight, int columns, int rows) {
    return engine::TextureCache::getInstance()->addImage(
        writePicture(folder, name, figureSheet(cellWidth, cellHeight, columns, rows)));
}

// Cell `index` of a sheet `columns` cells wide.
inline engine::SpriteFrame* cellFrame(engine::Texture* sheet, int index, int columns, float width, float height) {
    return engine::SpriteFrame::createWithTexture(
        sheet, engine::Rect(index % columns * width, static_cast<float>(index / columns) * height, width, height));
}

inline void addMapFigurePictures(const std::string& folder) {
    using namespace engine;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    Texture* hero = figureTexture(folder, "bench-hero.png", 40, 70, 9, 5);
    Animation* walk = Animation::create();
    for (int i = 0; i < 45; ++i) {
        SpriteFrame* frame = cellFrame(hero, i, 9, 40, 70);
        frames->addSpriteFrame(frame, "hero_" + std::to_string(i) + ".png");
        walk->addFrame(frame);
    }
    frames->addSpriteFrame(cellFrame(hero, 0, 9, 40, 70), "Xrolehero.png");
    AnimationCache::getInstance()->addAnimation(walk, "Xrolehero.png");
    Texture* marks = figureTexture(folder, "bench-marks.png", 16, 16, 5, 1);
    int mark = 0;
    for (const char* name : {"v2-480-0.png", "teamld.png", "yy.png", "fightsta1.png", "follow_0.png"}) {
        frames->addSpriteFrame(cellFrame(marks, mark++, 5, 16, 16), name);
    }
    Animation* halo = Animation::create();
    for (int i = 0; i < 8; ++i) halo->addFrame(frames->spriteFrameByName("follow_0.png"));
    halo->setDelayPerUnit(0.1f);
    AnimationCache::getInstance()->addAnimation(halo, "follow4");
    Texture* wolf = figureTexture(folder, "bench-wolf.png", 48, 60, 5, 5);
    for (int row = 1; row <= 5; ++row) {
        for (int column = 0; column <= 4; ++column) {
            frames->addSpriteFrame(cellFrame(wolf, (row - 1) * 5 + column, 5, 48, 60),
                                   "wolf_r" + std::to_string(row) + "_c" + std::to_string(column) + ".png");
        }
    }
}

// The four background pieces of a map `width` × `height` pixels named `baseName`
// ("<baseName>_01.png" .. "_04.png"), each a file of its own as a town's are.
inline void addMapBackgroundPictures(const std::string& folder, const std::string& baseName, int width, int height) {
    using namespace engine;
    // The pieces overlap by their cuts: two pieces and three cuts span the map.
    const int cut = MapBackground::kPieceCut;
    const int pieceWidth = (width + 3 * cut + 1) / 2, pieceHeight = (height + 3 * cut + 1) / 2;
    for (int piece = 1; piece <= 4; ++piece) {
        const std::string name = baseName + "_0" + std::to_string(piece) + ".png";
        Texture* texture =
            TextureCache::getInstance()->addImage(writePicture(folder, name, groundPiece(pieceWidth, pieceHeight, piece)));
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::createWithTexture(texture, Rect(0, 0, static_cast<float>(pieceWidth), static_cast<float>(pieceHeight))),
            name);
    }
}

}  // namespace bench_support
