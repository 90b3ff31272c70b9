/*
 * Sizes a scene to the window, so it turns and scales about the centre.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    setDefaultAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(true);
    return true;
}

}  // namespace engine
