#pragma once
// What the tests read of the screen messages: the items of one layer of the kept
// overlay, those shown (the layer's children) first, oldest first, then those
// waiting in its queue. Nothing while the overlay or the layer is not there.

#include <string>
#include <vector>

#include "ces/CEScreenMsg/CEScreenMsg.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "ces/CEScreenMsg/CEScreenMsgItem.h"
#include "engine/base/Array.h"
#include "game/controller/ScreenMsgController.h"
#include "game/util/ViewManager.h"

namespace testing_support {

// What the result message and the alert on the running scene say: their nodes'
// dump lines, for a test's failure text and for checks that something was shown.
inline std::string shownMessage() {
    std::string shown;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return shown;
    for (int tag : {ce::kResultMsgTag, ce::kAlertTag}) {
        engine::Node* overlay = scene->getChildByTag(tag);
        if (!overlay) continue;
        overlay->walk([&shown](engine::Node* node) {
            engine::DumpFields fields;
            node->describe(fields);
            shown += fields.str() + "\n";
        });
    }
    return shown;
}

template <class T>
std::vector<T*> screenMessageItems(int tag) {
    std::vector<T*> items;
    ScreenMsgController* messages = ViewManager::getInstance()->cachedScreenMsgController();
    auto* layer = dynamic_cast<ce::CEScreenMsg*>(messages ? messages->layerOf(tag) : nullptr);
    if (!layer) return items;
    for (engine::Array* list : {layer->getChildren(), layer->getQueue()}) {
        for (engine::Object* object : *list) {
            if (T* item = dynamic_cast<T*>(object)) items.push_back(item);
        }
    }
    return items;
}

struct ScreenLine {
    std::string text;
    engine::Rgb colour;
};

// The lines of the rising tips (layer 1005).
inline std::vector<ScreenLine> multiScreenLines() {
    std::vector<ScreenLine> lines;
    for (ce::CEScreenMsgItem* item : screenMessageItems<ce::CEScreenMsgItem>(ScreenMsgController::kMultiLineTag)) {
        lines.push_back({item->getString(), item->getColor()});
    }
    return lines;
}

}  // namespace testing_support
