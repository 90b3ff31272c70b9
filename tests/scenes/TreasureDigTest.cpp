// The treasure dig as the player meets it on the game scene: a tap on the dig
// button, the 2 s bar on the engine clock, the reply from the loopback game
// server, the pay prompt, the arrow and hint of a miss and the chest of a find,
// and the dig forgotten when the map goes.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "MapSceneFixture.h"
#include "Models/model/ActorTreasureMapVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Clock.h"
#include "engine/platform/Audio.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "Models/model/ChatMessageVO.h"
#include "game/controller/ChatController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/ScreenMsgController.h"
#include "game/util/ViewManager.h"
#include "session/ZQAI.h"
#include "support/Frames.h"
#include "support/ScreenMessages.h"

using engine::Point;
using map_testing::gameReply;
using testing_support::StandInReply;

namespace {

// The bar's length in ticks: at one tick each 0.02 s, 100 ticks make 2 s. Tests step to this tick
// to see a dig end, and the first test also to the tick before it.
constexpr int kTicksOfTheBar = 100;

// SetUp lays down texts, frames, sound and purse; a test then queues its reply with replyGame,
// calls digScene and taps. layer_ is set by digScene alone, so stepToTick must come after it. The
// hud, the actor and the guide are reached through singletons and read afresh by the helpers.
class TreasureDigTest : public map_testing::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        // Each key has a wording of its own, so a matched text tells which key was used. The
        // placeholders take figures: a price of 5 reads "pay 5 to dig?", two free digs left read
        // "free 2".
        writeFile("data/LANGUAGE_sc",
                  R"({"M_GAMELAYER_014":"pay to dig?","M_GAMELAYER_015":"pay %lld to dig?",)"
                  R"("M_GAMELAYER_016":"nothing back","M_GAMELAYER_017":"too little gold",)"
                  R"("M_GAMELAYER_018":"digging","M_GAMELAYER_019":"dug enough","M_GAMELAYER_020":"not here",)"
                  R"("M_GAMELAYER_021":"no map","M_GAMELAYER_022":"no gold",)"
                  R"("M_GAMELAYER_023":"to the right","M_GAMELAYER_024":"further down",)"
                  R"("M_GAMELAYER_025":"to the left","M_GAMELAYER_026":"further up",)"
                  R"("M_MULTILAYERSCENE_004":"free %d","BTN_053":"no","BTN_006":"pay"})");
        GameLocalize::getInstance()->init();
        testing_support::addFrame("xbbutton1.png", 40, 40);
        testing_support::addFrame("xbbutton2.png", 40, 40);
        testing_support::addFrame("xb_direction_right.png", 30, 12);
        testing_support::addFrame("xb_direction_down.png", 12, 30);
        for (const char* frame : {"bg_rect_004.png", "button_001s_normal.png", "progress_fg_001.png",
                                  "progress_bg_001.png", "progress_hl_001.png"}) {
            testing_support::addFrame(frame, 60, 30);
        }
        testing_support::addFrame("button_001_normal.png", 50, 24);
        writeFile("sound/digging.mp3", "loop");
        // digSoundPlays counts active effects, so effects have to be switched on for the looping
        // sound to be seen.
        GameData::getInstance()->setSoundEffectFlag(true);
        // No dig made out of three free ones: unless a test sets another actor, a tap digs for
        // free and no prompt comes up.
        setActor(0, 3, 10, 0);
    }
    void TearDown() override {
        // -1 is the step type the guide has when no tutorial runs.
        ZQAI::getAI()->StepType = -1;
        MapSceneFixture::TearDown();
    }

    // The leading actor with a treasure map of `count` digs made of `freeTimes`
    // free ones, and that purse.
    static void setActor(int count, int freeTimes, long long gold, long long token) {
        // The fragment starts with a comma because it is appended to the actor's other fields.
        // Free digs left are freeTimes less count: 0 of 3 digs freely, 3 of 3 leads to the pay
        // prompt.
        setLeadingActor(",\"gold\":" + std::to_string(gold) + ",\"token\":" + std::to_string(token) +
                        ",\"actorTreasuerMap\":{\"count\":" + std::to_string(count) +
                        ",\"freeTimes\":" + std::to_string(freeTimes) + "}");
    }
    static LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }
    static ActorTreasureMapVO* treasureMap() { return actor()->getActorTreasuerMap(); }
    // The body of a successful dig. "gold" is not the purse but the price kept for the next paid
    // dig, and "count" replaces the treasure map's own. `more` is spliced in before the closing
    // brace, so it must bring its leading comma.
    static std::string hunt(int tips, const std::string& more = "") {
        return R"({"count":1,"freeTimes":3,"gold":4,"tips":)" + std::to_string(tips) + more + "}";
    }

    // The scene with the dig button shown.
    MultiLayerScene* digScene() {
        MultiLayerScene* scene = startScene();
        scene->doShowDigTreasuer(true);
        // Taken again on each call, since the loops start a scene per case and must not go on with
        // the layer of the case before.
        layer_ = scene->getGameLayer();
        return scene;
    }
    void tapDig() { tap(testing_support::worldCentre(MultiLayerScene::instance()->getDigButton())); }
    // Null while no prompt is open, which is how the tests tell a free dig from one that asks.
    engine::Node* alert() const { return runningScene()->getChildByTag(ce::kAlertTag); }
    void answerAlert(const std::string& button) {
        // A failed ASSERT leaves only this helper, not the test that called it; the test runs on
        // with the failure recorded.
        ASSERT_NE(alert(), nullptr);
        tap(testing_support::worldCentre(testing_support::findByText(alert(), button)));
    }
    static MainUIController* hud() { return ViewManager::getInstance()->getMainUIController(); }
    static bool digSoundPlays() { return engine::Audio::getInstance()->getActiveEffectCount() > 0; }
    // Steps frames until the bar has ticked `ticks` times (or the dig ended).
    void stepToTick(int ticks) {
        // Also stops when the dig ends, as the ticks then stand still and the target might never
        // be reached. Nothing is returned when the limit of 400 runs out, so callers check the
        // state themselves.
        runUntil([&] { return layer_->getPickTicks() >= ticks || !layer_->getIsTreasuer(); }, 400);
    }

    GameLayer* layer_ = nullptr;
};

TEST_F(TreasureDigTest, AReplyAtHalfASecondWaitsForTheBarToReachItsEnd) {
    replyGame("digTreasuer", StandInReply::ok(gameReply(0, hunt(10))).heldUntilReleased());
    digScene();
    // Read before the tap, to be compared with the x and y that the request carries.
    const Point cell = layer_->getStartCell();
    const double tapped = engine::Clock::getInstance().monotonic();
    tapDig();
    ASSERT_TRUE(layer_->getIsTreasuer());
    EXPECT_TRUE(digSoundPlays()) << "a free dig digs with its looping sound";
    // The request has to be at the server before it can be inspected; being held, it stays
    // unanswered.
    ASSERT_TRUE(waitFor([this] { return server_.unansweredCount() == 1; }));
    const auto sent = gameRequests("digTreasuer");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("x"), std::to_string(static_cast<int>(cell.x)));
    EXPECT_EQ(sent[0].field("y"), std::to_string(static_cast<int>(cell.y)));
    EXPECT_EQ(sent[0].field("gold"), "false");

    const auto sinceTap = [tapped] { return engine::Clock::getInstance().monotonic() - tapped; };
    ASSERT_TRUE(runUntil([&] { return sinceTap() >= 0.5; }));
    // At 0.5 s that is 0.5 / 0.02 = 25 ticks. The margin of 1.5 ticks, 0.03 s, allows for frames
    // that fall between ticks.
    EXPECT_NEAR(layer_->getPickTicks(), sinceTap() / 0.02, 1.5) << "one tick each 0.02 s";
    EXPECT_TRUE(hud()->isPickProgressShown());
    EXPECT_EQ(hud()->getPickProgressCaption(), "digging");
    server_.releaseHeld();
    // The reply travels on the wall clock, so that it meets the bar at 0.5 s and
    // not some frames later.
    for (int i = 0; i < 2000 && server_.unansweredCount() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The server counts the reply as answered once it is sent; the pause gives it time to cross
    // the loopback. No frames are stepped in the loop or here, so the bar does not move on.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_TRUE(waitForReplies());
    EXPECT_LT(sinceTap(), 1.0);
    EXPECT_TRUE(layer_->getDigReplyArrived());
    EXPECT_TRUE(layer_->getIsTreasuer()) << "the reply waits for the bar";
    EXPECT_FALSE(layer_->getDirectionArrow()->isVisible());

    // One tick short of the end the dig must still run, although its reply came long before: 99
    // ticks keep it, the 100th ends it.
    stepToTick(kTicksOfTheBar - 1);
    EXPECT_TRUE(layer_->getIsTreasuer()) << "tick " << layer_->getPickTicks();
    stepToTick(kTicksOfTheBar);
    EXPECT_FALSE(layer_->getIsTreasuer());
    EXPECT_NEAR(sinceTap(), 2.0, 0.05) << "the bar runs 2 s";
    // Both conditions of the end, reply in and bar full, are cleared, so that the next dig has to
    // meet them again.
    EXPECT_FALSE(layer_->getDigReplyArrived());
    EXPECT_FALSE(layer_->getDigProgressDone());
    EXPECT_FALSE(hud()->isPickProgressShown());
    EXPECT_FALSE(digSoundPlays());
    EXPECT_TRUE(layer_->getDirectionArrow()->isVisible());
    // The 4 is the "gold" of the reply, kept as the price the next prompt shows.
    EXPECT_EQ(layer_->getDigGoldFigure(), 4);
    EXPECT_EQ(treasureMap()->getCount(), 1);
    EXPECT_EQ(ZQAI::getAI()->getLastTreasureEvent(), 0) << "a hint moves the guide on";
    // Half a second would add 25 ticks if the tick were still scheduled.
    stepSeconds(0.5f);
    EXPECT_EQ(layer_->getPickTicks(), kTicksOfTheBar) << "the tick stopped";
}

TEST_F(TreasureDigTest, AFailureDuringTheBarEndsTheDigAtOnceAndAFaultWaitsForTheBar) {
    // A status the server answers with ends the dig at once and shows its message; a fault of the
    // connection leaves the bar to run out first.
    struct Case {
        const char* what;
        StandInReply reply;
        const char* messageKey;  // "" for none
        bool endsAtOnce;
    };
    const Case cases[] = {
        {"8028", StandInReply::ok(gameReply(8028)), "M_GAMELAYER_019", true},
        {"8057", StandInReply::ok(gameReply(8057)), "M_GAMELAYER_020", true},
        {"8043", StandInReply::ok(gameReply(8043)), "M_GAMELAYER_022", true},
        {"a lost connection", StandInReply::dropped(), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replyGame("digTreasuer", c.reply);
        digScene();
        tapDig();
        ASSERT_TRUE(waitForReplies());
        // The answer must come in before the bar is full, or the two kinds of ending could not be
        // told apart.
        EXPECT_LT(layer_->getPickTicks(), kTicksOfTheBar);
        EXPECT_EQ(layer_->getIsTreasuer(), !c.endsAtOnce);
        // With an empty key the messages are not looked at; the case does not claim that none
        // shows.
        if (*c.messageKey) { EXPECT_TRUE(messageShows(c.messageKey)); }
        if (c.endsAtOnce) {
            const int ticks = layer_->getPickTicks();
            stepSeconds(0.5f);
            EXPECT_EQ(layer_->getPickTicks(), ticks) << "the tick stopped at the end";
        } else {
            stepToTick(kTicksOfTheBar);
            EXPECT_FALSE(layer_->getIsTreasuer());
        }
        EXPECT_FALSE(digSoundPlays());
        EXPECT_FALSE(hud()->isPickProgressShown());
        // Both kinds of ending tell the guide -1, the event that ends its tutorial, where a hint
        // tells it 0.
        EXPECT_EQ(ZQAI::getAI()->getLastTreasureEvent(), -1);
        EXPECT_FALSE(layer_->getDirectionArrow()->isVisible());
    }
}

TEST_F(TreasureDigTest, StatusEightyTwentyEmptiesTheTreasureMapsCount) {
    replyGame("digTreasuer", StandInReply::ok(gameReply(8020)));
    // Two of three digs made: one is still free, so no prompt comes between, and a count other
    // than 0 makes the emptying visible.
    setActor(2, 3, 10, 0);
    digScene();
    tapDig();
    ASSERT_TRUE(waitForReplies());
    EXPECT_FALSE(layer_->getIsTreasuer());
    EXPECT_EQ(treasureMap()->getCount(), 0);
    EXPECT_TRUE(messageShows("M_GAMELAYER_021"));
}

TEST_F(TreasureDigTest, WithoutFreeDigsTheTapAsksToPayAndThePaidDigLowersTheBalance) {
    // `figure` is the price the layer holds, 0 for none; `sent` says whether the answer leads to a
    // request; the last two are the purse afterwards.
    struct Case {
        const char* what;
        long long gold, token, figure;
        const char* answer;
        const char* question;
        bool sent;
        long long goldAfter, tokenAfter;
    };
    // With 10 gold, 3 token and a price of 5, the token goes first and pays 3, gold pays the other
    // 2, leaving 8 and 0. A price of 5 against 2 gold stops at 0 instead of -3. Without a price 2
    // is taken, and a purse of 1 gold sends nothing.
    const Case cases[] = {
        {"1 gold is too little", 1, 0, 0, "pay", "pay to dig?", false, 1, 0},
        {"declined", 10, 0, 0, "no", "pay to dig?", false, 10, 0},
        {"no price shown takes 2", 10, 0, 0, "pay", "pay to dig?", true, 8, 0},
        {"the price shown, token first", 10, 3, 5, "pay", "pay 5 to dig?", true, 8, 0},
        {"never below 0", 2, 0, 5, "pay", "pay 5 to dig?", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replyGame("digTreasuer", StandInReply::ok(gameReply(0, hunt(20))));
        setActor(3, 3, c.gold, c.token);
        // The requests add up over the cases, so each case compares with the number it started
        // from.
        const size_t before = gameRequests("digTreasuer").size();
        digScene();
        // The price is kept on the layer, so it is set after the scene has started and before the
        // tap that builds the question.
        layer_->setDigGoldFigure(c.figure);
        tapDig();
        EXPECT_TRUE(layer_->getIsTreasuer()) << "the prompt keeps the dig";
        ASSERT_NE(alert(), nullptr);
        EXPECT_NE(testing_support::findByText(alert(), c.question), nullptr);
        // The open prompt already counts as a dig, so this tap must not send a request.
        tapDig();
        EXPECT_EQ(gameRequests("digTreasuer").size(), before) << "a second tap does nothing";
        answerAlert(c.answer);
        if (!c.sent) {
            EXPECT_FALSE(layer_->getIsTreasuer());
            // Compares both ways: the message must show when paying with less than 2 gold and must
            // not show after a refusal.
            EXPECT_EQ(messageShows("M_GAMELAYER_017"), c.gold < 2 && std::string(c.answer) == "pay");
            // A few frames give a request sent by mistake the time to turn up.
            stepFrames(4);
            EXPECT_EQ(gameRequests("digTreasuer").size(), before);
            if (std::string(c.answer) == "no") { EXPECT_EQ(ZQAI::getAI()->getLastTreasureEvent(), -1); }
            continue;
        }
        EXPECT_FALSE(digSoundPlays()) << "a paid dig digs silently";
        ASSERT_TRUE(waitForReplies());
        const auto sent = gameRequests("digTreasuer");
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().field("gold"), "true");
        // The purse is lowered on the client: the reply's "gold" of 4 is a price and does not
        // overwrite it.
        EXPECT_EQ(actor()->getGold(), c.goldAfter);
        EXPECT_EQ(actor()->getToken(), c.tokenAfter);
        stepToTick(kTicksOfTheBar);
        EXPECT_FALSE(layer_->getIsTreasuer());
    }
}

TEST_F(TreasureDigTest, EachHintTurnsTheArrowItsWayAndTellsThePlayer) {
    struct Case {
        int tips;
        const char* frame;
        float scaleX, scaleY;
        Point anchor;
        const char* hint;
    };
    // Two pictures serve four directions, mirrored by a scale of -1 about the anchor. The right
    // arrow, 30 wide and anchored at its left edge, covers 0 to 30 from the actor; mirrored it
    // covers -30 to 0. The down arrow hangs from its top edge and flips upwards in the same way.
    const Case cases[] = {
        {10, "xb_direction_right.png", 1, 1, Point(0, 0.5f), "to the right"},
        {20, "xb_direction_down.png", 1, 1, Point(0.5f, 1), "further down"},
        {30, "xb_direction_right.png", -1, 1, Point(0, 0.5f), "to the left"},
        {40, "xb_direction_down.png", 1, -1, Point(0.5f, 1), "further up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tips);
        replyGame("digTreasuer", StandInReply::ok(gameReply(0, hunt(c.tips))));
        // The reply of the case before left the count at 1; starting from 0 again keeps each case
        // alike.
        setActor(0, 3, 10, 0);
        digScene();
        tapDig();
        ASSERT_TRUE(waitForReplies());
        stepToTick(kTicksOfTheBar);
        ASSERT_FALSE(layer_->getIsTreasuer());
        engine::Sprite* arrow = layer_->getDirectionArrow();
        EXPECT_TRUE(arrow->isVisible());
        EXPECT_TRUE(arrow->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->spriteFrameByName(c.frame)));
        EXPECT_EQ(arrow->getScaleX(), c.scaleX);
        EXPECT_EQ(arrow->getScaleY(), c.scaleY);
        EXPECT_EQ(arrow->getAnchorPoint(), c.anchor);
        EXPECT_EQ(arrow->getPosition(), layer_->getLeadingRole()->getPosition());
        // Both stand on the same point, so the order decides that the actor is drawn over the
        // arrow's near end.
        EXPECT_GT(layer_->getLeadingRole()->getZOrder(), arrow->getZOrder());
        const auto lines = testing_support::multiScreenLines();
        ASSERT_FALSE(lines.empty());
        // The newest line is last; lines of earlier cases may stand before it.
        EXPECT_EQ(lines.back().text, c.hint);
        EXPECT_EQ(lines.back().colour, engine::Rgb(0, 255, 0));
        engine::Array* chatLines = ViewManager::getInstance()->getChatController()->getChatMessages();
        ASSERT_GT(chatLines->count(), 0u);
        EXPECT_EQ(static_cast<ChatMessageVO*>(chatLines->lastObject())->getMessage(), c.hint);
        // The label follows the reply without another doShowDigTreasuer: 3 free less 1 made leaves
        // 2.
        EXPECT_EQ(MultiLayerScene::instance()->getDigCountLabel()->getString(), "free 2");
    }
}

TEST_F(TreasureDigTest, TheCountOfFreeDigsHidesFrom101On) {
    // 100 and 101 stand on either side of the limit. The text is set in both cases; only the
    // visibility changes.
    const struct {
        int freeTimes;
        const char* text;
        bool shown;
    } cases[] = {{0, "free 0", true}, {100, "free 100", true}, {101, "free 101", false}, {150, "free 150", false}};
    MultiLayerScene* scene = digScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freeTimes);
        setActor(0, c.freeTimes, 0, 0);
        // Called again after each change of actor, because this call brings the label up to the
        // new figures.
        scene->doShowDigTreasuer(true);
        EXPECT_TRUE(scene->getDigButton()->isVisible());
        EXPECT_EQ(scene->getDigCountLabel()->getString(), c.text);
        EXPECT_EQ(scene->getDigCountLabel()->isVisible(), c.shown);
    }
    scene->doShowDigTreasuer(false);
    EXPECT_FALSE(scene->getDigButton()->isVisible());
    EXPECT_FALSE(scene->getDigCountLabel()->isVisible());
}

TEST_F(TreasureDigTest, TheChestFoundHidesButtonAndArrowAndIsApplied) {
    // A miss first shows the arrow; the find then takes it away.
    replyGame("digTreasuer", StandInReply::ok(gameReply(0, hunt(10))));
    MultiLayerScene* scene = digScene();
    tapDig();
    ASSERT_TRUE(waitForReplies());
    stepToTick(kTicksOfTheBar);
    ASSERT_TRUE(layer_->getDirectionArrow()->isVisible());

    replyGame("digTreasuer",
              StandInReply::ok(gameReply(0, hunt(0, R"(,"chest":{"acquisitions":[{"id":1,"targetType":3,)"
                                                    R"("targetId":4,"amount":5}],"attributes":{"4":"15"}})"))));
    // One of three digs is made by now, so this one is free as well and asks nothing.
    tapDig();
    ASSERT_TRUE(waitForReplies());
    stepToTick(kTicksOfTheBar);
    EXPECT_FALSE(layer_->getIsTreasuer());
    EXPECT_FALSE(scene->getDigButton()->isVisible());
    EXPECT_FALSE(scene->getDigCountLabel()->isVisible());
    EXPECT_FALSE(layer_->getDirectionArrow()->isVisible());
    // The purse held 10; the 15 is the value under "4" in the chest's attributes.
    EXPECT_EQ(actor()->getGold(), 15) << "the chest's attributes are applied";
    // 9 is the guide's event for a chest found, which ends the tutorial at whatever sub-step it
    // stands.
    EXPECT_EQ(ZQAI::getAI()->getLastTreasureEvent(), 9);
}

TEST_F(TreasureDigTest, WithoutATreasureMapTheTapOnlyTellsTheGuide) {
    setLeadingActor("");
    digScene();
    // The counter may already stand above 0, so the test looks for one call more and not for a
    // total.
    const unsigned told = ZQAI::getAI()->hookCalls("maskCall_TreasureStep");
    tapDig();
    EXPECT_FALSE(layer_->getIsTreasuer());
    EXPECT_EQ(ZQAI::getAI()->hookCalls("maskCall_TreasureStep"), told + 1);
    stepFrames(4);
    EXPECT_TRUE(gameRequests("digTreasuer").empty());
}

TEST_F(TreasureDigTest, AMapChangeForgetsTheDigsRequestAndItsPrompt) {
    // The request: its reply, held past the change, finds nobody.
    replyGame("digTreasuer", StandInReply::ok(gameReply(0, hunt(10))).heldUntilReleased());
    digScene();
    tapDig();
    ASSERT_TRUE(waitFor([this] { return server_.unansweredCount() == 1; }));
    // Releasing the map ends the dig, its bar and its sound right away, while the request is still
    // unanswered.
    layer_->doReleaseMapData();
    EXPECT_FALSE(layer_->getIsTreasuer());
    EXPECT_FALSE(hud()->isPickProgressShown());
    EXPECT_FALSE(digSoundPlays());
    server_.releaseHeld();
    ASSERT_TRUE(waitForReplies());
    // Longer than the 2 s of a whole bar, so a tick left running would have reached 100 by the
    // check below.
    stepSeconds(2.2f);
    EXPECT_FALSE(layer_->getDirectionArrow()->isVisible());
    EXPECT_LT(layer_->getPickTicks(), kTicksOfTheBar);

    // The prompt: answered after the change, it pays for nothing.
    setActor(3, 3, 10, 0);
    digScene();
    tapDig();
    ASSERT_NE(alert(), nullptr);
    layer_->doReleaseMapData();
    // The prompt outlives the release of the map and can still be answered, but its answer no
    // longer belongs to a dig.
    answerAlert("pay");
    stepFrames(4);
    // The one request is that of the first half of this test; the answered prompt adds none.
    EXPECT_EQ(gameRequests("digTreasuer").size(), 1u);
    EXPECT_FALSE(layer_->getIsTreasuer());
    EXPECT_EQ(actor()->getGold(), 10);
}

}  // namespace
