#pragma once
// Runs the game: owns the scheduler pass, the action manager and the touch
// dispatcher, holds the running scene and steps everything one frame at a time.
//
// The frame step mainLoop(dt) is the only driver:
//   1. the manual clock advances by dt (also while stopped);
//   2. a stopped or ended director goes no further (a pending end happens here);
//   3. queued off-thread scheduler requests, then the GL-thread queue in posting order;
//   4. unless paused, the scheduler pass: actions first, then update entries and
//      timers (dt 0 on the first frame after startAnimation or resume);
//   5. a pending scene change, or the start or end of a transition;
//   6. the running scene is visited, then the draw hook runs (with drawing on,
//      both draw into a new frame; see Renderer);
//   7. the bottom autorelease pool is drained (on every step, early returns too).
//
// runWithScene and replaceScene act at step 5 of the next frame; until then the
// previous scene (none at first) stays the running one. The director is made on
// first use; the thread that makes it is the GL thread.

#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

class ActionManager;
class FadeTransition;
class GlView;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director : public Object {
public:
    enum Projection { kProjection2D = 0, kProjection3D = 1 };

    static Director* getInstance();
    // The director when one exists, without making one.
    static Director* existingInstance() { return instance_; }
    // Exits the running scene, frees the scenes, the action manager, the dispatcher
    // and the scheduler; called during a frame step, at its end. The next
    // getInstance starts afresh.
    static void destroyInstance();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const { return actionManager_; }
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_; }

    // None until set.
    GlView* getOpenGLView() const { return view_; }
    void setOpenGLView(GlView* view) { view_ = view; }
    // The design size; (0, 0) without a GL view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    float getContentScaleFactor() const { return contentScale_; }
    void setContentScaleFactor(float scale) { contentScale_ = scale; }

    // Stored for the host; drawing ignores them (flat, no depth).
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setDepthTest(bool on) { depthTest_ = on; }
    bool isDepthTest() const { return depthTest_; }
    void setProjection(Projection projection) { projection_ = projection; }
    Projection getProjection() const { return projection_; }
    // The host steps at this rate.
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // ---- scenes (FadeTransition is a scene that replaceScene understands)
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    // During a fade, already the incoming scene.
    Scene* getRunningScene() const { return running_; }
    bool isInTransition() const { return transition_ != nullptr; }
    // At the next step: the scene exits, caches are purged, settings are flushed,
    // the loop stops and the end hook runs.
    void end();
    bool isEnded() const { return ended_; }
    void setEndHook(std::function<void()> hook) { endHook_ = std::move(hook); }

    // ---- the loop
    void mainLoop(float dt);
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    void pause() { paused_ = true; }
    void resume();
    bool isPaused() const { return paused_; }
    unsigned long getTotalFrames() const { return totalFrames_; }

    // Any thread; runs at step 3 of the next frame, in posting order (through the
    // game loop's queue, which a thread that holds no director uses directly).
    void runOnGlThread(std::function<void()> fn);
    // After the running scene is visited, every frame.
    void setDrawHook(std::function<void()> hook) { drawHook_ = std::move(hook); }

    // Caches register what purging means for them, so that the director needs no
    // knowledge of them. Hooks outlive director instances; the id removes one.
    static int addPurgeHook(std::function<void()> hook);
    static void removePurgeHook(int id);
    void purgeCachedData();

    // The running scene's tree (dumpTree); empty without a scene.
    std::string dumpRunningScene() const;

    ~Director() override;

private:
    Director();

    void applySceneChanges(float dt);
    void startScene(Scene* scene);
    void finishTransition();
    // The running scene and any transition exit and are released.
    void dropScenes();
    void performEnd();

    ActionManager* actionManager_;
    TouchDispatcher* touchDispatcher_;
    GlView* view_ = nullptr;
    Scene* running_ = nullptr;            // retained
    Scene* pending_ = nullptr;            // retained; applied at step 5
    FadeTransition* transition_ = nullptr;  // retained while fading

    float contentScale_ = 1;
    bool displayStats_ = false;
    bool depthTest_ = false;
    Projection projection_ = kProjection3D;
    double animationInterval_ = 1.0 / 60;

    bool animating_ = true;
    bool paused_ = false;
    bool nextDeltaZero_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
    bool inFrame_ = false;
    bool destroyAfterFrame_ = false;
    unsigned long totalFrames_ = 0;

    std::function<void()> endHook_;
    std::function<void()> drawHook_;

    static Director* instance_;
};

}  // namespace engine
