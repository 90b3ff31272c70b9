#pragma once
// What the stand-in servers' tests share: the servers started in the test's own
// process on a free port, a player that speaks the protocol over plain HTTP (a
// second device), and a fixture that points the real client at the servers, so
// that its services travel the whole request road against them.

#include <gtest/gtest.h>
#include <json/value.h>

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "database/TestDatabase.h"
#include "engine/base/Object.h"
#include "server/StandinServer.h"
#include "services/AccountServerFixture.h"
#include "support/EngineFixture.h"
#include "support/PngFiles.h"

class BaseService;
class MapInfoVO;
namespace ce {
class CEAlertPrompt;
}

namespace standin_testing {

// The source tree's world, no resource packages, polls held a quarter of a
// second (a test's client must not wait long for its last poll to come back).
standin::ServerOptions testOptions();

// A copy of a local database the build put into the game package ("game.db",
// "battle.db") in a fresh folder, opened by the shared reader of its kind while
// the object lives.
template <class Reader>
class BuiltDatabase : public database_test::TestDatabase<Reader> {
public:
    explicit BuiltDatabase(const char* file)
        : database_test::TestDatabase<Reader>(file, [file](const std::string& path) {
              std::filesystem::copy_file(std::string(STANDIN_PACKAGE_DIR) + "/game_sc/" + file, path);
          }) {}
};

// The name and password a device with this MAC address logs in with as a guest.
struct GuestLogin {
    std::string name;
    std::string password;
};
GuestLogin guestFor(const std::string& mac);

// The guest account of the world's roles.json, with its role on server 1.
constexpr const char* kWorldGuestMac = "02:00:00:00:00:02";
constexpr int kWorldGuestRole = 103;
// Dorian, who stands in the town without a session, for players to meet and fight.
constexpr int kWorldBystanderRole = 104;
// The device of the world's novice, Edda, who is guided through her first session.
constexpr const char* kNoviceMac = "02:00:00:00:00:07";
constexpr int kNoviceRole = 105;
// The device of the world's seasoned role, Fenna (seasoned.json), who is past every
// gate of the screens and holds something for each of them.
constexpr const char* kSeasonedMac = "02:00:00:00:00:90";
constexpr int kSeasonedRole = 106;

// A player on another device: plain HTTP requests, one at a time.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(const standin::StandinServer& server);

    // The reply parsed, or null when the reply was no JSON (`httpStatus` tells).
    Json::Value post(const std::string& path, const std::string& body);
    int httpStatus = 0;

    // Logs the world's guest in and opens a game session for `role`: the user
    // server's guest login, the master server's initData and the initial call.
    // False when a step was refused.
    bool enterGame(const std::string& mac, int role);
    // The same with the own account `email` and its `password` (the user server's
    // login); the initial call's data is kept in `initialData`.
    bool enterGameWithAccount(const std::string& email, const std::string& password, int role);
    // A game command with the session's token and the given fields ("a=1&b=2").
    Json::Value command(const std::string& cmd, const std::string& fields = std::string());
    // Adds topics to the session ("map.chaoge", ...).
    bool listen(const std::string& topic);
    // Polls until a message satisfying `wanted` arrives or `seconds` pass; the
    // message, or null.
    Json::Value pollFor(const std::function<bool(const Json::Value&)>& wanted, double seconds);

    std::string loginToken;
    std::string msid;
    std::string token;
    Json::Value initialData;  // the last initial call's "resultData"

private:
    // From a user-server login reply: initData, then the initial call of `role`.
    bool enterAfterLogin(const Json::Value& login, int role);

    std::string url_;
};

// A test name made of a case's description: letters and digits kept, the rest "_".
std::string caseName(const char* what);
template <class Case>
std::string caseNameOf(const ::testing::TestParamInfo<Case>& info) {
    return caseName(info.param.what);
}

// The body of a map push (MapPositionVO) naming `actor` with `action`.
bool isMapPosition(const Json::Value& message, int actor, int action);

// Map pushes a subscriber of the client was handed: "<action>:<actorId>@<x>,<y>",
// and the names of the actors they carried.
class MapWatcher : public engine::Object {
public:
    void onMapMessage(engine::Object* body);
    std::vector<std::string> heard;
    std::vector<std::string> names;
};

// The real client pointed at the servers: the configuration written from the
// servers' own and loaded, the client's services and long poll ended before the
// servers stop.
class ClientRoadFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // The servers' options: testOptions() unless a fixture wants more.
    virtual standin::ServerOptions serverOptions() const { return testOptions(); }

    // Steps frames until `done` holds, a millisecond of real time between them, as
    // long as the servers may take to answer; false when it never held.
    static bool waitFor(const std::function<bool()>& done);
    // Until every request is answered (a reply may send the next one) and the
    // loading message is gone.
    void wait();
    // Removes the loading message, the alerts and the result message from the
    // running scene.
    void clearMessages();
    // Whether the result message on the running scene shows `text`.
    bool messageShows(const std::string& text) const;
    // Whether the result message shows the network error of a transport fault.
    bool networkErrorShown() const;
    // The values of `field` in the game commands `cmd` the servers received, oldest
    // first ("" where a command lacked it).
    std::vector<std::string> sentFields(const std::string& cmd, const std::string& field) const;
    // One request a screen sends, met by a transport fault.
    struct TransportFault {
        const char* what;
        const char* command;
        std::function<void()> before;  // brings the screen it is sent from
        std::function<void()> send;    // taps what sends it
        std::function<void()> after;   // finds nothing changed that the request would change
        // The failure message's key: the network error unless given.
        const char* message = "U_GAME_001";
    };
    // For each case: `before` (its result message removed, an alert it opened kept),
    // the servers set to lose the command's next request, `send`; then
    // the command reached the servers once, the wait is over (no loading message,
    // no request parked), the failure message shows and `after` holds. `reset`
    // clears the scene for the next case.
    void expectEachTransportFault(const std::vector<TransportFault>& cases, const std::function<void()>& reset);
    // The frame drawn after `frames` more steps (drawing on), saved as `name` in the
    // writable folder (with ZELK_SCREENSHOT_DIR set, there too) and read back.
    testing_support::PngPixels drawnFrame(const std::string& name, int frames = 30);
    // The alert on the running scene (none without one), whether it shows `text`,
    // and a tap on its button of that tag (0 the first), with a frame after it.
    ce::CEAlertPrompt* alert() const;
    bool alertShows(const std::string& text) const;
    void tapAlertButton(int index);

    // Subscribes `watcher` to the map's topic through the client's message
    // manager, as the map scene does, and waits until the servers have the topic
    // for the client's session.
    void watchMap(const std::string& mapId);
    // Steps until the servers have `topic` for the client's session.
    void untilListening(const std::string& topic);
    MapWatcher* watcher = nullptr;

    // With the client standing in the town: the world's guest enters it on a
    // second device and walks, and both moves reach the client's subscriber.
    void expectAnotherPlayersMovesToReachTheClient();
    // The world's guest, on a second device, stands in the town and listens to it;
    // `entered` becomes the first entry pushed to it after that, polled for on a
    // thread of its own while the client makes its way in (null when none came).
    void watchTheTownFromASecondDevice(ScriptedPlayer& other, std::future<Json::Value>& entered);

    // Registers the listener, lets `send` post one request through `service` and
    // steps frames until its reply is dispatched; the reply object (none after a
    // fault, with a test failure).
    engine::Object* exchange(BaseService* service, const std::function<void()>& send);
    // The same, expecting the master or user server's envelope with "ok" true;
    // its payload.
    engine::Object* exchangeOk(BaseService* service, const std::function<void()>& send);
    // The same, expecting a game-server envelope with status 0; its result.
    engine::Object* exchangeGame(const std::function<void()>& send);

    // The client's road from a fresh device to standing on the map: guest login,
    // initData, server list, creating the role `name` (profession 1) on the first
    // server, switching to it, the initial call, entering the map and its
    // description. The created role's id, 0 after a failure.
    int enterAsNewGuest(const std::string& mac, const std::string& name);
    // The road of a device whose guest account the world knows: guest login,
    // initData, the initial call of the role the account played last, entering the
    // map and its description. The role's id, 0 after a failure.
    int enterAsKnownGuest(const std::string& mac);
    // The players that the last map entry of `enterAsNewGuest` listed as there already.
    std::vector<int> othersOnEntry;
    // The client, in the game, enters the map `mapId` and hands its description to
    // the hub as the map layer keeps it; the description, none after a failure.
    MapInfoVO* standOnMap(const std::string& mapId);
    // The road of the screens' tests: at the 480x320 design size, `enterAsNewGuest`,
    // the run's resources (then `withResources`, for pictures a test adds), the town
    // "chaoge" described to the hub, the game scene running and the requests of its
    // entry answered. The role's id, 0 after a failure (with a test failure).
    int enterTheTownAsNewGuest(const std::string& mac, const std::string& name,
                               const std::function<void()>& withResources = nullptr);
    // The same road into the town for a device the world knows (`enterAsKnownGuest`).
    int enterTheTownAsKnownGuest(const std::string& mac);
    // The client reads the resources of a run from here on: the generated root
    // (its "hd" folder at content scale 2), its picture sheet "ui" and its texts.
    // False when the texts cannot be read.
    static bool useRunResources();

    std::unique_ptr<standin::StandinServer> server;
    account_server_testing::ReplyListener* listener = nullptr;

private:
    // What the user and master servers' logins of a guest device give: the master
    // session, the account's source and game, and the role it played last with the
    // address of that role's game server. An empty session after a failure.
    struct GuestAccount {
        std::string msid;
        int source = 0;
        int game = 0;
        int lastPlayed = 0;
        std::string lastServerUrl;
    };
    GuestAccount logInAsGuest(const std::string& mac);
    // The initial call of `roleId`, then its map entered and described.
    int enterWithRole(int roleId, const std::string& msid);
    // The rest of the town road for `role` (0: the road failed, reported as `name`'s).
    int intoTheTown(int role, const std::string& name, const std::function<void()>& withResources);
};

}  // namespace standin_testing
