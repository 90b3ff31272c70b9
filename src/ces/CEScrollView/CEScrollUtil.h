#pragma once
// Small helpers shared by the tables and scroll views.

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Sprite;
}

namespace ce {

// A sprite of the frame scaled in x and y to cover `size` exactly (a frame without
// size is left unscaled, with a warning); none for an unknown frame.
engine::Sprite* createStretchedSprite(const std::string& frameName, const engine::Size& size);

}  // namespace ce
