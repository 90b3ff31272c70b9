// The main screen's display as the player meets it on a bare scene: its buttons
// and menu entries open their screens, the main menu slides, the count-down
// buttons follow the one-second tick, the bell answers the invitation queue, and
// the hide mask. The task panel's requests and the servers' own answers are
// driven against the stand-in world in tests/standin/HudRoadTest.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Models/model/ActorLevel.h"
#include "Models/model/EventNoticeVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/ActorBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InvitationMessage.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/ActorTaskVO.h"
#include "ScreenTestSupport.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CELayouter/CELayouter.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEPrompt/CEOptionPrompt.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Values.h"
#include "engine/menu/Menu.h"
#include "engine/scene/Scene.h"
#include "game/controller/MainUIController.h"
#include "game/controller/TaskInfoObj.h"
#include "game/controller/MeditationController.h"
#include "game/controller/TimeTaskController.h"
#include "game/util/ViewManager.h"
#include "game/util/ViewManagerScreenClasses.h"
#include "game/view/MainMenu.h"
#include "game/view/MainUIBtn.h"
#include "game/view/MainUIGroup.h"
#include "game/view/MainUISmallBtn.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "services/GameService.h"
#include "support/FrameSteps.h"

using engine::Point;
using screen_test::worldCentre;
using testing_support::findByText;

namespace {

// Fixture for the tests below: each one gets the main display alone on the running scene, for a
// player of realm 2 and level 30. Tests act on it in two ways, by taps at a button's centre and by
// calling the controller's handlers directly with records built from JSON. No servers answer here,
// so a screen that sends a request ends in the network error, and tests that go on afterwards must
// first run that out and take its messages away.
class MainUITest : public screen_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        for (const char* frame : {"icon_m_bg_normal.png", "icon_m_tj.png", "m_header_bg.png", "progress_fg_006.png"}) {
            testing_support::addFrame(frame, 40, 40);
        }
        for (const char* frame : {"icon_remind_mail.png", "icon_remind_bell.png", "icon_remind_info.png"}) {
            testing_support::addFrame(frame, 24, 24);
        }
        // The actor is held before the controller is fetched, so the display is set up for a known
        // player. Tests that depend on another realm or level replace it with setLeadingActor or
        // holdActor and then refresh what they look at.
        holdActor(R"({"id": 7, "realm": {"id": 2}, "level": {"level": 30}, "novice": 0})");
        main = ViewManager::getInstance()->getMainUIController();
        // A fatal failure here in SetUp also keeps the test body from running, so the bodies can
        // use main without checking it.
        ASSERT_NE(main, nullptr);
        runningScene()->addChild(main->getView());
        testing_support::runWhileLoading();
        // The started steps live in the shared ZQAI object, not in the fixture. Resetting them
        // here lets a test read getStartedSteps() as the result of its own taps.
        ZQAI::getAI()->ai_doStartByCode("");
    }
    // The map and the event notice sit in shared singletons that outlive the fixture, so they are
    // put back to null here. Left in place, they would change the menu rows and the activity
    // button of the next test.
    void TearDown() override {
        TMView::getInstance()->dismiss();
        ZQPublicCtrl::getInstance()->setMapInfo(nullptr);
        GameData::getInstance()->setEventNotice(nullptr);
        ScreenFixture::TearDown();
    }

    MainUIView* view() const { return main->getView(); }
    static ComplexView* top() { return TMView::getInstance()->topComplexView(); }
    // Describes the map the player stands on. The type decides whether the auto-fight entry is
    // listed and whether meditation opens, and baseMapId is what the boss step is made from. It
    // only sets the record: call main->refreshView() afterwards when the menu rows have to follow.
    static void onMap(int type, const std::string& baseMapId = "town") {
        ZQPublicCtrl::getInstance()->setMapInfo(
            record<MapInfoVO>(R"({"mapId":"m","baseMapId":")" + baseMapId + R"(","type":)" + std::to_string(type) + "}"));
    }
    static std::string title(MainUIBtn* button) { return button->getBtnTitle()->getString(); }
    // Takes a localization key, and looks for its plain text under the result message. A message
    // whose text has arguments filled in will not match; compare that with LOC_FORMAT, as the
    // apprentice test does. Without a message on the scene it is false.
    bool infoShows(const std::string& key) {
        engine::Node* message = runningScene()->getChildByTag(ce::kResultMsgTag);
        return message && findByText(message, LOC_TEXT(key));
    }
    // Unlike infoShows, this takes the finished text and not a key, because the alert's text can
    // carry a player's name.
    bool alertShows(const std::string& text) {
        engine::Node* alert = runningScene()->getChildByTag(ce::kAlertTag);
        return alert && findByText(alert, text);
    }
    // The target id is the inviter's own id, so one number identifies an invitation within its
    // type. The name is pasted into the JSON unescaped: a quote or a backslash in it would break
    // the record.
    static InvitationMessage* invitation(int type, int inviter, const std::string& name = "Ann") {
        return record<InvitationMessage>(R"({"inviterId":)" + std::to_string(inviter) + R"(,"inviterName":")" + name +
                                         R"(","targetId":)" + std::to_string(inviter) +
                                         R"(,"type":)" + std::to_string(type) + "}");
    }
    // A reply with a status and no result data, for handlers that are tested on the status alone.
    static GameServiceVO* envelope(int status) {
        GameServiceVO* reply = GameServiceVO::createWithJsonValue(Json::Value(Json::objectValue));
        reply->setStatus(status);
        return reply;
    }
    // Opens the menu first if it is closed, since its buttons are hidden then, and steps 30 frames
    // so that the slide is over and the button's centre is where the tap will land. The button
    // must be in one of the current rows. The assertion leaves only this helper: the calling test
    // carries on after a failure.
    void tapMenuButton(int type) {
        MainMenu* menu = view()->getMainMenu();
        if (!menu->isOpened()) tap(worldCentre(menu->getCenterBtn()));
        stepFrames(30);
        MainUIBtn* button = menu->getMainUIBtnByTag(type);
        ASSERT_NE(button, nullptr) << type;
        tap(worldCentre(button));
    }

    // Fetched anew from ViewManager in each SetUp; the fixture does not delete it.
    MainUIController* main = nullptr;
};

// ---- buttons and menu entries to their screens

TEST_F(MainUITest, EachButtonOpensItsStateWithItsPages) {
    ViewManager* screens = ViewManager::getInstance();
    struct Case {
        const char* what;
        // A pointer to the getter rather than the button itself, so the table needs no view and
        // the loop asks the current one.
        MainUIBtn* (MainUIView::*button)() const;
        TabbarState state;
        // Evaluated after the tap, not while the table is built, because the cached controller of
        // a page may not exist until the page has been opened.
        std::function<DialogView*()> left;
    };
    const std::vector<Case> cases = {
        {"mercenary", &MainUIView::getMercenaryBtn, kTabbarMercenaryManage,
         [=] { return viewOf(screens->cachedMercenaryInnController()); }},
        {"notice", &MainUIView::getNoticeBtn, kTabbarNotice,
         [=] { return viewOf(screens->cachedOnlineEventController()); }},
        {"nearby", &MainUIView::getNearBtn, kTabbarNearby, [=] { return viewOf(screens->cachedNearbyNPCController()); }},
        {"mall", &MainUIView::getMallBtn, kTabbarMall, [=] { return viewOf(screens->cachedMallController()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainUIBtn* button = (view()->*c.button)();
        button->setVisible(true);
        // The button is shown both by its own flag and in the layouter that places the top row, so
        // it can be tapped whatever the player's state would do with it. Its centre is read only
        // after that, as the layout may move it.
        view()->getTopBtnsLayouter()->setChildVisible(button, true);
        tap(worldCentre(button));
        ASSERT_NE(top(), nullptr);
        EXPECT_EQ(top()->getTabbar()->getState(), c.state);
        // A page stands either on the left or in the centre of the screen. The left one is taken
        // if there is one, so one comparison serves both kinds.
        EXPECT_EQ(top()->currentLeftView() ? top()->currentLeftView() : top()->currentCenterView(), c.left());
        // Pages that ask the server on entry (the inn) are answered before the next tap.
        ASSERT_TRUE(testing_support::runWhileLoading());
        TMView::getInstance()->dismiss();
        stepFrames(20);
        // The notice board asks for its events on entering; without servers that
        // ends in the network error, whose messages must not take the next tap.
        ASSERT_TRUE(testing_support::runWhileLoading());
        ce::removeMsg();
        if (engine::Node* result = runningScene()->getChildByTag(ce::kResultMsgTag)) result->removeFromParent();
    }
}

TEST_F(MainUITest, TheMenuEntriesOpenTheirScreensAndTheMailAndCentreNothing) {
    ViewManager* screens = ViewManager::getInstance();
    // Fills the rows for the actor from SetUp. Without this tapMenuButton may find no button, as
    // the menu holds buttons only for the types in its rows.
    main->refreshView();
    struct Case {
        const char* what;
        int type;
        TabbarState state;  // 0: no screen stack
        std::function<DialogView*()> page;
    };
    const std::vector<Case> cases = {
        {"achievements", kMainMenuAchievements, kTabbarAchievement,
         [=] { return viewOf(screens->cachedAchievementController()); }},
        {"social from realm 2", kMainMenuSocial, kTabbarSocial,
         [=] { return viewOf(screens->cachedFightGroupController()); }},
        {"strengthen", kMainMenuStrengthen, kTabbarEquipmentStrengthen,
         [=] { return viewOf(screens->cachedEquipmentController()); }},
        {"settings", kMainMenuSettings, TabbarState(0), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tapMenuButton(c.type);
        // State 0 marks the settings, which open as a dialog of their own. There the screen stack
        // must stay empty and the dialog must be open instead.
        if (c.state) {
            ASSERT_NE(top(), nullptr);
            EXPECT_EQ(top()->getTabbar()->getState(), c.state);
            EXPECT_EQ(top()->currentLeftView() ? top()->currentLeftView() : top()->currentCenterView(), c.page());
        } else {
            EXPECT_EQ(top(), nullptr);
            EXPECT_TRUE(isOpen(screens->cachedConfigController()));
        }
        TMView::getInstance()->dismiss();
        closeDialog(viewOf(screens->cachedConfigController()), false);
        stepFrames(20);
        // A screen that asks for its data on entering (the achievements) ends in the
        // network error without servers; its messages must not take the next tap.
        ASSERT_TRUE(testing_support::runWhileLoading());
        ce::removeMsg();
        if (engine::Node* result = runningScene()->getChildByTag(ce::kResultMsgTag)) result->removeFromParent();
    }
    // The mail entry and the centre's tag open nothing.
    for (int tag : {int(kMainMenuMail), int(kMainMenuCentre), 12}) {
        // The handler chooses by the sender's tag, so a bare node with that tag reaches it without
        // a button to tap.
        engine::Node* sender = engine::Node::create();
        sender->setTag(tag);
        main->onMainMenuItemTouched(sender);
        EXPECT_EQ(top(), nullptr) << tag;
    }
}

TEST_F(MainUITest, TheActivityButtonFollowsTheNoticeThenTheRealmThenTheLevel) {
    ViewManager* screens = ViewManager::getInstance();
    // The cases pin the order of the decision. A notice at 0 wins over realm and level, opens the
    // timed list and passes its event id 9 on. At -1 the notice no longer decides: realm 2 gives
    // the daily tasks even at level 19. Realm 1 then splits by level, with 19 going to the
    // instances and 20 to the timed list, this time without an event chosen.
    struct Case {
        const char* what;
        int64_t countDown;  // -2: no notice
        int realm;
        int level;
        std::function<DialogView*()> left;
        int tab;
        int eventId;
    };
    const std::vector<Case> cases = {
        {"a notice at 0", 0, 1, 20, [=] { return viewOf(screens->cachedTimeTaskController()); }, 1002, 9},
        {"a notice at -1, realm 2", -1, 2, 19, [=] { return viewOf(screens->cachedDailyTaskController()); }, 1001, 0},
        {"realm 1, level 19", -1, 1, 19, [=] { return viewOf(screens->cachedInstanceController()); }, 1003, 0},
        {"realm 1, level 20", -2, 1, 20, [=] { return viewOf(screens->cachedTimeTaskController()); }, 1002, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLeadingActor(c.realm, c.level);
        GameData::getInstance()->setEventNotice(
            c.countDown == -2 ? nullptr
                              : record<EventNoticeVO>(R"({"id":9,"type":1,"countDown":)" + std::to_string(c.countDown) + "}"));
        // The controller stays cached from one case to the next, so the 9 from the first case
        // would still be there in the last one, which expects 0. It is null as long as nothing has
        // opened the timed list.
        if (TimeTaskController* timed = screens->cachedTimeTaskController()) timed->setInitSelecteEventId(0);
        tap(worldCentre(view()->getActivityBtn()));
        ASSERT_NE(top(), nullptr);
        EXPECT_EQ(top()->getTabbar()->getState(), kTabbarMainActivity);
        EXPECT_EQ(top()->currentLeftView(), c.left());
        EXPECT_EQ(top()->getTabbar()->getControl()->getSelectTag(), c.tab) << "the tab of the page shown";
        TimeTaskController* timed = screens->cachedTimeTaskController();
        EXPECT_EQ(timed ? timed->getInitSelecteEventId() : 0, c.eventId);
        TMView::getInstance()->dismiss();
        stepFrames(20);
        // The timed list asks for its schedule on entry: its reply, and the
        // message it leaves, must not cover the button for the next case.
        ASSERT_TRUE(testing_support::runFramesUntilReply(
            [] { return GameService::getInstance()->getParkedCount() == 0; }, 5000));
        ce::removeMsg();
        while (runningScene()->getChildByTag(ce::kAlertTag)) ce::removeAlert();
    }
}

TEST_F(MainUITest, TheBossStepCarriesTheBossPlaceOfAPlainInstanceId) {
    // Expected steps by id and instance type. With type 5, FB_12_2_x turns its 2 into 3; with type
    // 6, JYFB_abc_02 turns its ending into 05 and keeps the leading zero. An id of another shape,
    // such as town_1, goes through unchanged, and one that already carries a step after a bar
    // gives no step.
    struct Case {
        const char* id;
        int type;
        const char* step;
    };
    const Case cases[] = {
        {"FB_12_2_x", 5, "map:FB_12_3_x|fbboss"},
        {"JYFB_abc_02", 6, "map:JYFB_abc_05|fbboss"},
        {"town_1", 5, "map:town_1|fbboss"},
        {"FB_12_2_x|npc:1,1", 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(MainUIController::bossStepOf(c.id, c.type), c.step);
    }
    // Through the menu: on a field map plain auto-fight, on an instance its boss.
    onMap(3);
    // The refresh has to follow onMap: the auto-fight entry joins the column only on map types 3,
    // 5 and 6, and tapMenuButton needs it there.
    main->refreshView();
    tapMenuButton(kMainMenuAutoFight);
    EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), "fight");
    ZQAI::getAI()->ai_doStartByCode("");
    onMap(5, "FB_12_2_x");
    main->refreshView();
    tapMenuButton(kMainMenuAutoFight);
    EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), "map:FB_12_3_x|fbboss");
}

TEST_F(MainUITest, SuggestionsOfferTheirKnownEntriesInOrder) {
    // Codes as received, and the option tags they should give. Unknown codes such as 3 and -3 are
    // dropped, and the rest are sorted by number: 5 before 1 comes out as 1, 5. A list with
    // nothing known still shows the button and opens a prompt, only without options.
    struct Case {
        std::vector<std::string> codes;
        std::vector<int> tags;
    };
    const Case cases[] = {
        {{"3"}, {}},
        {{"-3", "5", "1"}, {1, 5}},
    };
    for (const Case& c : cases) {
        engine::Array* codes = engine::Array::create();
        for (const std::string& code : c.codes) codes->addObject(engine::String::create(code));
        main->refreshSuggestionButtonState(codes);
        EXPECT_TRUE(main->isSuggestionButtonShown());
        tap(worldCentre(view()->getSuggestSmallBtn()));
        auto* prompt = dynamic_cast<ce::CEOptionPrompt*>(runningScene()->getChildByTag(ce::kOptionTag));
        ASSERT_NE(prompt, nullptr);
        // One option per known entry, keyed by its id, in ascending order.
        engine::Array* items = prompt->getMenu()->getChildren();
        std::vector<int> shown;
        // The child list may be null when the menu has no items, as the first case can leave it.
        // The empty array then makes the loop run zero times and shown stays empty, which is what
        // that case expects.
        for (engine::Object* item : items ? *items : *engine::Array::create()) {
            shown.push_back(static_cast<engine::Node*>(item)->getTag());
        }
        EXPECT_EQ(shown, c.tags);
        // Looking up a tag finds one child, so a prompt left here could be taken for the one of
        // the next case.
        prompt->removeFromParent();
    }
}

// ---- the main menu

TEST_F(MainUITest, TheMenuRebuildsItsRowOnlyForANewListAndSkipsTypesWithoutAButton) {
    MainMenu* menu = view()->getMainMenu();
    // The distance between neighbouring places: one button's width and 5 more. Open buttons stand
    // to the left of the centre at whole multiples of it, and the last type in the list is the
    // nearest.
    const float gap = menu->getCenterBtn()->getContentSize().width + 5;
    menu->setHorBtns({6, 0, 2});
    engine::Node* row = menu->getHorRow();
    MainUIBtn* settings = menu->getMainUIBtnByTag(2);
    menu->setHorBtns({6, 0, 2});
    // Pointers are compared on purpose: a rebuilt row could look the same, but it would lose
    // slides in progress and any reference to its buttons.
    EXPECT_EQ(menu->getHorRow(), row) << "the same list keeps its buttons";
    EXPECT_EQ(menu->getMainUIBtnByTag(2), settings);

    // Places are counted from the end of the list, over types that have a button. Here 2 takes
    // place 1, 9 is passed over and 6 takes place 2, so it opens at -2 * gap and not at -3 * gap.
    menu->setHorBtns({6, 9, 2});
    ASSERT_EQ(menu->getHorRow()->getChildrenCount(), 2u) << "9 has no button";
    EXPECT_EQ(menu->getMainUIBtnByTag(2)->getZOrder(), 1) << "next to the centre";
    EXPECT_EQ(menu->getMainUIBtnByTag(6)->getZOrder(), 2) << "no gap for the 9";
    EXPECT_FALSE(menu->getMainUIBtnByTag(6)->isVisible()) << "closed";

    tap(worldCentre(menu->getCenterBtn()));
    EXPECT_TRUE(menu->isOpened());
    stepFrames(30);
    EXPECT_EQ(menu->getMainUIBtnByTag(6)->getPosition(), Point(-2 * gap, 0));
    EXPECT_FLOAT_EQ(menu->getCenterBtn()->getRotation(), -180);
    // Rebuilt while open: at the open places at once, shown.
    menu->setHorBtns({0, 6, 2});
    EXPECT_EQ(menu->getMainUIBtnByTag(0)->getPosition(), Point(-3 * gap, 0));
    EXPECT_TRUE(menu->getMainUIBtnByTag(0)->isVisible());
    // A row rebuilt while open is put in place directly. A running action would mean that it
    // slides in once more.
    EXPECT_EQ(menu->getMainUIBtnByTag(0)->numberOfRunningActions(), 0u);

    // Two quick taps: closing, then opening again from where the slides were.
    tap(worldCentre(menu->getCenterBtn()));
    stepFrames(16);  // past the back-in ease's first swing out
    const Point midway = menu->getMainUIBtnByTag(0)->getPosition();
    // A greater x is nearer the centre, so the button is on its way in. During the ease's first
    // swing x lies below -3 * gap, which is why fewer frames before this check would fail it.
    EXPECT_GT(midway.x, -3 * gap);
    tap(worldCentre(menu->getCenterBtn()));
    EXPECT_TRUE(menu->isOpened());
    stepFrames(30);
    EXPECT_EQ(menu->getMainUIBtnByTag(0)->getPosition(), Point(-3 * gap, 0));
    // The second tap interrupts a closing whose end hides the buttons. If that ending still ran,
    // the button would reach its open place but be invisible.
    EXPECT_TRUE(menu->getMainUIBtnByTag(0)->isVisible());
    EXPECT_FLOAT_EQ(menu->getCenterBtn()->getRotation(), -180);
}

// The horizontal row holds the meditation entry from realm 3 below level 60; the
// column holds auto-fight on the map types 3, 5 and 6.
TEST_F(MainUITest, TheMenuRowsFollowTheRealmTheLevelAndTheMapType) {
    struct Case {
        int realm;
        int level;
        int mapType;  // 0: no map described
        std::vector<int> row;
        std::vector<int> column;
    };
    // The rows sit on both sides of each limit: level 59 against 60, realm 2 against 3, and map
    // types 2 and 4 around 3. Realm 4 at level 1 shows that realm 3 is a lower bound and not the
    // only realm with the entry.
    const Case cases[] = {
        {3, 59, 0, {6, 0, 3, 2}, {7, 5}},  {3, 60, 0, {6, 0, 2}, {7, 5}},     {2, 59, 0, {6, 0, 2}, {7, 5}},
        {4, 1, 3, {6, 0, 3, 2}, {7, 4, 5}}, {3, 59, 5, {6, 0, 3, 2}, {7, 4, 5}}, {3, 59, 6, {6, 0, 3, 2}, {7, 4, 5}},
        {3, 59, 2, {6, 0, 3, 2}, {7, 5}},  {3, 59, 4, {6, 0, 3, 2}, {7, 5}},
    };
    MainMenu* menu = view()->getMainMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE("realm " + std::to_string(c.realm) + ", level " + std::to_string(c.level) + ", map type " +
                     std::to_string(c.mapType));
        setLeadingActor(c.realm, c.level);
        if (c.mapType) {
            onMap(c.mapType);
        } else {
            // The map is shared state, so a case without one must clear what the case before it
            // set.
            ZQPublicCtrl::getInstance()->setMapInfo(nullptr);
        }
        main->refreshView();
        EXPECT_EQ(menu->getHorTypes(), c.row);
        EXPECT_EQ(menu->getVerTypes(), c.column);
        // These are menu types, not map types: 3 is meditation and 4 is auto-fight. An entry that
        // leaves its row must lose its button too, or a tap could still reach it.
        for (int type : {3, 4}) {
            const bool listed = std::count(c.row.begin(), c.row.end(), type) + std::count(c.column.begin(), c.column.end(), type) > 0;
            EXPECT_EQ(menu->getMainUIBtnByTag(type) != nullptr, listed) << "the button of " << type;
        }
    }
}

// The header writes an amount only when it is new and not negative; money and gold
// show in ten-thousands or hundred-millions above 99999, all 64 bits of them.
TEST_F(MainUITest, TheHeaderWritesOnlyNewAmountsThatAreNotNegative) {
    // The gold does not fit in 32 bits: divided by a hundred million and cut off, it gives
    // 1234567890. The token stands at 99999, the last amount written out in full.
    LeadingActorVO* actor = holdActor(R"({"id": 7, "realm": {"id": 2}, "level": {"level": 30, "exp": 100}, "novice": 0,
                                          "money": 0, "gold": 123456789012345678, "token": 99999, "exp": 40})");
    view()->updateHeadMainUI();
    EXPECT_EQ(view()->getMoneyLabel()->getString(), "0") << "0 leaves the first text";
    EXPECT_EQ(view()->getGoldLabel()->getString(), "1234567890" + LOC_TEXT("U_MYUTILITIES_001"));
    EXPECT_EQ(view()->getTokenLabel()->getString(), "99999");
    EXPECT_FLOAT_EQ(view()->getExpBar()->getProgressValue(), 40);
    EXPECT_FLOAT_EQ(view()->getExpBar()->getMaxValue(), 100);
    // 120000 is above 99999, so it is shown in ten-thousands: 120000 / 10000 = 12.
    actor->setMoney(120000);
    view()->updateHeadMainUI();
    EXPECT_EQ(view()->getMoneyLabel()->getString(), "12" + LOC_TEXT("U_MYUTILITIES_002"));

    // Unchanged amounts write nothing: what stands on the labels and the bar stays.
    for (ce::CELabelTTFStroke* label : {view()->getMoneyLabel(), view()->getGoldLabel(), view()->getTokenLabel()}) {
        // A marker no amount could produce. Any write by the header replaces it, even a write of
        // the same number as before. The bar gets 1 of 2 for the same reason.
        label->setString("kept");
    }
    view()->getExpBar()->setProgressWithValue(1, 2);
    view()->updateHeadMainUI();
    struct Field {
        const char* what;
        std::function<void()> change;
        ce::CELabelTTFStroke* label;  // none: the experience bar
    };
    const Field fields[] = {
        {"unchanged", [] {}, nullptr},
        {"money below 0", [actor] { actor->setMoney(-1); }, view()->getMoneyLabel()},
        {"gold below 0", [actor] { actor->setGold(-1); }, view()->getGoldLabel()},
        {"token below 0", [actor] { actor->setToken(-1); }, view()->getTokenLabel()},
        {"experience below 0", [actor] { actor->setExp(-1); }, nullptr},
        {"a maximum below 0 beside new experience", [actor] {
             // New experience alone would be written, but the bar needs a valid maximum as well.
             // With 41 of -1 neither value may reach it, so it stays at 1 of 2.
             actor->setExp(41);
             actor->getLevel()->setExp(-1);
         }, nullptr},
    };
    // The changes add up, since nothing is restored between the cases: the money is still -1 while
    // the gold is tested. Each pass therefore also shows that the earlier negative amounts go on
    // writing nothing.
    for (const Field& f : fields) {
        SCOPED_TRACE(f.what);
        f.change();
        view()->updateHeadMainUI();
        for (ce::CELabelTTFStroke* label : {view()->getMoneyLabel(), view()->getGoldLabel(), view()->getTokenLabel()}) {
            EXPECT_EQ(label->getString(), "kept");
        }
        EXPECT_FLOAT_EQ(view()->getExpBar()->getProgressValue(), 1);
        EXPECT_FLOAT_EQ(view()->getExpBar()->getMaxValue(), 2);
    }
    // A new amount is written again.
    actor->setToken(7);
    view()->updateHeadMainUI();
    EXPECT_EQ(view()->getTokenLabel()->getString(), "7");
}

// The meditation entry opens the grounds only on a meditation map; auto-fight is the
// leader's; the refill asks the server.
TEST_F(MainUITest, TheMeditationAutoFightAndRefillEntries) {
    // Realm 3 below level 60 puts the meditation entry in the row. Whether it opens depends on the
    // map: type 1 gives only the message, type 2 opens the grounds.
    holdActor(R"({"id": 7, "realm": {"id": 3}, "level": {"level": 30}, "novice": 0})");
    onMap(1);
    main->refreshView();
    tapMenuButton(kMainMenuMeditation);
    EXPECT_EQ(top(), nullptr);
    EXPECT_TRUE(infoShows("VC_MAINUI_001"));
    runningScene()->removeChildByTag(ce::kResultMsgTag);

    // No refresh is needed here: the entry is in the row already, and the map type is looked at
    // when it is tapped.
    onMap(2);
    tapMenuButton(kMainMenuMeditation);
    ASSERT_NE(top(), nullptr);
    EXPECT_EQ(top()->getTabbar()->getState(), kTabbarMeditation);
    EXPECT_EQ(top()->currentCenterView() ? top()->currentCenterView() : top()->currentLeftView(),
              viewOf(ViewManager::getInstance()->cachedMeditationController()));
    TMView::getInstance()->dismiss();
    stepFrames(20);
    ASSERT_TRUE(testing_support::runFramesUntilReply([] { return GameService::getInstance()->getParkedCount() == 0; },
                                                     5000));
    ce::removeMsg();
    runningScene()->removeChildByTag(ce::kResultMsgTag);

    // In a group another member leads: said so, no auto-play.
    onMap(3);
    main->refreshView();
    // The player's id is 7 and the leader's is 40, so the player is a plain member. Changing the
    // leader's id to 7 below turns the same group into one the player leads.
    GameData::getInstance()->setFightGroup(
        record<FightGroupVO>(R"({"id": 40, "leader": {"id": 40}, "members": [{"id": 40}, {"id": 7}]})"));
    tapMenuButton(kMainMenuAutoFight);
    EXPECT_TRUE(infoShows("VC_MAINUI_019"));
    EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), "");
    runningScene()->removeChildByTag(ce::kResultMsgTag);
    // The group's leader fights.
    GameData::getInstance()->getFightGroup()->getLeader()->setId(7);
    tapMenuButton(kMainMenuAutoFight);
    EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), "fight");
    ZQAI::getAI()->ai_doStartByCode("");
    // The group is held by the shared GameData, and this fixture's own TearDown clears only the
    // map and the notice.
    GameData::getInstance()->setFightGroup(nullptr);

    // Without servers the refill's request ends in the network error, which says it went out.
    runningScene()->removeChildByTag(ce::kResultMsgTag);
    tapMenuButton(kMainMenuRefill);
    ASSERT_TRUE(testing_support::runFramesUntilReply([] { return GameService::getInstance()->getParkedCount() == 0; },
                                                     5000));
    EXPECT_TRUE(infoShows("U_GAME_001"));
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
}

// ---- the tick

TEST_F(MainUITest, TheTickWritesTheCountDownsOfTheActivityAndTheOnlineReward) {
    struct Case {
        int64_t countDown;
        std::string activity;
    };
    // Count-downs are in milliseconds and cut to whole seconds: 61000 and 61999 both give 61
    // seconds, written 01:01. Of the values without a time, -1 has a text of its own, while 0 and
    // -2 share one. Here -2 is a real count-down in a notice, not the "no notice" mark of the
    // activity test.
    const Case cases[] = {
        {61000, "01:01"}, {61999, "01:01"}, {-1, LOC_TEXT("V_MAINUI_BTN_012")}, {0, LOC_TEXT("VC_MAINUI_017")},
        {-2, LOC_TEXT("VC_MAINUI_017")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countDown);
        GameData::getInstance()->setEventNotice(
            record<EventNoticeVO>(R"({"id":9,"type":1,"countDown":)" + std::to_string(c.countDown) + "}"));
        main->timerHandler();
        EXPECT_EQ(title(view()->getActivityBtn()), c.activity);
    }
    InitialBean* bean = GameData::getInstance()->getInitialBean();
    MainUIBtn* checkIn = view()->getCheckInBtn();
    // 3661000 ms are 3661 seconds: one hour, one minute and one second. From an hour on, the title
    // has three fields.
    bean->setOnlineRewardRemainTime(3661000);
    main->timerHandler();
    EXPECT_EQ(title(checkIn), "01:01:01");
    EXPECT_FALSE(checkIn->getHaveRotatingParticle());
    bean->setOnlineRewardRemainTime(0);
    main->timerHandler();
    EXPECT_EQ(title(checkIn), LOC_TEXT("VC_MAINUI_020"));
    EXPECT_TRUE(checkIn->getHaveRotatingParticle());
    // A check-in with time left only tells the player so.
    bean->setOnlineRewardRemainTime(1);
    // No tick has run since the time was set to 1 ms, so the title still says the reward is ready.
    // The touch must go by the time left itself, and even 1 ms counts as waiting.
    tap(worldCentre(checkIn));
    EXPECT_TRUE(infoShows("VC_MAINUI_021"));
}

// ---- invitations

TEST_F(MainUITest, TheBellQueuesOneInvitationPerInviterAndTypeAndAnswersTheFirst) {
    // The array is fetched once and read to the end of the test, so the controller has to add to
    // and empty this same array rather than replace it.
    engine::Array* queue = main->getInvitationMessage();
    main->doAddInvitationMessage(invitation(2, 31));
    // A second record with the same inviter and type, not the same object: duplicates are
    // recognised by their values.
    main->doAddInvitationMessage(invitation(2, 31));
    EXPECT_EQ(queue->count(), 1u) << "one inviter twice";
    main->doAddInvitationMessage(invitation(2, 32));
    EXPECT_EQ(queue->count(), 2u);
    EXPECT_TRUE(view()->getBellSmallBtn()->isVisible());
    EXPECT_TRUE(view()->getBellSmallBtn()->isAnimate());

    // Realm 1 may not join: both fight-group invitations go with one message.
    setLeadingActor(1, 30);
    tap(worldCentre(view()->getBellSmallBtn()));
    EXPECT_EQ(queue->count(), 0u);
    EXPECT_TRUE(infoShows("VC_MAINUI_003"));
    EXPECT_FALSE(view()->getBellSmallBtn()->isVisible());

    // A type-1 invitation at the head keeps the bell and a touch does nothing.
    main->doAddInvitationMessage(invitation(1, 33));
    tap(worldCentre(view()->getBellSmallBtn()));
    EXPECT_EQ(runningScene()->getChildByTag(ce::kAlertTag), nullptr);
    EXPECT_EQ(queue->count(), 1u);
    EXPECT_TRUE(view()->getBellSmallBtn()->isVisible());
    // The bell answers the head of the queue, so this entry has to go before the application added
    // next can be reached.
    main->removeMessageByType(1);

    // An application names its sender in the alert, never as a pattern.
    main->doAddInvitationMessage(invitation(3, 34, "%s%n"));
    tap(worldCentre(view()->getBellSmallBtn()));
    EXPECT_TRUE(alertShows(LOC_FORMAT("VC_MAINUI_002", std::string("%s%n"))));
    ASSERT_NE(main->getCurrentInvitation(), nullptr);
    EXPECT_EQ(main->getCurrentInvitation()->getInviterId(), 34);
}

// Each status is tried twice, with the application still queued and with it removed between the
// alert and the reply. The handler works from the current invitation, which is kept apart from the
// queue, so the message can still name "Bo" when the entry is gone. Status 0 alone takes the
// application off the queue.
TEST_F(MainUITest, AnApprenticeReplyByStatusAlsoWithTheAnsweredEntryGone) {
    struct Case {
        int status;
        const char* message;  // info message key, "" for an alert
        bool queued;          // the application still queued after the reply
    };
    const Case cases[] = {
        {0, "VC_MAINUI_005", false}, {8000, "VC_MAINUI_006", true}, {8034, "VC_MAINUI_006", true},
        {8032, "VC_MAINUI_007", true}, {8020, "VC_MAINUI_008", true}, {8071, "", true},
        {8051, "", true},            {7777, "VC_MAINUI_016", true},
    };
    for (const bool gone : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.status) + (gone ? ", entry gone" : ""));
            // Most statuses leave the application queued. The next case adds the same inviter and
            // type, which would be dropped as a duplicate, so the old one is removed first.
            main->removeMessageByType(3);
            main->doAddInvitationMessage(invitation(3, 40, "Bo"));
            main->doInvitationMessageHandle();
            // Handling the invitation makes it the current one and raises an alert. That alert is
            // removed so that one found after the reply can only come from the reply.
            ce::removeAlert();
            if (gone) main->removeMessageByType(3);
            main->acceptApprenticeResult(envelope(c.status));
            if (*c.message == 0) {
                EXPECT_NE(runningScene()->getChildByTag(ce::kAlertTag), nullptr);
            } else if (c.status == 7777) {
                EXPECT_TRUE(infoShows("VC_MAINUI_016") || runningScene()->getChildByTag(ce::kResultMsgTag));
            } else if (c.status == 0) {
                engine::Node* message = runningScene()->getChildByTag(ce::kResultMsgTag);
                // This message is a pattern with the applicant's name in it, so it is compared
                // with the formatted text; infoShows would look for the unfilled pattern.
                EXPECT_TRUE(message && findByText(message, LOC_FORMAT("VC_MAINUI_005", std::string("Bo"))));
            } else {
                EXPECT_TRUE(infoShows(c.message));
            }
            EXPECT_EQ(main->getInvitationMessage()->count(), c.queued && !gone ? 1u : 0u);
            EXPECT_EQ(view()->getBellSmallBtn()->isVisible(), c.queued && !gone);
            ce::removeAlert();
        }
    }
}

TEST_F(MainUITest, ARefusedFightGroupAnswerSaysWhyAndDropsEveryFightGroupInvitation) {
    struct Case {
        int status;
        const char* message;
    };
    const Case cases[] = {{8028, "VC_MAINUI_012"}, {8034, "VC_MAINUI_013"}, {8020, "VC_MAINUI_014"},
                          {8002, "VC_MAINUI_015"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Two group invitations and one application are queued, and only the first is answered. A
        // refusal still drops both group invitations, 52 as well as 51, while the application
        // keeps its place and with it the bell.
        main->doAddInvitationMessage(invitation(2, 51));
        main->doAddInvitationMessage(invitation(2, 52));
        main->doAddInvitationMessage(invitation(3, 53));
        main->doInvitationMessageHandle();
        ce::removeAlert();
        main->agreeFightGropResult(envelope(c.status));
        EXPECT_TRUE(infoShows(c.message));
        ASSERT_EQ(main->getInvitationMessage()->count(), 1u) << "the application stays";
        EXPECT_EQ(static_cast<InvitationMessage*>(main->getInvitationMessage()->objectAtIndex(0))->getType(), 3);
        EXPECT_EQ(GameData::getInstance()->getFightGroup(), nullptr);
        EXPECT_TRUE(view()->getBellSmallBtn()->isVisible());
        // Left in the queue, the application would stand at the head in the next case, and the
        // handling would pick it instead of a group invitation.
        main->removeMessageByType(3);
    }
}

// ---- the task panel's replies

TEST_F(MainUITest, ThePanelListsOpenOffersOnlyAndARefusedReplyKeepsTheRowsItHad) {
    // Builds the reply of either request. The two differ in their record type: offers come grouped
    // by NPC, the player's own tasks as a flat list. Result data is attached only at status 0, so
    // a refusal arrives without any.
    auto reply = [](int status, const std::string& result, bool offers) {
        GameServiceVO* envelope = GameServiceVO::createWithJsonValue(game_test::parsed(R"({"status":)" +
                                                                                        std::to_string(status) + "}"));
        if (status == 0) {
            envelope->setResultData(offers ? JsonObject::getJsonArrayWithJsonValues<NPCTasksVO>(game_test::parsed(result))
                                           : JsonObject::getJsonArrayWithJsonValues<ActorTaskVO>(game_test::parsed(result)));
        }
        return envelope;
    };
    auto names = [this] {
        std::vector<std::string> found;
        for (engine::Object* row : *main->getTaskItem()) found.push_back(static_cast<TaskInfoObj*>(row)->getTaskName());
        return found;
    };
    // One own task of each type, named after its type and out of display order, so the names read
    // back show both the filter and the sorting.
    const std::string own = R"([{"id":1,"status":1,"task":{"id":11,"name":"three","type":3}},)"
                            R"({"id":2,"status":3,"task":{"id":12,"name":"four","type":4}},)"
                            R"({"id":3,"status":1,"task":{"id":13,"name":"one","type":1}},)"
                            R"({"id":4,"status":1,"task":{"id":14,"name":"six","type":6}},)"
                            R"({"id":5,"status":2,"task":{"id":15,"name":"five","type":5}},)"
                            R"({"id":6,"status":1,"task":{"id":16,"name":"seven","type":7}}])";
    // One offer for each status. Only status 2 is open; the other two must stay out of the panel
    // although their types, 3 and 6, are listed among the own tasks.
    const std::string offers = R"([{"acceptableTasks":[{"id":21,"status":1,"task":{"id":21,"name":"offered 1","type":3}},)"
                               R"({"id":22,"status":2,"task":{"id":22,"name":"offered 2","type":5}},)"
                               R"({"id":23,"status":3,"task":{"id":23,"name":"offered 3","type":6}}]}])";
    main->getTaskItem()->removeAllObjects();
    main->getTaskListResult(reply(0, own, false));
    main->getAcceptableTasksResult(reply(0, offers, true));
    // Type 4, the open offer, type 5, type 6, type 3.
    const std::vector<std::string> listed{"four", "offered 2", "five", "six", "three"};
    EXPECT_EQ(names(), listed) << "types 1 and 7 and the offers of status 1 and 3 are not listed";
    // These are the ids of the task records, not of the tasks inside them: 2 is the own task
    // "four", whose inner id is 12. 22 is the one open offer.
    EXPECT_EQ(main->getMyTask()->getId(), 2);
    EXPECT_EQ(main->getTask()->getId(), 22);
    // The row count comes from the task rows alone, so no table has to be passed.
    EXPECT_EQ(main->numberOfCellsInTableView(nullptr), 5u);

    // Both refused: each says so, and the rows come back as they were.
    for (const bool offer : {false, true}) {
        SCOPED_TRACE(offer ? "the offers" : "the own tasks");
        runningScene()->removeChildByTag(ce::kResultMsgTag);
        // The rows are emptied before each pair of replies, so names that come back cannot be
        // leftovers. They must come from the last good answer, which the controller has to keep
        // for the own tasks and the offers separately.
        main->getTaskItem()->removeAllObjects();
        if (offer) {
            main->getTaskListResult(reply(0, own, false));
            main->getAcceptableTasksResult(reply(8002, "", true));
        } else {
            main->getTaskListResult(reply(8002, "", false));
            // Checked before the second reply arrives, so that the message can only belong to the
            // refused own tasks.
            EXPECT_NE(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr);
            main->getAcceptableTasksResult(reply(0, offers, true));
        }
        EXPECT_NE(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr);
        EXPECT_EQ(names(), listed);
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "the wait ended";
    }
    testing_support::runWhileLoading();
}

// ---- the hide mask

TEST_F(MainUITest, TheDisplayShowsOnlyWhileNoHideBitIsHeld) {
    // With show false the bits are added to the mask, with show true they are taken out, and the
    // display is visible only at mask 0. Hiding with 1 | 8 gives 9; showing 1 leaves 8, still
    // hidden; showing 8 gives 0, visible. Bits are not counted: hiding 2 twice needs one show.
    // Showing a bit that is not held changes nothing.
    struct Step {
        unsigned bits;
        bool show;
        bool visible;
    };
    const std::vector<std::vector<Step>> sequences = {
        {{1, false, false}, {1, true, true}},
        {{1 | 8, false, false}, {1, true, false}, {8, true, true}},
        {{2, false, false}, {2, false, false}, {2, true, true}},
        {{8, true, true}},
    };
    for (size_t s = 0; s < sequences.size(); ++s) {
        SCOPED_TRACE(s);
        for (const Step& step : sequences[s]) {
            main->setViewVisible(step.bits, step.show);
            EXPECT_EQ(view()->isVisible(), step.visible);
        }
        // Each sequence has to release what it took, because the next one goes on with the same
        // controller and would start hidden.
        EXPECT_EQ(main->getHideReasons(), 0u);
    }
}

}  // namespace
