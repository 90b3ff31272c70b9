/*
 * Plays pushed messages through the long poll and then reads what the chat, the screen messages,
 * the main screen, the fight group page and the session data hold. The fixture keeps one poll
 * waiting at the server; a push lets it go, has the next poll bring the batch and returns once a
 * further poll is waiting. Subscribing has to come first in a test, since a push relies on a poll
 * already being held. Topic changes are read from the add and remove commands the server received,
 * in the order they came.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlowTestSupport.h"
#include "Models/JsonAdapter.h"
#include "Models/model/EventNoticeVO.h"
#include "Models/model/ChatMessageVO.h"
#include "Models/model/FightGroupVO.h"
#include "game/controller/ChatController.h"
#include "game/controller/FightGroupController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/ScreenMsgController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "services/MessageManager.h"
#include "services/MessageUtil.h"
#include "session/ZQAI.h"
#include "support/ScreenMessages.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEParticle/CEParticleSystemQuad.h"

using flow_test::FlowFixture;
using flow_test::gameReply;
using flow_test::kPollPath;
using testing_support::ReceivedRequest;
using testing_support::StandInReply;

namespace {

// A message of the poll's reply.
std::string message(const std::string& topic, const std::string& body) {
    // The body goes in as raw JSON, so a caller passes an object's text, or "null" for a message
    // without content.
    return R"({"id":1,"topic":{"stTopic":")" + topic + R"("},"body":)" + body + "}";
}

// The dotted topics of an add or remove command, in the order sent.
std::vector<std::string> topicsOf(const ReceivedRequest& request) {
    Json::Value list;
    std::vector<std::string> topics;
    // A field that does not parse gives an empty list, which then fails the caller's comparison
    // instead of stopping the test here.
    if (!json::parse(request.field("topics"), list)) return topics;
    json::forEachElement(list, [&](const Json::Value& topic) { topics.push_back(json::asString(topic["stTopic"])); });
    return topics;
}

// The player 7 in the game, the push topics subscribed, the screens the pushes
// reach made, and the long poll held at the server.
class MessageUtilTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        openSession();
        // The id ends up in the personal topics the tests expect, such as "bulletin.7",
        // "battle.start-7" and "chat.private.7".
        setLeadingActor(2, 20)->setId(7);
        ViewManager* screens = ViewManager::getInstance();
        chat = screens->getChatController();
        messages = screens->getScreenMsgController();
        main = screens->getMainUIController();
        groups = screens->getFightGroupController();
    }

    // Answered polls stay in the list, so its size only grows during a test and can serve as a
    // counter.
    std::vector<ReceivedRequest> polls() const {
        std::vector<ReceivedRequest> found;
        for (const ReceivedRequest& request : server_.requests()) {
            if (request.path == kPollPath) found.push_back(request);
        }
        return found;
    }
    // Both halves are needed: the count tells that a new poll has come, and the single unanswered
    // request that it is the one being held and no command still waits for its reply.
    bool untilPollHeld(size_t count) {
        return testing_support::runFramesUntilReply(
            [&] { return polls().size() >= count && server_.unansweredCount() == 1; }, flow_test::kMaxFrames);
    }
    void subscribeAll() {
        MessageUtil::getInstance()->listenMyMessage();
        ASSERT_TRUE(untilPollHeld(1));
    }
    // The next poll answers the messages; returns once they were handled and the
    // poll after is held at the server.
    void push(const std::vector<std::string>& list) {
        std::string body;
        // The comma depends on whether anything has been written yet, so one message goes without
        // a comma and an empty list gives "[]".
        for (const std::string& m : list) body += (body.empty() ? "" : ",") + m;
        const size_t before = polls().size();
        // Traced with poll 1 held: the first release ends that poll, poll 2 picks up the messages
        // and is held, the second release delivers them, and poll 3 is held under the quiet reply.
        // Each reply must be set before the release that brings the next poll, or that poll would
        // take the earlier one.
        server_.reply(kPollPath, StandInReply::ok(gameReply(0, "[" + body + "]")).heldUntilReleased());
        server_.releaseHeld();
        ASSERT_TRUE(untilPollHeld(before + 1));
        server_.reply(kPollPath, quietPoll());
        server_.releaseHeld();
        ASSERT_TRUE(untilPollHeld(before + 2));
    }

    // Borrowed from the ViewManager in SetUp; the fixture releases none of them.
    ChatController* chat = nullptr;
    ScreenMsgController* messages = nullptr;
    MainUIController* main = nullptr;
    FightGroupController* groups = nullptr;
};

TEST_F(MessageUtilTest, EnteringSubscribesTheFourTopicsInOneCommandTheChatAndTheFightGroup) {
    // The group is set before subscribing, so that entering finds it and adds the topics of group
    // 3 along with the player's own.
    GameData::getInstance()->setFightGroup(
        FightGroupVO::createWithJsonValue(game_test::parsed(R"({"id": 3, "leader": {"id": 7}})")));
    subscribeAll();
    ASSERT_TRUE(untilGameRequests("addTopic", 4));
    const std::vector<ReceivedRequest> adds = gameRequests("addTopic");
    EXPECT_EQ(topicsOf(adds[0]), (std::vector<std::string>{"bulletin", "bulletin.7", "battle.start-7", "event"}));
    // The chat's own topics in one command: no map, country or clan yet.
    EXPECT_EQ(topicsOf(adds[1]), (std::vector<std::string>{"chat.world.world", "chat.private.7"}));
    EXPECT_EQ(topicsOf(adds[2]), std::vector<std::string>{"fightGroup.3"});
    EXPECT_EQ(topicsOf(adds[3]), std::vector<std::string>{"chat.group.3"});

    // A second entry while the topics stand sends nothing new for them.
    MessageUtil::getInstance()->listenMyMessage();
    // A command that should not be sent cannot be waited for, so some frames are run to give it
    // the chance to appear.
    stepFrames(10);
    EXPECT_EQ(gameRequests("addTopic").size(), 4u);
}

TEST_F(MessageUtilTest, BulletinsShowByTheirTypeAndPlayTheirFlowerEffect) {
    subscribeAll();
    // One batch mixes five bulletins: type 3 scrolls, type 0 goes to the chat, an empty text with
    // FLOWER2 brings only the flowers, an empty text with the unmatched name FLOWER9 brings
    // nothing, and a null body is passed over without disturbing the rest.
    push({message("bulletin", R"({"messageType": 3, "message": "scrolls"})"),
          message("bulletin.7", R"({"messageType": 0, "message": "to the chat"})"),
          message("bulletin", R"({"messageType": 1, "message": "", "sfx": "FLOWER2"})"),
          message("bulletin", R"({"messageType": 3, "message": "", "sfx": "FLOWER9"})"),
          message("bulletin", "null")});
    std::vector<std::string> bulletins;
    for (auto* line : testing_support::screenMessageItems<ce::CELabelTTFStroke>(ScreenMsgController::kScrollInfoTag)) {
        bulletins.push_back(line->getString());
    }
    EXPECT_EQ(bulletins, std::vector<std::string>{"scrolls"});
    ASSERT_EQ(chat->getChatMessages()->count(), 1u);
    auto* line = static_cast<ChatMessageVO*>(chat->getChatMessages()->objectAtIndex(0));
    EXPECT_EQ(line->getChannelType(), "system");
    EXPECT_EQ(line->getMessage(), "to the chat");
    const auto showers =
        testing_support::screenMessageItems<ce::CEParticleSystemQuad>(ScreenMsgController::kSendFlowersTag);
    ASSERT_EQ(showers.size(), 1u);
    EXPECT_EQ(showers[0]->getTotalParticles(), 20u);
    // None of the five may raise an alert, so the one looked for after the next push can only come
    // from type 2.
    EXPECT_EQ(alert(), nullptr);

    push({message("bulletin.7", R"({"messageType": 2, "message": "read me"})")});
    EXPECT_TRUE(alertShows("read me"));
}

TEST_F(MessageUtilTest, APushedBattleStopsAutoPlayFirstThenOpensTheBattle) {
    subscribeAll();
    ZQAI* ai = ZQAI::getAI();
    ai->setIsAIStart(true);
    ai->StepType = ZQAI::kAutoFight;
    // The battle must be closed beforehand, or its being open after the push would prove nothing.
    ASSERT_FALSE(ai->getIsBattleView_Open());
    push({message("battle.start-7", R"({"id": 5})")});
    EXPECT_FALSE(ai->getIsAIStart()) << "the timed auto-fight ended";
    EXPECT_FALSE(ai->ai_isAutoFight(true));
    EXPECT_TRUE(ai->getIsBattleView_Open());
}

TEST_F(MessageUtilTest, AnEventNoticeOfType1IsKeptAndShownAnyOtherOnlyTimesTheCreditEvent) {
    subscribeAll();
    // The two notices carry different times, 9000 and 4000, so the last check can tell that type 1
    // left the credit event's time alone.
    push({message("event", R"({"type": 2, "countDown": 9000})")});
    EXPECT_EQ(GameData::getInstance()->getInitialBean()->getCreditEventRemainTime(), 9000);
    EXPECT_EQ(GameData::getInstance()->getEventNotice(), nullptr);
    EXPECT_EQ(main->getActivityNotice(), nullptr);

    push({message("event", R"({"type": 1, "countDown": 4000})")});
    EventNoticeVO* notice = GameData::getInstance()->getEventNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getCountDown(), 4000);
    // The main screen is handed the same object the session keeps, hence the comparison of
    // pointers.
    EXPECT_EQ(main->getActivityNotice(), notice);
    EXPECT_EQ(GameData::getInstance()->getInitialBean()->getCreditEventRemainTime(), 9000);
}

TEST_F(MessageUtilTest, AFightGroupPushKeepsTheGroupWhileItNamesThePlayerAndLeavesItOtherwise) {
    subscribeAll();
    MessageUtil::getInstance()->listenFightGroup(3);
    // The game's and the chat's topics on entry, then the group's and its chat's.
    ASSERT_TRUE(untilGameRequests("addTopic", 4));
    // The fight group page is open: each push refreshes it from the session.
    runningScene()->addChild(viewOf(groups));

    // Led by the player: kept, and its topic not subscribed twice.
    push({message("fightGroup.3", R"({"id": 3, "leader": {"id": 7}, "members": [{"id": 8}]})")});
    ASSERT_NE(GameData::getInstance()->getFightGroup(), nullptr);
    // The push has returned, so its message was handled, and the number of add commands is still
    // the one from before it.
    EXPECT_EQ(gameRequests("addTopic").size(), 4u);
    EXPECT_EQ(groups->getFightGroup(), GameData::getInstance()->getFightGroup());

    // Kicked out, though still listed: the group goes with its topic.
    push({message("fightGroup.3", R"({"id": 3, "leader": {"id": 8}, "members": [{"id": 7}], "kickout": 7})")});
    EXPECT_EQ(GameData::getInstance()->getFightGroup(), nullptr);
    ASSERT_TRUE(untilGameRequests("removeTopic", 1));
    EXPECT_EQ(topicsOf(gameRequests("removeTopic")[0]), std::vector<std::string>{"fightGroup.3"});
    EXPECT_FALSE(MessageManager::getInstance()->isSubscribe("fightGroup.3"));
    // The group's chat topic has to go too, although the command checked above names only
    // "fightGroup.3".
    EXPECT_FALSE(MessageManager::getInstance()->isSubscribe("chat.group.3"));
    EXPECT_EQ(groups->getFightGroup(), nullptr);
    viewOf(groups)->removeFromParent();
}

TEST_F(MessageUtilTest, AFightGroupPushKeepsTheGroupOnlyWhenItNamesThePlayerAsLeaderOrMember) {
    subscribeAll();
    struct Case {
        const char* name;
        const char* body;
        bool stays;
    };
    // The last case sets the limit of membership: player 7 is listed, but without a leader in the
    // push the group is still dropped.
    const Case cases[] = {
        {"a member under another leader", R"({"id": 3, "leader": {"id": 8}, "members": [{"id": 9}, {"id": 7}]})",
         true},
        {"neither leader nor member", R"({"id": 3, "leader": {"id": 8}, "members": [{"id": 9}]})", false},
        {"the leader without members", R"({"id": 3, "leader": {"id": 7}})", true},
        {"a member of a group without a leader", R"({"id": 3, "members": [{"id": 7}]})", false},
    };
    MessageManager* topics = MessageManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player is in the group, its topic subscribed, when the push comes.
        GameData::getInstance()->setFightGroup(
            FightGroupVO::createWithJsonValue(game_test::parsed(R"({"id": 3, "leader": {"id": 7}})")));
        MessageUtil::getInstance()->listenFightGroup(3);
        // After a case that kept the group the topic still stands, and this wait is over at once.
        ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return topics->isSubscribe("fightGroup.3"); },
                                                         flow_test::kMaxFrames));
        push({message("fightGroup.3", c.body)});
        const FightGroupVO* kept = GameData::getInstance()->getFightGroup();
        if (c.stays) {
            // Fatal on purpose, because the next line reads through the pointer.
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->getId(), 3);
            EXPECT_TRUE(topics->isSubscribe("fightGroup.3"));
        } else {
            EXPECT_EQ(kept, nullptr);
            EXPECT_FALSE(topics->isSubscribe("fightGroup.3"));
        }
    }
}

}  // namespace
