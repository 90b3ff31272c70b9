#pragma once
// A fade through a colour from the running scene to a new one, handed to
// Director::replaceScene.
//
// At the step that applies it the incoming scene enters (onEnter) and the outgoing
// one starts leaving (onExitTransitionDidStart); from the next frame on, frame time
// is counted, and once it reaches the duration the outgoing scene exits and is
// cleaned up and the incoming one gets onEnterTransitionDidFinish. Meanwhile the
// director's running scene is already the incoming one, the outgoing scene's timers
// still run, and no touch is dispatched. The first half shows the outgoing scene,
// the second the incoming one; drawn, the colour covers the picture more and more
// up to the half-way point and less and less after it.

#include "engine/scene/Scene.h"

namespace engine {

class FadeTransition : public Scene {
public:
    static FadeTransition* create(float duration, Scene* scene, const Rgb& color = colors::black);
    virtual bool initWithDuration(float duration, Scene* scene, const Rgb& color);
    ~FadeTransition() override;

    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }
    float getElapsed() const { return elapsed_; }
    const Rgb& getFadeColor() const { return fadeColor_; }

    // The director's side, in order: begin at the applying step, advance every later
    // frame until it says done, then finish (also when the fade is cut short by an
    // end or another scene change).
    void begin(Scene* outgoing);
    bool advance(float dt);
    void finish();

    void visit() override;

private:
    Scene* inScene_ = nullptr;   // retained
    Scene* outScene_ = nullptr;  // retained from begin to finish
    float duration_ = 0;
    float elapsed_ = 0;
    Rgb fadeColor_ = colors::black;
};

}  // namespace engine
