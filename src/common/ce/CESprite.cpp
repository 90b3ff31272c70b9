/*
 * Makes sprites through the engine's init variants and works out the sides from the current
 * position, size and anchor on each call, with nothing cached.
 */
#include "common/ce/CESprite.h"

#include "engine/base/Create.h"

CESprite* CESprite::create() {
    CESprite* sprite = new CESprite();
    return engine::autoreleased(sprite, sprite->init());
}

CESprite* CESprite::create(const std::string& file) {
    CESprite* sprite = new CESprite();
    return engine::autoreleased(sprite, sprite->initWithFile(file));
}

CESprite* CESprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    CESprite* sprite = new CESprite();
    return engine::autoreleased(sprite, sprite->initWithSpriteFrame(frame));
}

CESprite* CESprite::createWithSpriteFrameName(const std::string& name) {
    CESprite* sprite = new CESprite();
    return engine::autoreleased(sprite, sprite->initWithSpriteFrameName(name));
}

// With x = 100, width 40 and anchor 0.5 the extent is 20, so left is 80 and right 120; with anchor
// 0.25 it is 10, giving 90 and 110.
float CESprite::getLeftSide() const { return getPositionX() - anchoredWidth(); }
float CESprite::getRightSide() const { return getPositionX() + anchoredWidth(); }
float CESprite::getBottomSide() const { return getPositionY() - anchoredHeight(); }
float CESprite::getTopSide() const { return getPositionY() + anchoredHeight(); }
