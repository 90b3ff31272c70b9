#pragma once
// What the tests of the buttons, tab bars, check boxes and labels share: frames made
// in memory and a target that notes who called it.

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/platform/Audio.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"

namespace ces_test {

// A frame of `width` × `height` points under `name` in the shared frame cache.
inline void addFrame(const std::string& name, float width, float height) {
    engine::Texture* texture =
        engine::Texture::createWithPixelSize(static_cast<unsigned>(width), static_cast<unsigned>(height));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, width, height)), name);
}

// Notes every sender and how many effects had been played when it was called, so a
// test can tell that the click sound follows the callback.
class Recorder : public engine::Object {
public:
    void onClick(engine::Object* sender) {
        senders.push_back(sender);
        effectsBefore.push_back(clickSounds());
    }
    static size_t clickSounds() {
        size_t count = 0;
        for (const std::string& line : engine::Audio::getInstance()->getJournal()) {
            if (line == "playEffect sound/click.mp3") ++count;
        }
        return count;
    }
    std::vector<engine::Object*> senders;
    std::vector<size_t> effectsBefore;
};

}  // namespace ces_test
