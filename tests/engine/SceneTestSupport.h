#pragma once
// Shared by the scene-core tests: a director with a 960 x 640 frame and a 480 x 320
// design under no border, a manual clock, and nodes that write what happens to them
// into a journal. The journal belongs to the fixture, so that the exits and
// deletions of the tear-down still have somewhere to go.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace scene_test {

using Journal = std::vector<std::string>;

// Binary-exact frame times, so that sums of them are exact.
constexpr float kDt = 1.0f / 64;
constexpr float kEighth = 0.125f;

class SceneFixture : public ::testing::Test {
protected:
    Journal journal;

    void SetUp() override {
        engine::LogSink::clear();
        engine::AssertState::reset();
        engine::Clock::getInstance().setMode(engine::Clock::Mode::Manual);
        engine::GlView* view = engine::GlView::getInstance();
        view->setFrameSize(960, 640);
        view->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        director()->setOpenGLView(view);
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        engine::GlView::destroyInstance();
        engine::PoolManager::getInstance().drainAll();
        engine::Clock::reset();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static void frame(float dt = kDt) { director()->mainLoop(dt); }
    static void frames(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) frame(dt);
    }

    // A running scene (it enters at the end of the step run here).
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        frame(0);
        EXPECT_TRUE(scene->isRunning());
        return scene;
    }
};

// A node that logs its life cycle, draws and timer calls as "<name> <event>".
class JournalNode : public engine::Node {
public:
    static JournalNode* create(const std::string& name, Journal* journal) {
        JournalNode* node = new JournalNode();
        node->name_ = name;
        node->journal_ = journal;
        node->autorelease();
        return node;
    }
    ~JournalNode() override { note("deleted"); }

    void onEnter() override {
        note("enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("enterDone");
        Node::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exitStart");
        Node::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Node::onExit();
    }
    void cleanup() override {
        note("cleanup");
        Node::cleanup();
    }
    void draw() override {
        note("draw");
        Node::draw();
    }
    void update(float) override { note("update"); }
    void tick(float) {
        ++ticks;
        note("tick");
    }

    void note(const std::string& event) {
        if (journal_) journal_->push_back(name_ + " " + event);
    }

    int ticks = 0;

private:
    std::string name_;
    Journal* journal_ = nullptr;
};

// A Base that raises a flag when it is deleted, so that a test sees the last
// reference go.
template <class Base>
class Mortal : public Base {
public:
    explicit Mortal(bool* dead) : dead_(dead) {}
    ~Mortal() override { *dead_ = true; }

private:
    bool* dead_;
};

}  // namespace scene_test
