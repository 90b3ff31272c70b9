// Game commands a second against the stand-in servers: through the client's whole
// request road (GameService builds the body, BaseService parks the listener, the
// engine's client transfers, the director is stepped until the reply has been
// converted into its records and handed to the result handler) against the same
// command posted with plain libcurl in a loop on one reused handle. The plain
// figure is what the servers answer on loopback; "ratio_to_plain_curl" is how many
// times longer the road takes for the same commands.
//
// Two commands: "checkOnline" (the least reply) and "getNPC" (an NPC record with
// its dialogs and tasks, as the map asks for it).

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <json/value.h>

#include <functional>
#include <string>

#include "PlainCurl.h"
#include "RoadRatio.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"
#include "game/util/GameData.h"
#include "server/Form.h"
#include "server/StandinServer.h"
#include "services/GameService.h"

namespace {

const int kCommands = 200;
// The world's guest account and its role (tools/standin-server/world).
const char* const kGuestLogin = "cmd=guest&guest=00865256196d82d9663ead08c67ce04e&mac=bench&password=256196d82d9663e";
const int kRole = 103;

// A reply counts when it is an envelope of status 0.
bool accepted(engine::Object* reply) {
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    return envelope && envelope->getStatus() == 0;
}

// The master session of the world's guest, logged in by plain HTTP.
std::string masterSession(const standin::StandinServer& server) {
    httplib::Client client(server.url());
    Json::Value login, data;
    const auto loggedIn = client.Post("/siteuser/user", kGuestLogin, "application/x-www-form-urlencoded");
    if (!loggedIn || !standin::parseJson(loggedIn->body, login)) return std::string();
    const auto opened = client.Post("/session/main",
                                    "d=mobile&cmd=initData&stoken=" + login["message"].asString() +
                                        "&g=1&src=1&channel=standin&version=1.0.0&mac=bench&dt=bench",
                                    "application/x-www-form-urlencoded");
    if (!opened || !standin::parseJson(opened->body, data)) return std::string();
    return data["message"]["gameUser"]["sessionId"].asString();
}

void commandsAgainstPlainCurl(benchmark::State& state, const std::function<void(GameService*)>& send,
                              const std::string& fields) {
    standin::ServerOptions options;
    options.worldDir = STANDIN_WORLD_DIR;
    standin::StandinServer server(options);
    GameData::getInstance()->setGameServerUrl(server.url());

    // The session is opened through the road too: the initial call fills the token.
    auto* tally = new bench_support::RoadTally(&accepted);
    GameService* service = GameService::getInstance();
    const std::string msid = masterSession(server);
    bench_support::roadBatch(service, tally, 1, [&] { service->initialCallByActorId(kRole, msid); });
    const std::string body = "cmd=" + fields + "&token=" + service->getToken();
    bench_support::PlainCurl curl(server.url("/session/jsoncontr"), body);

    bench_support::roadAgainstPlainCurl(state, curl, kCommands, "commands", [&] {
        bench_support::roadBatch(service, tally, kCommands, [&] { send(service); });
    }, *tally);

    // The client goes first: its kept-alive connection closes before the servers stop.
    engine::HttpClient::destroyInstance();
    GameService::destroyInstance();
    GameData::getInstance()->clearData();
    tally->release();
    engine::Director::destroyInstance();
    engine::PoolManager::getInstance().drainAll();
}

void BM_CheckOnlineAgainstPlainCurl(benchmark::State& state) {
    commandsAgainstPlainCurl(state, [](GameService* service) { service->checkOnline(); }, "checkOnline");
}
BENCHMARK(BM_CheckOnlineAgainstPlainCurl)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_GetNpcAgainstPlainCurl(benchmark::State& state) {
    commandsAgainstPlainCurl(state, [](GameService* service) { service->getNpc(201); }, "getNPC&npcId=201");
}
BENCHMARK(BM_GetNpcAgainstPlainCurl)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
