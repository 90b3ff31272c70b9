/*
 * Builds a map's backdrop from four sheet frames laid out two by two under one holder sprite. Each
 * pass looks up one frame by number, picks the corner's position and the texture area to keep, and
 * hangs the resulting sprite on the holder. Nothing is kept between calls, and the sheets must be
 * in the frame cache beforehand.
 */
#include "scenes/map/MapBackground.h"

#include "engine/base/Geometry.h"
#include "engine/base/StringFormat.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"

using engine::Point;
using engine::Rect;
using engine::Size;

engine::Sprite* MapBackground::create(int width, int height, const std::string& baseName) {
    engine::Sprite* background = engine::Sprite::create();
    background->setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    background->setAnchorPoint(Point(0, 0));
    background->setPosition(Point(0, 0));

    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (int piece = 1; piece <= 4; ++piece) {
        engine::SpriteFrame* frame =
            frames->spriteFrameByName(engine::formatString("%s_0%d.png", baseName.c_str(), piece));
        if (!frame) continue;
        // Positions come from the piece's own size, so the seams close only when pieces side by
        // side have equal widths and stacked ones equal heights.
        const float w = frame->getRect().size.width, h = frame->getRect().size.height;
        const float x = frame->getRect().origin.x, y = frame->getRect().origin.y;
        const bool rotated = frame->isRotated();
        const float cut = static_cast<float>(kPieceCut);
        Point position;
        Rect rect;
        // With w = 512 and a cut of 10, the left pieces start at -10 and the right ones at 492;
        // the step of 502 is the kept width w - cut, so the halves meet without gap or overlap.
        switch (piece) {
            case 1:  // top left
                position = Point(-cut, h - 2 * cut);
                rect = Rect(x, y, w - cut, h - cut);
                break;
            case 2:  // top right
                position = Point(w - 2 * cut, h - 2 * cut);
                rect = Rect(x + cut, y + (rotated ? cut : 0), w - cut, h - cut);
                break;
            case 3:  // bottom left
                position = Point(-cut, -cut);
                rect = Rect(x, y + (rotated ? 0 : cut), w - cut, h - cut);
                break;
            default:  // bottom right
                position = Point(w - 2 * cut, -cut);
                rect = Rect(x + cut, y + cut, w - cut, h - cut);
                break;
        }
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
        sprite->setTextureRect(rect, rotated, Size(w, h));
        sprite->setAnchorPoint(Point(0, 0));
        sprite->setPosition(position);
        if (engine::Texture* texture = sprite->getTexture()) texture->setAntiAliasTexParameters();
        background->addChild(sprite, 0, piece);
    }
    return background;
}
