#pragma once
// Stepping the director frame by frame until something has happened.

#include <functional>

namespace testing_support {

// Steps `Director::mainLoop(dt)` until `done` holds (checked before each frame) or
// `maxFrames` frames were stepped; tells whether `done` held. Frames follow each
// other at once: for work that happens on the GL thread only. The default dt is
// the harness's binary-exact frame time.
bool runFramesUntil(const std::function<bool()>& done, int maxFrames, float dt = 1.0f / 64);

// The same for waiting on another thread (an HTTP reply): a millisecond of real
// time passes between frames, so a bound in frames covers that many milliseconds
// at least, and the wait does not spin a core against the worker.
bool runFramesUntilReply(const std::function<bool()>& done, int maxFrames, float dt = 1.0f / 64);

// Waits, as runFramesUntilReply does for up to two seconds, while the running
// scene shows the loading message (the main screen's task panel loads each time
// the screen enters); tells whether it went.
bool runWhileLoading();

}  // namespace testing_support
