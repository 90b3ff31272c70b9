// The NPC and story dialog window as the player meets it on the game scene: pages
// typed out a character every 0.04 s, touches that complete and advance them, the
// speakers, the control pages, the ends of a line (battle, read request, close), the
// copies of the pages it plays, and auto-play's instance opening. Replies come from
// the game server stood in for on loopback.

#include <gtest/gtest.h>

#include <string>

#include "Models/model/ActorTaskVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapTransmissionPointVO.h"
#include "ZQDialogViewFixture.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/AcceptTaskController.h"
#include "game/controller/InstanceDetailController.h"
#include "game/controller/MainUIController.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "scenes/battle/BattleManager.h"
#include "scenes/map/GameLayer.h"

using dialog_testing::DialogFixture;
using engine::Point;
using map_testing::gameReply;
using testing_support::StandInReply;

namespace {

// Ten characters of three bytes and three of one.
const std::string kMixedPage = "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94"
                               "\xE5\x85\xAD\xE4\xB8\x83\xE5\x85\xAB\xE4\xB9\x9D\xE5\x8D\x81"
                               "abc";

class ZQDialogViewTest : public DialogFixture {};

TEST_F(ZQDialogViewTest, APageIsTypedACharacterATickAndATouchCompletesItThenAdvances) {
    ZQDialogView* dialog = open(nullptr, pages(R"({"speakerId":0,"content":")" + kMixedPage +
                                               R"("},{"speakerId":0,"content":"second"})"),
                                5, false);
    ASSERT_NE(dialog, nullptr);
    tapWindow();
    EXPECT_FALSE(dialog->getIsOpened()) << "touches before the bars are in do nothing";
    EXPECT_EQ(dialog->getDialogDetil()->count(), 2u);
    ASSERT_TRUE(runUntil([dialog] { return dialog->getIsOpened(); }));
    EXPECT_EQ(dialog->getContentCharCount(), 13);
    EXPECT_TRUE(dialog->getIsTyping());
    // 12 ticks (0.48 s) show twelve characters: ten of three bytes, two letters.
    stepSeconds(0.5f);
    EXPECT_EQ(content(), kMixedPage.substr(0, 32));
    EXPECT_TRUE(dialog->getIsTyping());
    stepSeconds(0.04f);
    EXPECT_EQ(content(), kMixedPage);
    EXPECT_FALSE(dialog->getIsTyping());

    // The second page: a touch while it types shows it whole at the next tick,
    // the touch after that closes the window (no page is left).
    tapWindow();
    EXPECT_TRUE(dialog->getIsTyping());
    EXPECT_NE(content(), "second");
    tapWindow();
    stepSeconds(0.05f);
    EXPECT_EQ(content(), "second");
    EXPECT_FALSE(dialog->getIsTyping());
    const unsigned ends = ZQAI::getAI()->hookCalls("aiCallBack_DialogEnd");
    tapWindow();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(ZQAI::getAI()->hookCalls("aiCallBack_DialogEnd"), ends + 1);
}

TEST_F(ZQDialogViewTest, CharactersAreCountedByTheirLeadBytes) {
    // Texts from the server are UTF-8: two- and four-byte characters are one each,
    // and a cut character never runs past the text.
    ZQDialogView* dialog = open(nullptr, pages(R"({"speakerId":0,"content":"x"})"), 5);
    ASSERT_NE(dialog, nullptr);
    const struct {
        const char* name;
        std::string text;
        int characters;
        int n;
        std::string prefix;  // getContentByLength(n)
    } cases[] = {
        {"ASCII", "abc", 3, 2, "ab"},
        {"two-byte", "\xC3\xA9t\xC3\xA9", 3, 1, "\xC3\xA9"},
        {"four-byte", "\xF0\x9F\x98\x80!", 2, 1, "\xF0\x9F\x98\x80"},
        {"three-byte cut short at the end", "a\xE4\xB8", 2, 1, "a"},
        {"stray continuation byte", "\x80z", 2, 1, "\x80"},
        {"empty", "", 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog->doShowDialogContent(2, 0, 0, c.text, "", true);
        EXPECT_EQ(dialog->getContentCharCount(), c.characters);
        EXPECT_EQ(dialog->getContentByLength(c.n), c.prefix);
        EXPECT_TRUE(dialog->getIsTyping() || c.n >= c.characters);
        EXPECT_EQ(dialog->getContentByLength(c.characters), c.text) << "the whole text from the last character on";
        EXPECT_FALSE(dialog->getIsTyping());
    }
}

TEST_F(ZQDialogViewTest, TheSpeakerDecidesPortraitNameAndWhatIsShown) {
    ZQDialogView* dialog = open(nullptr,
                                pages(R"({"speakerId":3,"content":"Jiang:first:second"},)"
                                      R"({"speakerId":3,"content":"no colon, {$playername$} and {$playername$}"},)"
                                      R"({"speakerId":-1,"content":"nobody's"},)"
                                      R"({"speakerId":0,"content":"mine"})"),
                                5);
    ASSERT_NE(dialog, nullptr);
    typeOut();
    EXPECT_EQ(name(), "Jiang");
    EXPECT_EQ(content(), "first") << "parts after the second are not shown";
    EXPECT_TRUE(dialog->getNpcPortrait()->isVisible());
    EXPECT_FALSE(dialog->getRolePortrait()->isVisible());
    EXPECT_EQ(dialog->getContentLabel()->getPosition(), Point(138, 5));
    EXPECT_EQ(dialog->getNpcPortrait()->getPosition(), Point(0, 10)) << "slid in";

    tapWindow();
    typeOut();
    EXPECT_EQ(name(), "");
    EXPECT_EQ(content(), "no colon, Nezha and {$playername$}") << "only the first name tag is replaced";

    // Nobody's page shows nothing and is used up: the touch shows nothing new,
    // the next one the role's page.
    tapWindow();
    typeOut();
    EXPECT_EQ(content(), "no colon, Nezha and {$playername$}");
    tapWindow();
    typeOut();
    EXPECT_EQ(name(), "Nezha");
    EXPECT_EQ(content(), "mine");
    EXPECT_TRUE(dialog->getRolePortrait()->isVisible());
    EXPECT_FALSE(dialog->getNpcPortrait()->isVisible());
    EXPECT_EQ(dialog->getContentLabel()->getPosition(), Point(28, 5));
    EXPECT_EQ(dialog->getRolePortrait()->getPosition(), Point(480 - 110, 10));
}

TEST_F(ZQDialogViewTest, TheRecordsGivenKeepTheirPagesForTheNextOpening) {
    // A cached NPC, task or line opens the window again with the same pages.
    DialogLineVO* story = pages(R"({"speakerId":0,"content":"one"},{"speakerId":0,"content":"two"})");
    engine::Array* npcLines = lines(R"([{"id":5,"dialogDetails":[{"speakerId":2,"content":"hello"}]}])");
    MapNPCVO* keeper = npc(R"({"npc":{"id":12}})");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NE(open(nullptr, story, 5), nullptr);
        typeOut();
        EXPECT_EQ(content(), "one");
        tapWindow();
        tapWindow();
        tapWindow();
        tapWindow();
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(story->getDialogDetails()->count(), 2u);

        ASSERT_NE(open(npcLines, keeper, 1), nullptr);
        typeOut();
        EXPECT_EQ(content(), "hello");
        tapWindow();
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(static_cast<DialogLineVO*>(npcLines->objectAtIndex(0))->getDialogDetails()->count(), 1u);
    }
}

TEST_F(ZQDialogViewTest, ThePrivateMapQuestionAsksAgainAndItsAnswers) {
    struct Case {
        const char* name;
        StandInReply reply;
        bool closes;
        std::string message;  // of the result message, "" for none
    };
    const Case cases[] = {
        {"refreshed", StandInReply::ok(gameReply(0)), true, ""},
        {"closed map", StandInReply::ok(gameReply(8043)), false, LOC_TEXT("M_ZQDIALOGVIEW_001")},
        {"another refusal", StandInReply::ok(gameReply(9)), false, "9\n" + LOC_TEXT("U_GAME_OPERATE_FAIL")},
        {"transport fault", StandInReply::withStatus(500), false, LOC_TEXT("S_ABORTED_CONNECTION")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyGame("refreshPrivateMap", c.reply);
        ZQDialogView* dialog = open(nullptr,
                                    pages(R"({"speakerId":0,"control":true,"content":"zbyuser,7,Into the cave?"})"), 5);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(content(), "Into the cave?");
        EXPECT_TRUE(dialog->getGoButton()->isVisible());
        EXPECT_TRUE(dialog->getStayButton()->isVisible());
        tapWindow();
        EXPECT_EQ(content(), "Into the cave?") << "the page stays first";
        EXPECT_EQ(dialog->getDialogDetil()->count(), 1u);

        const size_t asked = gameRequests("refreshPrivateMap").size();
        tap(testing_support::worldCentre(dialog->getGoButton()));
        ASSERT_TRUE(waitForReplies());
        ASSERT_EQ(gameRequests("refreshPrivateMap").size(), asked + 1);
        EXPECT_EQ(gameRequests("refreshPrivateMap").back().field("baseMapId"), "town");
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "the loading message went";
        EXPECT_EQ(window() == nullptr, c.closes);
        if (!c.message.empty()) {
            EXPECT_TRUE(messageWithText(c.message)) << c.message;
        }
        if (window()) {
            // Staying closes the window.
            tap(testing_support::worldCentre(dialog->getStayButton()));
            EXPECT_EQ(window(), nullptr);
        }
    }
    // Any other number of parts asks nothing.
    ZQDialogView* dialog = open(nullptr, pages(R"({"speakerId":0,"control":true,"content":"zbyuser,Into?"})"), 5);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(content(), "");
    EXPECT_FALSE(dialog->getGoButton()->isVisible());
}

TEST_F(ZQDialogViewTest, TheCutSceneScrollsTheMapAndPausesTouchesUntilItsEndThenTheNextPageShows) {
    // A map wider and higher than the screen, so that the scene's scroll shows.
    writeMap("town", map_testing::MapSpec::ground(40, 60));
    scene_ = startScene();
    ASSERT_NE(scene_, nullptr);
    GameLayer* map = scene_->getGameLayer();
    ASSERT_NE(map, nullptr);
    const Point start = map->getPosition();
    const Point scrolled = map->ZQCG_doGetMapPositionByPoint(Point(20, 16));
    ASSERT_NE(scrolled, start);

    ZQDialogView* dialog = open(nullptr,
                                pages(R"({"speakerId":0,"content":"before"},)"
                                      R"({"speakerId":0,"control":true,"content":"nanjixianwen"},)"
                                      R"({"speakerId":0,"content":"after"})"),
                                5);
    ASSERT_NE(dialog, nullptr);
    typeOut();
    testing_support::PostCounter ended("NANJIXIANWEN_CALL");
    tapWindow();
    EXPECT_FALSE(dialog->getTouchAdvances());
    EXPECT_FALSE(dialog->getTouchIndicator()->isVisible());
    EXPECT_EQ(content(), "before");
    // The map scrolls to the scene's cell in 1.5 s; touches meanwhile change nothing.
    stepSeconds(0.7f);
    EXPECT_NE(map->getPosition(), start);
    EXPECT_NE(map->getPosition(), scrolled);
    tapWindow();
    stepSeconds(0.6f);
    EXPECT_EQ(ended.posts, 0);
    EXPECT_FALSE(dialog->getTouchAdvances());
    EXPECT_EQ(content(), "before");
    // The scroll ends the scene (no story NPC stands on this map); the page after it shows.
    stepSeconds(0.3f);
    EXPECT_EQ(map->getPosition(), scrolled);
    EXPECT_EQ(ended.posts, 1);
    EXPECT_TRUE(dialog->getTouchAdvances());
    EXPECT_TRUE(dialog->getTouchIndicator()->isVisible());
    typeOut();
    EXPECT_EQ(content(), "after");
}

TEST_F(ZQDialogViewTest, AnAcceptPageOfATaskOpensTheTaskDialog) {
    NPCTaskVO* offer = keep(NPCTaskVO::createWithJsonValue(game_test::parsed(R"({"task":{"id":55}})")));
    engine::Array* taskLines = lines(R"([{"id":8,"dialogDetails":[{"speakerId":0,"content":"Help me."},)"
                                     R"({"speakerId":0,"control":true,"content":"accept"}]}])");
    const unsigned accepts = ZQAI::getAI()->hookCalls("maskCall_TaskAccept");
    ASSERT_NE(open(taskLines, offer, 3), nullptr);
    typeOut();
    EXPECT_EQ(content(), "Help me.");
    tapWindow();
    EXPECT_EQ(window(), nullptr);
    AcceptTaskController* accept = ViewManager::getInstance()->cachedAcceptTaskController();
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->getTaskType(), 2);
    ASSERT_NE(accept->getTask(), nullptr);
    EXPECT_EQ(accept->getTask()->getId(), 55);
    EXPECT_NE(accept->getView()->getParent(), nullptr) << "the task dialog shows";
    EXPECT_EQ(ZQAI::getAI()->hookCalls("maskCall_TaskAccept"), accepts + 1);

    // The same page of an NPC's line only closes the window.
    accept->getView()->removeFromParent();
    ASSERT_NE(open(taskLines, npc(R"({"npc":{"id":12}})"), 1), nullptr);
    typeOut();
    tapWindow();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(accept->getView()->getParent(), nullptr);
    EXPECT_EQ(ZQAI::getAI()->hookCalls("maskCall_TaskAccept"), accepts + 1);
}

// A task may come without pages of its own; it can still be taken: the window
// opens and hands over to its accept dialog.
TEST_F(ZQDialogViewTest, ATaskWithoutPagesOfItsOwnOpensItsTaskDialog) {
    NPCTaskVO* offer = keep(NPCTaskVO::createWithJsonValue(game_test::parsed(R"({"task":{"id":56}})")));
    const struct {
        const char* what;
        engine::Array* lines;
    } cases[] = {
        {"no lines", nullptr},
        {"an empty list of lines", lines("[]")},
        {"a line without pages", lines(R"([{"id":9}])")},
    };
    AcceptTaskController* accept = ViewManager::getInstance()->getAcceptTaskController();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        accept->setTask(nullptr);
        ASSERT_NE(open(c.lines, offer, 3), nullptr);
        EXPECT_EQ(window(), nullptr) << "the window gave way";
        ASSERT_NE(accept->getTask(), nullptr);
        EXPECT_EQ(accept->getTask()->getId(), 56);
        EXPECT_NE(accept->getView()->getParent(), nullptr) << "the task dialog shows";
        accept->getView()->removeFromParent();
    }
}

TEST_F(ZQDialogViewTest, TheNoviceStoryStartsAutoPlayOnTheTrackedTask) {
    MainUIController* main = ViewManager::getInstance()->getMainUIController();
    for (bool tracked : {true, false}) {
        SCOPED_TRACE(tracked);
        main->setMyTask(tracked ? ActorTaskVO::createWithJsonValue(
                                      game_test::parsed(R"({"status":1,"task":{"id":100000,"path":"npc:12,7"}})"))
                                : nullptr);
        ZQAI::getAI()->ai_Exit();
        const unsigned ends = ZQAI::getAI()->hookCalls("aiCallBack_DialogEnd");
        ZQDialogView* dialog = open(nullptr, nullptr, 4);
        ASSERT_NE(dialog, nullptr);
        typeOut();
        EXPECT_EQ(content(), LOC_TEXT("M_ZQDIALOGVIEW_012"));
        tapWindow();
        typeOut();
        EXPECT_EQ(content(), LOC_TEXT("M_ZQDIALOGVIEW_013"));
        tapWindow();
        EXPECT_EQ(window(), nullptr);
        // Started on the tracked task's path (here it ends at once: no such NPC).
        if (tracked) { EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), "npc:12,7"); }
        // Auto-play taking over is no dialog end.
        EXPECT_EQ(ZQAI::getAI()->hookCalls("aiCallBack_DialogEnd"), ends + (tracked ? 0 : 1));
    }
    main->setMyTask(nullptr);
}

TEST_F(ZQDialogViewTest, AFightLineStartsItsBattleAndTheWindowWaitsForItsEnd) {
    // A refused battle ends the battle view with a defeat.
    replyGame("startPVCBattle", StandInReply::ok(gameReply(9)));
    engine::Array* fight =
        lines(R"([{"id":9,"fight":true,"monsters":{"id":401},"dialogDetails":[{"speakerId":0,"content":"Fight!"}]}])");
    ZQDialogView* dialog = open(fight, npc(R"({"npc":{"id":12}})"), 1);
    ASSERT_NE(dialog, nullptr);
    typeOut();
    tapWindow();
    ASSERT_NE(window(), nullptr) << "the window waits in its closed look";
    EXPECT_FALSE(dialog->getCanReadMore());
    EXPECT_EQ(dialog->getLowerBox()->getPosition(), Point(240, 0));
    EXPECT_EQ(content(), "");
    // The battle scene asks for its battle a second after it appears.
    ASSERT_TRUE(waitFor([this] { return gameRequests("startPVCBattle").size() == 1; }));
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(gameRequests("startPVCBattle")[0].field("mapMonsterId"), "401");
    ASSERT_TRUE(runUntil([this] { return window() == nullptr; })) << "the battle's end closes it";
    ASSERT_TRUE(runUntil([this] { return !runningScene()->getChildByTag(ZQPublicCtrl::kBattleLayerTag); }));
    ce::removeMsg();

    // Another member leads the fight group: no battle.
    GameData::getInstance()->setFightGroup(
        FightGroupVO::createWithJsonValue(game_test::parsed(R"({"id":3,"leader":{"id":99}})")));
    ASSERT_NE(open(fight, npc(R"({"npc":{"id":12}})"), 1), nullptr);
    typeOut();
    tapWindow();
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(messageShows("M_GAMELAYER_010"));
    EXPECT_EQ(gameRequests("startPVCBattle").size(), 1u);

    // A fight line without its monster group closes the window.
    GameData::getInstance()->setFightGroup(nullptr);
    ASSERT_NE(open(lines(R"([{"id":9,"fight":true,"dialogDetails":[]}])"), npc(R"({"npc":{"id":12}})"), 1), nullptr);
    EXPECT_EQ(window(), nullptr);
}

TEST_F(ZQDialogViewTest, AMonsterGroupTellsItsSuccessOrFailureAfterTheBattle) {
    const std::string group = R"({"id":401,"dialogBegin":{"id":1,"fight":true,"dialogDetails":[)"
                              R"({"speakerId":0,"content":"Wolves!"}]},)"
                              R"("dialogSuccess":{"id":2,"dialogDetails":[{"speakerId":0,"content":"Won."}]},)"
                              R"("dialogFail":{"id":3,"dialogDetails":[{"speakerId":0,"content":"Lost."}]}})";
    for (bool won : {true, false}) {
        SCOPED_TRACE(won);
        // The reply waits, so that the test decides how the battle ends.
        replyGame("startPVCBattle", StandInReply::ok(gameReply(9)).heldUntilReleased());
        MapMonsterVO* monsters = keep(MapMonsterVO::createWithJsonValue(game_test::parsed(group)));
        ZQDialogView* dialog = open(nullptr, monsters, 2);
        ASSERT_NE(dialog, nullptr);
        dialog->setCutMapMonster(monsters);
        typeOut();
        EXPECT_EQ(content(), "Wolves!");
        const size_t asked = gameRequests("startPVCBattle").size();
        tapWindow();
        ASSERT_TRUE(waitFor([this, asked] { return gameRequests("startPVCBattle").size() > asked; }));
        engine::NotificationCenter::getInstance()->postNotification(BattleManager::kViewRemovedNotification,
                                                                    engine::Boolean::create(won));
        stepSeconds(0.45f);
        typeOut();
        EXPECT_EQ(content(), won ? "Won." : "Lost.");
        EXPECT_EQ(monsters->getDialogBegin()->getDialogDetails()->count(), 1u) << "the group keeps its dialog";
        server_.releaseHeld();
        ASSERT_TRUE(waitForReplies());
        ASSERT_NE(window(), nullptr) << "the battle's own end is heard once";
        tapWindow();
        EXPECT_EQ(window(), nullptr);
    }
}

TEST_F(ZQDialogViewTest, ARecordLineIsReportedAsReadBeforeTheWindowCloses) {
    struct Case {
        const char* name;
        StandInReply reply;
        int novice;
        unsigned checks;  // task checks of the main screen
    };
    const Case cases[] = {
        {"read, a novice", StandInReply::ok(gameReply(0, "{}")), 1, 1},
        {"read, no novice", StandInReply::ok(gameReply(0, "{}")), 0, 0},
        {"refused", StandInReply::ok(gameReply(9)), 1, 0},
        {"transport fault", StandInReply::withStatus(500), 1, 0},
    };
    MainUIController* main = ViewManager::getInstance()->getMainUIController();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held, so that the wait can be seen however fast the reply comes.
        StandInReply held = c.reply;
        replyGame("readDialog", held.heldUntilReleased());
        LeadingActorUtil::getLeadingActor()->setNovice(c.novice);
        const unsigned checks = main->getTaskCheckCount();
        const size_t asked = gameRequests("readDialog").size();
        ZQDialogView* dialog =
            open(lines(R"([{"id":44,"record":true,"dialogDetails":[{"speakerId":0,"content":"Noted."}]}])"),
                 npc(R"({"npc":{"id":12}})"), 1);
        ASSERT_NE(dialog, nullptr);
        typeOut();
        tapWindow();
        ASSERT_NE(window(), nullptr) << "waits for the reply";
        EXPECT_NE(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
        // The loading message takes the touches meanwhile.
        tapWindow();
        ASSERT_NE(window(), nullptr);
        ASSERT_TRUE(waitFor([this, asked] { return gameRequests("readDialog").size() > asked; }));
        server_.releaseHeld();
        ASSERT_TRUE(waitForReplies());
        EXPECT_EQ(window(), nullptr);
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
        EXPECT_EQ(gameRequests("readDialog").back().field("dialogId"), "44");
        EXPECT_EQ(gameRequests("readDialog").back().field("npcId"), "12");
        EXPECT_EQ(main->getTaskCheckCount(), checks + c.checks);
        if (alert()) alert()->removeFromParent();
    }
    EXPECT_EQ(gameRequests("readDialog").size(), 4u) << "one request per line, a touch meanwhile sends none";
}

TEST_F(ZQDialogViewTest, AWindowClosedBeforeItsReplyIsCalledByNobody) {
    replyGame("refreshPrivateMap", StandInReply::ok(gameReply(8043)).heldUntilReleased());
    ZQDialogView* dialog =
        open(nullptr, pages(R"({"speakerId":0,"control":true,"content":"zbyuser,7,Into the cave?"})"), 5);
    ASSERT_NE(dialog, nullptr);
    tap(testing_support::worldCentre(dialog->getGoButton()));
    ASSERT_TRUE(waitFor([this] { return gameRequests("refreshPrivateMap").size() == 1; }));
    scene_->doRemoveDialogsView();
    step();
    ce::removeMsg();
    server_.releaseHeld();
    ASSERT_TRUE(waitForReplies());
    EXPECT_FALSE(messageShows("M_ZQDIALOGVIEW_001"));
}

TEST_F(ZQDialogViewTest, AutoPlaysInstanceStepOpensNoBarsAndAsksAboutThePoint) {
    ZQAI* ai = ZQAI::getAI();
    ai->StepType = 6;
    ai->setMaskNpcAction(18);
    InstanceDetailController* detail = ViewManager::getInstance()->getInstanceDetailController();
    detail->setMTPoint(MapTransmissionPointVO::createWithJsonValue(
        game_test::parsed(R"({"mapId":"field","mapName":"Green Fields","x":3,"y":4})")));
    GameData::getInstance()->setNonstopFB(true);
    const unsigned reports = ai->hookCalls("aiCallBack_NpcAction");
    ZQDialogView* dialog = open(nullptr, npc(R"({"npc":{"id":12,"bitmap":262144}})"), 1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ai->hookCalls("aiCallBack_NpcAction"), reports + 1);
    EXPECT_EQ(ai->getLastNpcActionState(), 0);
    EXPECT_FALSE(dialog->getIsOpened());
    EXPECT_EQ(dialog->getUpperBar()->getPosition(), Point(240, 320)) << "the bars stay out of sight";

    dialog->doAction(18);
    EXPECT_EQ(window(), nullptr);
    ASSERT_NE(alert(), nullptr);
    EXPECT_NE(testing_support::findByText(alert(), "Go on to Green Fields?"), nullptr);
    // The answer goes to the hub, which outlives the window.
    tapAlertButton("BTN_006");
    ASSERT_TRUE(waitFor([this] { return gameRequests("enterMap").size() == 1; }));
    EXPECT_EQ(gameRequests("enterMap")[0].field("baseMapId"), "field");
    ASSERT_TRUE(waitForReplies());

    // Without a nonstop run there is nothing to ask: the window closes.
    GameData::getInstance()->setNonstopFB(false);
    ASSERT_NE(open(nullptr, npc(R"({"npc":{"id":12}})"), 1), nullptr);
    window()->doAction(18);
    EXPECT_EQ(window(), nullptr);
    detail->setMTPoint(nullptr);
}

}  // namespace
