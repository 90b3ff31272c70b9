#pragma once
// What the tests of the widgets share: frames made in memory, targets that note who
// called them, and where a tap lands on a node.

#include <string>
#include <vector>

#include "ces/CEPrompt/CEAlertPrompt.h"
#include "engine/base/Object.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Node.h"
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

// Notes each answer of an alert, the text typed when it came and whether the alert
// was still shown then.
class AlertRecorder : public engine::Object {
public:
    void onButton(ce::CEAlertPrompt* alert, int index) {
        indices.push_back(index);
        texts.push_back(alert->getEdidBoxText());
        stillShown.push_back(alert->getParent() != nullptr);
    }
    std::vector<int> indices;
    std::vector<std::string> texts;
    std::vector<bool> stillShown;
};

// The centre of a node in world space, where a tap lands on it.
inline engine::Point worldCentre(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

}  // namespace ces_test
