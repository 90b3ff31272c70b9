#pragma once
// The test harness: a fixture that starts the engine headless with a frame size, a
// fresh writable folder and a resource root of fixtures, and the helpers that
// drive it the way a device does: frames stepped with a chosen delta time, taps and
// drags entering through the GL view's pixel entry points, finders over the tree.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class Scene;
}

namespace testing_support {

// A binary-exact frame time, so that sums of frames are exact.
constexpr float kFrame = 1.0f / 64;

// The permission bits of a file or folder; 0 when it does not exist.
unsigned permissions(const std::string& path);

// The centre of a node in world space, where a tap lands on it.
inline engine::Point worldCentre(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

// The seconds since the epoch of a local date and time (month from 1).
int64_t localTime(int year, int month, int day, int hour, int minute);

// Walk-based finders; `root` none means the running scene.
engine::Node* findByTag(engine::Node* root, int tag);
engine::Node* findByText(engine::Node* root, const std::string& text);
template <class T>
T* findByClass(engine::Node* root) {
    T* found = nullptr;
    if (!root) return nullptr;
    root->walk([&found](engine::Node* n) {
        if (!found) found = dynamic_cast<T*>(n);
    });
    return found;
}
template <class T>
std::vector<T*> findAllByClass(engine::Node* root) {
    std::vector<T*> found;
    if (!root) return found;
    root->walk([&found](engine::Node* n) {
        if (T* t = dynamic_cast<T*>(n)) found.push_back(t);
    });
    return found;
}

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Overridable per fixture.
    virtual engine::Size frameSize() const { return {960, 640}; }
    // The resource root: tests/fixtures unless a fixture wants another.
    virtual std::string resourceRoot() const;
    // Whether SetUp runs an empty scene (most tests want a running scene).
    virtual bool startsScene() const { return true; }

    // ---- frames
    void step(float dt = kFrame);
    void stepFrames(int frames, float dt = kFrame);
    // Steps until `condition` holds, at most `maxFrames` frames; true when it held.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 600, float dt = kFrame);

    // ---- touches at design-space points, through the GL view's pixel entry points
    void touchDown(const engine::Point& at, int id = 0);
    void touchMove(const engine::Point& to, int id = 0);
    void touchUp(const engine::Point& at, int id = 0);
    void touchCancel(const engine::Point& at, int id = 0);
    // Down and up at one point, with a frame stepped in between.
    void tap(const engine::Point& at);
    // Down at `from`, `steps` moves along the line, up at `to`, a frame after each.
    void drag(const engine::Point& from, const engine::Point& to, int steps = 5);
    // The frame pixel (origin top left) of a design point.
    engine::Point designToPixel(const engine::Point& design) const;
    // What the last frame drawn shows over a node (drawing on): the colours, as
    // 0xRRGGBB, at nine points spread over its world rectangle, from a quarter of
    // its size in from each edge; a picture test compares them between its cases.
    std::vector<uint32_t> drawnOver(const engine::Node* node) const;
    // The colour the last frame drawn shows at a design point.
    engine::Rgba drawnAt(const engine::Point& design) const;

    // ---- the scene
    engine::Scene* runningScene() const;
    // Runs `scene` at once: replaced at the next step, which this steps.
    void runScene(engine::Scene* scene);
    std::string dump() const;

    // ---- folders
    const std::string& writablePath() const { return writablePath_; }
    // Writes a text file under the writable path (folders made as needed); its full path.
    std::string writeFile(const std::string& relativePath, const std::string& content) const;

private:
    std::string writablePath_;
};

// The bytes of a fixture file under tests/fixtures (`relative` as "engine/digits.png");
// empty, with a failure, when it is missing.
std::string fixtureBytes(const std::string& relative);

}  // namespace testing_support
