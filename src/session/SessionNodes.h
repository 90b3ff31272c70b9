#pragma once
// The parts of the game scene that auto-play, the guide and the hub reach for:
// each is none while it is not there, and asking never builds one.

#include "game/controller/MainUIController.h"
#include "game/util/ViewManager.h"
#include "game/view/MainUIGroup.h"
#include "game/view/control/TMView.h"
#include "scenes/map/MultiLayerScene.h"

namespace session_nodes {

inline GameLayer* mapLayer() {
    MultiLayerScene* scene = MultiLayerScene::instance();
    return scene ? scene->getGameLayer() : nullptr;
}

inline MainUIController* hud() { return ViewManager::getInstance()->cachedMainUIController(); }

inline MainUIView* hudView() { return viewOf(hud()); }

// The HUD's task list with its toggle buttons.
inline MainUIGroup* hudGroupView() {
    MainUIView* view = hudView();
    return view ? view->getGroupView() : nullptr;
}

// Closes the modal screen stack when a page of it is open.
inline void closeScreenStack() {
    TMView* stack = TMView::getInstance();
    if (stack->topComplexView()) stack->dismiss();
}

}  // namespace session_nodes
