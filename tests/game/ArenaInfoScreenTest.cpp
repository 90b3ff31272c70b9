// The arena information page (tab 1005 of the activities) and the dragon arena
// page (tab 1002 of the arena) as a player meets them: opened through the view
// manager's screens, taps on the go button at its design point, the walk that
// auto-play starts, and both pages drawn.

#include <gtest/gtest.h>

#include <string>

#include "FlowTestSupport.h"
#include "PictureTestSupport.h"
#include "Models/model/InitialBean.h"
#include "Models/model/MapInfoVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/scene/Layer.h"
#include "game/controller/ArenaController.h"
#include "game/controller/ArenaInfoController.h"
#include "game/controller/ArenaInfoDetailController.h"
#include "game/controller/DragonArenaController.h"
#include "game/util/ViewManager.h"
#include "game/view/DragonArenaInfo.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/SingleLineInfoCell.h"
#include "game/view/control/TMView.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "support/Frames.h"

namespace {

// Opens the two arena pages through ViewManager and TMView, taps buttons at the points where they
// stand on screen, and checks labels, visibility and the auto-play steps a tap starts. The
// information tests first set a player and a map with usePlayer; openInfo then shows the list and
// detail views and lets frames pass before they are read or tapped. The controllers, the auto-play
// and the map info are reached through singletons, so TearDown resets them between tests.
// ArenaInfoPictureTest reuses the same fixture with coloured frames and reads single pixels of the
// drawn pages.
class ArenaInfoScreenTest : public flow_test::FlowFixture {
protected:
    // The frames are registered before a test builds its views. The row backgrounds of 178 by 30
    // and button_002 of 70 by 24 have the same sizes in the picture test, so the layout agrees in
    // both.
    void SetUp() override {
        FlowFixture::SetUp();
        testing_support::addScreenFrames();
        for (const char* frame : {"item_bg_005_normal.png", "item_bg_005_hl.png"}) {
            testing_support::addFrame(frame, 178, 30);
        }
        testing_support::addFrame("button_001s_hl.png", 60, 24);
        testing_support::addFrame("button_002_normal.png", 70, 24);
    }

    // The stack closes while the controllers behind its views still exist, and the base fixture is
    // torn down last. Auto-play and map info are reset because they sit in singletons and would
    // otherwise carry over into the next test of the process.
    void TearDown() override {
        TMView::getInstance()->dismiss();
        ZQAI::getAI()->ai_Exit();
        ZQPublicCtrl::getInstance()->setMapInfo(nullptr);
        ViewManager::getInstance()->purgeControllers(false);
        FlowFixture::TearDown();
    }

    // The adjacent raw literals join into one JSON object, so the commas between entries must stay
    // inside the pieces. Some texts are compared with labels, such as "Realm 3 and up" and
    // "Arena"; a change here needs the same change in the expectation.
    std::string languageFile() const override {
        return R"({"VC_ARENAINFO_001": "Arena", "VC_ARENAINFODETAIL_001": "Realm 3 and up",)"
               R"("VC_ARENAINFODETAIL_002": "Fight other players for credit and honour.",)"
               R"("V_ARENAINFODETAIL_001": "Conditions", "V_ARENAINFODETAIL_002": "About", "BTN_003": "Go",)"
               R"("L_DRAGONARENA_BIN_001": "Seized", "L_DRAGONARENA_BIN_002": "Left", "L_DRAGONARENA_BIN_003": "Clear",)"
               R"("BTN_121": "Seize", "BTN_122": "Fight"})";
    }

    // Replaces the whole player bean and the map info. The map name serves as both mapId and
    // baseMapId, so a case stands on a map that is its own base.
    static void usePlayer(int realm, int country, const char* map) {
        GameData::getInstance()->setInitialBean(record<InitialBean>(
            R"({"serverId": 1, "actor": {"id": 101, "name": "Ann", "realm": {"id": )" + std::to_string(realm) +
            R"(}, "country": {"id": )" + std::to_string(country) + R"(}, "user": {"id": 1}}})"));
        ZQPublicCtrl::getInstance()->setMapInfo(
            record<MapInfoVO>(R"({"mapId": ")" + std::string(map) + R"(", "baseMapId": ")" + map + R"("})"));
    }

    static ArenaInfoController* list() { return ViewManager::getInstance()->getArenaInfoController(); }
    static ArenaInfoDetailController* detail() { return ViewManager::getInstance()->getArenaInfoDetailController(); }

    // The tests call usePlayer first, so the page opens for the wanted realm and map. The 60
    // frames let the views come in before a tap is aimed at them.
    void openInfo() {
        TMView::getInstance()->showView(ViewManager::getInstance()->createTabbar(kTabbarMainActivity, 1005),
                                        viewOf(list()), viewOf(detail()));
        stepFrames(60);
    }
};

// One player and place with the expected result. The walk is compared as a whole string and only
// when enabled is true; a disabled case is checked for an unchanged step list instead.
struct GoCase {
    const char* what;
    int realm;
    int country;
    const char* map;
    bool enabled;
    std::string walk;  // the auto-play steps started; empty for none
};

TEST_F(ArenaInfoScreenTest, TheGoButtonOpensAtRealmThreeAndWalksToTheNearestCitysArenaNpc) {
    // Realms 2 and 3 stand on either side of the limit. A city the player stands in wins over his
    // country: country 1 walks to xiqi from field01, but to chaoge's own NPC when already in
    // chaoge.
    const GoCase cases[] = {
        {"realm 2", 2, 2, "chaoge", false, ""},
        {"realm 3 in chaoge", 3, 1, "chaoge", true, "map:chaoge|npc:18,12"},
        {"realm 3 in xiqi", 3, 2, "xiqi", true, "map:xiqi|npc:29,12"},
        {"realm 3 in a field, of the country of xiqi", 3, 1, "field01", true, "map:xiqi|npc:29,12"},
    };
    for (const GoCase& c : cases) {
        SCOPED_TRACE(c.what);
        usePlayer(c.realm, c.country, c.map);
        // Ends a walk left by the previous case before the step list is read. That reading is what
        // a disabled button must leave unchanged.
        ZQAI::getAI()->ai_Exit();
        const std::string before = ZQAI::getAI()->getStartedSteps();
        openInfo();
        ArenaInfoDetailView* view = viewOf(detail());
        EXPECT_EQ(view->getButton()->isEnabled(), c.enabled);
        EXPECT_FALSE(view->getChallengeFinishedInfoTL()->isVisible());
        EXPECT_FALSE(view->getChallengePayInfoTL()->isVisible());
        EXPECT_EQ(view->getConditionInfoLabel()->getString(), "Realm 3 and up");
        // The one row, marked.
        ce::CETableView* table = viewOf(list())->getTableView();
        ASSERT_EQ(table->numberOfCells(), 1u);
        EXPECT_EQ(table->getTouchedIdx(), 0u);
        auto* row = dynamic_cast<SingleLineInfoCell*>(table->cellAtIndex(0));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getLeftTL()->getString(), "Arena");

        tap(testing_support::worldCentre(view->getButton()->getItem()));
        step();
        if (c.enabled) {
            EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), c.walk);
            EXPECT_EQ(view->getParent(), nullptr) << "the stack closed";
        } else {
            EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), before) << "no walk";
            EXPECT_NE(view->getParent(), nullptr);
        }
        // A disabled button leaves the stack open, so it is closed here before the next case opens
        // the page again.
        TMView::getInstance()->dismiss();
        step();
    }
}

// Compares the column height with 204 from both sides: the text of the language file stays below
// it, the long one goes above it.
TEST_F(ArenaInfoScreenTest, ALongDescriptionScrollsAndAShortOneLeavesTheColumnShort) {
    usePlayer(3, 1, "chaoge");
    openInfo();
    ArenaInfoDetailView* view = viewOf(detail());
    const float shortColumn = view->getColumn()->getContentSize().height;
    EXPECT_LT(shortColumn, 204);
    std::string text;
    // Forty pieces of 42 characters make 1680, enough to push the column past 204.
    for (int i = 0; i < 40; ++i) text += "A line of the arena's rules that goes on. ";
    view->setArenaInfo(text);
    const float longColumn = view->getColumn()->getContentSize().height;
    EXPECT_GT(longColumn, 204);
    // The scroll container must be exactly as high as the column. Were it lower, part of the text
    // could not be scrolled into sight.
    EXPECT_EQ(view->getScrollView()->getContainer()->getContentSize().height, longColumn);
    // The captions stand above their texts, the first on top.
    const float description = view->getDescription()->getPositionY();
    // Y grows upwards, so the description at 0 is the lowest text and the condition must have a
    // larger Y.
    EXPECT_EQ(description, 0);
    EXPECT_GT(view->getConditionInfoLabel()->getPositionY(), description);
}

TEST_F(ArenaInfoScreenTest, TheDragonArenaPageShowsFourEmptyPlacesAndItsBottomLine) {
    DragonArenaController* dragon = ViewManager::getInstance()->getDragonArenaController();
    ASSERT_NE(dragon, nullptr);
    MyTabbar* bar = ViewManager::getInstance()->createTabbar(kTabbarArena);
    TMView::getInstance()->showView(bar, viewOf(ViewManager::getInstance()->getArenaController()));
    // The arena page is shown first because replaceView works on a stack that is already open; the
    // dragon page then takes the place of the arena view under the same tab bar.
    TMView::getInstance()->replaceView(viewOf(dragon), 2);
    stepFrames(60);
    DragonArenaView* view = viewOf(dragon);
    ASSERT_NE(view->getParent(), nullptr);
    for (DragonArenaInfo* place :
         {view->getArenaInfo1(), view->getArenaInfo2(), view->getArenaInfo3(), view->getArenaInfo4()}) {
        EXPECT_TRUE(place->getChallengeBtn()->isVisible());
        EXPECT_FALSE(place->getSeizeBtn()->isVisible());
        EXPECT_FALSE(place->getPortrait()->isVisible());
        EXPECT_EQ(place->getNameLabel()->getString(), "");
        EXPECT_FALSE(place->getIsMe());
    }
    // Both strings begin with a space, which belongs to the expected text.
    EXPECT_EQ(view->getInfo1Label()->getString(), " (1/5)");
    EXPECT_EQ(view->getInfo2Label()->getString(), " 00:00");
    // Touching a button changes nothing.
    tap(testing_support::worldCentre(view->getArenaInfo1()->getChallengeBtn()->getItem()));
    step();
    EXPECT_TRUE(view->getArenaInfo1()->getChallengeBtn()->isVisible());
    EXPECT_NE(view->getParent(), nullptr);
}

// ---- the pages drawn ---------------------------------------------------------------

using engine::Rgba;
using picture_test::picture;

// Puts drawn pictures in place of plain frames, so a pixel's colour tells which frame was used at
// that point.
class ArenaInfoPictureTest : public picture_test::Drawing<ArenaInfoScreenTest> {
protected:
    void SetUp() override {
        Drawing::SetUp();
        frame("bg_rect_001_9scale.png", picture(30, 30, Rgba(40, 34, 30, 255), Rgba(120, 100, 70, 255), 2));
        frame("item_bg_005_normal.png", picture(178, 30, Rgba(60, 52, 44, 255), Rgba(100, 90, 70, 255), 1));
        frame("item_bg_005_hl.png", picture(178, 30, Rgba(110, 90, 50, 255), Rgba(200, 160, 60, 255), 1));
        frame("button_002_normal.png", picture(70, 24, Rgba(30, 110, 60, 255), Rgba(20, 70, 40, 255), 2));
        // An opaque backdrop goes in before the pages are opened, so what shows around them has a
        // known colour.
        runningScene()->addChild(engine::ColorLayer::create(Rgba(20, 24, 32, 255)));
    }
};

TEST_F(ArenaInfoPictureTest, TheInformationPageAndTheDragonArenaDraw) {
    usePlayer(3, 1, "chaoge");
    openInfo();
    const testing_support::PngPixels info = this->shot("arena-info.png");
    engine::TableViewCell* row = viewOf(list())->getTableView()->cellAtIndex(0);
    ASSERT_NE(row, nullptr);
    // The row picture is 178 wide, half of it 89, so 80 left of the centre is still 9 inside the
    // edge. That point is past the one-pixel border and shows the fill of the highlighted frame,
    // not the normal one's 60, 52, 44.
    EXPECT_EQ(picture_test::at(info, testing_support::worldCentre(row) + engine::Point(-80, 0)),
              Rgba(110, 90, 50, 255))
        << "the row is marked";
    TMView::getInstance()->dismiss();
    step();

    DragonArenaController* dragon = ViewManager::getInstance()->getDragonArenaController();
    TMView::getInstance()->showView(ViewManager::getInstance()->createTabbar(kTabbarArena),
                                    viewOf(ViewManager::getInstance()->getArenaController()));
    TMView::getInstance()->replaceView(viewOf(dragon), 2);
    stepFrames(60);
    // The arena page's dashboard request met the fixture's empty reply: its failure
    // message goes before the shot.
    ce::removeMsg();
    const testing_support::PngPixels page = this->shot("dragon-arena.png");
    const engine::Point fight = testing_support::worldCentre(viewOf(dragon)->getArenaInfo4()->getChallengeBtn()->getItem());
    // Half of the 70 wide button is 35, so 26 left of its centre lies 9 inside the edge, on the
    // green fill and away from the middle where a caption would change the colour.
    EXPECT_EQ(picture_test::at(page, fight + engine::Point(-26, 0)), Rgba(30, 110, 60, 255));
}

}  // namespace
