#pragma once
// What the tests of the widgets share: frames made in memory (the harness's),
// targets that note who called them, and where a tap lands on a node.

#include <string>
#include <vector>

#include "ces/CEPrompt/CEAlertPrompt.h"
#include "engine/base/Object.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"
#include "support/Frames.h"

namespace ces_test {

using testing_support::addFrame;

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

using testing_support::worldCentre;

}  // namespace ces_test
