// The participant lists during a played battle: one row per fighter of its side
// with name, bars and head tile, the right-hand list mirrored, a fallen fighter
// greyed, the status icons of the latest action, and the scroll position kept
// over a refresh of the hit points.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Models/model/FightResultVO.h"
#include "ces/CEProgress/CEProgress.h"
#include "engine/base/Array.h"
#include "engine/event/NotificationCenter.h"
#include "engine/sprite/Sprite.h"
#include "game/view/control/GridTileItem.h"
#include "scenes/BattleHudFixture.h"
#include "scenes/battle/BattleListView.h"
#include "scenes/battle/BattleTableViewCell.h"

using battle_test::BattleHudTest;
using battle_test::dataJson;
using battle_test::effectJson;
using battle_test::fighterJson;
using battle_test::reportJson;
using battle_test::roundJson;
using battle_test::skillJson;
using battle_test::stateJson;
using engine::Point;

namespace {

BattleTableViewCell* row(BattleListView* list, unsigned idx) {
    return dynamic_cast<BattleTableViewCell*>(list->getTableView()->cellAtIndex(idx));
}

// The icons a row shows: "1", "2", "3" for its state icons, "" for none.
std::string icons(BattleTableViewCell* cell) {
    std::string shown;
    if (cell->getStateFrame1()->isVisible()) shown += "1";
    if (cell->getStateFrame2()->isVisible()) shown += "2";
    if (cell->getStateFrame3()->isVisible()) shown += "3";
    return shown;
}

// Fighter 1 (left) bites both wolves 2 and 3; wolf 3 has fallen already.
std::string biteOnTwo() {
    return reportJson({fighterJson(2, 1), fighterJson(4, 2), fighterJson(4, 3)},
                      {roundJson({stateJson(2, 1, 6, 3), stateJson(4, 2, 2, 3, 50), stateJson(4, 3, 2, 5, 0)},
                                 {skillJson("BITE", {effectJson(4, 2, dataJson({})), effectJson(4, 3, dataJson({}))}),
                                  skillJson("BITE", {effectJson(4, 2, dataJson({}))})})});
}

TEST_F(BattleHudTest, RowsShowTheirFightersAndTheRightHandListIsMirrored) {
    setPurse(3, 20);
    play(biteOnTwo());
    untilStep("round 0");
    BattleListView* left = hud()->getBattleList1();
    BattleListView* right = hud()->getBattleList2();
    ASSERT_EQ(left->getTableView()->numberOfCells(), 1u);
    ASSERT_EQ(right->getTableView()->numberOfCells(), 2u);
    EXPECT_EQ(left->getTableView()->getTouchPriority(), -135);

    BattleTableViewCell* biter = row(left, 0);
    BattleTableViewCell* wolf = row(right, 0);
    BattleTableViewCell* fallen = row(right, 1);
    ASSERT_TRUE(biter && wolf && fallen);
    EXPECT_EQ(biter->getContentSize(), engine::Size(110, 40));
    EXPECT_EQ(wolf->getPosition().y - fallen->getPosition().y, 42) << "rows 42 apart";
    EXPECT_EQ(biter->getNameLabel()->getString(), "F1");
    EXPECT_EQ(fallen->getNameLabel()->getString(), "F3");
    EXPECT_FLOAT_EQ(wolf->getHpProgress()->getCurProgressValue(), 50);
    EXPECT_FLOAT_EQ(wolf->getMpProgress()->getCurProgressValue(), 50);

    // The left row as laid out; the right one flipped and measured from its right edge.
    struct Place {
        const char* what;
        engine::Node* leftNode;
        engine::Node* rightNode;
        Point leftAt, rightAt;
        float rightScaleX;
    } places[] = {
        {"head tile", biter->getIconItem(), wolf->getIconItem(), Point(3, 20), Point(107, 20), -1},
        {"name", biter->getNameLabel(), wolf->getNameLabel(), Point(45, 32), Point(65, 32), 1},
        {"hp bar", biter->getHpProgress(), wolf->getHpProgress(), Point(40, 20), Point(70, 20), -1},
        {"mp bar", biter->getMpProgress(), wolf->getMpProgress(), Point(40, 10), Point(70, 10), -1},
        {"state icon", biter->getStateFrame2(), wolf->getStateFrame2(), Point(3, 20), Point(107, 20), -1},
        {"background", biter->getBg(), wolf->getBg(), Point(0, 0), Point(110, 0), -1},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(p.leftNode->getPosition(), p.leftAt);
        EXPECT_EQ(p.leftNode->getScaleX(), 1);
        EXPECT_EQ(p.rightNode->getPosition(), p.rightAt);
        EXPECT_EQ(p.rightNode->getScaleX(), p.rightScaleX);
    }
    EXPECT_EQ(wolf->getNameLabel()->getAnchorPoint(), Point(1, 0.5f)) << "right-aligned";
    EXPECT_EQ(biter->getNameLabel()->getAnchorPoint(), Point(0, 0.5f));

    // A fallen fighter: greyed head, empty bar.
    EXPECT_TRUE(fallen->getIconItem()->isGray());
    EXPECT_FALSE(wolf->getIconItem()->isGray());
    EXPECT_FLOAT_EQ(fallen->getHpProgress()->getCurProgressValue(), 0);
}

TEST_F(BattleHudTest, StatusIconsMarkTheLatestActionOnlyAndAreThenReset) {
    setPurse(3, 20);
    play(biteOnTwo());
    untilStep("action");
    BattleListView* left = hud()->getBattleList1();
    BattleListView* right = hud()->getBattleList2();
    // The acting biter, the two wolves struck by the other side.
    EXPECT_EQ(icons(row(left, 0)), "1");
    EXPECT_EQ(icons(row(right, 0)), "2");
    EXPECT_EQ(icons(row(right, 1)), "2");
    for (RoleVO* role : engine::each<RoleVO>(scene_->getDefensers())) EXPECT_EQ(role->getStatus(), 0);

    // Nothing new: every icon goes.
    engine::NotificationCenter::getInstance()->postNotification(BattleScene::kStateNotification);
    EXPECT_EQ(icons(row(left, 0)), "");
    EXPECT_EQ(icons(row(right, 0)), "");
    EXPECT_EQ(icons(row(right, 1)), "");
    // A status of no icon shows none.
    row(left, 0)->doPlayState(7);
    EXPECT_EQ(icons(row(left, 0)), "");
    row(left, 0)->doPlayState(900);
    EXPECT_EQ(icons(row(left, 0)), "3");
}

// A list of `count` fighters off a battle, on the running scene.
class ListScrollTest : public BattleHudTest {
protected:
    engine::Array* roles(int count) {
        engine::Array* all = engine::Array::create();
        for (int i = 0; i < count; ++i) {
            RoleVO* role = RoleVO::create(2000 + i, FightRoleVO::createWithJsonValue(game_test::parsed(fighterJson(4, i))));
            role->setCurrentHp(10);
            role->setMaxHp(10);
            all->addObject(role);
        }
        return all;
    }
};

TEST_F(ListScrollTest, AHitPointRefreshKeepsTheScrollPositionInsideTheScrollableRange) {
    BattleListView* list = BattleListView::create(engine::Size(110, 210), false);
    runningScene()->addChild(list);
    step();
    list->setData(roles(8));  // 336 high: scrolls from -126 to 0
    engine::TableView* table = list->getTableView();
    ASSERT_FLOAT_EQ(table->minContainerOffset().y, -126);
    struct Case {
        const char* what;
        int rolesAfter;
        float offset, after;
    } cases[] = {
        {"same rows, half-way", 8, -60, -60},
        {"same rows, at the top end", 8, -126, -126},
        {"fewer rows: past the end, stops at the nearest end", 6, -60, 0},
        {"more rows: the visible part stays", 10, -60, -144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        list->setData(roles(8));
        table->setContentOffset(Point(0, c.offset), false);
        ASSERT_FLOAT_EQ(table->getContentOffset().y, c.offset);
        // The scene's data grows or shrinks under the list, as fighters come and go.
        list->getData()->removeAllObjects();
        list->getData()->addObjectsFromArray(roles(c.rolesAfter));
        engine::NotificationCenter::getInstance()->postNotification(BattleScene::kRoleHpNotification);
        EXPECT_FLOAT_EQ(table->getContentOffset().y, c.after);
        EXPECT_GE(table->getContentOffset().y, std::min(table->minContainerOffset().y, 0.0f));
        EXPECT_LE(table->getContentOffset().y, 0);
    }
    // Off the stage it hears nothing.
    list->retain();
    list->removeFromParent();
    table->setContentOffset(Point(0, -60), false);
    list->getData()->removeAllObjects();
    engine::NotificationCenter::getInstance()->postNotification(BattleScene::kRoleHpNotification);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -60);
    list->release();
}

TEST_F(ListScrollTest, TouchingARowSelectsNothingAndEntriesThatAreNoFightersShowNothing) {
    BattleListView* list = BattleListView::create(engine::Size(110, 210), false);
    list->setPosition(100, 50);
    runningScene()->addChild(list);
    step();
    engine::Array* data = roles(2);
    data->insertObject(engine::String::create("stray"), 1);
    list->setData(data);
    EXPECT_EQ(row(list, 1)->getNameLabel()->getString(), "");
    EXPECT_EQ(row(list, 2)->getNameLabel()->getString(), "F1");
    const std::string before = dump();
    tap(testing_support::worldCentre(row(list, 0)));
    step();
    EXPECT_EQ(dump(), before);
}

}  // namespace
