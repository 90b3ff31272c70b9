/*
 * Sets the director up at launch with a 2D view and an empty scene, and stops and restarts its
 * animation as the app goes to the background and back.
 */
#include "HostApplication.h"

#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"

namespace host {

bool HostApplication::onLaunchFinished() {
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GlView::getInstance());
    director->setDisplayStats(false);
    // The host reads this back as the length of each main loop step.
    director->setAnimationInterval(1.0 / 60);
    director->setDepthTest(false);
    director->setProjection(engine::Director::kProjection2D);
    director->runWithScene(engine::Scene::create());
    return true;
}

void HostApplication::onEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
}

void HostApplication::onEnterForeground() {
    engine::Director::getInstance()->startAnimation();
}

}  // namespace host
