#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "Models/model/EffectState.h"
#include "Models/model/EventNoticeVO.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/FigureState.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/MallItemVO.h"
#include "Models/model/Realm.h"
#include "engine/event/NotificationCenter.h"
#include "engine/platform/Device.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "game/controller/MainUIController.h"
#include "game/controller/MallController.h"
#include "game/controller/OnlineEventController.h"
#include "game/controller/RealmUpgradeController.h"
#include "game/controller/RoleInfoController.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MallView.h"
#include "game/view/OnlineEventView.h"
#include "game/view/RealmUpgradeView.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/TMView.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "services/MasterService.h"
#include "services/MessageManager.h"

using flow_test::FlowFixture;
using flow_test::gameReply;
using testing_support::StandInReply;

namespace {

constexpr const char* kVersionPath = "/master/public/version";
// Frames of one second of the engine clock.
constexpr int kSecond = 64;

class GameFlowTest : public FlowFixture {
protected:
    GameUtil* util() { return GameUtil::getInstance(); }
    engine::NotificationCenter* center() { return engine::NotificationCenter::getInstance(); }
    // The scheduler knows a timer by its handler together with its target, so both have to match
    // the pair that GameUtil scheduled.
    bool timerRuns() {
        return engine::Director::getInstance()->getScheduler()->isScheduled(SCHEDULE_FN(GameUtil::timerHandler),
                                                                            util());
    }
    // The leading actor with its novice value, the initial data's event flag and
    // the records the timer counts down.
    LeadingActorVO* enterWith(const std::string& actorJson, const std::string& beanJson = "") {
        // beanJson is a list of members without outer braces, joined behind the actor. The
        // returned actor belongs to the bean that GameData now holds, so it must not be used after
        // another bean is set.
        InitialBean* bean = InitialBean::createWithJsonValue(
            game_test::parsed("{\"actor\": " + actorJson + (beanJson.empty() ? "" : ", " + beanJson) + "}"));
        GameData::getInstance()->setInitialBean(bean);
        return bean->getActor();
    }
    void answerVersion(const std::string& body) {
        server_.reply(kVersionPath, StandInReply::ok(body));
        // Taken before the call, so requests of an earlier check are not counted. The wait then
        // needs both a new request at the server and no parked reply, since a request may have
        // arrived while its answer is still unhandled.
        const size_t before = server_.requestCount();
        util()->checkGameUpdate();
        ASSERT_TRUE(testing_support::runFramesUntilReply(
            [&] { return server_.requestCount() > before && MasterService::getInstance()->getParkedCount() == 0; },
            flow_test::kMaxFrames));
    }
};

TEST_F(GameFlowTest, VersionsCompareByTheirThreeNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // The result is 1 when the second version is the newer one, -1 when the first is, and 0 when
    // they are equal. Parts compare as numbers, so 10 is above 9. A missing or non-numeric part
    // counts as 0, and a fourth part is ignored.
    const Case cases[] = {
        {"1.2.10", "1.2.9", -1}, {"1.2", "1.2.0", 0},   {"1.0.0", "1.0.1", 1}, {"2.0.0", "10.0.0", 1},
        {"1.4.0", "1.4.0", 0},   {"x.1", "0.1.0", 0},   {"", "0.0.1", 1},      {"1.2.3.9", "1.2.3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(GameUtil::versionCompare(c.a, c.b), c.expected);
    }
}

TEST_F(GameFlowTest, TheVersionCheckOffersAnUpdateOnlyWhenTheServerHasANewerOne) {
    struct Case {
        const char* name;
        std::string body;
        const char* alertText;  // none: no alert
    };
    // The client is 1.4.0, as the fixture's configuration says. The server's current version
    // decides first: at 1.4.0 even a minimum of 9.0.0 gives no alert. When it is newer, the
    // minimum picks the text: 1.4.0 is met and the update is offered, 1.4.1 is not and it is
    // required.
    const Case cases[] = {
        {"equal, whatever the minimum", R"({"ok":true,"message":{"currentVersion":"1.4.0","minVersion":"9.0.0"}})",
         nullptr},
        {"older on the server", R"({"ok":true,"message":{"currentVersion":"1.3.9","minVersion":"1.0.0"}})", nullptr},
        {"refused", R"({"ok":false,"message":{"currentVersion":"2.0.0","minVersion":"2.0.0"}})", nullptr},
        {"newer, the client above its minimum",
         R"({"ok":true,"message":{"currentVersion":"1.5.0","minVersion":"1.4.0"}})", "offer 1.5.0"},
        {"newer, the client below its minimum",
         R"({"ok":true,"message":{"currentVersion":"1.5.0","minVersion":"1.4.1"}})", "need 1.5.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerVersion(c.body);
        EXPECT_EQ(alert() != nullptr, c.alertText != nullptr);
        if (c.alertText) { EXPECT_TRUE(alertShows(c.alertText)); }
        // The alert is removed and a frame stepped, so the next case cannot find the alert of this
        // one.
        ce::removeAlert();
        step();
    }

    answerVersion(R"({"ok":true,"message":null})");
    EXPECT_EQ(alert(), nullptr);
    // The fixture's language file has no entry for this key, so the key itself is what appears on
    // the screen.
    EXPECT_TRUE(messageShows("U_GAME_011"));
}

TEST_F(GameFlowTest, TheOptionalUpdateOpensItsDownloadOnlyOnItsSecondButtonAndOnlyAsAWebAddress) {
    // A reference to the device's own list, so later openings show up in it without another call.
    const std::vector<std::string>& opened = engine::Device::getInstance()->getOpenedUrls();
    answerVersion(
        R"({"ok":true,"message":{"currentVersion":"1.5.0","minVersion":"1.0.0","downloadUrl":"https://dl.example/z"}})");
    // The first button closes the alert and opens nothing.
    tapAlertButton(0);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(alert(), nullptr);

    answerVersion(
        R"({"ok":true,"message":{"currentVersion":"1.5.0","minVersion":"1.0.0","downloadUrl":"https://dl.example/z"}})");
    tapAlertButton(1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://dl.example/z"});

    answerVersion(
        R"({"ok":true,"message":{"currentVersion":"1.5.0","minVersion":"1.0.0","downloadUrl":"file:///etc/passwd"}})");
    tapAlertButton(1);
    // The third reply carries a file address. The count staying at 1 shows that the tap on the
    // second button did not pass it on.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(GameFlowTest, TwoEntriesRunOneTimerThatCountsDownBy1000AMillisecondsPerTick) {
    // The values are chosen around one tick of 1000: some stay above 0 after it, some would fall
    // below, one state is already at 0, and one has a duration type that does not count down.
    LeadingActorVO* actor = enterWith(
        R"({"id": 7, "cultivation": {"cooldown": 1500}, "states": [)"
        R"({"state": {"durationType": 1, "remain": 3000}}, {"state": {"durationType": 4, "remain": 3000}},)"
        R"({"state": {"durationType": 1, "remain": 0}}]})",
        R"("creditEventRemainTime": 500, "onlineRewardRemainTime": 2500)");
    GameData::getInstance()->setEventNotice(
        EventNoticeVO::createWithJsonValue(game_test::parsed(R"({"type": 1, "countDown": 500})")));
    util()->initGame();
    center()->postNotification("NFN_GAME_ENTERED");
    // A second entry must not add a second timer. If it did, the cooldown of 1500 would already be
    // at -500 after the first second instead of at 500.
    center()->postNotification("NFN_GAME_ENTERED");
    EXPECT_TRUE(timerRuns());

    auto remains = [actor] {
        std::vector<int> values;
        for (auto* state : engine::each<FigureState>(actor->getStates())) values.push_back(state->getState()->getRemain());
        return values;
    };
    // These 65 frames contain one tick and the 64 further down exactly one more, so each block of
    // checks stands for a single step.
    stepFrames(kSecond + 1);
    EXPECT_EQ(actor->getCultivation()->getCooldown(), 500);
    EXPECT_EQ(remains(), (std::vector<int>{2000, 3000, 0}));
    // The event countdown and the credit time stop at 0: 500 less 1000 gives 0 here, unlike the
    // cooldown, which goes on to -500 in the next second.
    EXPECT_EQ(GameData::getInstance()->getEventNotice()->getCountDown(), 0);
    EXPECT_EQ(GameData::getInstance()->getInitialBean()->getCreditEventRemainTime(), 0);
    EXPECT_EQ(GameData::getInstance()->getInitialBean()->getOnlineRewardRemainTime(), 1500);

    stepFrames(kSecond);
    // The cooldown is lowered while above 0 and may end below it; a remain too.
    EXPECT_EQ(actor->getCultivation()->getCooldown(), -500);
    // The state of duration type 4 still has its 3000, and the one at 0 was not lowered below it.
    EXPECT_EQ(remains(), (std::vector<int>{1000, 3000, 0}));
    EXPECT_EQ(GameData::getInstance()->getEventNotice()->getCountDown(), 0);
    EXPECT_EQ(GameData::getInstance()->getInitialBean()->getOnlineRewardRemainTime(), 500);

    // Without a leading actor the timer stays and does nothing.
    GameData::getInstance()->setInitialBean(nullptr);
    // The bean held the actor, so from here on the pointer from enterWith must not be read; only
    // the timer itself is checked.
    stepFrames(kSecond);
    EXPECT_TRUE(timerRuns());
    util()->stopTimer();
}

TEST_F(GameFlowTest, ATickReachesOnlyScreensAlreadyMadeAndBuildsNone) {
    enterWith(R"({"id": 7})");
    ViewManager* screens = ViewManager::getInstance();
    MallController* mall = screens->getMallController();
    ASSERT_NE(mall, nullptr);
    // The mall's special offers on the stage, one with five seconds left.
    mall->setCurrentMallType(MallController::kSpecialOffers);
    engine::Array* offers = engine::Array::create();
    offers->addObject(MallItemVO::createWithJsonValue(game_test::parsed(R"({"id": 1, "remainTime": 5000})")));
    mall->setMallItems(offers);
    runningScene()->addChild(mall->getView());
    // Called with 0.3 seconds, the handler still takes off a full 1000, from 5000 to 4000: the
    // step is fixed and does not follow the time passed in.
    util()->timerHandler(0.3f);
    EXPECT_EQ(static_cast<MallItemVO*>(offers->objectAtIndex(0))->getRemainTime(), 4000);
    // The view leaves the stage so that the purge below drops the mall's controller instead of
    // sparing a screen in use.
    mall->getView()->removeFromParent();

    screens->purgeControllers(false);
    util()->timerHandler(1);
    // The cached getters return null where the plain ones would create the controller, so these
    // checks do not themselves build what they look for.
    EXPECT_EQ(screens->cachedMallController(), nullptr);
    EXPECT_EQ(screens->cachedMainUIController(), nullptr);
    EXPECT_EQ(screens->cachedChallengeController(), nullptr);
    EXPECT_EQ(screens->cachedMercenaryInnController(), nullptr);
}

TEST_F(GameFlowTest, OnlyTheFirstMapOfALoginRefreshesTheMainScreenAndOpensTheEventsForANovice) {
    enterWith(R"({"id": 7, "novice": 0, "fitness": 40})", R"("aperiodicityEvent": 1, "suggestions": ["3"])");
    util()->initGame();
    // Posted after initGame, which registers the listener; the order cannot be turned round.
    center()->postNotification("NFN_MAP_SCENE_ENTERED");
    MainUIController* main = ViewManager::getInstance()->cachedMainUIController();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getEventNoticeChecks(), 1u);
    EXPECT_TRUE(GameData::getInstance()->getMapEntered());

    // The events open 0.6 s later, as the one page of the screen stack.
    stepFrames(kSecond / 2);
    EXPECT_EQ(TMView::getInstance()->topComplexView(), nullptr);
    stepFrames(kSecond / 4);
    ComplexView* page = TMView::getInstance()->topComplexView();
    ASSERT_NE(page, nullptr);
    OnlineEventController* events = ViewManager::getInstance()->cachedOnlineEventController();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(page->currentCenterView(), events->getView());
    TMView::getInstance()->dismiss();

    // A second map of the same login finds the entered flag set, so neither the notice check nor
    // the events page comes again, even after a full second.
    center()->postNotification("NFN_MAP_SCENE_ENTERED");
    stepFrames(kSecond);
    EXPECT_EQ(main->getEventNoticeChecks(), 1u);
    EXPECT_EQ(TMView::getInstance()->topComplexView(), nullptr);
}

TEST_F(GameFlowTest, ARealmRecordOpensTheUpgradeDialogAndAnythingElseIsIgnored) {
    enterWith(R"({"id": 7})");
    util()->initGame();
    center()->postNotification("NFN_GAME_ENTERED");
    // The notice carries an object of another class. The receiver has to check the type, and no
    // controller may be created for it.
    center()->postNotification("NFN_REALM_UPGRADED", InitialBean::createEmpty<InitialBean>());
    EXPECT_EQ(ViewManager::getInstance()->cachedRealmUpgradeController(), nullptr);

    Realm* realm = Realm::createWithJsonValue(game_test::parsed(R"({"id": 3})"));
    center()->postNotification("NFN_REALM_UPGRADED", realm);
    RealmUpgradeController* upgrade = ViewManager::getInstance()->cachedRealmUpgradeController();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->getRealm(), realm);
    // The dialog is a child of the running scene itself and not a page of the screen stack.
    EXPECT_EQ(upgrade->getView()->getParent(), runningScene());
    // Entering the game started the timer, and it has to stop before the scene and the fixture go.
    util()->stopTimer();
}

TEST_F(GameFlowTest, ALostLoginEndsTheSessionAtTheNextStepSoTheReplysHandlerKeepsItsScreens) {
    openSession();
    enterWith(R"({"id": 7})");
    ViewManager* screens = ViewManager::getInstance();
    TMView::getInstance()->showView(screens->createTabbar(kTabbarMall), screens->getMallController()->getView());
    GameServiceVO* lost = GameServiceVO::createWithJsonValue(Json::Value(Json::objectValue));
    // Status 8001 means that the login was lost; checkStatus then returns false, so the caller
    // does not go on to the reply's data.
    lost->setStatus(8001);
    // Two replies of one frame meet the status; their handlers go on with the
    // screens and the session they ran on.
    EXPECT_FALSE(util()->checkStatus(lost));
    // The second call in the same frame must neither end the session at once nor break on an end
    // already planned.
    EXPECT_FALSE(util()->checkStatus(lost));
    EXPECT_NE(TMView::getInstance()->topComplexView(), nullptr);
    EXPECT_STREQ(GameService::getInstance()->getToken(), "tok-1");

    // The session ends in this frame, and the scene changes in the one after it, hence two
    // separate steps.
    step();
    EXPECT_EQ(TMView::getInstance()->topComplexView(), nullptr);
    EXPECT_EQ(GameService::getInstance()->getToken()[0], '\0');
    step();
    EXPECT_NE(dynamic_cast<ZQCreateRoleScene*>(runningScene()), nullptr);
}

TEST_F(GameFlowTest, AnEndedSessionClosesEveryDialogDropsTheTopicsAndFadesToRoleSelection) {
    openSession();
    enterWith(R"({"id": 7})");
    ViewManager* screens = ViewManager::getInstance();
    // One dialog on the scene, one page in the stack and one subscribed topic are set up, so each
    // kind of leftover is checked for on its own.
    showDialog(screens->getRealmUpgradeController()->getView(), false);
    TMView::getInstance()->showView(screens->createTabbar(kTabbarMall), screens->getMallController()->getView());
    MessageManager::getInstance()->subscribe("bulletin", util(), nullptr);
    ASSERT_NE(TMView::getInstance()->topComplexView(), nullptr);

    // Here the status arrives in a real reply, so the whole way from the request through the
    // service to the end of the session is run.
    replyGame("actorInfo", StandInReply::ok(gameReply(8001)));
    screens->getRoleInfoController()->getActorInfoById(12);
    ASSERT_TRUE(untilGameRequests("actorInfo", 1));
    // The session ends at the step after the reply's.
    ASSERT_TRUE(runUntil([] { return GameService::getInstance()->getToken()[0] == '\0'; }, 1));
    EXPECT_EQ(TMView::getInstance()->topComplexView(), nullptr);
    EXPECT_EQ(testing_support::findByClass<DialogViewL>(runningScene()), nullptr);
    EXPECT_FALSE(MessageManager::getInstance()->isSubscribe("bulletin"));
    EXPECT_EQ(GameService::getInstance()->getToken()[0], '\0');

    // The role selection fades in over 1.0 s.
    step();
    EXPECT_NE(dynamic_cast<ZQCreateRoleScene*>(runningScene()), nullptr);
    engine::Director* director = engine::Director::getInstance();
    EXPECT_TRUE(director->isInTransition());
    // The fade takes 64 frames. After 62 it must still be running, and within the next 2 it must
    // be over, which bounds its length from both sides.
    stepFrames(kSecond - 2);
    EXPECT_TRUE(director->isInTransition());
    EXPECT_TRUE(runUntil([director] { return !director->isInTransition(); }, 2));
    EXPECT_NE(dynamic_cast<ZQCreateRoleScene*>(runningScene()), nullptr);
}

}  // namespace
