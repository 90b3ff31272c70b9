// The real client against the stand-in servers, through the whole request road:
// its user, master and game services and its long poll, as the login, role and
// loading scenes will drive them.

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "Models/JsonAdapter.h"
#include "Models/JsonValue.h"
#include "Models/model/ActorVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/NPCVO.h"
#include "engine/base/Array.h"
#include "game/util/GameData.h"
#include "services/GameService.h"
#include "services/MessageManager.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"

using standin_testing::ClientRoadFixture;
using standin_testing::isMapPosition;
using standin_testing::ScriptedPlayer;

namespace {

const char* const kClientMac = "02:00:00:00:00:31";

// Map pushes the client's subscriber was handed: "<action>:<actorId>@<x>,<y>".
class MapWatcher : public engine::Object {
public:
    void onMapMessage(engine::Object* body) {
        MapPositionVO* position = MapPositionVO::createWithJsonValue(dynamic_cast<JsonValue*>(body)->value);
        if (!position) return;
        heard.push_back(std::to_string(position->getAction()) + ":" + std::to_string(position->getActorId()) + "@" +
                        std::to_string(position->getX()) + "," + std::to_string(position->getY()));
        if (position->getActor()) names.push_back(position->getActor()->getName());
    }
    std::vector<std::string> heard;
    std::vector<std::string> names;
};

class ClientRoadTest : public ClientRoadFixture {
protected:
    void TearDown() override {
        MessageManager::removeSubscriber(watcher_);
        ClientRoadFixture::TearDown();
        engine::safeRelease(watcher_);
    }

    // Subscribes the map topic through the client's message manager and waits
    // until the servers have it for the client's session.
    void watchMap(const std::string& mapId) {
        watcher_ = new MapWatcher();
        MessageManager::getInstance()->subscribe("map." + mapId, watcher_, MESSAGE_FN(MapWatcher::onMapMessage));
        const std::string token = GameService::getInstance()->getToken();
        const std::string topic = "map." + mapId;
        ASSERT_TRUE(testing_support::runFramesUntilReply(
            [&] {
                bool listening = false;
                server->inspect([&](standin::State& state) {
                    const standin::GameSession* session = state.findSession(token);
                    listening = session && session->topics.count(topic);
                });
                return listening;
            },
            service_testing::kMaxFrames));
    }

    MapWatcher* watcher_ = nullptr;
};

TEST_F(ClientRoadTest, ANewGuestCreatesARoleAndStandsInTheTown) {
    const int role = enterAsNewGuest(kClientMac, "Dara");
    ASSERT_NE(0, role);

    // The session the initial call opened is the token of every later command.
    const std::string token = GameService::getInstance()->getToken();
    EXPECT_EQ(32u, token.size());
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    ASSERT_NE(nullptr, actor);
    EXPECT_EQ(role, actor->getId());
    EXPECT_EQ("Dara", actor->getName());

    // The town as the map layer will read it: its NPCs with the task on offer and its exit.
    auto* map = dynamic_cast<MapInfoVO*>(
        exchangeGame([] { GameService::getInstance()->getMapInfoByMapId("chaoge", false); }));
    ASSERT_NE(nullptr, map);
    EXPECT_EQ("Chaoge", map->getName());
    ASSERT_EQ(2u, map->getNpcs()->count());
    auto* elder = dynamic_cast<MapNPCVO*>(map->getNpcs()->objectAtIndex(0));
    ASSERT_NE(nullptr, elder->getNpc());
    EXPECT_EQ("Elder Wen", elder->getNpc()->getName());
    ASSERT_EQ(1u, elder->getNpc()->getAcceptableTasks()->count());
    EXPECT_EQ(2, dynamic_cast<NPCTaskVO*>(elder->getNpc()->getAcceptableTasks()->objectAtIndex(0))->getStatus());
    ASSERT_EQ(1u, map->getLinks()->count());

    server->inspect([&](standin::State& state) {
        const standin::Role* created = state.role(role);
        ASSERT_NE(nullptr, created);
        EXPECT_TRUE(created->onMap);
        EXPECT_EQ("chaoge", created->map);
    });
}

TEST_F(ClientRoadTest, AnotherPlayerEnteringAndWalkingReachesTheClientsSubscriber) {
    ASSERT_NE(0, enterAsNewGuest(kClientMac, "Dara"));
    watchMap("chaoge");

    ScriptedPlayer cato(*server);
    ASSERT_TRUE(cato.enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
    ASSERT_EQ(0, cato.command("enterMap", "baseMapId=chaoge")["status"].asInt());
    ASSERT_EQ(0, cato.command("mapPosition", "toMapId=chaoge&toX=17&toY=26&taskCheck=false")["status"].asInt());

    ASSERT_TRUE(testing_support::runFramesUntilReply([&] { return watcher_->heard.size() >= 2; },
                                                     service_testing::kMaxFrames));
    EXPECT_EQ((std::vector<std::string>{"1:103@16,24", "2:103@17,26"}), watcher_->heard);
    EXPECT_EQ("Cato", watcher_->names.front());
}

TEST_F(ClientRoadTest, ASecondSessionSeesTheClientEnter) {
    ScriptedPlayer cato(*server);
    ASSERT_TRUE(cato.enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
    ASSERT_EQ(0, cato.command("enterMap", "baseMapId=chaoge")["status"].asInt());
    ASSERT_TRUE(cato.listen("map.chaoge"));

    // The second device keeps polling while the client makes its way in.
    std::future<Json::Value> seen = std::async(std::launch::async, [&] {
        return cato.pollFor([](const Json::Value& m) { return m["body"]["action"].asInt() == 1; }, 20.0);
    });
    const int role = enterAsNewGuest(kClientMac, "Dara");
    ASSERT_NE(0, role);
    const Json::Value message = seen.get();

    ASSERT_TRUE(isMapPosition(message, role, 1)) << message.toStyledString();
    EXPECT_EQ("map.chaoge", message["topic"]["stTopic"].asString());
    EXPECT_EQ("Dara", message["body"]["actor"]["name"].asString());
    // The client, entering second, was told who stands there already.
    EXPECT_EQ(std::vector<int>{standin_testing::kWorldGuestRole}, othersOnEntry);
}

TEST_F(ClientRoadTest, AnEndedSessionStopsTheClientsLongPoll) {
    ASSERT_NE(0, enterAsNewGuest(kClientMac, "Dara"));
    watchMap("chaoge");
    const std::string token = GameService::getInstance()->getToken();
    server->inspect([&](standin::State& state) { state.endGameSession(token); });

    // The next poll is answered with 8001: the channel forgets its topics and stops.
    ASSERT_TRUE(testing_support::runFramesUntilReply(
        [] { return MessageManager::getInstance()->getLoopState() == MessageManager::LoopState::kStopped; },
        service_testing::kMaxFrames));
    EXPECT_FALSE(MessageManager::getInstance()->isSubscribe("map.chaoge"));
}

}  // namespace
