#pragma once
// The battle side on the engine clock, against the game server stood in for on
// loopback: a 480 x 320 visible area (as a 960 x 640 device shows the game), the
// battle field "Untitled.tmx" of the fixtures, the frames the scene and the result
// dialog are built from, a leading actor, and the end-of-fight command answered.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/JsonText.h"
#include "Models/JsonObject.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "scenes/BattleTesting.h"
#include "scenes/battle/BattleManager.h"
#include "scenes/battle/BattleScene.h"
#include "services/ServiceTesting.h"
#include "session/ZQPublicCtrl.h"
#include "support/Frames.h"

namespace battle_test {

using testing_support::StandInReply;

// The answer of a game command without a result.
inline std::string plainReply(const std::string& cmd, int status) {
    return R"({"name":")" + cmd + R"(","status":)" + std::to_string(status) + "}";
}

class BattleFixture : public service_testing::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        // The fixtures' field map lies in engine/.
        engine::Files::getInstance()->addSearchPath("engine");
        testing_support::addScreenFrames();
        for (int frame = 0; frame <= 8; ++frame) {
            testing_support::addFrame("battleWait" + std::to_string(frame) + ".png", 40, 40);
        }
        testing_support::addFrame("fightBackMask.png", 480, 320);
        testing_support::addFrame("defaultRole.png", 40, 60);
        server.replyWhen("/session/jsoncontr", "cmd", "removeActorFightStatus",
                         StandInReply::ok(plainReply("removeActorFightStatus", 0)));
        actor = setLeadingActor(R"({"id": 5, "name": "Ann", "money": 500, "gold": 20, "exp": 7, "hp": 80,
                                    "mp": 30, "addition": {"hp": 1}})");
    }

    void TearDown() override {
        GameData::getInstance()->setInitialBean(nullptr);
        GameServerFixture::TearDown();
    }

    static LeadingActorVO* setLeadingActor(const std::string& json) {
        LeadingActorVO* leading = LeadingActorVO::createWithJsonValue(game_test::parsed(json));
        InitialBean* bean = JsonObject::createEmpty<InitialBean>();
        bean->setActor(leading);
        GameData::getInstance()->setInitialBean(bean);
        return leading;
    }

    static BattleManager* manager() { return ViewManager::getInstance()->getBattleManager(); }
    static ZQPublicCtrl* hub() { return ZQPublicCtrl::getInstance(); }
    engine::Node* battleLayer() const { return runningScene()->getChildByTag(ZQPublicCtrl::kBattleLayerTag); }

    // Opens the battle layer as the map does; with `recorder` the recorder stands in
    // for the scene's playback.
    BattleScene* openBattle(int kind, int targetId, BattleReportVO* report, StepRecorder* recorder = nullptr) {
        hub()->doStartBattleLayer(kind, 0, targetId, report);
        BattleScene* scene = BattleScene::instance();
        EXPECT_NE(scene, nullptr);
        if (recorder) manager()->setDelegate(recorder);
        return scene;
    }

    // Steps until the manager has played `report` out (its outcome shown).
    bool playOut(BattleReportVO* report, int maxFrames = 2000) {
        return runUntil(
            [&] { return manager()->getBattleReport() == report && manager()->getState() == BattleManager::kIdle; },
            maxFrames);
    }

    // The requests the server heard for `cmd`.
    std::vector<testing_support::ReceivedRequest> heard(const std::string& cmd) const {
        std::vector<testing_support::ReceivedRequest> found;
        for (const auto& request : server.requests()) {
            if (request.field("cmd") == cmd) found.push_back(request);
        }
        return found;
    }

    // The end-of-fight commands the server has heard, as their fight ids.
    std::vector<std::string> endOfFightRequests() const {
        std::vector<std::string> ids;
        for (const auto& request : heard("removeActorFightStatus")) ids.push_back(request.field("fightId"));
        return ids;
    }

    // Waits until `count` end-of-fight commands have been heard.
    bool endOfFightHeard(size_t count) {
        return testing_support::runFramesUntilReply([&] { return endOfFightRequests().size() >= count; },
                                                    service_testing::kMaxFrames);
    }

    LeadingActorVO* actor = nullptr;
};

}  // namespace battle_test
