#pragma once
// The game scene for the map's interactions, on top of the game scene's fixture:
// a town of 20 x 40 cells with the leading actor on (1, 2), texts for the two
// patterns the interactions fill, the alert's pictures, taps on map items where
// the camera stands, and the auto-play state put back after each test.

#include <gtest/gtest.h>

#include <string>

#include "MapSceneFixture.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/menu/Menu.h"
#include "game/util/GameData.h"
#include "scenes/battle/BattleManager.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/map/MapNpcSprite.h"
#include "session/ZQAI.h"
#include "session/ZQDialogView.h"
#include "support/Frames.h"
#include "support/TestImages.h"

namespace map_testing {

class MapInteractionFixture : public MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        writeFile("data/LANGUAGE_sc", R"({"M_GAMELAYER_005":"entry for %lld gold?","M_GAMELAYER_033":"%s is full"})");
        GameLocalize::getInstance()->init();
        replyGame("mapPosition", StandInReply::ok(gameReply(0, "true")));
        writeMap("town", MapSpec::ground(20, 40));
        for (const char* frame : {"bg_rect_004.png", "button_001s_normal.png"}) testing_support::addFrame(frame, 60, 30);
        testing_support::addFrame("button_001_normal.png", 50, 24);
    }

    void TearDown() override {
        resetAutoPlay();
        GameLayer::setEncounterRoll(nullptr);
        GameData::getInstance()->setFightGroup(nullptr);
        MapSceneFixture::TearDown();
    }

    // The session's initial data: the leading actor (id 1, "Nezha", picture
    // "hero") with `actorMembers` added, and `beanMembers` beside it.
    static void setInitialBean(const std::string& actorMembers, const std::string& beanMembers) {
        const std::string json =
            R"({"actor":{"id":1,"name":"Nezha","originalImage":"hero")" + actorMembers + "}" + beanMembers + "}";
        GameData::getInstance()->setInitialBean(InitialBean::createWithJsonValue(game_test::parsed(json)));
    }

    static void resetAutoPlay() {
        ZQAI* ai = ZQAI::getAI();
        ai->StepType = -1;
        ai->setIsAIStart(false);
        ai->setMaskNpcAction(-1);
        ai->setAcceptTaskId(0);
    }

    // A tap on the middle of a map item's picture.
    void tapItem(MapNpcSprite* item) { tap(item->convertToWorldSpaceAR(engine::Point(0, 0))); }
    MapNpcSprite* item(int itemType, int id) const {
        for (MapNpcSprite* sprite : listed<MapNpcSprite>(layer())) {
            if (sprite->getItemType() == itemType && sprite->getMapItemID() == id) return sprite;
        }
        return nullptr;
    }
    ZQDialogView* dialog() const { return MultiLayerScene::instance()->ai_doGetDialogView(); }
    BattleScene* battle() const {
        return dynamic_cast<BattleScene*>(runningScene()->getChildByTag(MultiLayerScene::kBattleTag));
    }
    // The battle view goes as the battle scene's end leaves it: the hub closes the
    // layer, then the notification says who won.
    void endBattle(engine::Object* outcome) {
        ZQPublicCtrl::getInstance()->doRemoveBattleLayer();
        engine::NotificationCenter::getInstance()->postNotification(BattleManager::kViewRemovedNotification, outcome);
    }

    // The newest alert, or none.
    engine::Node* alert() const {
        engine::Node* found = nullptr;
        for (engine::Object* child : *runningScene()->getChildren()) {
            engine::Node* node = static_cast<engine::Node*>(child);
            if (node->getTag() == ce::kAlertTag) found = node;
        }
        return found;
    }
    void tapAlertButton(int index) {
        engine::Node* shown = alert();
        ASSERT_NE(shown, nullptr);
        engine::Node* menu = testing_support::findByClass<engine::Menu>(shown);
        ASSERT_NE(menu, nullptr);
        engine::Node* button = menu->getChildByTag(index);
        ASSERT_NE(button, nullptr) << "no button " << index;
        tap(testing_support::worldCentre(button));
        stepFrames(2);
    }
};

}  // namespace map_testing
