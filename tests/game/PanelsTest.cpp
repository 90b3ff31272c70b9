// The panels of the character screens, touched as a player touches them: the role
// bar's heads with its open and locked places, the attribute panel's bars and
// boxes, the equipment and talisman slots with the locked sixth slot, and the four
// skill grids with their marks and the tile to start studying from.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DetailTestSupport.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorInfoVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/Skill.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEProgress/CEProgressBar.h"
#include "common/ce/CEEvent.h"
#include "common/extensions/BYGraySprite.h"
#include "engine/base/Array.h"
#include "engine/base/Values.h"
#include "engine/scene/Scene.h"
#include "game/model_addition/FigureAddition.h"
#include "game/model_addition/RoleAddition.h"
#include "game/util/GameUtil.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/MountedControl.h"
#include "game/view/control/OnFightSkillsControl.h"
#include "game/view/control/RIControl.h"
#include "game/view/control/RoleBar.h"

using engine::Point;
using testing_support::worldCentre;

namespace {

// What a control posted: each event's data, an Integer as its value, any other
// object as itself.
class Heard : public engine::Object {
public:
    // Writes one entry to each list per event, so the same index in both means the same event.
    // Data that is not an Integer, null included, is recorded as -1000, which lets a test tell a
    // posted object from a posted number.
    void onEvent(CEEvent* event) {
        objects.push_back(event->getData());
        auto* number = dynamic_cast<engine::Integer*>(event->getData());
        values.push_back(number ? number->getValue() : -1000);
    }
    std::vector<int> values;
    std::vector<engine::Object*> objects;  // only compared, never read
};

// A mercenary whose monster has this grade and the body given.
std::string mercenaryJson(int id, int grade, const std::string& more = "") {
    // The extra text lands inside the monster object, because the three closing braces after it
    // end the monster, the mercenary and the whole. It has to begin with a comma: grade 3 with
    // more set to , "skills": [] ends in "grade": 3, "skills": []}}}.
    return "{\"id\": " + std::to_string(id) + ", \"mercenary\": {\"monster\": {\"name\": \"Wolf\", \"level\": 7, " +
           "\"grade\": " + std::to_string(grade) + more + "}}}";
}

class PanelsTest : public detail_test::DetailFixture {
protected:
    void SetUp() override {
        DetailFixture::SetUp();
        for (const char* frame : {"bg_rect_003.png", "tile_bg_mercenary.png", "tile_lock.png", "tile_bg_zs.png",
                                  "tile_bg_tk.png", "tile_bg_fz.png", "tile_bg_st.png", "tile_bg_xz.png",
                                  "tile_bg_xl.png", "tile_bg_fb.png", "tile_bg_skill.png", "tile_u.png",
                                  "item_bg_001.png", "blank.png"}) {
            testing_support::addFrame(frame, 36, 36);
        }
        for (const char* frame : {"progress_fg_001.png", "progress_bg_001.png", "progress_hl_001.png"}) {
            testing_support::addFrame(frame, 100, 12);
        }
        // The fixture owns the reference that new gives and returns it in TearDown. Controls are
        // handed this pointer as their listener, so it has to outlive the last tap of a test.
        heard = new Heard();
        kept_ = engine::Array::create();
        // The array is autoreleased when created, so without this retain the first stepped frame
        // could free it together with what it holds.
        kept_->retain();
    }
    void TearDown() override {
        kept_->release();
        heard->release();
        DetailFixture::TearDown();
    }

    // Held for the whole test: frames drain what is autoreleased.
    template <class T>
    T* keep(T* object) {
        kept_->addObject(object);
        return object;
    }

    // The leading actor with these mercenaries (JSON texts) and mercenary limit.
    LeadingActorVO* player(const std::vector<std::string>& mercenaries, int limit, int level = 10) {
        // Joins the texts with a comma before each one but the first: two mercenaries give "a, b"
        // and an empty vector gives an empty JSON array. Some tests drop the returned pointer and
        // call this just to have a leading actor in place.
        std::string list;
        for (const std::string& m : mercenaries) list += (list.empty() ? "" : ", ") + m;
        return holdActor("{\"id\": 1, \"name\": \"Ann\", \"mercenarySize\": " + std::to_string(limit) +
                         ", \"level\": {\"level\": " + std::to_string(level) + "}, \"mercenaries\": [" + list + "]}");
    }
    // A control that is to be tapped must hang in the running scene, since taps are aimed at world
    // coordinates. Tests that merely read a control's layout or data leave it without a parent.
    template <class Control>
    Control* onStage(Control* control, const Point& at) {
        control->setPosition(at);
        runningScene()->addChild(control);
        return control;
    }
    // Tests listen before they fill the control, so an event posted by the filling itself would
    // show up in the recorded values as well.
    void listen(CEEventDispatcher* control, const char* name) {
        control->addEventListener(heard, CEEVENT_FN(Heard::onEvent), name);
    }
    // Neither the index nor the type is checked here, so the index has to lie between 0 and
    // kHeadCount - 1.
    static GridTileItem* headOf(RoleBar* bar, int index) {
        return static_cast<GridTileItem*>(bar->getHeaderItems()->objectAtIndex(index));
    }
    // A locked head carries an Integer equal to kLockedPlace as its data and also shows the lock
    // picture. An open empty head has null data and a filled one a figure, so the cast yields null
    // for both and the answer is false.
    static bool locked(GridTileItem* tile) {
        auto* place = dynamic_cast<engine::Integer*>(tile->getData());
        return place && place->getValue() == RoleBar::kLockedPlace && tile->getContentSprite() &&
               tile->getContentSprite()->getFrameName() == "tile_lock.png";
    }

    Heard* heard = nullptr;

private:
    // Holds what keep() is given until TearDown, whatever number of frames a test steps in
    // between.
    engine::Array* kept_ = nullptr;
};

// ---- the role bar

TEST_F(PanelsTest, TheRoleBarLaysItsHeadsOutApart) {
    // The bar has no parent here, so the world positions below are measured in the bar itself and
    // not in a scene.
    RoleBar* bar = RoleBar::create();
    EXPECT_EQ(bar->getContentSize(), engine::Size(196, 46));
    EXPECT_EQ(bar->getBackground()->getAnchorPoint(), Point(1, 0));
    EXPECT_EQ(bar->getBackground()->getPosition(), Point(196, 0));
    // The first step is 42 wide and the three after it 38: 0, 42, 80, 118, 156.
    const float x[] = {0, 42, 80, 118, 156};
    for (int i = 0; i < RoleBar::kHeadCount; ++i) {
        GridTileItem* head = headOf(bar, i);
        EXPECT_EQ(head->convertToWorldSpace(Point()), Point(x[i], 6)) << i;
        // Head 0 is left out of the tag check; the others carry their index as tag.
        if (i > 0) {
            EXPECT_EQ(head->getTag(), i);
        }
        EXPECT_EQ(head->getBgSprite()->getFrameName(), "tile_bg_mercenary.png");
    }
}

TEST_F(PanelsTest, LockedPlacesSayWhichRealmOpensThemAndKeepTheSelection) {
    // No mercenaries but room for two: places 1 and 2 are open and empty, while 3 and 4 lie beyond
    // the limit and are locked.
    LeadingActorVO* actor = player({}, 2);
    // Kept because the taps and the step further down run frames, and the team is still needed by
    // the bar and the checks.
    engine::Array* team = keep(addition::role::teamRoles(actor));
    RoleBar* bar = onStage(RoleBar::create(), Point(300, 300));
    listen(bar, RoleBar::Event_ItemSelected);
    bar->setData(team);

    // The caller's team is as it was, and a second fill gives the same heads.
    ASSERT_EQ(team->count(), 1u);
    EXPECT_EQ(team->objectAtIndex(0), actor);
    // Filling again with the same array would show a bar that adds its lock markers to the
    // caller's list: the count would no longer be 1.
    bar->setData(team);
    EXPECT_EQ(team->count(), 1u);

    EXPECT_EQ(headOf(bar, 0)->getData(), actor);
    for (int open : {1, 2}) EXPECT_EQ(headOf(bar, open)->getData(), nullptr) << open;
    for (int closed : {3, 4}) EXPECT_TRUE(locked(headOf(bar, closed))) << closed;

    // The event carries the index of the head, not the figure, so a tap on the player is heard as
    // 0.
    tap(worldCentre(headOf(bar, 0)));
    EXPECT_EQ(heard->values, std::vector<int>{0});
    EXPECT_TRUE(headOf(bar, 0)->isSelected());

    // Place 3 opens at realm 5; the selection stays on the player.
    tap(worldCentre(headOf(bar, 3)));
    // Gives the message one frame to come up before it is searched for.
    step();
    EXPECT_NE(testing_support::findByText(nullptr, "Opens at Golden Core"), nullptr);
    // Three things have to stay together when a locked place is touched: the index, the highlight
    // on the old head and the absence of one on the touched head.
    EXPECT_EQ(bar->getSelectedIndex(), 0);
    EXPECT_TRUE(headOf(bar, 0)->isSelected());
    EXPECT_FALSE(headOf(bar, 3)->isSelected());
    // An open place without a mercenary takes no selection either.
    tap(worldCentre(headOf(bar, 1)));
    // The list still holds the single 0 from the first tap, so neither the locked place nor the
    // empty one posted anything.
    EXPECT_EQ(heard->values, std::vector<int>{0});
    EXPECT_EQ(bar->selectedRole(), actor);
}

TEST_F(PanelsTest, SelectingAMercenaryHeadPostsItsIndexAndSurvivesARefill) {
    // The team becomes the player followed by the wolf, which puts the wolf at index 1. With a
    // limit of 1, places 2 to 4 are beyond it.
    LeadingActorVO* actor = player({mercenaryJson(11, 3)}, 1);
    engine::Array* team = keep(addition::role::teamRoles(actor));
    RoleBar* bar = onStage(RoleBar::create(), Point(300, 300));
    listen(bar, RoleBar::Event_ItemSelected);
    bar->setData(team);
    EXPECT_EQ(team->count(), 2u);
    // One mercenary of one allowed: every further place is locked.
    for (int closed : {2, 3, 4}) EXPECT_TRUE(locked(headOf(bar, closed))) << closed;

    // The index in the bar and the index in the team agree, so selectedRole() gives the very
    // object found at place 1 of the team.
    tap(worldCentre(headOf(bar, 1)));
    EXPECT_EQ(bar->getSelectedIndex(), 1);
    EXPECT_EQ(bar->selectedRole(), team->objectAtIndex(1));
    EXPECT_EQ(bar->getActor(), actor);
    // Selecting it again posts again; indexes outside the heads post nothing.
    bar->setSelectedIndex(1, true);
    bar->setSelectedIndex(-1, true);
    bar->setSelectedIndex(5, true);
    bar->setSelectedIndex(0, false);
    // The first 1 comes from the tap and the second from the repeated selection. Indexes -1 and 5
    // fall outside 0 to 4, and the move to 0 was made with posting switched off.
    EXPECT_EQ(heard->values, (std::vector<int>{1, 1}));
    // Selecting 0 without posting still moved the highlight, so head 1 has lost it.
    EXPECT_FALSE(headOf(bar, 1)->isSelected());

    // Sets the selection back to the wolf silently, so that the refill on the next line has a
    // highlight to restore.
    bar->setSelectedIndex(1, false);
    bar->setData(team);
    EXPECT_TRUE(headOf(bar, 1)->isSelected()) << "the highlight comes back after a refill";
    // None empties every head and keeps the index.
    bar->setData(nullptr);
    for (int i = 0; i < RoleBar::kHeadCount; ++i) EXPECT_EQ(headOf(bar, i)->getData(), nullptr);
    // The index survives an empty bar while the role does not: selectedRole() is null as long as
    // the selected head has no data. Callers have to expect that pair.
    EXPECT_EQ(bar->getSelectedIndex(), 1);
    EXPECT_EQ(bar->selectedRole(), nullptr);
}

TEST_F(PanelsTest, AMercenarysOwnBarShowsItAlone) {
    // A limit of 4 is given to the leading actor to show that its open places and its own head do
    // not leak into the bar of a single mercenary.
    player({}, 4);
    // No frame runs in this test, so the autoreleased wolf lives to the end without keep().
    auto* wolf = record<ActorMercenaryVO>(mercenaryJson(12, 3));
    RoleBar* bar = RoleBar::create();
    bar->setData(addition::role::teamRoles(wolf));
    EXPECT_EQ(headOf(bar, 0)->getData(), wolf);
    // Null data, not the lock marker: a bar for a lone mercenary has empty heads where a player's
    // bar could have locked ones.
    for (int i = 1; i < RoleBar::kHeadCount; ++i) EXPECT_EQ(headOf(bar, i)->getData(), nullptr) << i;
}

// ---- the attribute panel

TEST_F(PanelsTest, TheAttributePanelShowsTheFiguresTotals) {
    // The actor has 300 hit points against a maximum of 100 from its level, and 20 of 80 magic
    // points, so one bar is over its limit and the other is partly filled. Setting the bean also
    // provides the leading actor read on the next line.
    GameData::getInstance()->setInitialBean(InitialBean::createWithJsonValue(game_test::parsed(
        R"({"joukLimit": 50, "defenseDamageReduceLimit": 75, "actor": {"id": 1, "hp": 300, "mp": 20, "addition": {},
            "level": {"level": 10, "hp": 100, "mp": 80, "criticalHit": 12, "speed": 12, "magicHit": 40,
                      "magicJouk": 30, "move": 4, "minMagic": 50, "maxMagic": 90, "magicDefense": 200}}})")));
    FigureVO* actor = GameData::getInstance()->getLeadingActor();
    RIControl* panel = RIControl::create();
    EXPECT_EQ(panel->getContentSize(), engine::Size(164, 130));
    panel->refreshByFigure(actor);

    // More hit points than the maximum show a full bar titled with the maximum.
    EXPECT_FLOAT_EQ(panel->getHPBar()->getCurProgressValue(), 100);
    EXPECT_FLOAT_EQ(panel->getHPBar()->getBarMaxValue(), 100);
    EXPECT_EQ(panel->getHPBar()->getTitle(), "100/100");
    // A value below its maximum is shown as it stands, unlike the hit points above, which are cut
    // from 300 to 100.
    EXPECT_EQ(panel->getMPBar()->getTitle(), "20/80");
    // The bar is 132 long although its picture is 100 wide, so the length is set by the panel and
    // not taken from the picture.
    EXPECT_FLOAT_EQ(panel->getHPBar()->getBackgroundBar()->getLength(), 132);

    // One box of the panel with the place and the text expected of it.
    struct Box {
        ItemLabel* box;
        Point at;
        std::string text;
    };
    namespace role = addition::role;
    // Attack, defense, hit, jouk and itd are expected to match whatever addition::role computes,
    // so a changed formula does not break this test. Critical hit, speed and move come straight
    // from the JSON above as 12, 12 and 4. The boxes form two columns at x 24 and 106 with rows 20
    // apart.
    const Box boxes[] = {
        {panel->getAttackVL(), Point(24, 76), std::to_string(role::getAttack(actor))},
        {panel->getDefenseVL(), Point(24, 56), std::to_string(role::getDefense(actor))},
        {panel->getCriticalVL(), Point(24, 36), "12%"},
        {panel->getSpeedVL(), Point(24, 16), "12"},
        {panel->getHitVL(), Point(106, 76), std::to_string(role::getHit(actor)) + "%"},
        {panel->getJoukVL(), Point(106, 56), std::to_string(role::getJouk(actor)) + "%"},
        {panel->getItdVL(), Point(106, 36), std::to_string(role::getItdPercent(actor)) + "%"},
        {panel->getMoveVL(), Point(106, 16), "4"},
    };
    for (const Box& b : boxes) {
        // Stops the test before a missing box is dereferenced.
        ASSERT_NE(b.box, nullptr);
        EXPECT_EQ(b.box->getLabel()->getString(), b.text);
        EXPECT_EQ(b.box->convertToWorldSpace(Point()), b.at) << b.text;
        EXPECT_EQ(b.box->getContentSize(), engine::Size(54, 16));
    }
    EXPECT_EQ(panel->getHPBar()->getPosition(), Point(24, 120));
    EXPECT_EQ(panel->getMPBar()->getPosition(), Point(24, 100));
    // The caption is searched for by its key, which is the text it shows under this fixture.
    EXPECT_EQ(testing_support::findByText(panel, "C_RICONTROL_007")->getPosition(), Point(82, 76));
}

// ---- the slot panels

TEST_F(PanelsTest, OnlyGradeFiveMercenariesMayUseTheSixthSlot) {
    player({}, 2);
    // These entries belong beside "mercenary" at the top of the record. The wolf below is
    // therefore spelled out, since mercenaryJson() would put them inside the monster. The keys are
    // slot numbers: "1" exists on this panel, "11" does not.
    const std::string worn =
        R"(, "mountedEquipments": {"1": {"id": 70, "articleId": 1001}, "11": {"id": 74, "articleId": 1201}})";
    MountedControl* panel = onStage(MountedControl::create(), Point(300, 200));
    listen(panel, MountedControlBase::Event_Item_Touched);

    // Grade 4: the sixth slot is locked; the talisman has no slot on this panel.
    auto* wolf = keep(ActorMercenaryVO::createWithJsonValue(game_test::parsed(
        R"({"id": 11, "mercenary": {"monster": {"name": "Wolf", "level": 7, "grade": 4}})" + worn + "}")));
    // The wolf stays kept for the whole test because it is shown once more near the end, after
    // frames have run.
    panel->refreshByFigure(wolf);
    EXPECT_EQ(panel->getTitleLabel()->getString(), addition::role::getName(wolf));
    EXPECT_EQ(panel->getSubLabel()->getString(), addition::role::getLevelAndProDes(wolf));
    // The tag of a slot is its number, the same number that keys the mounted equipment.
    auto* sixth = static_cast<GridTileItem*>(panel->getChildByTag(6));
    auto* first = static_cast<GridTileItem*>(panel->getChildByTag(1));
    EXPECT_EQ(first->getData(), wolf->getMountedEquipments()->objectForKey("1"));
    EXPECT_EQ(sixth->getContentSprite()->getFrameName(), "tile_lock.png");

    tap(worldCentre(sixth));
    // The locked slot posts 102 where an ordinary slot posts its own number, so a listener can
    // tell the lock from a real choice of slot 6.
    EXPECT_EQ(heard->values, std::vector<int>{102});
    EXPECT_EQ(panel->getSelectItem(), nullptr);
    // An empty slot does nothing; an equipped one is selected and posts its number.
    tap(worldCentre(panel->getChildByTag(2)));
    tap(worldCentre(first));
    // Slot 2 was tapped in between and left no entry, since it holds nothing. The new entry is 1,
    // the number of the equipped slot.
    EXPECT_EQ(heard->values, (std::vector<int>{102, 1}));
    EXPECT_EQ(panel->getSelectItem(), first);
    EXPECT_TRUE(first->isSelected());
    tap(worldCentre(sixth));
    EXPECT_EQ(panel->getSelectItem(), first) << "the lock keeps the selection";

    // Grade 5: six free slots.
    panel->refreshByFigure(record<ActorMercenaryVO>(mercenaryJson(12, 5)));
    // The same tile that showed the lock a moment ago has to lose its marker when the panel is
    // refreshed for a figure of grade 5.
    EXPECT_EQ(sixth->getData(), nullptr);
    // The selection pointed at the former figure's equipment, so a refresh drops it and takes the
    // highlight off the tile.
    EXPECT_EQ(panel->getSelectItem(), nullptr);
    EXPECT_FALSE(first->isSelected());

    // No figure: empty labels, the blank picture, every slot empty.
    panel->refreshByFigure(wolf);
    // The wolf was shown again just before, so labels, picture and slot 1 have something to lose.
    // Coming straight from the bare grade 5 mercenary, leftovers in the slots would go unnoticed.
    panel->refreshByFigure(nullptr);
    EXPECT_EQ(panel->getTitleLabel()->getString(), "");
    EXPECT_EQ(panel->getSubLabel()->getString(), "");
    EXPECT_TRUE(panel->getFigureSprite()->isFrameDisplayed(GameUtil::getBlankSP()));
    for (GridTileItem* slot : engine::each<GridTileItem>(panel->getItems())) EXPECT_EQ(slot->getData(), nullptr);
}

TEST_F(PanelsTest, SlotsStandAtTheirCornersByTag) {
    // Expected place of one slot. Anchor and position go together: a tile anchored at (1, 1) and
    // placed at (165, 160) has its top right corner flush with that of the panel.
    struct Slot {
        int tag;
        Point anchor;
        Point position;
        const char* frame;
    };
    const Slot mounted[] = {{1, Point(0, 0.5f), Point(0, 80), "tile_bg_zs.png"},
                            {2, Point(1, 1), Point(165, 160), "tile_bg_tk.png"},
                            {3, Point(1, 0.5f), Point(165, 80), "tile_bg_fz.png"},
                            {4, Point(0, 0), Point(0, 0), "tile_bg_st.png"},
                            {5, Point(1, 0), Point(165, 0), "tile_bg_xz.png"},
                            {6, Point(0, 1), Point(0, 160), "tile_bg_xl.png"}};
    // The talisman tags start at 11, apart from 1 to 6, so both panels can read one dictionary
    // without their keys colliding.
    const Slot trumps[] = {{11, Point(0, 1), Point(0, 160), "tile_bg_fb.png"},
                           {12, Point(0, 0), Point(0, 0), "tile_bg_fb.png"},
                           {13, Point(1, 1), Point(165, 160), "tile_bg_fb.png"},
                           {14, Point(1, 0), Point(165, 0), "tile_bg_fb.png"}};
    // Shared by both panels. An ASSERT inside it leaves the lambda alone, so the second panel is
    // still checked when the first one fails.
    auto check = [](MountedControlBase* panel, const Slot* slots, size_t count) {
        // Has to hold before the loop, which indexes the items up to this count.
        ASSERT_EQ(panel->getItems()->count(), count);
        for (size_t i = 0; i < count; ++i) {
            auto* tile = static_cast<GridTileItem*>(panel->getItems()->objectAtIndex(i));
            EXPECT_EQ(tile->getTag(), slots[i].tag);
            EXPECT_EQ(tile->getAnchorPoint(), slots[i].anchor) << slots[i].tag;
            EXPECT_EQ(tile->getPosition(), slots[i].position) << slots[i].tag;
            EXPECT_EQ(tile->getBgSprite()->getFrameName(), slots[i].frame);
        }
        EXPECT_EQ(panel->getContentSize(), engine::Size(165, 160));
        // The figure stands in the middle of the 165 by 160 panel, and both labels share its x of
        // 82.5.
        EXPECT_EQ(panel->getFigureSprite()->getPosition(), Point(82.5f, 80));
        EXPECT_EQ(panel->getTitleLabel()->getPosition(), Point(82.5f, 160));
        EXPECT_EQ(panel->getSubLabel()->getPosition(), Point(82.5f, 146));
    };
    check(MountedControl::create(), mounted, 6);
    check(TrumpControl::create(), trumps, 4);

    // The talisman panel fills its slots from the same dictionary, and the player
    // has no locked slot.
    LeadingActorVO* actor = holdActor(
        R"({"id": 1, "mountedEquipments": {"1": {"id": 70, "articleId": 1001}, "13": {"id": 74, "articleId": 1201}}})");
    TrumpControl* panel = TrumpControl::create();
    panel->refreshByFigure(actor);
    // Two pieces are worn, under "1" and "13", but this panel has slots 11 to 14. The piece under
    // "1" is passed over and the count is 1.
    int filled = 0;
    for (GridTileItem* slot : engine::each<GridTileItem>(panel->getItems())) filled += slot->getData() ? 1 : 0;
    EXPECT_EQ(filled, 1);
    EXPECT_NE(static_cast<GridTileItem*>(panel->getChildByTag(13))->getData(), nullptr);
    panel->selectItemByTag(13, false);
    EXPECT_EQ(panel->getSelectItem(), panel->getChildByTag(13));
    panel->clearSelected();
    EXPECT_EQ(panel->getSelectItem(), nullptr);
}

// ---- the skill panel

TEST_F(PanelsTest, TheSkillPanelSortsAMercenarysSkillsIntoItsFourGrids) {
    player({}, 2);
    // Two active skills out of order, one of an unknown type, and a null entry that
    // ends the list before the last skill.
    auto* wolf = keep(record<ActorMercenaryVO>(mercenaryJson(11, 3, R"(, "skills": [
        {"id": 9, "type": 1}, {"id": 5, "type": 0}, {"id": 3, "type": 1}, {"id": 4, "type": 2},
        {"id": 7, "type": 6}, {"id": 8, "type": 3}, null, {"id": 2, "type": 2}])")));
    OnFightSkillsControl* panel = onStage(OnFightSkillsControl::createWithType(1), Point(480, 320));
    listen(panel, OnFightSkillsControl::Event_Item_Touched);
    // The ids are read as 9, 5, 3, 4, 7, 8, and the null entry stops the reading before 2. Id 7
    // has type 6, for which there is no grid. The two of type 1 are put in order of id, giving 3,
    // 9.
    panel->setControlWithData(wolf);

    // What one grid should hold: its type, the number of places and the skill ids in the order
    // shown.
    struct Grid {
        int type;
        int max;
        std::vector<int> ids;
    };
    for (const Grid& g : {Grid{0, 1, {5}}, Grid{1, 3, {3, 9}}, Grid{2, 2, {4}}, Grid{3, 1, {8}}}) {
        GridTile* grid = panel->getSKGTWithType(g.type);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->getTag(), g.type);
        EXPECT_EQ(panel->getOnFightSkillMaxAmount(g.type), g.max);
        EXPECT_EQ(panel->getOnFightSkillAmount(g.type), static_cast<int>(g.ids.size()));
        // Collected in the order of the tiles, so the comparison checks the sorting as well as the
        // contents.
        std::vector<int> ids;
        for (Skill* skill : engine::each<Skill>(grid->getData())) ids.push_back(skill->getId());
        EXPECT_EQ(ids, g.ids) << g.type;
    }
    // Types outside 0 to 3 have no grid. The lookups answer null or 0 for them, so callers need no
    // range check of their own.
    EXPECT_EQ(panel->getSKGTWithType(4), nullptr);
    EXPECT_EQ(panel->getOnFightSkillMaxAmount(4), 0);
    EXPECT_EQ(panel->getOnFightSkillAmount(-1), 0);

    // A tap unselects the other grids, posts the skill and selects the tile.
    GridTileItem* fallback = panel->getDefaultSkGT()->getTile(0);
    // Tile 1 of the active grid holds id 9, the second after sorting.
    GridTileItem* second = panel->getActiveSkGT()->getTile(1);
    tap(worldCentre(fallback));
    tap(worldCentre(second));
    ASSERT_EQ(heard->objects.size(), 2u);
    // The event carries the skill object itself, so it is compared by pointer with the data of the
    // tapped tile.
    EXPECT_EQ(heard->objects[1], second->getData());
    EXPECT_TRUE(second->isSelected());
    EXPECT_FALSE(fallback->isSelected());
    // An empty tile posts nothing.
    tap(worldCentre(panel->getActiveSkGT()->getTile(2)));
    // The active grid has three places and two skills, so tile 2 exists but is empty.
    EXPECT_EQ(heard->objects.size(), 2u);

    // A touch by index: only with post.
    panel->setTouchedIndexWithType(1, 0, false);
    EXPECT_EQ(heard->objects.size(), 2u);
    panel->setTouchedIndexWithType(1, 0, true);
    EXPECT_EQ(heard->objects.size(), 3u);
    EXPECT_TRUE(panel->getActiveSkGT()->getTile(0)->isSelected());
    EXPECT_FALSE(second->isSelected());
    // Index 7 is past the three places and type 5 has no grid. Both calls are ignored even though
    // posting is asked for.
    panel->setTouchedIndexWithType(1, 7, true);
    panel->setTouchedIndexWithType(5, 0, true);
    EXPECT_EQ(heard->objects.size(), 3u);

    // Other players show their own skills; any other figure none.
    panel->setControlWithData(record<ActorInfoVO>(R"({"id": 2, "skills": [{"id": 1, "type": 3}]})"));
    EXPECT_EQ(panel->getOnFightSkillAmount(3), 1);
    // The wolf's two active skills are gone: filling the panel replaces all the grids, including
    // those for which the new figure has nothing.
    EXPECT_EQ(panel->getOnFightSkillAmount(1), 0);
    panel->setControlWithData(GameData::getInstance()->getLeadingActor());
    // The leading actor counts as such another figure here, and the passive skill of the former
    // player must not stay behind.
    EXPECT_EQ(panel->getOnFightSkillAmount(3), 0);
}

TEST_F(PanelsTest, SkillSlotsThatCanBeLearnedNowAreMarkedAndTheFirstIsTheReadyTile) {
    // The actor's level of 10 is what the slots' minActorLevel is measured against below.
    player({}, 2, 10);
    // Builds a slot with an optional learned skill; a null text leaves the "skill" key out
    // altogether. The next skill is always of type 1 and asks for the given actor level.
    auto slot = [this](int id, const char* learned, int nextLevel) {
        return record<ActorSkillVO>(
            "{\"id\": " + std::to_string(id) + (learned ? std::string(", \"skill\": ") + learned : "") +
            ", \"nextSkill\": {\"type\": 1, \"minActorLevel\": " + std::to_string(nextLevel) + "}}");
    };
    // Next levels of 50, 10 and 5 against an actor of level 10: the first is out of reach, the
    // second is just met because an equal level is enough, and the third belongs to a slot with
    // nothing learned yet.
    ActorSkillVO* outOfReach = slot(1, R"({"type": 1, "level": 1})", 50);
    ActorSkillVO* raisable = slot(2, R"({"type": 1, "level": 1})", 10);
    ActorSkillVO* studiable = slot(3, nullptr, 5);
    OnFightSkillsControl* panel = OnFightSkillsControl::createWithType(1);
    engine::Array* active = engine::Array::create();
    active->addObject(outOfReach);
    active->addObject(raisable);
    panel->getActiveSkGT()->setGridData(active);
    // Tile 0 is filled but cannot be raised, so the search goes on to tile 1. The mark sits on the
    // same tile that the search returns.
    EXPECT_EQ(panel->getReadyupSKGT(), panel->getActiveSkGT()->getTile(1));
    EXPECT_EQ(panel->getActiveSkGT()->getTile(0)->getMarkSprite(), nullptr);
    EXPECT_EQ(panel->getActiveSkGT()->getTile(1)->getMarkSprite()->getFrameName(), "tile_u.png");
    EXPECT_TRUE(panel->getActiveSkGT()->getTile(1)->markIsTwinkle());

    // The default grid is searched first.
    panel->getDefaultSkGT()->setGridData(engine::Array::createWithObject(studiable));
    // The slot's next skill is of type 1, yet it is found in the default grid: the search looks at
    // what the grids hold and not at the types.
    EXPECT_EQ(panel->getReadyupSKGT(), panel->getDefaultSkGT()->getTile(0));
    // A slot is found in the grid of its learned skill's type, by identity.
    EXPECT_EQ(panel->getSKGTWithData(raisable), panel->getActiveSkGT()->getTile(1));
    // Same id and type as the raisable slot but another object, so it is not found.
    EXPECT_EQ(panel->getSKGTWithData(slot(2, R"({"type": 1})", 10)), nullptr);
    EXPECT_EQ(panel->getSKGTWithData(studiable), nullptr) << "not learned: no type to look in";
    EXPECT_EQ(panel->getSKGTWithData(nullptr), nullptr);

    panel->clear();
    // With all grids cleared there is no tile to start from, and the answer is null.
    EXPECT_EQ(panel->getReadyupSKGT(), nullptr);
}

TEST_F(PanelsTest, TheCompactSkillPanelHasNarrowerCaptions) {
    // One panel type with its total width, written as the part left of the grids plus 124, and the
    // first caption it shows.
    struct Case {
        int type;
        float width;
        const char* firstCaption;
    };
    for (const Case& c : {Case{1, 53 + 124, "V_ONFIGHTSKILL_002"}, Case{2, 33 + 124, "V_ONFIGHTSKILL_006"}}) {
        OnFightSkillsControl* panel = OnFightSkillsControl::createWithType(c.type);
        EXPECT_EQ(panel->getContentSize(), engine::Size(c.width, 168)) << c.type;
        EXPECT_EQ(panel->getAnchorPoint(), Point(0.5f, 0.5f));
        engine::Node* caption = testing_support::findByText(panel, c.firstCaption);
        ASSERT_NE(caption, nullptr);
        // The captions start 18 below the top of 168, at 150. Rows are 44 apart, so the fourth one
        // is at 150 - 132 = 18, as far from the bottom as the first is from the top.
        EXPECT_EQ(caption->getPosition(), Point(0, 168 - 18));
        // The ultimate row, three rows down.
        EXPECT_EQ(panel->getUltSkGT()->getPosition(), Point(c.width - 124, 168 - 18 - 3 * 44));
        EXPECT_EQ(panel->getUltSkGT()->getAnchorPoint(), Point(0, 0.5f));
    }
}

}  // namespace
