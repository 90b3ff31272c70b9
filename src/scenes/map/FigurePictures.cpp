/*
 * Looks up frames for a figure and turns them into sprites, collecting the names that were not
 * found until report logs them together. Callers with their own look-up use spriteOf and
 * noteMissing directly.
 */
#include "scenes/map/FigurePictures.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "platform/EngineUtil.h"

bool FigurePictures::acceptName(const char* figure, const char* what, const std::string& name) {
    if (EngineUtil::isInsideName(name)) return true;
    engine::warn("%s: refused the %s name \"%s\"", figure, what, name.c_str());
    return false;
}

engine::SpriteFrame* FigurePictures::frame(const std::string& name) {
    engine::SpriteFrame* found = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    if (!found) noteMissing(name);
    return found;
}

engine::Sprite* FigurePictures::sprite(const std::string& name) { return spriteOf(frame(name)); }

engine::Sprite* FigurePictures::spriteOf(engine::SpriteFrame* frame) {
    // Callers can position and add the result without a null check.
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
}

void FigurePictures::antiAlias(engine::Sprite* sprite) {
    if (sprite->getTexture()) sprite->getTexture()->setAntiAliasTexParameters();
}

void FigurePictures::report() const {
    // Names are listed in the order noted, and one noted twice appears twice.
    if (missing_.empty()) return;
    std::string names;
    for (const std::string& name : missing_) {
        if (!names.empty()) names += ", ";
        names += "\"" + name + "\"";
    }
    engine::warn("%s: no picture %s; the figure shows nothing there", figure_, names.c_str());
}

void FigurePictures::bob(engine::Node* marker) {
    constexpr float kRise = 5;
    constexpr float kHalfTime = 0.6f;
    // The place is read once and both moves are absolute, so the marker must be positioned before
    // this call. From (10, 40) it swings between (10, 45) and (10, 40).
    const engine::Point place = marker->getPosition();
    marker->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(kHalfTime, place + engine::Point(0, kRise)),
                                 engine::MoveTo::create(kHalfTime, place))));
}
