/*
 * Supplies the looks for two cloud strips, one fixed and one whose height and direction the caller
 * chooses, and leaves building and scrolling to CloudStrip.
 */
#include "utils/LoginYunSprite.h"

#include "engine/base/Create.h"

LoginYunSprite* LoginYunSprite::create() {
    LoginYunSprite* strip = new LoginYunSprite();
    return engine::autoreleased(strip, strip->init());
}

bool LoginYunSprite::init() {
    return initStrip(Look{"logyun.png", 0.2f, 0, true, -1, false});
}

LoginYunSpriteA* LoginYunSpriteA::createLS(float drop, bool leftwards) {
    LoginYunSpriteA* strip = new LoginYunSpriteA();
    return engine::autoreleased(strip, strip->LSinit(drop, leftwards));
}

bool LoginYunSpriteA::LSinit(float drop, bool leftwards) {
    // The second copy starts on the side the clouds come from: at +W when scrolling left, at -W
    // when scrolling right.
    return initStrip(Look{"b1.png", 0.1f, drop, leftwards, leftwards ? 1.0f : -1.0f, true});
}
