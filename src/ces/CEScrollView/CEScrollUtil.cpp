/*
 * Builds a sprite from a named frame and sets its two scales separately, so its proportions may
 * change.
 */
#include "ces/CEScrollView/CEScrollUtil.h"

#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"

namespace ce {

engine::Sprite* createStretchedSprite(const std::string& frameName, const engine::Size& size) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!sprite) return nullptr;
    const engine::Size& own = sprite->getContentSize();
    // Guards the divisions below. A frame of 20 by 10 that must cover 100 by 30 gets the scales 5
    // and 3.
    if (own.width > 0 && own.height > 0) {
        sprite->setScaleX(size.width / own.width);
        sprite->setScaleY(size.height / own.height);
    } else {
        engine::warn("createStretchedSprite: frame %s has no size; it is not stretched", frameName.c_str());
    }
    return sprite;
}

}  // namespace ce
