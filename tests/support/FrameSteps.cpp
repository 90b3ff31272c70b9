/*
 * Both public waits share one loop, which differs only in the real time it sleeps before each
 * frame.
 */
#include "FrameSteps.h"

#include <chrono>
#include <thread>

#include "ces/CEUtil/CEUtil.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace testing_support {

namespace {

bool stepUntil(const std::function<bool()>& done, int maxFrames, float dt, std::chrono::milliseconds pause) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
        engine::Director::getInstance()->mainLoop(dt);
    }
    // One last look, so that something the final frame brought about still counts.
    return done();
}

}  // namespace

bool runFramesUntil(const std::function<bool()>& done, int maxFrames, float dt) {
    return stepUntil(done, maxFrames, dt, std::chrono::milliseconds(0));
}

bool runFramesUntilReply(const std::function<bool()>& done, int maxFrames, float dt) {
    return stepUntil(done, maxFrames, dt, std::chrono::milliseconds(1));
}

bool runWhileLoading() {
    // Counted in frames: 2000 of them with a pause of 1 ms each take at least two seconds.
    constexpr int kTwoSeconds = 2000;
    return runFramesUntilReply(
        [] {
            engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
            // No running scene also counts as finished loading.
            return !scene || !scene->getChildByTag(ce::kLoadingTag);
        },
        kTwoSeconds);
}

}  // namespace testing_support
