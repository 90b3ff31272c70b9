#pragma once
// Stepping the director frame by frame until something has happened.

#include <functional>

namespace testsupport {

// A binary-exact frame time, so that sums of frame times are exact.
constexpr float kFrameDt = 1.0f / 64;

// Steps `Director::mainLoop(dt)` until `done` holds (checked before each frame) or
// `maxFrames` frames were stepped; tells whether `done` held. Frames follow each
// other at once: for work that happens on the GL thread only.
bool runFramesUntil(const std::function<bool()>& done, int maxFrames, float dt = kFrameDt);

// The same for waiting on another thread (an HTTP reply): a millisecond of real
// time passes between frames, so a bound in frames covers that many milliseconds
// at least, and the wait does not spin a core against the worker.
bool runFramesUntilReply(const std::function<bool()>& done, int maxFrames, float dt = kFrameDt);

}  // namespace testsupport
