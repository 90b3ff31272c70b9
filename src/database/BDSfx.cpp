/*
 * Creates an effect record from plain text and numbers; it retains no other object and so needs no
 * destructor of its own.
 */
#include "database/BDSfx.h"

#include "engine/base/Create.h"

BDSfx* BDSfx::create(const std::string& sfx, int frames, int interval, int background, int direction,
                     int startFrame) {
    auto* effect = new BDSfx();
    effect->setSfx(sfx);
    effect->setFrames(frames);
    effect->setInterval(interval);
    effect->setBackground(background);
    effect->setDirection(direction);
    effect->setStartFrame(startFrame);
    return engine::autoreleased(effect, true);
}
