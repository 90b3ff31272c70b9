#pragma once
// The road fixture of the mercenary screens' tests: a new guest standing in the
// game at 480 x 320 design points, with the run's resources and the world's game
// database, and the waits and taps those screens need. The screens are dismissed
// and the scene replaced after each case.

#include <memory>
#include <string>

#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/view/control/TMView.h"
#include "platform/VisibleRect.h"
#include "services/GameService.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"

namespace standin_testing {

class MercenaryScreensFixture : public ClientRoadFixture {
protected:
    // The guest's device and name.
    MercenaryScreensFixture(const char* mac, const char* name) : mac_(mac), name_(name) {}

    void SetUp() override {
        ClientRoadFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        articles_ = std::make_unique<BuiltDatabase<GameDB>>("game.db");
        role = enterAsNewGuest(mac_, name_);
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
    }
    void TearDown() override {
        clearMessages();
        TMView::getInstance()->dismiss();
        stepFrames(10);
        runScene(engine::Scene::create());
        articles_.reset();
        ClientRoadFixture::TearDown();
    }

public:
    // Until every request is answered and the loading message is gone.
    void waitForReplies() {
        EXPECT_TRUE(waitFor([] { return GameService::getInstance()->getParkedCount() == 0; }));
        EXPECT_TRUE(testing_support::runWhileLoading());
        stepFrames(30);
    }
    void tapNode(engine::Node* node, int frames = 1) {
        ASSERT_NE(node, nullptr);
        tap(testing_support::worldCentre(node));
        stepFrames(frames);
    }

    int role = 0;

private:
    const char* mac_;
    const char* name_;
    std::unique_ptr<BuiltDatabase<GameDB>> articles_;
};

}  // namespace standin_testing
