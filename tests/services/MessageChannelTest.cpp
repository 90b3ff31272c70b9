#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Models/JsonAdapter.h"
#include "Models/JsonValue.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/Message.h"
#include "Models/model/MessageTopic.h"
#include "common/ce/CEController.h"
#include "common/ce/CEView.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "game/util/GameData.h"
#include "libs/libhttp/MyHttpClient.h"
#include "platform/MyUtilities.h"
#include "services/GameService.h"
#include "services/MessageManager.h"
#include "services/MessageService.h"
#include "services/ServiceTesting.h"
#include "support/EngineFixture.h"
#include "support/FrameSteps.h"
#include "support/StandInServer.h"

using service_testing::kMaxFrames;
using testing_support::EngineFixture;
using testing_support::ReceivedRequest;
using testing_support::runFramesUntilReply;
using testing_support::StandInReply;
using testing_support::StandInServer;
using LoopState = MessageManager::LoopState;

namespace {

const char* const kPollPath = "/session/jsonPoll";
const char* const kCommandPath = "/session/jsoncontr";
const char* const kToken = "tok en&42";  // a blank and an ampersand: the body must encode them
// The log line that marks a poll being sent. pollsSent counts its occurrences, so clearing the log
// also sets that count back to zero.
const char* const kPollSent = "Message say: bubble!!!";
// Matches the actor id in the initial bean of SetUp; messages filtered for actor 7 are meant for
// this player.
const int kOwnActorId = 7;

// A text that does not parse is reported together with its content, and the test goes on with the
// value as it stands.
Json::Value parsed(const std::string& text) {
    Json::Value value;
    EXPECT_TRUE(json::parse(text, value)) << text;
    return value;
}

// The payload is inserted as raw JSON, so a text needs its own quotes, and "true" or "[]" go in as
// they are.
std::string envelope(int status, const std::string& resultData = "null") {
    return R"({"name":"x","status":)" + std::to_string(status) + R"(,"resultData":)" + resultData + "}";
}

// A message object of the poll's reply; `properties` is a JSON object text or none.
std::string message(int n, const std::string& topic, const char* properties = nullptr) {
    // The number serves as the id and as "n" in the body, so a recorded "first:3" points to
    // message 3.
    std::string text = R"({"id":)" + std::to_string(n) + R"(,"topic":{"stTopic":")" + topic + R"("},"body":{"n":)" +
                       std::to_string(n) + "}";
    if (properties) text += std::string(R"(,"properties":)") + properties;
    return text + "}";
}

// What subscribers heard, in order: "<who>:<n of the body>".
std::vector<std::string>& heard() {
    // Shared by all subscribers, so that the order between two of them can be compared, and
    // static, so that it outlasts a test unless SetUp clears it.
    static std::vector<std::string> calls;
    return calls;
}

void record(const char* who, engine::Object* body) {
    const JsonValue* value = dynamic_cast<const JsonValue*>(body);
    // A body of another type is recorded as "?", which shows up as a mismatch in the comparison
    // instead of a crash in the callback.
    heard().push_back(std::string(who) + ":" + (value ? std::to_string(json::asInt(value->value["n"])) : "?"));
}

// A callback target that records under its name. The name is kept as a pointer and not copied, so
// it has to outlive the subscriber; string literals do.
class Subscriber : public engine::Object {
public:
    explicit Subscriber(const char* name) : name_(name) {}
    void onMessage(engine::Object* body) { record(name_, body); }
    // Like a fight-group handler that learns from the push that it left the group.
    void onMessageLeaving(engine::Object* body) {
        // Recorded before leaving, so the message that causes the departure still counts as heard.
        record(name_, body);
        MessageManager::getInstance()->unSubscribe("fightGroup.3");
    }

private:
    const char* name_;
};

// A controller as subscriber, to show that a subscription ends with the screen that made it.
class SubscribingController : public CEController {
public:
    CE_CONTROLLER_CREATE_FUNC(SubscribingController, CEView)
    explicit SubscribingController(CEView* view) : CEController(view) {}
    void onMessage(engine::Object* body) { record("controller", body); }
};

class MessageChannelTest : public EngineFixture {
protected:
    // The order matters: the server address and the replies must be in place before openSession,
    // which already sends a command.
    void SetUp() override {
        EngineFixture::SetUp();
        heard().clear();
        GameData::getInstance()->setGameServerUrl(server_.url());
        GameData::getInstance()->setInitialBean(
            InitialBean::createWithJsonValue(parsed(R"({"actor":{"id":7}})")));
        server_.replyWhen(kCommandPath, "cmd", "addTopic", StandInReply::ok(envelope(0, "true")));
        server_.replyWhen(kCommandPath, "cmd", "removeTopic", StandInReply::ok(envelope(0, "true")));
        // Polls are held by default, so the loop rests after one poll instead of spinning through
        // empty replies.
        server_.reply(kPollPath, quietPoll());
        first_ = new Subscriber("first");
        second_ = new Subscriber("second");
        openSession();
    }

    void TearDown() override {
        // The manager goes first, as it owns the loop that would send another poll and holds the
        // callbacks to the subscribers.
        MessageManager::destroyInstance();
        // The long poll's client, and its worker, go before the server and the engine.
        EXPECT_TRUE(service_testing::endLongPollClient());
        // Taken off the services before its last reference is released further down, so no service
        // is left with a dangling listener.
        BaseService::removeListenerEverywhere(session_);
        MessageService::destroyInstance();
        GameData::getInstance()->clearData();
        GameService::destroyInstance();
        EngineFixture::TearDown();
        engine::safeRelease(session_);
        engine::safeRelease(first_);
        engine::safeRelease(second_);
    }

    // A poll reply the server holds until released, with no messages.
    static StandInReply quietPoll() { return StandInReply::ok(envelope(0, "[]")).heldUntilReleased(); }

    void openSession() {
        server_.replyWhen(kCommandPath, "cmd", "initialCall",
                          StandInReply::ok(envelope(0, std::string(R"({"sessionId":")") + kToken + R"("})")));
        // Created once and kept, because a test whose session has ended calls this function again.
        if (!session_) session_ = new engine::Object();
        // Both callbacks are null: nothing is to be heard from this call, and its success is read
        // from the token instead.
        GameService::getInstance()->addCurrentListener(session_, nullptr, nullptr);
        GameService::getInstance()->initialCallByActorId(kOwnActorId, "msid");
        // Waits for a token that is not empty, so the old one must be gone before this is called;
        // with a token still set, the wait would be over at once.
        ASSERT_TRUE(runFramesUntilReply([] { return GameService::getInstance()->getToken()[0] != '\0'; }, kMaxFrames));
        // Drops the lines of the login, so that the searches and counts of a test start from an
        // empty log.
        engine::LogSink::clear();
    }

    MessageManager* manager() { return MessageManager::getInstance(); }

    std::vector<ReceivedRequest> requestsOn(const char* path, const char* cmd = nullptr) const {
        std::vector<ReceivedRequest> found;
        for (const ReceivedRequest& request : server_.requests()) {
            // Without a command name every request on the path matches, which is what the polls
            // need.
            if (request.path == path && (!cmd || request.field("cmd") == cmd)) found.push_back(request);
        }
        return found;
    }
    std::vector<ReceivedRequest> polls() const { return requestsOn(kPollPath); }
    std::vector<ReceivedRequest> commands(const char* cmd) const { return requestsOn(kCommandPath, cmd); }
    // Polls the client sent, whether or not they reached the server yet.
    size_t pollsSent() const { return engine::LogSink::count(kPollSent); }

    // Until `count` polls reached the server and only the last one is held there.
    bool untilPollsAtServer(size_t count) {
        // The count is compared for equality, so one poll too many makes the wait run out just as
        // a missing one does.
        return runFramesUntilReply(
            [&] { return polls().size() == count && server_.unansweredCount() == 1; }, kMaxFrames);
    }
    bool untilCommands(const char* cmd, size_t count) {
        // It is not enough that the commands arrived; their answers must have been dealt with too.
        // One parked request is tolerated, which leaves room for the poll that the server is
        // holding.
        return runFramesUntilReply(
            [&] { return commands(cmd).size() == count && MessageService::getInstance()->getParkedCount() <= 1; },
            kMaxFrames);
    }

    // Lets the held poll's reply go; returns once the loop has taken it and either
    // left polling or has its next poll held at the server.
    void releasePoll() {
        // Both counts are taken before the release, since the next poll may be sent at any moment
        // after it.
        const size_t sent = pollsSent();
        const size_t atServer = polls().size();
        server_.releaseHeld();
        ASSERT_TRUE(runFramesUntilReply(
            [&] {
                // An error, an ended session or a lack of topics takes the loop out of polling,
                // and then no further poll is to be expected.
                if (manager()->getLoopState() != LoopState::kPolling) return true;
                return pollsSent() > sent && polls().size() == atServer + 1 && server_.unansweredCount() == 1;
            },
            kMaxFrames));
    }

    // The held poll goes back quiet; the next one is answered with `reply`.
    void answerNextPoll(StandInReply reply) {
        // The poll already at the server keeps the quiet reply it met on arrival, so the new reply
        // applies to the one after it.
        server_.reply(kPollPath, reply.heldUntilReleased());
        releasePoll();
        // Put back after the next poll has arrived and picked up `reply`; any earlier and that
        // poll would be a quiet one too. A call thus uses two polls: with poll 1 held, poll 2 gets
        // the answer and poll 3 is left waiting.
        server_.reply(kPollPath, quietPoll());
        releasePoll();
    }

    // Meant for a loop that is not polling. While a poll is out, a further subscription sends
    // none, and the wait for one more would run out; second topics are therefore subscribed
    // directly.
    void subscribeAndAwaitPoll(const std::string& topic, Subscriber* subscriber) {
        const size_t atServer = polls().size();
        manager()->subscribe(topic, subscriber, MESSAGE_FN(Subscriber::onMessage));
        ASSERT_TRUE(untilPollsAtServer(atServer + 1));
    }

    StandInServer server_;
    engine::Object* session_ = nullptr;
    Subscriber* first_ = nullptr;
    Subscriber* second_ = nullptr;
};

// ---- the records

TEST_F(MessageChannelTest, ATopicIsItsTextAndThePiecesBetweenItsDots) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    // Empty pieces are kept, so "a..b" has three pieces and a trailing dot adds an empty last one.
    const Case cases[] = {
        {"bulletin", {"bulletin"}},
        {"chat.world.world", {"chat", "world", "world"}},
        {"a..b", {"a", "", "b"}},
        {"fightGroup.", {"fightGroup", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MessageTopic* topic = MessageTopic::createWithStringTopic(c.text);
        EXPECT_EQ(c.text, topic->getSTTopic());
        std::vector<std::string> pieces;
        for (engine::String* piece : engine::each<engine::String>(topic->getATopic())) pieces.push_back(piece->str());
        EXPECT_EQ(c.pieces, pieces);

        // Read back from what it writes.
        MessageTopic* read = MessageTopic::createWithJsonValue(topic->proxyForJson());
        // Writing and reading back must lose nothing, because polls and commands send topics in
        // this same form.
        EXPECT_EQ(c.text, read->getSTTopic());
        EXPECT_EQ(c.pieces.size(), read->getATopic()->count());
    }
    EXPECT_EQ("{\n   \"ATopic\" : [ \"bulletin\", \"12\" ],\n   \"stTopic\" : \"bulletin.12\"\n}\n",
              MessageTopic::createWithStringTopic("bulletin.12")->toJsonString());
}

TEST_F(MessageChannelTest, AMessageKeepsItsIdTopicFiltersAndBody) {
    // The id is 2^53 + 1, which would lose its last digit if it passed through a double on the
    // way.
    Message* full = Message::createWithJsonValue(parsed(
        R"({"id":9007199254740993,"topic":{"stTopic":"map.m1","ATopic":["map","m1"]},)"
        R"("properties":{"actor":7,"fightGroup":"3","rate":1.5},"body":{"text":"hi","list":[1,2]}})"));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(9007199254740993LL, full->getId());
    ASSERT_NE(full->getTopic(), nullptr);
    EXPECT_EQ("map.m1", full->getTopic()->getSTTopic());
    ASSERT_NE(full->getProperties(), nullptr);
    // Filter values become texts whatever their JSON type, so 7 and "7" compare equal later on; a
    // fraction is given six decimals.
    EXPECT_EQ("7", full->getProperties()->valueForKey("actor")->str());
    EXPECT_EQ("3", full->getProperties()->valueForKey("fightGroup")->str());
    EXPECT_EQ("1.500000", full->getProperties()->valueForKey("rate")->str());
    EXPECT_EQ("hi", full->getBody()["text"].asString());
    EXPECT_EQ(2u, full->getBody()["list"].size());

    // Just the id is present here. Code that handles messages must therefore be ready for a null
    // topic, null properties and a null body.
    Message* bare = Message::createWithJsonValue(parsed(R"({"id":1})"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(nullptr, bare->getTopic());
    EXPECT_EQ(nullptr, bare->getProperties());
    EXPECT_TRUE(bare->getBody().isNull());
}

// ---- subscribing and the request bodies

TEST_F(MessageChannelTest, TheFirstSubscriptionAddsTheTopicAndPollsForItTheNextOnlyAddsItsOwn) {
    subscribeAndAwaitPoll("bulletin.12", first_);
    ASSERT_TRUE(untilCommands("addTopic", 1));
    EXPECT_EQ(LoopState::kPolling, manager()->getLoopState());

    const ReceivedRequest add = commands("addTopic")[0];
    EXPECT_EQ(kToken, add.field("token"));
    // The add command carries the styled text, blanks and line breaks included.
    EXPECT_EQ("[\n   {\n      \"ATopic\" : [ \"bulletin\", \"12\" ],\n      \"stTopic\" : \"bulletin.12\"\n   }\n]\n",
              add.field("topics"));
    // A position of 0 means that the body starts with this text, which fixes the order of the
    // fields as well as the escaping of the token.
    EXPECT_EQ(0u, add.body.find("cmd=addTopic&token=tok+en%2642&topics=%5B%0A"));

    const ReceivedRequest poll = polls()[0];
    EXPECT_EQ(kToken, poll.field("token"));
    // The poll writes its topics compactly, unlike the styled text with line breaks in the add
    // command.
    EXPECT_EQ(R"([{"ATopic":["bulletin","12"],"stTopic":"bulletin.12"}])", poll.field("topics"));
    EXPECT_EQ(0u, poll.body.find("token=tok+en%2642&topics=%5B%7B%22ATopic%22"));

    // A second topic while the poll is held: its add command, and no second poll.
    manager()->subscribe("chat.world.world", second_, MESSAGE_FN(Subscriber::onMessage));
    ASSERT_TRUE(untilCommands("addTopic", 2));
    EXPECT_EQ(R"(chat.world.world)", parsed(commands("addTopic")[1].field("topics"))[0]["stTopic"].asString());
    // The command names just the new topic, not the whole list; the poll is what carries them all.
    EXPECT_EQ(1u, parsed(commands("addTopic")[1].field("topics")).size());
    // The held poll was sent before this topic was known and is not replaced, so the topic has to
    // wait for the next one.
    EXPECT_EQ(1u, pollsSent());
    EXPECT_TRUE(manager()->isPollOutstanding());

    // The next poll carries both, in subscription order, without any white space.
    answerNextPoll(StandInReply::ok(envelope(0, "[]")));
    ASSERT_TRUE(untilPollsAtServer(3));
    const std::string topics = polls()[2].field("topics");
    EXPECT_EQ(std::string::npos, topics.find_first_of(" \n\t\r"));
    const Json::Value list = parsed(topics);
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ("bulletin.12", list[0]["stTopic"].asString());
    EXPECT_EQ("chat.world.world", list[1]["stTopic"].asString());

    // No token, no body in the log.
    EXPECT_FALSE(engine::LogSink::contains("tok en"));
    // The token is looked for both as it is and in its encoded form, since a logged body would
    // contain the latter.
    EXPECT_FALSE(engine::LogSink::contains("tok+en"));
}

TEST_F(MessageChannelTest, ATopicSubscribedTwiceKeepsItsFirstSubscriberAndIsAddedOnce) {
    engine::Array* topics = engine::Array::create();
    // Two topic objects with the same text but different subscribers go into one list, and a
    // single subscription for the same text follows, which makes three attempts at one topic.
    for (Subscriber* subscriber : {first_, second_}) {
        MessageTopic* topic = MessageTopic::createWithStringTopic("bulletin");
        topic->addCallback(subscriber, MESSAGE_FN(Subscriber::onMessage));
        topics->addObject(topic);
    }
    manager()->subscribes(topics);
    manager()->subscribe("bulletin", second_, MESSAGE_FN(Subscriber::onMessage));
    ASSERT_TRUE(untilPollsAtServer(1));
    ASSERT_TRUE(untilCommands("addTopic", 1));
    EXPECT_EQ(1u, engine::LogSink::count("addSubcribes: bulletin"));
    EXPECT_EQ(1u, parsed(commands("addTopic")[0].field("topics")).size());

    answerNextPoll(StandInReply::ok(envelope(0, "[" + message(1, "bulletin") + "]")));
    // The later attempts neither replace the first subscriber nor add a second one, so the message
    // is heard once.
    EXPECT_EQ(std::vector<std::string>{"first:1"}, heard());
}

TEST_F(MessageChannelTest, ASubscriberThatGoesAwayIsForgottenAndItsTopicTakenOverByTheNext) {
    SubscribingController* controller = SubscribingController::create(CEView::create());
    // Holds the controller until the test itself lets go, so that its end comes exactly at the
    // unload and release below.
    controller->retain();
    manager()->subscribe("chat.world.world", controller, MESSAGE_FN(SubscribingController::onMessage));
    ASSERT_TRUE(untilPollsAtServer(1));
    // Another subscriber's topic stays its own when the controller goes.
    manager()->subscribe("bulletin", second_, MESSAGE_FN(Subscriber::onMessage));
    controller->unload();
    controller->release();

    answerNextPoll(
        StandInReply::ok(envelope(0, "[" + message(1, "chat.world.world") + "," + message(5, "bulletin") + "]")));
    // Message 1 belongs to the departed controller and is dropped with a log line, yet it does not
    // stop message 5 from being delivered after it.
    EXPECT_EQ(std::vector<std::string>{"second:5"}, heard());
    heard().clear();
    EXPECT_TRUE(engine::LogSink::contains("topic chat.world.world has no subscriber"));
    // The topic stays registered without a subscriber, which lets the next one take it over
    // without a new add command.
    EXPECT_TRUE(manager()->isSubscribe("chat.world.world"));

    // The next screen that subscribes it hears it; the server knows it already.
    manager()->subscribe("chat.world.world", first_, MESSAGE_FN(Subscriber::onMessage));
    answerNextPoll(StandInReply::ok(envelope(0, "[" + message(2, "chat.world.world") + "]")));
    EXPECT_EQ(std::vector<std::string>{"first:2"}, heard());
    EXPECT_EQ(1u, engine::LogSink::count("addSubcribes: chat.world.world"));
}

TEST_F(MessageChannelTest, UnsubscribingSendsTheRemoveCommandOnlyForARegisteredTopic) {
    manager()->unSubscribe("bulletin");
    // Leaving an unknown topic is logged and nothing more; the parked count below shows that no
    // command was sent for it.
    EXPECT_TRUE(engine::LogSink::contains("MessageManager unSubscribe failed! unknow topic[bulletin]! "));
    EXPECT_EQ(0u, MessageService::getInstance()->getParkedCount());

    // The server refuses the removal here, to show that the local state does not depend on its
    // answer.
    server_.replyWhen(kCommandPath, "cmd", "removeTopic", StandInReply::ok(envelope(0, "false")));
    subscribeAndAwaitPoll("fightGroup.3", first_);
    manager()->unSubscribe("fightGroup.3");
    // Already true before the command has been answered: the topic goes at once.
    EXPECT_FALSE(manager()->isSubscribe("fightGroup.3"));
    ASSERT_TRUE(untilCommands("removeTopic", 1));
    ASSERT_TRUE(runFramesUntilReply([] { return engine::LogSink::contains("removeTopic failed!~"); }, kMaxFrames));
    const ReceivedRequest remove = commands("removeTopic")[0];
    EXPECT_EQ(kToken, remove.field("token"));
    const Json::Value topics = parsed(remove.field("topics"));
    ASSERT_EQ(1u, topics.size());
    EXPECT_EQ("fightGroup.3", topics[0]["stTopic"].asString());
    // What the server answers does not bring the topic back.
    EXPECT_FALSE(manager()->isSubscribe("fightGroup.3"));

    // The poll out when the last topic went is the last one.
    releasePoll();
    // The loop looks at its topics when a poll returns, and with none left it comes to rest
    // instead of polling again.
    EXPECT_EQ(LoopState::kIdle, manager()->getLoopState());
    EXPECT_EQ(1u, pollsSent());
}

// ---- delivery

TEST_F(MessageChannelTest, MessagesReachTheSubscriberOfExactlyTheirTopicWhenTheirFiltersNameThisPlayer) {
    struct Round {
        const char* name;
        int fightGroup;  // 0: the player has none
        // Elements of the reply's list as raw JSON; the entry "null" stands for an element that is
        // no message.
        std::vector<std::string> messages;
        std::vector<std::string> delivered;
    };
    // Every filter that is present must fit. Message 3 passes because the text "7" equals actor 7.
    // Message 4 has the right actor but is dropped, since the player has no fight group. Message 5
    // passes because an unknown property does not filter. In the last round neither the longer
    // "bulletin.7" nor the shorter "bulle" reaches "bulletin", and the null element is passed
    // over.
    const Round rounds[] = {
        {"another actor between two",
         0,
         {message(1, "bulletin"), message(2, "bulletin", R"({"actor":8})"), message(3, "bulletin", R"({"actor":"7"})")},
         {"first:1", "first:3"}},
        {"own actor but no fight group",
         0,
         {message(4, "bulletin", R"({"actor":7,"fightGroup":3})"), message(5, "bulletin", R"({"other":"x"})")},
         {"first:5"}},
        {"own fight group, and another",
         3,
         {message(6, "bulletin", R"({"fightGroup":3,"actor":7})"), message(7, "bulletin", R"({"fightGroup":4})")},
         {"first:6"}},
        {"only whole topic texts match",
         0,
         {message(8, "bulletin.7"), message(9, "bulle"), "null", message(10, "chat.world.world")},
         {"second:10"}},
    };
    subscribeAndAwaitPoll("bulletin", first_);
    manager()->subscribe("chat.world.world", second_, MESSAGE_FN(Subscriber::onMessage));
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        heard().clear();
        // Set before the poll is answered, because the filters are compared with the player's
        // state at delivery; a null pointer takes the group of an earlier round away.
        GameData::getInstance()->setFightGroup(
            round.fightGroup
                ? FightGroupVO::createWithJsonValue(parsed(R"({"id":)" + std::to_string(round.fightGroup) + "}"))
                : nullptr);
        std::string list;
        for (const std::string& m : round.messages) list += (list.empty() ? "" : ",") + m;
        answerNextPoll(StandInReply::ok(envelope(0, "[" + list + "]")));
        EXPECT_EQ(round.delivered, heard());
        // Messages that were ignored or malformed do not count as errors, so the loop goes
        // straight on without a wait.
        EXPECT_EQ(LoopState::kPolling, manager()->getLoopState());
    }
    EXPECT_TRUE(engine::LogSink::contains("[MESSAGE-bulletin]Ignore Message (actor:8)."));
    EXPECT_TRUE(engine::LogSink::contains("[MESSAGE-bulletin]Ignore Message (fightGroup:3)."));
}

TEST_F(MessageChannelTest, ASubscriberThatUnsubscribesDuringDeliveryHearsNoMoreOfThatReply) {
    const size_t atServer = polls().size();
    // Subscribed directly, because subscribeAndAwaitPoll would bind the plain onMessage and not
    // the handler that leaves.
    manager()->subscribe("fightGroup.3", first_, MESSAGE_FN(Subscriber::onMessageLeaving));
    ASSERT_TRUE(untilPollsAtServer(atServer + 1));
    manager()->subscribe("bulletin", second_, MESSAGE_FN(Subscriber::onMessage));

    answerNextPoll(StandInReply::ok(envelope(
        0, "[" + message(1, "fightGroup.3") + "," + message(2, "fightGroup.3") + "," + message(3, "bulletin") + "]")));
    // Message 2 was in the same reply, but its topic was gone by the time its turn came. Message 3
    // shows that removing a topic in the middle of a delivery does not disturb the rest.
    EXPECT_EQ((std::vector<std::string>{"first:1", "second:3"}), heard());
    EXPECT_FALSE(manager()->isSubscribe("fightGroup.3"));
    EXPECT_EQ(LoopState::kPolling, manager()->getLoopState());
}

// ---- the loop

TEST_F(MessageChannelTest, AnErrorStatusOrAFailedPollWaitsTenSecondsOfEngineTime) {
    struct Case {
        const char* name;
        StandInReply reply;
    };
    // The failures come from different layers: the envelope, HTTP, the connection and the parser.
    // The loop treats them all the same way.
    const Case cases[] = {
        {"status 500 in the envelope", StandInReply::ok(envelope(500))},
        {"HTTP status 500", StandInReply::withStatus(500)},
        {"connection dropped", StandInReply::dropped()},
        {"not an envelope", StandInReply::ok("<html>busy</html>")},
    };
    subscribeAndAwaitPoll("bulletin", first_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerNextPoll(c.reply);
        ASSERT_EQ(LoopState::kWaiting, manager()->getLoopState());
        const size_t sent = pollsSent();
        // Counted while no poll is out: the one that the wait ends with may reach
        // the server as soon as it is sent.
        const size_t atServer = polls().size();
        // 19 frames of 0.5 s make 9.5 s, just short of the ten; the single step further down
        // completes them. Half seconds add up exactly in binary, so no rounding blurs the limit.
        stepFrames(19, 0.5f);
        EXPECT_EQ(sent, pollsSent());
        EXPECT_EQ(LoopState::kWaiting, manager()->getLoopState());
        step(0.5f);
        EXPECT_EQ(sent + 1, pollsSent());
        EXPECT_EQ(LoopState::kPolling, manager()->getLoopState());
        // Leaves the next poll held at the server, which is the state that answerNextPoll needs in
        // the following round.
        ASSERT_TRUE(untilPollsAtServer(atServer + 1));
    }
}

TEST_F(MessageChannelTest, NoPollFollowsAWaitWhenTheTopicsWentMeanwhile) {
    subscribeAndAwaitPoll("bulletin", first_);
    answerNextPoll(StandInReply::dropped());
    ASSERT_EQ(LoopState::kWaiting, manager()->getLoopState());
    // The topics go while no poll is out, so it is the end of the wait, not a reply, that has to
    // notice there is nothing left to poll for.
    manager()->removeAllTopic();
    const size_t sent = pollsSent();
    // 40 frames of 0.5 s are 20 s, twice the length of the wait.
    stepFrames(40, 0.5f);
    EXPECT_EQ(sent, pollsSent());
    EXPECT_EQ(LoopState::kIdle, manager()->getLoopState());

    // A new subscription starts a new loop at once.
    subscribeAndAwaitPoll("event", first_);
    // One poll more right after subscribing: nothing of the earlier wait delays the new loop.
    EXPECT_EQ(sent + 1, pollsSent());
}

TEST_F(MessageChannelTest, AStatusThatEndsTheSessionForgetsEveryTopicUntilTheNextSubscription) {
    for (int status : {9001, 9000, 8001}) {
        SCOPED_TRACE(status);
        // Needed anew in each round, since the status of the round before has wiped all topics and
        // stopped the loop.
        subscribeAndAwaitPoll("bulletin", first_);
        manager()->subscribe("event", second_, MESSAGE_FN(Subscriber::onMessage));
        // The reply carries a message for a subscribed topic beside the status; the empty list
        // below shows that the status is looked at first and the message is not delivered.
        answerNextPoll(StandInReply::ok(envelope(status, "[" + message(1, "bulletin") + "]")));
        EXPECT_EQ(LoopState::kStopped, manager()->getLoopState());
        EXPECT_EQ(0u, manager()->allTopic()->count());
        EXPECT_TRUE(heard().empty());
        const size_t sent = pollsSent();
        stepFrames(40, 0.5f);
        // Stopped differs from waiting: 20 s pass without another attempt, and it takes a new
        // subscription to start again.
        EXPECT_EQ(sent, pollsSent());
        EXPECT_TRUE(engine::LogSink::contains("===>listen message stopped!"));
        if (GameService::getInstance()->getToken()[0] == '\0') openSession();  // 8001 ended the session here
    }
}

TEST_F(MessageChannelTest, WithoutASessionTokenNothingIsPolled) {
    // Undoes the session that SetUp opened, so the manager finds an empty token when it wants to
    // poll.
    GameService::getInstance()->resetToken();
    manager()->subscribe("bulletin", first_, MESSAGE_FN(Subscriber::onMessage));
    stepFrames(40, 0.5f);
    EXPECT_EQ(0u, pollsSent());
    EXPECT_EQ(LoopState::kIdle, manager()->getLoopState());
    EXPECT_TRUE(engine::LogSink::contains("no game session"));

    // With a session, the next subscription polls for every topic.
    openSession();
    subscribeAndAwaitPoll("event", second_);
    // "bulletin" was kept although it could not be polled for, so the first poll after the login
    // names both topics.
    EXPECT_EQ(2u, parsed(polls()[0].field("topics")).size());
}

// The topics of a session are all forgotten and new ones subscribed while the old
// session's poll is still held: the channel never runs two polls, and the old
// reply, here one that would end a session, reaches nobody.
TEST_F(MessageChannelTest, AResubscriptionWhileAnOldPollIsHeldWaitsForItAndDropsItsReply) {
    // Registered before subscribing, so that the very first poll is the one that will be answered
    // with 9001.
    server_.reply(kPollPath, StandInReply::ok(envelope(9001, "[" + message(1, "event") + "]")).heldUntilReleased());
    subscribeAndAwaitPoll("bulletin", first_);
    manager()->removeAllTopic();
    manager()->subscribe("event", second_, MESSAGE_FN(Subscriber::onMessage));
    // Gives the loop some frames in which it could wrongly send a second poll beside the one still
    // held.
    stepFrames(4);
    EXPECT_EQ(1u, pollsSent());
    EXPECT_EQ(LoopState::kPolling, manager()->getLoopState());
    EXPECT_TRUE(manager()->isPollOutstanding());

    // Has to be in place before the release, because the poll that follows at once must be held
    // again.
    server_.reply(kPollPath, quietPoll());
    releasePoll();
    ASSERT_TRUE(untilPollsAtServer(2));
    EXPECT_EQ(2u, pollsSent());
    // The old reply holds a message for "event", which has a subscriber by now, and a status that
    // stops the loop. Neither takes effect, as the reply belongs to a poll sent for the earlier
    // topics.
    EXPECT_TRUE(heard().empty());
    EXPECT_TRUE(manager()->isSubscribe("event"));
    EXPECT_EQ(LoopState::kPolling, manager()->getLoopState());
    const Json::Value topics = parsed(polls()[1].field("topics"));
    // The new poll names the new topic alone; nothing of the forgotten "bulletin" is carried over.
    ASSERT_EQ(1u, topics.size());
    EXPECT_EQ("event", topics[0]["stTopic"].asString());
}

}  // namespace
