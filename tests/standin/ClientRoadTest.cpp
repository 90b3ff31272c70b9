// The real client against the stand-in servers, through the whole request road:
// its user, master and game services and its long poll, as the login, role and
// loading scenes will drive them.

#include <gtest/gtest.h>

#include <cctype>
#include <future>
#include <string>
#include <vector>

#include "Models/JsonAdapter.h"
#include "Models/JsonValue.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/ActorVO.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/ClanVO.h"
#include "Models/model/DialogLineVO.h"
#include "Models/model/EmailInboxVO.h"
#include "Models/model/EmailVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/NPCVO.h"
#include "Models/model/PaginationSupport.h"
#include "Models/model/TaskVO.h"
#include "engine/base/Dictionary.h"
#include "server/Protocol.h"
#include "engine/base/Array.h"
#include "game/util/GameData.h"
#include "services/GameService.h"
#include "services/MessageManager.h"
#include "standin/StandinTesting.h"

using standin_testing::ClientRoadFixture;
using standin_testing::isMapPosition;
using standin_testing::ScriptedPlayer;

namespace {

const char* const kClientMac = "02:00:00:00:00:31";

using ClientRoadTest = ClientRoadFixture;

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
    // The cast gives null both for no reply and for a reply of another record type, so this one
    // assertion covers the two cases.
    ASSERT_NE(nullptr, map);
    EXPECT_EQ("Chaoge", map->getName());
    // Fatal on purpose: index 0 is read next, and a shorter list must end the test here.
    ASSERT_EQ(2u, map->getNpcs()->count());
    auto* elder = dynamic_cast<MapNPCVO*>(map->getNpcs()->objectAtIndex(0));
    ASSERT_NE(nullptr, elder->getNpc());
    EXPECT_EQ("Elder Wen", elder->getNpc()->getName());
    ASSERT_EQ(1u, elder->getNpc()->getAcceptableTasks()->count());
    // Status 2 goes with a task still on offer; the same task shows status 1 once accepted, as the
    // last test checks.
    EXPECT_EQ(2, dynamic_cast<NPCTaskVO*>(elder->getNpc()->getAcceptableTasks()->objectAtIndex(0))->getStatus());
    ASSERT_EQ(1u, map->getLinks()->count());

    // The client's view is not enough, so the role is also looked up in the server's own state. A
    // failed ASSERT inside the lambda leaves just the lambda, not the test.
    server->inspect([&](standin::State& state) {
        const standin::Role* created = state.role(role);
        ASSERT_NE(nullptr, created);
        EXPECT_TRUE(created->onMap);
        EXPECT_EQ("chaoge", created->map);
    });
}

TEST_F(ClientRoadTest, AnotherPlayerEnteringAndWalkingReachesTheClientsSubscriber) {
    ASSERT_NE(0, enterAsNewGuest(kClientMac, "Dara"));
    expectAnotherPlayersMovesToReachTheClient();
}

TEST_F(ClientRoadTest, ASecondSessionSeesTheClientEnter) {
    ScriptedPlayer cato(*server);
    std::future<Json::Value> seen;
    // The watcher has to be in place before the client enters, or the entry message could pass
    // unseen. The macro is needed because a fatal failure inside a helper returns from the helper
    // alone and would let this test run on.
    ASSERT_NO_FATAL_FAILURE(watchTheTownFromASecondDevice(cato, seen));
    const int role = enterAsNewGuest(kClientMac, "Dara");
    ASSERT_NE(0, role);
    // Blocks until the watcher has its message, so the checks below need no polling.
    const Json::Value message = seen.get();

    ASSERT_TRUE(isMapPosition(message, role, 1)) << message.toStyledString();
    EXPECT_EQ("map.chaoge", message["topic"]["stTopic"].asString());
    EXPECT_EQ("Dara", message["body"]["actor"]["name"].asString());
    // The client, entering second, was told who stands there already.
    EXPECT_EQ((std::vector<int>{standin_testing::kWorldGuestRole, standin_testing::kWorldBystanderRole}),
              othersOnEntry);
}

TEST_F(ClientRoadTest, AnEndedSessionStopsTheClientsLongPoll) {
    ASSERT_NE(0, enterAsNewGuest(kClientMac, "Dara"));
    watchMap("chaoge");
    // Taken while the session is alive, because the server needs it to find the session to end.
    const std::string token = GameService::getInstance()->getToken();
    server->inspect([&](standin::State& state) { state.endGameSession(token); });

    // The next poll, or a command in flight, is answered with 8001: the channel
    // forgets its topics and polls no more. Which comes first decides the state it
    // rests in: stopped by the poll's 8001, or idle without topics when the
    // command's 8001 sent the player back to role selection first.
    using LoopState = MessageManager::LoopState;
    ASSERT_TRUE(waitFor([] {
        MessageManager* channel = MessageManager::getInstance();
        const LoopState state = channel->getLoopState();
        // The resting state alone would not do: the topic must be gone too, so an idle channel
        // that still holds its subscription keeps the wait going.
        return (state == LoopState::kStopped || state == LoopState::kIdle) && !channel->isSubscribe("map.chaoge");
    }));
    EXPECT_FALSE(MessageManager::getInstance()->isSubscribe("map.chaoge"));
}

}  // namespace

namespace {

// One command of the world's content and what the client's records make of its reply.
struct WorldCommand {
    const char* what;
    // A plain function pointer, so a row's lambda cannot capture anything; ids such as 201 are
    // written into the lambda itself.
    void (*send)(GameService*);
    // Gives an empty string when the reply is null or of another type. No row expects an empty
    // string, so such a reply fails the comparison instead of crashing.
    std::string (*describe)(engine::Object* result);
    const char* expected;
};

template <class T>
T* as(engine::Object* object) {
    return dynamic_cast<T*>(object);
}

// Null for a null list, an empty list or a first element of another type, so it can be fed the
// result of a failed cast directly.
template <class T>
T* first(engine::Array* list) {
    return list && list->count() ? dynamic_cast<T*>(list->objectAtIndex(0)) : nullptr;
}

const WorldCommand kWorldCommands[] = {
    {"an NPC with the task it offers", [](GameService* g) { g->getNpc(201); },
     [](engine::Object* r) {
         NPCVO* npc = as<NPCVO>(r);
         NPCTaskVO* task = npc ? first<NPCTaskVO>(npc->getAcceptableTasks()) : nullptr;
         return npc && task && task->getTask() ? npc->getName() + " offers " + task->getTask()->getName() : "";
     },
     "Elder Wen offers Wolves at the Gate"},
    {"an NPC's dialog", [](GameService* g) { g->npcDialogs(201); },
     [](engine::Object* r) {
         DialogLineVO* line = first<DialogLineVO>(as<engine::Array>(r));
         // Counts the details under the first dialog only, not the dialogs in the reply.
         return line ? line->getTopic() + ", " + std::to_string(line->getDialogDetails()->count()) + " lines" : "";
     },
     "The wolves, 2 lines"},
    {"accepting the task", [](GameService* g) { g->acceptTaskById(301); },
     [](engine::Object* r) {
         ActorTaskVO* task = first<ActorTaskVO>(as<engine::Array>(r));
         return task ? std::to_string(task->getId()) + " status " + std::to_string(task->getStatus()) : "";
     },
     "301 status 1"},
    {"a monster of the group", [](GameService* g) { g->monsterInfo(4011); },
     [](engine::Object* r) {
         MonsterVO* monster = as<MonsterVO>(r);
         return monster ? monster->getName() + " level " + std::to_string(monster->getLevel()) : "";
     },
     "Grey Wolf level 3"},
    {"the inbox", [](GameService* g) { g->getMyEmailListWithPageNum(1, 0); },
     [](engine::Object* r) {
         PaginationSupport* page = as<PaginationSupport>(r);
         EmailInboxLineVO* line = page ? first<EmailInboxLineVO>(page->getItems()) : nullptr;
         return line && line->getEmail() ? line->getEmail()->getTitle() + ", status " + std::to_string(line->getStatus())
                                         : "";
     },
     "Welcome to Chaoge, status 1"},
    {"a mail read", [](GameService* g) { g->readEmailById(501); },
     [](engine::Object* r) {
         // Reading one mail yields an EmailInboxVO, while the inbox page above holds
         // EmailInboxLineVO items; the two casts are not interchangeable.
         EmailInboxVO* mail = as<EmailInboxVO>(r);
         return mail && mail->getEmail() ? mail->getEmail()->getSenderName() + ": " + mail->getEmail()->getContent() : "";
     },
     "Town Crier: Speak to Elder Wen at the town gate: he has work for a brave hand."},
    {"the clans", [](GameService* g) { g->getClansWithPageNum(1, 0); },
     [](engine::Object* r) {
         PaginationSupport* page = as<PaginationSupport>(r);
         ClanVO* clan = page ? first<ClanVO>(page->getItems()) : nullptr;
         // The 7 comes from the clan record's own field; it is not counted from the members row
         // below, which lists three names.
         return clan ? clan->getName() + " of " + clan->getShaikhName() + ", " +
                           std::to_string(clan->getMemberCount()) + " members"
                     : "";
     },
     "Lotus of Aldric, 7 members"},
    {"a clan's members", [](GameService* g) { g->getClanMembersWithPageNum(601, 1, 0); },
     [](engine::Object* r) {
         PaginationSupport* page = as<PaginationSupport>(r);
         std::string names;
         // The null checks sit in the loop condition, so a missing page or item list gives no
         // turns and an empty string.
         for (unsigned i = 0; page && page->getItems() && i < page->getItems()->count(); ++i) {
             auto* member = dynamic_cast<ClanMemberVO*>(page->getItems()->objectAtIndex(i));
             // Each name is followed by a space, the last one too, which is why the expected text
             // ends in one.
             if (member && member->getRole()) names += member->getActorName() + " (" + member->getRole()->getName() + ") ";
         }
         return names;
     },
     "Aldric (Leader) Hale (Elder) Cato (Officer) "},
    {"the bag", [](GameService* g) { g->getLeadingActor(); },
     [](engine::Object* r) {
         LeadingActorVO* actor = as<LeadingActorVO>(r);
         std::string bag;
         if (!actor || !actor->getPacks()) return bag;
         // The packs are joined in the dictionary's iteration order, so the expected text depends
         // on that order as well as on the contents.
         for (const auto& entry : *actor->getPacks()) {
             auto* pack = dynamic_cast<ActorPackVO*>(entry.object);
             if (!pack || !pack->getPack()) continue;
             // Equipment count first, then property count, with a missing list counted as 0: one
             // equipment and two properties in the Backpack give "Backpack: 1 + 2; ".
             bag += pack->getPack()->getName() + ": " +
                    std::to_string(pack->getEquipments() ? pack->getEquipments()->count() : 0) + " + " +
                    std::to_string(pack->getProperties() ? pack->getProperties()->count() : 0) + "; ";
         }
         return bag;
     },
     "Backpack: 1 + 2; Storehouse: 0 + 0; Satchel: 0 + 0; Herb pouch: 0 + 1; Bank: 2 + 2; "},
};

// WithParamInterface adds the row parameter to a fixture that is already a gtest Test;
// TestWithParam would bring in a second Test base.
class WorldContentTest : public ClientRoadFixture, public ::testing::WithParamInterface<WorldCommand> {};

TEST_P(WorldContentTest, ReachesTheClientAsItsRecords) {
    ASSERT_NE(0, enterAsNewGuest(kClientMac, "Dara"));
    // GetParam is static, so the lambda reaches the current row without capturing the test object.
    engine::Object* result = exchangeGame([] { GetParam().send(GameService::getInstance()); });
    EXPECT_EQ(GetParam().expected, GetParam().describe(result));
}

// Each row runs as a test of its own with its own login, so a new row needs no other registration.
// Gtest requires the generated names to be distinct.
INSTANTIATE_TEST_SUITE_P(Commands, WorldContentTest, ::testing::ValuesIn(kWorldCommands),
                         standin_testing::caseNameOf<WorldCommand>);

TEST_F(ClientRoadTest, AnAcceptedTaskMovesFromOfferToHandIn) {
    ASSERT_NE(0, enterAsNewGuest(kClientMac, "Dara"));
    // Acceptance has to be answered before the NPC is asked again, since the lists below reflect
    // it: task 301 leaves the acceptable list (0) and appears in the hand-in list (1).
    ASSERT_NE(nullptr, exchangeGame([] { GameService::getInstance()->acceptTaskById(301); }));
    auto* tasks = dynamic_cast<NPCTasksVO*>(exchangeGame([] { GameService::getInstance()->getNPCTasksByNPCId(201); }));
    ASSERT_NE(nullptr, tasks);
    EXPECT_EQ(0u, tasks->getAcceptableTasks()->count());
    ASSERT_EQ(1u, tasks->getHandinTasks()->count());
    EXPECT_EQ(1, first<NPCTaskVO>(tasks->getHandinTasks())->getStatus());
    // A second acceptance is refused and leaves the task as it was.
    auto* twice = dynamic_cast<GameServiceVO*>(exchange(GameService::getInstance(), [] {
        GameService::getInstance()->acceptTaskById(301);
    }));
    // Here the reply is read as the service envelope, GameServiceVO, because the refusal is
    // carried in its status and not in a game record.
    ASSERT_NE(nullptr, twice);
    EXPECT_EQ(standin::status::kRefused, twice->getStatus());
}

}  // namespace
