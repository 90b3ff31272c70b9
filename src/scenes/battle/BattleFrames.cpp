/*
 * Tries the named frame first and makes a blank sprite only when that yields null, warning with
 * the user's name.
 */
#include "scenes/battle/BattleFrames.h"

#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"

namespace battle_frames {

engine::Sprite* frameSprite(const std::string& frame, const char* user) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame)) return sprite;
    engine::warn("%s: the frame %s is missing", user, frame.c_str());
    return engine::Sprite::create();
}

}  // namespace battle_frames
