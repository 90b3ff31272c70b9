// The shutdown hooks: the layers above the engine let go of what they keep while
// the director and its scene still stand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using ShutdownTest = testing_support::EngineFixture;

TEST_F(ShutdownTest, HooksRunNewestFirstOnceWhileTheDirectorStands) {
    std::vector<std::string> order;
    bool directorStood = true;
    addShutdownHook([&] {
        order.push_back("first");
        directorStood = directorStood && Director::existingInstance() && runningScene();
    });
    addShutdownHook([&] {
        order.push_back("second");
        // Added during the shutdown: runs in it as well.
        addShutdownHook([&] { order.push_back("added"); });
    });
    shutdownEngine();
    EXPECT_EQ(order, (std::vector<std::string>{"second", "added", "first"}));
    EXPECT_TRUE(directorStood);

    order.clear();
    shutdownEngine();  // forgotten after running
    EXPECT_TRUE(order.empty());
}

}  // namespace
