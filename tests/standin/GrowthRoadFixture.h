#pragma once
// What the talisman, cultivation, forge, split and remake tests share: a new role
// on the stand-in game server given the role-actions kit (a mercenary, a bank) and
// the growth kit of growth.json (talismans worn and spare, talisman food, a formula
// with its materials, stacks to split, the party's cultivation), read back into the
// client, with helpers to tap, to wait for replies and to read the server's role.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/JsonText.h"
#include "platform/GameLocalize.h"
#include "game/util/GameData.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/TMView.h"
#include "platform/VisibleRect.h"
#include "server/GameCommand.h"
#include "services/GameService.h"
#include "standin/StandinTesting.h"
#include "support/ScreenMessages.h"

namespace growth_testing {

// The growth kit's articles (gamedb.json).
constexpr int kFrostI = 9201;    // a talisman of "trump_frost", level 1, value 100
constexpr int kFrostII = 9202;   // the next level
constexpr int kFrostV = 9205;    // level 5
constexpr int kWindCharm = 9206;  // "trump_wind", return value 7
constexpr int kGaleCharm = 9207;  // "trump_wind", return value 8
constexpr int kFireI = 1201;     // value 0, worn in slot 11 by the role-actions kit
constexpr int kFrostShard = 9301;  // talisman food of "trump_frost", return value 40
constexpr int kWindShard = 9302;   // talisman food of "trump_wind", return value 40
constexpr int kAshWood = 9311;
constexpr int kMoonSilver = 9312;
constexpr int kLinenThread = 9313;
constexpr int kFormula = 9401;  // makes two charm bags of 2 ash wood, 1 moon silver, 5 linen thread, 500 money
constexpr int kCharmBag = 9402;
constexpr int kEquipmentPack = 1;
constexpr int kPropertyPack = 2;
constexpr int kFoodPack = 3;
constexpr int kBankPack = 5;

inline ViewManager* screens() { return ViewManager::getInstance(); }
inline LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

inline ActorEquipmentVO* wornAt(FigureVO* figure, int slot) {
    engine::Dictionary* worn = figure ? figure->getMountedEquipments() : nullptr;
    return worn ? dynamic_cast<ActorEquipmentVO*>(worn->objectForKey(std::to_string(slot))) : nullptr;
}

inline ActorMercenaryVO* mercenary() {
    engine::Array* mercenaries = actor() ? actor()->getMercenaries() : nullptr;
    return mercenaries && mercenaries->count() ? dynamic_cast<ActorMercenaryVO*>(mercenaries->objectAtIndex(0))
                                               : nullptr;
}

// The first item of that article in the client's pack of that type.
template <class T = ActorArticleVO>
T* itemOf(int packType, int articleId) {
    ActorPackVO* pack = LeadingActorUtil::getActorPackByType(packType);
    for (ActorArticleVO* item : engine::each<ActorArticleVO>(LeadingActorUtil::getPackArticles(pack))) {
        if (item->getArticleId() == articleId) return dynamic_cast<T*>(item);
    }
    return nullptr;
}

// An accepted game-server envelope without its record.
inline engine::Object* acceptedWithoutRecord() {
    return GameServiceVO::createWithJsonValue(game_test::parsed(R"({"status": 0})"));
}
// The failure an accepted reply without its record shows.
inline std::string recordMissingText() { return LOC_TEXT("U_GAME_OPERATE_FAIL"); }

inline bool shows(const std::string& text) {
    return testing_support::shownMessage().find(text) != std::string::npos;
}

class GrowthRoadFixture : public standin_testing::ClientRoadFixture {
protected:
    virtual const char* clientMac() const = 0;

    void SetUp() override {
        ClientRoadFixture::SetUp();
        articles_ = std::make_unique<standin_testing::BuiltDatabase<GameDB>>("game.db");
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        role = enterAsNewGuest(clientMac(), "Tarn");
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
        server->inspect([this](standin::State& state) {
            standin::giveRoleActionsKit(state, *state.role(role));
            standin::giveGrowthKit(state, *state.role(role));
        });
        reload();
        ASSERT_NE(mercenary(), nullptr);
    }
    void TearDown() override {
        ce::removeMsg();
        ce::removeAlert();
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
        articles_.reset();
    }

    void serverRole(const std::function<void(standin::Role&)>& look) {
        server->inspect([&](standin::State& state) { look(*state.role(role)); });
    }
    // The leading actor as the server holds it.
    void reload() {
        auto* fresh =
            dynamic_cast<LeadingActorVO*>(exchangeGame([] { GameService::getInstance()->getLeadingActor(); }));
        ASSERT_NE(fresh, nullptr);
        GameData::getInstance()->updateLeadingActor(fresh);
    }
    void waitForReplies() {
        EXPECT_TRUE(waitFor([this] {
            return GameService::getInstance()->getParkedCount() == 0 && !runningScene()->getChildByTag(ce::kLoadingTag);
        }));
    }
    static bool sent() { return GameService::getInstance()->getParkedCount() > 0; }
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(testing_support::worldCentre(node));
        stepFrames(5);
    }
    ce::CEAlertPrompt* alert() const {
        return dynamic_cast<ce::CEAlertPrompt*>(runningScene()->getChildByTag(ce::kAlertTag));
    }
    // The server's item of that owned id in any of the role's packs (null: none).
    Json::Value serverItem(int id) {
        Json::Value found;
        serverRole([&](standin::Role& r) {
            for (const std::string& pack : r.packs.getMemberNames()) {
                for (const char* kind : {"equipments", "properties"}) {
                    const Json::Value& items = r.packs[pack][kind];
                    if (items.isObject() && items.isMember(std::to_string(id))) found = items[std::to_string(id)];
                }
            }
        });
        return found;
    }

    int role = 0;
    std::unique_ptr<standin_testing::BuiltDatabase<GameDB>> articles_;
};

}  // namespace growth_testing
