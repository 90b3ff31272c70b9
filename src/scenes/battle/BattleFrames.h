#pragma once
// Pictures of the battle scene, its HUD and its lists: a sprite of a sprite
// frame, or an empty sprite with a log line naming the missing frame and its
// user, so that a missing picture leaves a gap rather than a missing control.
// GL thread only.

#include <string>

namespace engine {
class Sprite;
}

namespace battle_frames {

engine::Sprite* frameSprite(const std::string& frame, const char* user);

}  // namespace battle_frames
