// The loading scene as it enters the game against the master and game servers on
// loopback: the tip, the package checks, the switch to the chosen role, the initial
// call, the meditation wait, the choice of the map, the hub's "enterMap" and
// "mapInfo", the remembered role and server, the game scene, and every failure
// that leads back to role selection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Models/model/FightGroupVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "RoleSceneFixture.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "support/PostCounter.h"
#include "engine/platform/Audio.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/MainUIController.h"
#include "game/controller/MeditationController.h"
#include "game/util/ViewManager.h"
#include "game/view/MeditationView.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/TMView.h"
#include "scenes/login/CheckUpdataView.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "scenes/login/ZQLoadingScene.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/MessageManager.h"
#include "services/MasterService.h"
#include "session/ZQAI.h"

using role_testing::accepted;
using role_testing::gameReply;
using role_testing::refused;
using role_testing::RoleSceneFixture;
using testing_support::findByClass;
using testing_support::PostCounter;
using testing_support::StandInReply;

namespace {

// The initial call's answer for a leading actor of these members.
std::string initialBean(const std::string& actorMembers) {
    // The members are spliced into the actor object, with a comma only if there are any, so an
    // empty argument still gives valid JSON. Passing "meditation":{"id":4} makes the actor
    // {"id":1,"name":"Nezha","meditation":{"id":4}}. The two closing braces end the actor and the
    // whole answer.
    return R"({"sessionId":"gs-1","aperiodicityEvent":3,"fightGroup":{"id":8},"myTask":{"status":1},)"
           R"("task":{"status":2},"actor":{"id":1,"name":"Nezha")" +
           (actorMembers.empty() ? std::string() : "," + actorMembers) + "}}";
}

class ZQLoadingSceneTest : public RoleSceneFixture {
protected:
    void SetUp() override {
        RoleSceneFixture::SetUp();
        GameData::getInstance()->setLoginToken("login-token");
        replyGame("initialCall", StandInReply::ok(gameReply(0, initialBean(""))));
        replyGame("enterMap", StandInReply::ok(gameReply(0, R"([{"actorId":5}])")));
        replyGame("mapInfo", StandInReply::ok(gameReply(0, R"({"mapId":"m-1","baseMapId":"xiqi"})")));
    }

    // The chosen role 1, on the stand-in's game server; the account played role
    // `lastPlayerId` last.
    void chooseRole(int lastPlayerId) {
        MSGameUserInitDataVO* account = setAccount(accountJson({role(1, "Nezha"), role(2, "Li Jing")}, lastPlayerId));
        GameData::getInstance()->setCurrentPlayer(static_cast<MSPlayerVO*>(account->getPlayers()->objectAtIndex(0)));
        GameData::getInstance()->setGameServerUrl(gameServer());
    }
    // A switch reply that lists role 1 on the stand-in's game server.
    std::string switchAccepted() const {
        return accepted(accountJson({role(2, "Li Jing"), role(1, "Nezha")}, 1));
    }

    // Running the scene is what starts the road. Everything a test wants to influence, such as
    // replies, settings and the chosen role, has to be in place before this call.
    ZQLoadingScene* startLoading() {
        runScene(ZQLoadingScene::ZQscene(0, "Default"));
        return findByClass<ZQLoadingScene>(runningScene());
    }
    bool waitForTheGameScene() { return waitFor([] { return MultiLayerScene::instance() != nullptr; }); }
    // Waits for a return to role selection and its message.
    void expectRoleSelection(const char* title, const char* info = "M_ZQPUBLICCTRL_002") {
        ASSERT_TRUE(waitFor([] { return ZQCreateRoleScene::instance() != nullptr; })) << title;
        EXPECT_EQ(ZQCreateRoleScene::instance()->getInfo(), info);
        EXPECT_TRUE(engine::LogSink::contains(engine::formatString("========= %s =========", title))) << title;
        EXPECT_EQ(MultiLayerScene::instance(), nullptr);
    }
    static std::string setting(const char* key) { return engine::Settings::getInstance()->getStringForKey(key); }
};

TEST_F(ZQLoadingSceneTest, TheRoadEntersTheMapThatTheLeadingActorStandsFor) {
    struct Case {
        const char* name;
        std::string actor;
        const char* map;
        int x;
        int y;
    };
    // Being a prisoner wins over a stored position. A position of (0, 0) counts as none and
    // becomes (-1, -1) although its map is kept, while (0, 3) is used as it stands: both
    // coordinates have to be 0. Without any position the road falls back to "chaoge".
    const Case cases[] = {
        {"prisoner with a stored position", R"("addition":{"penalty":true},"position":{"baseMapId":"xiqi","x":5,"y":7})",
         "ZQ_Prison", -1, -1},
        {"stored position", R"("position":{"baseMapId":"xiqi","x":5,"y":7})", "xiqi", 5, 7},
        {"stored position at (0, 0)", R"("position":{"baseMapId":"xiqi","x":0,"y":0})", "xiqi", -1, -1},
        {"stored position in row 3 of column 0", R"("position":{"baseMapId":"xiqi","x":0,"y":3})", "xiqi", 0, 3},
        {"no position", "", "chaoge", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyGame("initialCall", StandInReply::ok(gameReply(0, initialBean(c.actor))));
        chooseRole(1);
        const size_t enters = gameCalls("enterMap");
        PostCounter entered("NFN_GAME_ENTERED");
        startLoading();
        // The game scene of the round before must be gone by the time the loading scene runs, or
        // this wait would end at once and the checks would read the old map.
        ASSERT_TRUE(waitForTheGameScene());
        ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
        EXPECT_EQ(hub->getCurrentMapID(), c.map);
        EXPECT_EQ(hub->getStPtx(), c.x);
        EXPECT_EQ(hub->getStPty(), c.y);
        // This has to hold before the next lines read the last request, since back() on an empty
        // list is undefined. The count is relative because requests of earlier rounds stay
        // recorded.
        ASSERT_EQ(gameCalls("enterMap"), enters + 1);
        EXPECT_EQ(requestsWith(role_testing::kGamePath, "enterMap").back().field("baseMapId"), c.map);
        EXPECT_EQ(requestsWith(role_testing::kGamePath, "mapInfo").back().field("mapId"), c.map);
        EXPECT_EQ(entered.posts, 1);
        EXPECT_EQ(masterCalls("initData"), 0u) << "the role played last needs no switch";
    }
}

TEST_F(ZQLoadingSceneTest, TheInitialCallFillsTheSessionAndEnteringRemembersTheRole) {
    chooseRole(1);
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    startLoading();
    ASSERT_TRUE(waitForTheGameScene());

    const testing_support::ReceivedRequest call = requestsWith(role_testing::kGamePath, "initialCall").back();
    EXPECT_EQ(call.field("actorId"), "1");
    EXPECT_EQ(call.field("msid"), "ms-77");
    GameData* data = GameData::getInstance();
    ASSERT_NE(data->getLeadingActor(), nullptr);
    EXPECT_EQ(data->getLeadingActor()->getName(), "Nezha");
    // The token is a C string, so its characters are compared and not its address. It comes from
    // the "sessionId" of the initial answer.
    EXPECT_STREQ(GameService::getInstance()->getToken(), "gs-1");
    ASSERT_NE(data->getFightGroup(), nullptr);
    EXPECT_EQ(data->getFightGroup()->getId(), 8);
    EXPECT_EQ(ZQAI::getAI()->getAperiodicityEvent(), 3);
    MainUIController* main = ViewManager::getInstance()->cachedMainUIController();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->getMyTask(), nullptr);
    // The two tasks carry different states, 1 and 2, so mixing up "myTask" and "task" would show
    // here.
    EXPECT_EQ(main->getMyTask()->getStatus(), 1);
    ASSERT_NE(main->getTask(), nullptr);
    EXPECT_EQ(main->getTask()->getStatus(), 2);
    // The player's own topics follow, and a level-up queues its picture tip.
    EXPECT_TRUE(MessageManager::getInstance()->isSubscribe("notice.1"));
    EXPECT_TRUE(MessageManager::getInstance()->isSubscribe("fight.1"));
    // Posting the notification by hand stands for a real level-up. It shows that the listener is
    // in place by the time the road has ended.
    engine::NotificationCenter::getInstance()->postNotification("NFN_LEADINGACTOR_LEVEL_UP");
    EXPECT_NE(engine::Director::getInstance()->getRunningScene()->getChildByTag(7080), nullptr);

    // The hub holds the map it entered.
    ASSERT_NE(hub->getMapRoleList(), nullptr);
    // The single entry comes from the list that "enterMap" answered. The map id below comes from
    // the "mapInfo" answer: it is "m-1" even though the map asked for was "chaoge".
    EXPECT_EQ(hub->getMapRoleList()->count(), 1u);
    ASSERT_NE(hub->getMapInfo(), nullptr);
    EXPECT_EQ(hub->getMapInfo()->getMapId(), "m-1");
    EXPECT_EQ(setting("DefaultRoleType"), "Nezha");
    EXPECT_EQ(setting("DefaultRoleServer"), "Kunlun 1");
    // Kept on disk too: the next start shows them.
    std::string onDisk;
    // Reading the file itself shows that the settings were written out, not just changed in
    // memory.
    ASSERT_TRUE(engine::readFile(engine::Settings::getInstance()->getFilePath(), onDisk));
    EXPECT_NE(onDisk.find("Kunlun 1"), std::string::npos);
}

TEST_F(ZQLoadingSceneTest, OtherMusicOfTheEnteredMapStopsTheMusicThatPlays) {
    // The initial answer of SetUp holds no position, so "chaoge" is the map entered and "town" its
    // music. Playing "city" therefore means a change, and playing "town" means none.
    writeFile("packaged/data/GameConfig.plist",
              R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>bgm</key>)"
              R"(<dict><key>chaoge</key><string>town</string></dict></dict></plist>)");
    struct Case {
        const char* playing;
        bool change;
    };
    for (const Case& c : {Case{"city", true}, Case{"town", false}}) {
        SCOPED_TRACE(c.playing);
        ZQPublicCtrl::getInstance()->setCurrentBGMusic(c.playing);
        engine::Audio::getInstance()->clearJournal();
        chooseRole(1);
        startLoading();
        ASSERT_TRUE(waitForTheGameScene());
        // The second case follows one that set this flag, so its false also shows that each entry
        // decides it anew.
        EXPECT_EQ(ZQPublicCtrl::getInstance()->getIsChangeMusic(), c.change);
        if (c.change) { EXPECT_EQ(ZQPublicCtrl::getInstance()->getChangeBGMusic(), "town"); }
        const std::vector<std::string> journal = engine::Audio::getInstance()->getJournal();
        // The loading scene stops the music that plays; the game scene stops it too
        // as it starts the map's own music for its fade-in.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "stopBackgroundMusic release"), c.change ? 2 : 0);
    }
}

TEST_F(ZQLoadingSceneTest, AnotherRoleThanTheLastIsSwitchedToFirst) {
    replyMaster("initData", StandInReply::ok(switchAccepted()));
    chooseRole(2);
    GameData::getInstance()->setGameServerUrl("http://127.0.0.1:1/not-here");
    startLoading();
    ASSERT_TRUE(waitForTheGameScene());
    const testing_support::ReceivedRequest request = requestsWith(role_testing::kMasterPath, "initData").back();
    const std::vector<std::pair<const char*, const char*>> fields = {
        {"action", "switch"}, {"from", "game"},        {"toPlayer", "1"}, {"msid", "ms-77"},
        {"stoken", "login-token"}, {"src", "1"},       {"g", "1042"},     {"profession", "2"},
    };
    // The reply to this request replaces the account, so the checks after the loop read it again
    // from GameData and do not use the one chooseRole set up.
    for (const auto& field : fields) EXPECT_EQ(request.field(field.first), field.second) << field.first;
    // The reply's account and its address of the role's server.
    EXPECT_EQ(GameData::getInstance()->getGameUserData()->getLastPlayerId(), 1);
    EXPECT_EQ(GameData::getInstance()->getGameServerUrl(), gameServer());
    EXPECT_EQ(gameCalls("initialCall"), 1u);
}

// How many requests for the package file reached the resource server.
size_t packageRequests(const testing_support::StandInServer& server, const std::string& file) {
    size_t count = 0;
    for (const testing_support::ReceivedRequest& request : server.requests()) {
        if (request.path == "/res/" + file) ++count;
    }
    return count;
}

TEST_F(ZQLoadingSceneTest, PackagesOfTheLoadingMapAndOfTheStoredMapAreBroughtUpToDateFirst) {
    // The leading :: is needed: inside its own initializer the plain name would mean this lambda,
    // whose type is not known yet. The lambda saves passing the server each time.
    const auto packageRequests = [this](const std::string& file) { return ::packageRequests(server_, file); };
    struct Case {
        const char* name;
        const char* map;  // the one the download table names
        const char* before;  // the command the package comes before
    };
    // Each package holds back a different step. The loading map's package has to come before the
    // initial call. The stored map is known only from that call's answer, so its package comes
    // after it and before "enterMap".
    const Case cases[] = {
        {"the loading map's", "Default", "initialCall"},
        {"the stored map's", "xiqi", "enterMap"},
    };
    // Both rounds use an actor with a position on "xiqi". In the first round the download table
    // has no entry for that map, so just the loading map's package is fetched.
    replyGame("initialCall",
              StandInReply::ok(gameReply(0, initialBean(R"("position":{"baseMapId":"xiqi","x":5,"y":7})"))));
    // The package is held on purpose until the test lets it go: a loaded machine must
    // not turn the hold into a stalled download (the fixture's 2 s suits the tests of
    // failures).
    ZQAssetsManager::setStallTimeout(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Dictionary* downloads = engine::Dictionary::create();
        downloads->setObject(engine::String::create("map_pack"), c.map);
        ZQPublicCtrl::getInstance()->setDialogNpcImage(downloads);
        const std::string file = login_testing::packageFile("map_pack");
        // The installed version is 1 and the wanted one 2, which makes the package out of date.
        // The value has to be set back in each round, because a finished download stores "2" here,
        // as checked at the end of the round.
        engine::Settings::getInstance()->setStringForKey(file, "1");
        GameData::getInstance()->setResourcesVersion(R"({"map_pack":"2"})");
        server_.reply("/res/" + file, StandInReply::ok(testing_support::makeZip(
                                          {testing_support::ZipEntry::file("maps/pack.txt", "map")}))
                                          .heldUntilReleased());
        chooseRole(1);
        const size_t calls = gameCalls(c.before);
        // Both counts are taken before the scene starts, as the first round has already left
        // requests for the same file and the same commands.
        const size_t asked = packageRequests(file);
        ZQLoadingScene* scene = startLoading();
        // The package's own request, held at the server (another request of the
        // game may be in flight at the same time).
        ASSERT_TRUE(waitFor([&] { return packageRequests(file) == asked + 1; }));
        EXPECT_NE(findByClass<CheckUpdataView>(scene), nullptr);
        // Half a second of frames passes with the download still held. If the road did not wait,
        // the next command would go out in this time.
        stepSeconds(0.5f);
        EXPECT_EQ(gameCalls(c.before), calls) << "it waits for the package";
        server_.releaseHeld();
        ASSERT_TRUE(waitForTheGameScene());
        EXPECT_EQ(gameCalls(c.before), calls + 1);
        EXPECT_EQ(engine::Settings::getInstance()->getStringForKey(file), "2");
        EXPECT_EQ(ZQPublicCtrl::getInstance()->getCurrentMapID(), "xiqi");
    }
}

TEST_F(ZQLoadingSceneTest, AMeditatingPlayerEntersTheMapOnlyAfterMeditationEnds) {
    replyGame("initialCall", StandInReply::ok(gameReply(0, initialBean(R"("meditation":{"id":4})"))));
    chooseRole(1);
    startLoading();
    // The initial call has succeeded at this point, but the road stops at the meditation view and
    // "enterMap" stays unsent until the checkout is accepted.
    ASSERT_TRUE(waitFor([] { return TMView::getInstance()->topComplexView() != nullptr; }));
    MeditationController* meditation = ViewManager::getInstance()->cachedMeditationController();
    ASSERT_NE(meditation, nullptr);
    EXPECT_NE(findByClass<MeditationView>(TMView::getInstance()->topComplexView()), nullptr);
    EXPECT_NE(TMView::getInstance()->getParent(), nullptr);
    EXPECT_FALSE(TMView::getInstance()->getReturnButton()->isVisible()) << "a seated player cannot leave by it";
    stepSeconds(1.0f);
    EXPECT_EQ(gameCalls("enterMap"), 0u);

    // A refused checkout keeps the player meditating.
    meditation->doCheckoutMeditationResult(GameServiceVO::createWithJsonValue(game_test::parsed(gameReply(7))));
    stepSeconds(0.5f);
    EXPECT_EQ(gameCalls("enterMap"), 0u);
    GameServiceVO* checkedOut = GameServiceVO::createWithJsonValue(game_test::parsed(gameReply(0)));
    // An accepted checkout takes the meditation off the leading actor, removes the view and lets
    // the road go on. The actor has no position, so it ends on "chaoge".
    checkedOut->setResultData(engine::String::create("12"));
    meditation->doCheckoutMeditationResult(checkedOut);
    EXPECT_EQ(GameData::getInstance()->getLeadingActor()->getMeditation(), nullptr);
    EXPECT_EQ(TMView::getInstance()->getParent(), nullptr);
    ASSERT_TRUE(waitForTheGameScene());
    EXPECT_EQ(ZQPublicCtrl::getInstance()->getCurrentMapID(), "chaoge");
}

TEST_F(ZQLoadingSceneTest, EveryFailureOfTheRoadReturnsToRoleSelection) {
    struct Case {
        const char* name;
        int lastPlayerId;
        const char* cmd;
        bool master;
        StandInReply reply;
        const char* title;
        const char* info = "M_ZQPUBLICCTRL_002";  // the message role selection shows
    };
    // A bad status or unusable content is logged under the step's own title, and a lost reply
    // under one of the fault titles. Statuses 8100 and 8000 on "enterMap" and 8101 on "mapInfo"
    // choose their own message; the other rows show the default one. A reply with status 0 still
    // fails if the player or the chosen role is missing from it.
    const Case cases[] = {
        {"switch refused", 2, "initData", true, StandInReply::ok(refused(1203)), "Switch"},
        {"switch without the chosen role", 2, "initData", true,
         StandInReply::ok(accepted(accountJson({R"({"id":2,"name":"Li Jing"})"}, 1))), "Switch"},
        {"switch lost", 2, "initData", true, StandInReply::withStatus(502), "LoadingFault"},
        {"initial call refused", 1, "initialCall", false, StandInReply::ok(gameReply(5)), "GS InitialCall"},
        {"initial call without the player", 1, "initialCall", false, StandInReply::ok(gameReply(0, "{}")),
         "GS InitialCall"},
        {"initial call lost", 1, "initialCall", false, StandInReply::dropped(), "LoadingFault"},
        {"map closed", 1, "enterMap", false, StandInReply::ok(gameReply(8100)), "EnterMap", "M_ZQPUBLICCTRL_006"},
        {"map refused 8000", 1, "enterMap", false, StandInReply::ok(gameReply(8000)), "EnterMap", "M_ZQPUBLICCTRL_008"},
        {"map description 8101", 1, "mapInfo", false, StandInReply::ok(gameReply(8101)), "MapInfo",
         "M_ZQPUBLICCTRL_007"},
        {"map refused", 1, "enterMap", false, StandInReply::ok(gameReply(9)), "EnterMap"},
        {"map lost", 1, "enterMap", false, StandInReply::withStatus(500), "EnterFault"},
        {"map description refused", 1, "mapInfo", false, StandInReply::ok(gameReply(9)), "MapInfo"},
        {"map description lost", 1, "mapInfo", false, StandInReply::withStatus(500), "MapInfoFault"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = [this, &c](const StandInReply& reply) {
            c.master ? replyMaster(c.cmd, reply) : replyGame(c.cmd, reply);
        };
        answer(c.reply);
        chooseRole(c.lastPlayerId);
        // Kept as a pointer, because the check further down is about identity: after a failed
        // switch GameData must still hold this very account and not an equal copy.
        MSGameUserInitDataVO* account = GameData::getInstance()->getGameUserData();
        // The bean and the log keep what earlier rows left. Both are cleared so that the checks
        // below can be met only by this row's failure.
        GameData::getInstance()->setInitialBean(nullptr);
        engine::LogSink::clear();
        // Auto-play has to be running before the road fails, otherwise finding it stopped
        // afterwards would prove nothing.
        ZQAI::getAI()->ai_doStartByCode("chat");
        startLoading();
        expectRoleSelection(c.title, c.info);
        EXPECT_FALSE(ZQAI::getAI()->getIsAIStart()) << "auto-play hears of the failure";
        if (c.master) {
            EXPECT_EQ(GameData::getInstance()->getGameUserData(), account) << "the old account stays";
            // The count covers the whole test and not one row, so it is 0 only because the rows
            // that fail at the master server come first. A new row of that kind has to go above
            // the first "initialCall" row.
            EXPECT_EQ(gameCalls("initialCall"), 0u);
        }
        if (std::string(c.cmd) == "initialCall") { EXPECT_EQ(GameData::getInstance()->getInitialBean(), nullptr); }
        // Put the good answer back for the next case.
        answer(StandInReply::ok(std::string(c.cmd) == "initialCall" ? gameReply(0, initialBean(""))
                             : std::string(c.cmd) == "enterMap" ? gameReply(0, "[]")
                             : std::string(c.cmd) == "mapInfo"  ? gameReply(0, R"({"mapId":"m-1"})")
                                                                : switchAccepted()));
    }
}

TEST_F(ZQLoadingSceneTest, ASecondInitialCallSendsNothingAndSaysSoFor3s) {
    // Holding the answer keeps the first call in flight, so the second one is made while the first
    // is still open.
    replyGame("initialCall", StandInReply::ok(gameReply(0, initialBean(""))).heldUntilReleased());
    chooseRole(1);
    ZQLoadingScene* scene = startLoading();
    ASSERT_TRUE(waitFor([this] { return server_.unansweredCount() == 1; }));
    EXPECT_TRUE(scene->isInitCallSent());
    scene->doInitCall();
    EXPECT_TRUE(engine::LogSink::contains("doInitCall double"));
    EXPECT_TRUE(messageShows("doInitCall double"));
    // The two steps come to 2.8 and 3.2 s, one on each side of the 3 s the message stays. The last
    // check counts one request after the answer, so the second call was dropped and not merely
    // delayed.
    stepSeconds(2.8f);
    EXPECT_TRUE(messageShows("doInitCall double"));
    stepSeconds(0.4f);
    EXPECT_FALSE(messageShows("doInitCall double"));
    server_.releaseHeld();
    ASSERT_TRUE(waitForTheGameScene());
    EXPECT_EQ(gameCalls("initialCall"), 1u);
}

TEST_F(ZQLoadingSceneTest, TheTipIsDrawnFromTheOneRandomSource) {
    chooseRole(1);
    std::vector<std::string> tips;
    for (int run = 0; run < 2; ++run) {
        // Seeding before each build starts the random sequence at the same place. A tip drawn from
        // any other source could differ between the two runs.
        engine::Random::seed(99);
        // The scene is built but not run: the tip is chosen while it is created, and no road
        // starts that would need servers or a chosen role.
        ZQLoadingScene* scene = ZQLoadingScene::ZQscene(0, "Default");
        ASSERT_NE(scene->getTipLabel(), nullptr);
        tips.push_back(scene->getTipLabel()->getString());
        // The label sits 106 below the middle of a 480 by 320 screen, at y = 160 - 106 = 54.
        EXPECT_EQ(scene->getTipLabel()->getPosition(), engine::Point(240, 160 - 106));
    }
    EXPECT_EQ(tips[0], tips[1]) << "the same seed, the same tip";
    EXPECT_TRUE(tips[0] == "tip one" || tips[0] == "tip two" || tips[0] == "tip three") << tips[0];

    writeFile("packaged/data/tip.plist", role_testing::arrayPlist({}));
    // An empty list of tips leaves the label null and writes a log line. Code that uses
    // getTipLabel has to allow for that.
    EXPECT_EQ(ZQLoadingScene::ZQscene(0, "Default")->getTipLabel(), nullptr);
    EXPECT_TRUE(engine::LogSink::contains("holds no tip"));
}

}  // namespace
