#pragma once
// What the tests read of the screen messages: the items of one layer of the kept
// overlay, those shown (the layer's children) first, oldest first, then those
// waiting in its queue. Nothing while the overlay or the layer is not there.

#include <string>
#include <vector>

#include "ces/CEScreenMsg/CEScreenMsg.h"
#include "ces/CEScreenMsg/CEScreenMsgItem.h"
#include "engine/base/Array.h"
#include "game/controller/ScreenMsgController.h"
#include "game/util/ViewManager.h"

namespace testing_support {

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
