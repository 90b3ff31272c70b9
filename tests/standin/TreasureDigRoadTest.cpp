// The treasure dig end to end against the stand-in game server: the client,
// standing on the Green Fields with its free digs used up, answers the pay prompt,
// the server takes the price from the role's purse, and the client's balance
// follows it while the bar and the reply meet on the engine clock.

#include <gtest/gtest.h>

#include <string>

#include "Models/model/ActorTreasureMapVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/platform/Files.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/JsonText.h"
#include "game/util/GameData.h"
#include "platform/VisibleRect.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQPublicCtrl.h"
#include "standin/StandinTesting.h"
#include "support/Frames.h"

using standin_testing::ClientRoadFixture;

namespace {

const char* const kClientMac = "02:00:00:00:00:37";

class TreasureDigRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        engine::Files::getInstance()->addSearchPath(std::string(STANDIN_PACKAGE_DIR) + "/map_field01");
        testing_support::addFrame("xbbutton1.png", 40, 40);
        testing_support::addFrame("bg_rect_004.png", 60, 30);
        testing_support::addFrame("button_001s_normal.png", 60, 30);
        testing_support::addFrame("button_001_normal.png", 50, 24);
    }
    void TearDown() override {
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    LeadingActorVO* actor() const { return GameData::getInstance()->getLeadingActor(); }
    long long serverGold() {
        long long gold = -1;
        server->inspect([&](standin::State& state) { gold = state.role(role)->gold; });
        return gold;
    }

    int role = 0;
};

TEST_F(TreasureDigRoadTest, APaidDigCostsTheServersPriceOnBothSides) {
    role = enterAsNewGuest(kClientMac, "Tamsin");
    ASSERT_NE(role, 0);
    ASSERT_NE(standOnMap("field01"), nullptr);
    // Where the map starts, as the server stood the role.
    ZQPublicCtrl::getInstance()->setStPtx(-1);
    ZQPublicCtrl::getInstance()->setStPty(-1);
    // The server's three free digs, spent before the client's own.
    server->inspect([&](standin::State& state) { state.role(role)->treasureDigs = 3; });
    actor()->setActorTreasuerMap(
        ActorTreasureMapVO::createWithJsonValue(game_test::parsed(R"({"count":3,"freeTimes":3})")));
    const long long gold = actor()->getGold();
    ASSERT_EQ(serverGold(), gold);

    runScene(MultiLayerScene::scene());
    GameLayer* layer = MultiLayerScene::instance()->getGameLayer();
    ASSERT_EQ(layer->getStartCell(), engine::Point(4, 20));
    layer->doStartDigTreasuer();
    ASSERT_NE(runningScene()->getChildByTag(ce::kAlertTag), nullptr);
    layer->onDigTreasuerAlert(nullptr, 1);
    ASSERT_TRUE(waitFor([layer] { return layer->getDigReplyArrived(); }));
    ASSERT_TRUE(runUntil([layer] { return !layer->getIsTreasuer(); }, 400));

    EXPECT_EQ(serverGold(), gold - 2);
    EXPECT_EQ(actor()->getGold(), gold - 2) << "the prompt named no price: the usual 2";
    EXPECT_EQ(actor()->getActorTreasuerMap()->getCount(), 4);
    EXPECT_EQ(layer->getDigGoldFigure(), 2) << "the next prompt names the server's price";
    EXPECT_TRUE(layer->getDirectionArrow()->isVisible()) << "(12, 30) lies further down";
    EXPECT_EQ(layer->getDirectionArrow()->getAnchorPoint(), engine::Point(0.5f, 1));
}

}  // namespace
