/*
 * Registers blank textures as named sprite frames, so that code looking up pictures by name finds
 * them without image files.
 */
#include "support/Frames.h"

#include "engine/base/Geometry.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"

namespace testing_support {

// The texture size drops any fraction while the frame's rectangle keeps it, so pass whole,
// positive sizes: 30.5 would put a 30.5 wide frame on a 30 pixel texture.
void addFrame(const std::string& name, float width, float height) {
    engine::Texture* texture =
        engine::Texture::createWithPixelSize(static_cast<unsigned>(width), static_cast<unsigned>(height));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, width, height)), name);
}

// Names are cache keys and must match the lookups letter for letter, "seleted" included.
void addScreenFrames() {
    addFrame("bg_rect_004.png", 64, 64);
    addFrame("bg_rect_001_9scale.png", 64, 64);
    addFrame("button_close_001_normal.png", 32, 32);
    addFrame("tm_return_btn.png", 48, 48);
    addFrame("button_nav_001_normal.png", 80, 30);
    addFrame("button_nav_001_selected.png", 80, 30);
    addFrame("button_v_002_normal.png", 30, 52);
    addFrame("button_v_002_seleted.png", 30, 52);
    addFrame("button_002s_normal.png", 76, 26);
    addFrame("button_004s_normal.png", 48, 20);
    addFrame("button_003_normal.png", 48, 20);
}

void addLoginPanelFrames() {
    addFrame("input_bg_001.png", 30, 25);
    addFrame("login_button1.png", 90, 32);
}

}  // namespace testing_support
