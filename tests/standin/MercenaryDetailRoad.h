#pragma once
// What the mercenary detail and evolution road tests share: the role's own
// mercenaries given at the stand-in game server and to the client's session, the
// own-mercenary tab with the detail on the right, and the taps and looks of its
// rows, alerts and messages.

#include <gtest/gtest.h>
#include <json/value.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Models/JsonObject.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEButton/CEButton.h"
#include "game/view/control/GridTileItem.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/base/Array.h"
#include "engine/menu/Menu.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/controller/MercenaryDetailController.h"
#include "game/controller/MyMercenaryController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "game/view/MyMercenaryViewCell.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/VisibleRect.h"
#include "server/State.h"
#include "services/GameService.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"

namespace mercenary_road {

inline ViewManager* screens() { return ViewManager::getInstance(); }
inline LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// A mercenary as the server keeps it: id, monster name, grade, growth, what the
// next grade needs, what it gives as a victim, its family and what it wears (slot
// -> article id, with the enhancement of each).
struct Mercenary {
    int id;
    const char* name;
    int grade = 3;
    int neidan = 0;
    int upNeidan = 10;
    int baseNeidan = 0;
    const char* family = "";
    std::vector<std::pair<int, int>> worn = {};  // (slot, article id)
    int enhancement = 0;
};

inline Json::Value record(const Mercenary& m, int status) {
    Json::Value r;
    r["id"] = m.id;
    r["status"] = status;
    r["neidan"] = m.neidan;
    r["hp"] = 100;
    r["mp"] = 50;
    Json::Value& definition = r["mercenary"];
    definition["id"] = m.id + 1000;
    definition["upNeidan"] = m.upNeidan;
    definition["baseNeidan"] = m.baseNeidan;
    definition["creatureCode"] = m.family;
    definition["tag"] = "Guard";
    definition["description"] = std::string(m.name) + " keeps watch.";
    Json::Value& monster = definition["monster"];
    monster["id"] = m.id + 2000;
    monster["name"] = m.name;
    monster["grade"] = m.grade;
    monster["level"] = 5;
    monster["feCode"] = "FIR";
    monster["attackType"] = 1;
    monster["resource"] = std::string("res_") + m.name;
    monster["race"]["id"] = 2;
    Json::Value& worn = r["mountedEquipments"];
    worn = Json::Value(Json::objectValue);
    for (const auto& [slot, articleId] : m.worn) {
        Json::Value& piece = worn[std::to_string(slot)];
        piece["id"] = m.id * 10 + slot;
        piece["articleId"] = articleId;
        piece["enhancementLevel"] = m.enhancement;
    }
    return r;
}

class Fixture : public standin_testing::ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        articles_ = std::make_unique<standin_testing::BuiltDatabase<GameDB>>("game.db");
        role = enterAsNewGuest(clientMac(), "Vela");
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
    virtual const char* clientMac() const = 0;

public:
    // The role's party and stock at the server, the party and follower also in the
    // client's session.
    void hold(const std::vector<Mercenary>& party, const std::vector<Mercenary>& stock, int following = 0) {
        Json::Value taken(Json::arrayValue);
        Json::Value stocked(Json::arrayValue);
        for (const Mercenary& m : party) taken.append(record(m, 1));
        for (const Mercenary& m : stock) stocked.append(record(m, 2));
        server->inspect([&](standin::State& state) {
            standin::Role* held = state.role(role);
            held->mercenaries = taken;
            held->stockedMercenaries = stocked;
            held->showMercenary = following;
        });
        actor()->setMercenaries(JsonObject::getJsonArrayWithJsonValues<ActorMercenaryVO>(taken));
        actor()->setShowMercenary(following);
    }
    // The ids of the role's party and stock at the server.
    std::vector<int> idsAtServer(bool party) {
        std::vector<int> ids;
        server->inspect([&](standin::State& state) {
            const standin::Role* held = state.role(role);
            for (const Json::Value& m : party ? held->mercenaries : held->stockedMercenaries) {
                ids.push_back(m["id"].asInt());
            }
        });
        return ids;
    }
    void waitForReplies() {
        EXPECT_TRUE(waitFor([] { return GameService::getInstance()->getParkedCount() == 0; }));
        EXPECT_TRUE(testing_support::runWhileLoading());
        stepFrames(30);
    }
    // Tab 1002 of the mercenary screen, as its tab handler fills it.
    void openList() {
        MyTabbar* tabbar = screens()->createTabbar(kTabbarMercenaryManage, 1002);
        ASSERT_NE(tabbar, nullptr);
        TMView::getInstance()->showView(tabbar, viewOf(list()), viewOf(detail()));
        waitForReplies();
    }
    static MyMercenaryController* list() { return screens()->getMyMercenaryController(); }
    static MercenaryDetailController* detail() { return screens()->getMercenaryDetailController(); }
    ce::CETableView* table() const { return list()->getView()->getTableView(); }
    int rowOf(int id) const {
        engine::Array* rows = list()->getMercenaries();
        for (unsigned i = 0; rows && i < rows->count(); ++i) {
            if (static_cast<ActorMercenaryVO*>(rows->objectAtIndex(i))->getId() == id) return static_cast<int>(i);
        }
        return -1;
    }
    // The row of the mercenary of that id, scrolled to the top.
    MyMercenaryViewCell* row(int id) {
        const int idx = rowOf(id);
        EXPECT_GE(idx, 0) << "no row of " << id;
        if (idx < 0) return nullptr;
        table()->scrollCellToTop(static_cast<unsigned>(idx), false);
        step();
        return dynamic_cast<MyMercenaryViewCell*>(table()->cellAtIndex(static_cast<unsigned>(idx)));
    }
    // The player touches the mercenary's row: the detail shows it.
    void showInDetail(int id) {
        MyMercenaryViewCell* cell = row(id);
        ASSERT_NE(cell, nullptr);
        tap(testing_support::worldCentre(cell->getFeTL()));
        stepFrames(40);
    }
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(testing_support::worldCentre(node));
        step();
    }
    static bool showing(const engine::Node* view) { return view && view->getParent() && view->isRunning(); }

    int role = 0;

private:
    std::unique_ptr<standin_testing::BuiltDatabase<GameDB>> articles_;
};

}  // namespace mercenary_road
