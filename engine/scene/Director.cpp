#include "engine/scene/Director.h"

#include <map>
#include <thread>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/scene/GameLoopQueue.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

namespace {

// Purge hooks by id: ordered, so purging runs in registration order.
std::map<int, std::function<void()>>& purgeHooks() {
    static std::map<int, std::function<void()>> hooks;
    return hooks;
}

void exitScene(Scene* scene) {
    scene->onExitTransitionDidStart();
    scene->onExit();
    scene->cleanup();
}

}  // namespace

Director* Director::instance_ = nullptr;

Director* Director::getInstance() {
    if (!instance_) instance_ = new Director();
    return instance_;
}

void Director::destroyInstance() {
    if (!instance_) return;
    if (instance_->inFrame_) {
        // Game code of this very frame is still on the stack: finish the frame first.
        instance_->destroyAfterFrame_ = true;
        return;
    }
    // The instance stays reachable while its scenes exit: their handlers use it.
    instance_->release();
    instance_ = nullptr;
    // No frame runs what is queued now: it goes, and posts are refused until the
    // next director.
    GameLoopQueue::get().close();
}

Director::Director()
    : actionManager_(new ActionManager()), touchDispatcher_(new TouchDispatcher()) {
    setGlThread(std::this_thread::get_id());
    GameLoopQueue::get().open();
}

Director::~Director() {
    dropScenes();
    safeRelease(pending_);
    // Everything is emptied while every part still exists, for destructors of
    // released objects that reach for them.
    getScheduler()->unscheduleAllTargets();
    touchDispatcher_->removeAllDelegates();
    actionManager_->removeAllActions();
    Scheduler::destroyInstance();
    safeRelease(touchDispatcher_);
    safeRelease(actionManager_);
}

Scheduler* Director::getScheduler() const { return Scheduler::getInstance(); }

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size(); }
Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size(); }
Point Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Point(); }

// ---- scenes

void Director::runWithScene(Scene* scene) {
    if (running_ || pending_) warn("runWithScene: a scene is already running; it is replaced");
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        warn("replaceScene: no scene");
        return;
    }
    assignRetained(pending_, scene);  // the last call before the step wins
}

void Director::end() { endRequested_ = true; }

void Director::applySceneChanges(float dt) {
    if (pending_) {
        Scene* scene = pending_;
        pending_ = nullptr;
        if (transition_) finishTransition();  // a new change cuts a fade short
        startScene(scene);
        scene->release();
    } else if (transition_ && transition_->advance(dt)) {
        // Not in the step that started it: that one took the other branch.
        finishTransition();
    }
}

void Director::startScene(Scene* scene) {
    FadeTransition* fade = dynamic_cast<FadeTransition*>(scene);
    Scene* incoming = fade ? fade->getInScene() : scene;
    if (incoming == running_) {
        warn("replaceScene: the scene is already running");
        return;
    }
    Scene* outgoing = running_;
    running_ = incoming;
    incoming->retain();
    if (fade) {
        fade->retain();
        transition_ = fade;
        fade->begin(outgoing);  // retains the outgoing scene until it finishes
        if (outgoing) outgoing->release();
        return;
    }
    if (outgoing) {
        exitScene(outgoing);
        outgoing->release();
    }
    incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
}

void Director::finishTransition() {
    FadeTransition* fade = transition_;
    transition_ = nullptr;
    fade->finish();
    fade->release();
}

void Director::dropScenes() {
    if (transition_) finishTransition();
    if (running_) {
        Scene* scene = running_;
        running_ = nullptr;
        exitScene(scene);
        scene->release();
    }
}

void Director::performEnd() {
    endRequested_ = false;
    ended_ = true;
    dropScenes();
    safeRelease(pending_);
    purgeCachedData();
    Settings::getInstance()->flush();
    animating_ = false;
    if (endHook_) endHook_();
}

// ---- the loop

void Director::startAnimation() {
    if (!animating_) nextDeltaZero_ = true;
    animating_ = true;
}

void Director::resume() {
    if (paused_) nextDeltaZero_ = true;
    paused_ = false;
}

void Director::mainLoop(float dt) {
    Clock::getInstance().advance(dt);
    Scheduler* scheduler = getScheduler();
    scheduler->beginFrame();  // applies queued off-thread requests
    inFrame_ = true;

    if (endRequested_) performEnd();
    if (animating_ && !ended_) {
        ++totalFrames_;
        GameLoopQueue::get().runQueued();

        float passDt = 0;
        if (!paused_) {
            passDt = nextDeltaZero_ ? 0 : dt;
            nextDeltaZero_ = false;
            actionManager_->update(passDt);
            scheduler->update(passDt);
        }

        applySceneChanges(passDt);

        // With drawing on, the visit draws a new frame.
        Renderer* renderer = Renderer::isDrawingEnabled() && view_ ? Renderer::getInstance() : nullptr;
        if (renderer) renderer->beginFrame(*view_);
        if (transition_) transition_->visit();
        else if (running_) running_->visit();
        if (drawHook_) drawHook_();
        if (renderer) renderer->endFrame();
    }

    scheduler->endFrame();
    PoolManager::getInstance().bottom().drain();
    inFrame_ = false;
    if (destroyAfterFrame_) destroyInstance();
}

void Director::runOnGlThread(std::function<void()> fn) {
    // Open while this director is the instance; a retained one that is no longer
    // posts into nothing, as it drives no frames.
    if (!GameLoopQueue::get().post(std::move(fn))) warn("runOnGlThread: the director is gone; the work is dropped");
}

// ---- caches and inspection

int Director::addPurgeHook(std::function<void()> hook) {
    static int nextId = 0;
    purgeHooks()[++nextId] = std::move(hook);
    return nextId;
}

void Director::removePurgeHook(int id) { purgeHooks().erase(id); }

void Director::purgeCachedData() {
    // Copy: a hook may remove itself or others.
    const auto hooks = purgeHooks();
    for (const auto& entry : hooks) entry.second();
    Files::getInstance()->purgeLookupCache();
}

std::string Director::dumpRunningScene() const { return dumpTree(running_); }

}  // namespace engine
