#include "standin/StandinTesting.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <thread>

#include "Models/model/GameServiceVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MSGameUserInitDataVO.h"
#include "Models/model/MSGameUserVO.h"
#include "Models/model/MSPlayerVO.h"
#include "Models/model/MSServerListVO.h"
#include "Models/model/MSServerVO.h"
#include "Models/JsonValue.h"
#include "Models/model/ActorPosition.h"
#include "Models/model/ActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/model/ServiceVO.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Values.h"
#include "engine/menu/Menu.h"
#include "engine/platform/Files.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/util/GameData.h"
#include "platform/GameLocalize.h"
#include "platform/CryptoUtil.h"
#include "platform/MyUtilities.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "server/Form.h"
#include "services/GameService.h"
#include "services/MasterService.h"
#include "services/MessageManager.h"
#include "services/ServiceTesting.h"
#include "utils/ZQUtils.h"
#include "services/SimpleService.h"
#include "services/UserService.h"
#include "session/ZQPublicCtrl.h"
#include "game/PictureTestSupport.h"
#include "support/FrameSteps.h"
#include "support/ScreenMessages.h"

namespace standin_testing {

standin::ServerOptions testOptions() {
    standin::ServerOptions options;
    options.worldDir = STANDIN_WORLD_DIR;
    options.picturesDir = STANDIN_PICTURE_DIR;
    options.pollHold = std::chrono::milliseconds(250);
    options.threads = 16;
    return options;
}

// The name is the 32 hex digits of the address's MD5, and the password is 15 of those digits, at
// indexes 5 to 19. The same address therefore gives the same account, whether the scripted player
// or the client logs in with it.
GuestLogin guestFor(const std::string& mac) {
    const CryptoUtil::Md5Digest digest = CryptoUtil::MD5(mac.data(), mac.size());
    const std::string name = CryptoUtil::dumpHex(digest.data(), digest.size());
    return {name, name.substr(5, 15)};
}

// Turns a description into an identifier, one character for one: "a stack of 2" becomes
// "a_stack_of_2". Descriptions that differ only in punctuation come out equal. The cast matters
// because isalnum is undefined for a negative char.
std::string caseName(const char* what) {
    std::string name;
    for (const char* c = what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// The object check comes first because a member lookup on a string or number is an error in
// JsonCpp. A member that is absent reads as 0, so an action of 0 also matches a body without one.
bool isMapPosition(const Json::Value& message, int actor, int action) {
    const Json::Value& body = message["body"];
    return body.isObject() && body["actorId"].asInt() == actor && body["action"].asInt() == action;
}

// ---- the scripted player

ScriptedPlayer::ScriptedPlayer(const standin::StandinServer& server) : url_(server.url()) {}

// Returns a null value both when no reply came and when the reply is not JSON; httpStatus tells
// them apart, being -1 in the first case. A null value reads as false, 0 or an empty string, so
// callers can look into it without a check.
Json::Value ScriptedPlayer::post(const std::string& path, const std::string& body) {
    httplib::Client client(url_);
    client.set_read_timeout(10, 0);
    const httplib::Result result = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
    httpStatus = result ? result->status : -1;
    Json::Value reply;
    if (!result || !standin::parseJson(result->body, reply)) return Json::Value();
    return reply;
}

// The name and password are hex digits, so they go into the form body unescaped.
bool ScriptedPlayer::enterGame(const std::string& mac, int role) {
    const GuestLogin guest = guestFor(mac);
    return enterAfterLogin(post("/siteuser/user", "cmd=guest&guest=" + guest.name + "&mac=x&password=" + guest.password),
                           role);
}

// Unlike a guest's hex credentials, an address or password may hold characters such as & or + that
// would break the form body, so both are encoded. The password is sent under two field names with
// the same value.
bool ScriptedPlayer::enterGameWithAccount(const std::string& email, const std::string& password, int role) {
    const std::string secret = MyUtilities::UrlEncode(password);
    return enterAfterLogin(post("/siteuser/user", "cmd=login&email=" + MyUtilities::UrlEncode(email) +
                                                      "&mac=x&opwd=" + secret + "&password=" + secret),
                           role);
}

// Three credentials follow from one another: the login token buys the session id in msid, and that
// buys the game token which command, listen and pollFor send. On failure the members already set
// keep their values, so the return value is what tells whether the player is in.
bool ScriptedPlayer::enterAfterLogin(const Json::Value& login, int role) {
    if (!login["ok"].asBool()) return false;
    loginToken = login["message"].asString();
    const Json::Value data =
        post("/session/main", "d=mobile&cmd=initData&stoken=" + loginToken +
                                  "&g=1&src=1&channel=standin&version=1.0.0&mac=x&dt=scripted");
    if (!data["ok"].asBool()) return false;
    msid = data["message"]["gameUser"]["sessionId"].asString();
    const Json::Value bean =
        post("/session/jsoncontr", "actorId=" + std::to_string(role) + "&cmd=initialCall&msid=" + msid);
    if (bean["status"].asInt() != 0) return false;
    initialData = bean["resultData"];
    // A lost reply to the call above reads as status 0 and passes the status check; the empty
    // token is what turns it into a failure here.
    token = initialData["sessionId"].asString();
    return !token.empty();
}

// The fields are appended as given, so the caller encodes values that need it. With
// "baseMapId=chaoge" the body is "cmd=enterMap&token=...&baseMapId=chaoge"; with no fields the
// trailing & is left out.
Json::Value ScriptedPlayer::command(const std::string& cmd, const std::string& fields) {
    return post("/session/jsoncontr", "cmd=" + cmd + "&token=" + token + (fields.empty() ? "" : "&" + fields));
}

// The topic is placed between JSON quotes without escaping, so it must hold no quote or backslash.
// The finished JSON is then encoded as one form value.
bool ScriptedPlayer::listen(const std::string& topic) {
    const std::string topics = R"([{"ATopic":[],"stTopic":")" + topic + R"("}])";
    return command("addTopic", "topics=" + MyUtilities::UrlEncode(topics))["resultData"].asBool();
}

// Polls until a message satisfies the predicate, and gives null on a refused poll or when time
// runs out. The deadline is looked at between polls, so a slow last poll can outlast it. A lost
// reply reads as status 0 with no messages, and the loop polls again.
Json::Value ScriptedPlayer::pollFor(const std::function<bool(const Json::Value&)>& wanted, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        const Json::Value reply = post("/session/jsonPoll", "token=" + token + "&topics=%5B%5D");
        if (reply["status"].asInt() != 0) return Json::Value();
        for (const Json::Value& message : reply["resultData"]) {
            // The first match ends the search; later messages of the same reply are dropped and a
            // following call will not return them.
            if (wanted(message)) return message;
        }
    }
    return Json::Value();
}

// ---- the client pointed at the servers

void MapWatcher::onMapMessage(engine::Object* body) {
    auto* json = dynamic_cast<JsonValue*>(body);
    MapPositionVO* position = json ? MapPositionVO::createWithJsonValue(json->value) : nullptr;
    if (!position) return;
    // Written as action:actor@x,y, for example "1:103@16,24", so that a test can compare whole
    // sequences of moves as strings.
    heard.push_back(std::to_string(position->getAction()) + ":" + std::to_string(position->getActorId()) + "@" +
                    std::to_string(position->getX()) + "," + std::to_string(position->getY()));
    // Messages without an actor record add no name, so an index in names need not match the same
    // index in heard.
    if (position->getActor()) names.push_back(position->getActor()->getName());
}

// The order matters: the server must exist before it can supply the configuration, and the file
// must be written and the resource root pointed at it before GameData loads it.
void ClientRoadFixture::SetUp() {
    EngineFixture::SetUp();
    server.reset(new standin::StandinServer(serverOptions()));
    writeFile("config/data/cfg.plist", server->clientConfiguration());
    engine::Files::getInstance()->setResourceRoot(writablePath() + "config");
    GameData::getInstance()->loadConfiguration();
    listener = new account_server_testing::ReplyListener();
}

// Takes things down from the users to the used: the watcher is unsubscribed while the message
// manager still exists, and the listener leaves the services before it is released, so none is
// left holding a dead pointer. The watcher is null in a test that never watched a map.
void ClientRoadFixture::TearDown() {
    if (watcher) MessageManager::removeSubscriber(watcher);
    MessageManager::destroyInstance();
    // The long poll's client goes before the servers and the engine.
    EXPECT_TRUE(service_testing::endLongPollClient());
    BaseService::removeListenerEverywhere(listener);
    engine::safeRelease(listener);
    EngineFixture::TearDown();
    server.reset();
    engine::safeRelease(watcher);
}

// Moves the resource root away from the configuration folder chosen in SetUp, so it must run after
// that has been loaded. The search path and scale are set before the sprite frames are read. The
// result speaks for the texts alone.
bool ClientRoadFixture::useRunResources() {
    engine::Files* files = engine::Files::getInstance();
    files->setResourceRoot(STANDIN_RESOURCE_ROOT);
    files->setSearchPaths({"hd"});
    engine::Director::getInstance()->setContentScaleFactor(2);
    ZQUtils::addSpriteFramesByPlist("ui");
    return GameLocalize::getInstance()->init();
}

// Runs frames up to a fixed limit, so a condition that never comes true ends in false and the
// caller has to check it.
bool ClientRoadFixture::waitFor(const std::function<bool()>& done) {
    return testing_support::runFramesUntilReply(done, service_testing::kMaxFrames);
}

// Waits for parked requests twice: the loading and the 30 frames in between can send requests of
// their own, and the second wait covers those.
void ClientRoadFixture::wait() {
    ASSERT_TRUE(waitFor([] { return GameService::getInstance()->getParkedCount() == 0; }));
    ASSERT_TRUE(testing_support::runWhileLoading());
    stepFrames(30);
    ASSERT_TRUE(waitFor([] { return GameService::getInstance()->getParkedCount() == 0; }));
}

// Alerts may be stacked, so they are removed until none is found.
void ClientRoadFixture::clearMessages() {
    ce::removeMsg();
    while (runningScene()->getChildByTag(ce::kAlertTag)) ce::removeAlert();
    if (engine::Node* result = runningScene()->getChildByTag(ce::kResultMsgTag)) result->removeFromParent();
}

// One watcher serves all maps a test watches, so the moves of several maps end up in the same
// list. Returning only once the server knows the topic means that a move made afterwards is not
// missed.
void ClientRoadFixture::watchMap(const std::string& mapId) {
    if (!watcher) watcher = new MapWatcher();
    const std::string topic = "map." + mapId;
    MessageManager::getInstance()->subscribe(topic, watcher, MESSAGE_FN(MapWatcher::onMapMessage));
    untilListening(topic);
}

// Asks the server's own session record, not the client, whether the subscription has arrived. The
// token is read once at the start, so the client must already be in the game and keep its session
// while this waits.
void ClientRoadFixture::untilListening(const std::string& topic) {
    const std::string token = GameService::getInstance()->getToken();
    ASSERT_TRUE(waitFor([&] {
        bool listening = false;
        server->inspect([&](standin::State& state) {
            const standin::GameSession* session = state.findSession(token);
            listening = session && session->topics.count(topic);
        });
        return listening;
    })) << "the servers never had " << topic << " for the client";
}

// The listener is emptied and attached before sending, so the first thing heard is the answer to
// this request. The returned object is held by the listener and goes at the next exchange: copy
// its values or retain it before then. Silence or a fault fails the test and gives null.
engine::Object* ClientRoadFixture::exchange(BaseService* service, const std::function<void()>& send) {
    listener->clear();
    service->addCurrentListener(listener, SERVICE_FN(account_server_testing::ReplyListener::onResult),
                                SERVICE_FN(account_server_testing::ReplyListener::onFault));
    send();
    const bool answered = waitFor([this] { return !listener->heard.empty(); });
    EXPECT_TRUE(answered) << "no reply was dispatched";
    if (!answered) return nullptr;
    const account_server_testing::Heard& heard = listener->heard.front();
    EXPECT_EQ("result", heard.handler);
    return heard.handler == "result" ? heard.reply : nullptr;
}

// For services that answer with an ok flag and a message. A null from exchange stays null through
// the cast, so a missing reply and an envelope of another type are handled alike.
engine::Object* ClientRoadFixture::exchangeOk(BaseService* service, const std::function<void()>& send) {
    ServiceVO* envelope = dynamic_cast<ServiceVO*>(exchange(service, send));
    EXPECT_NE(nullptr, envelope);
    if (!envelope) return nullptr;
    EXPECT_TRUE(envelope->getOK()) << (envelope->getError() ? envelope->getError()->getErrorMessage() : "");
    return envelope->getOK() ? envelope->getMessage() : nullptr;
}

// The game service's envelope differs: success is status 0 and the content is the result data.
engine::Object* ClientRoadFixture::exchangeGame(const std::function<void()>& send) {
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(exchange(GameService::getInstance(), send));
    EXPECT_NE(nullptr, envelope);
    if (!envelope) return nullptr;
    EXPECT_EQ(0, envelope->getStatus()) << envelope->getName();
    return envelope->getStatus() == 0 ? envelope->getResultData() : nullptr;
}

// Watching starts before the other player enters, so the entry itself is heard. Entering gives
// "1:103@16,24" and the move to 17,26 gives "2:103@17,26". The wait accepts two or more messages,
// and the exact comparison then fails on extra ones.
void ClientRoadFixture::expectAnotherPlayersMovesToReachTheClient() {
    ASSERT_NO_FATAL_FAILURE(watchMap("chaoge"));
    ScriptedPlayer cato(*server);
    ASSERT_TRUE(cato.enterGame(kWorldGuestMac, kWorldGuestRole));
    ASSERT_EQ(0, cato.command("enterMap", "baseMapId=chaoge")["status"].asInt());
    ASSERT_EQ(0, cato.command("mapPosition", "toMapId=chaoge&toX=17&toY=26&taskCheck=false")["status"].asInt());

    ASSERT_TRUE(waitFor([&] { return watcher->heard.size() >= 2; }));
    EXPECT_EQ((std::vector<std::string>{"1:103@16,24", "2:103@17,26"}), watcher->heard);
    EXPECT_EQ("Cato", watcher->names.front());
}

// The topic is registered before the task starts, so an entry made right after this returns is
// announced to the second device. The task uses other by reference: leave that player alone until
// the result is in, and declare entered after it, because the future's destructor waits for the
// task.
void ClientRoadFixture::watchTheTownFromASecondDevice(ScriptedPlayer& other, std::future<Json::Value>& entered) {
    ASSERT_TRUE(other.enterGame(kWorldGuestMac, kWorldGuestRole));
    ASSERT_EQ(0, other.command("enterMap", "baseMapId=chaoge")["status"].asInt());
    ASSERT_TRUE(other.listen("map.chaoge"));
    entered = std::async(std::launch::async, [&other] {
        return other.pollFor([](const Json::Value& m) { return m["body"]["action"].asInt() == 1; }, 30.0);
    });
}

// An empty msid in the result means that a step failed. The login token is stored in GameData
// between the two exchanges because the second one sends it from there.
ClientRoadFixture::GuestAccount ClientRoadFixture::logInAsGuest(const std::string& mac) {
    GameData* data = GameData::getInstance();
    const GuestLogin guest = guestFor(mac);
    auto* token = dynamic_cast<engine::String*>(exchangeOk(
        UserService::getInstance(), [&] { UserService::getInstance()->loginWithGuest(guest.name, guest.password, mac); }));
    if (!token || token->str().empty()) return {};
    data->setLoginToken(token->str());

    MasterService* master = MasterService::getInstance();
    auto* account = dynamic_cast<MSGameUserInitDataVO*>(exchangeOk(master, [&] {
        master->initGameData(data->getLoginToken(), 1, data->getGameId(), data->getChannelSource(), mac, "desktop");
    }));
    if (!account || !account->getGameUser()) return {};
    // What a reply holds goes with the next exchange: its values are kept, not the record.
    GuestAccount kept{account->getGameUser()->getSessionId(), account->getGameUser()->getSourceId(),
                      account->getGameId(), account->getLastPlayerId(), std::string()};
    // The address stays empty if no listed player is the last played one or that player has no
    // server; enterAsKnownGuest then gives up.
    for (MSPlayerVO* player : engine::each<MSPlayerVO>(account->getPlayers())) {
        if (player->getId() == kept.lastPlayed && player->getServer()) {
            kept.lastServerUrl = player->getServer()->getUrl();
        }
    }
    return kept;
}

// Logs in, creates a role on the first listed server, switches the account to it and enters the
// game. Returns the new role's id, or 0 as soon as a step fails.
int ClientRoadFixture::enterAsNewGuest(const std::string& mac, const std::string& name) {
    GameData* data = GameData::getInstance();
    const GuestAccount account = logInAsGuest(mac);
    if (account.msid.empty()) return 0;
    const std::string& msid = account.msid;
    const int src = account.source;
    const int game = account.game;
    MasterService* master = MasterService::getInstance();

    auto* servers = dynamic_cast<MSServerListVO*>(exchangeOk(
        master, [&] { master->getServerList("zh_CN", msid, src, game, data->getChannelSource()); }));
    if (!servers || !servers->getServers() || servers->getServers()->count() == 0) return 0;
    auto* first = dynamic_cast<MSServerVO*>(servers->getServers()->objectAtIndex(0));
    if (!first) return 0;
    // What a reply holds goes with the next exchange: the id is kept, not the record.
    const int serverId = first->getId();

    auto* created = dynamic_cast<MSPlayerVO*>(exchangeOk(master, [&] {
        master->createPlayer(msid, name, 1, serverId, "1", "1", "zh_CN", src, game, 1, mac);
    }));
    if (!created) return 0;
    // The next exchange would let this record go, yet its server address is still needed after the
    // switch.
    created->retain();
    const int roleId = created->getId();
    auto* switched = dynamic_cast<MSGameUserInitDataVO*>(exchangeOk(
        master, [&] { master->switchPlayer(roleId, msid, data->getLoginToken(), 1, game, 1); }));
    // The outcome is kept in a flag rather than returned at once, so that the retained record is
    // released on both paths.
    const bool switchedToRole = switched && switched->getLastPlayerId() == roleId;
    EXPECT_TRUE(switchedToRole);
    data->setGameServerUrl(created->getServer() ? created->getServer()->getUrl() : std::string());
    created->release();
    if (!switchedToRole) return 0;
    return enterWithRole(roleId, msid);
}

// Needs an account that has played before: without a last played role, or an address for its
// server, there is nothing to enter and the result is 0.
int ClientRoadFixture::enterAsKnownGuest(const std::string& mac) {
    const GuestAccount account = logInAsGuest(mac);
    if (account.msid.empty() || account.lastPlayed == 0 || account.lastServerUrl.empty()) return 0;
    GameData::getInstance()->setGameServerUrl(account.lastServerUrl);
    return enterWithRole(account.lastPlayed, account.msid);
}

// The game server's address must be set in GameData beforehand, as both callers do. The role
// enters the map of its stored position, and the players already there are noted in othersOnEntry,
// which is emptied first.
int ClientRoadFixture::enterWithRole(int roleId, const std::string& msid) {
    GameData* data = GameData::getInstance();
    GameService* game_ = GameService::getInstance();
    auto* bean = dynamic_cast<InitialBean*>(exchangeGame([&] { game_->initialCallByActorId(roleId, msid); }));
    if (!bean || !bean->getActor()) return 0;
    // Handed over before the next exchange makes the listener drop the reply.
    data->setInitialBean(bean);
    const std::string mapId = bean->getActor()->getPosition() ? bean->getActor()->getPosition()->getBaseMapId() : "";
    auto* others = dynamic_cast<engine::Array*>(exchangeGame([&] { game_->enterMap(mapId); }));
    if (!others) return 0;
    othersOnEntry.clear();
    for (unsigned i = 0; i < others->count(); ++i) {
        if (auto* position = dynamic_cast<MapPositionVO*>(others->objectAtIndex(i))) {
            othersOnEntry.push_back(position->getActorId());
        }
    }
    if (!dynamic_cast<MapInfoVO*>(exchangeGame([&] { game_->getMapInfoByMapId(mapId, false); }))) return 0;
    return roleId;
}

// Enters the map on the server first and then records it in ZQPublicCtrl, so the client's idea of
// the current map changes only when both requests succeeded.
MapInfoVO* ClientRoadFixture::standOnMap(const std::string& mapId) {
    GameService* game = GameService::getInstance();
    if (!exchangeGame([&] { game->enterMap(mapId); })) return nullptr;
    auto* map = dynamic_cast<MapInfoVO*>(exchangeGame([&] { game->getMapInfoByMapId(mapId, false); }));
    if (!map) return nullptr;
    ZQPublicCtrl::getInstance()->setMapInfo(map);
    ZQPublicCtrl::getInstance()->setCurrentMapID(mapId);
    return map;
}

// Looks in the result message alone; text in an alert is found by alertShows.
bool ClientRoadFixture::messageShows(const std::string& text) const {
    engine::Node* message = runningScene()->getChildByTag(ce::kResultMsgTag);
    return message && testing_support::findByText(message, text);
}

bool ClientRoadFixture::networkErrorShown() const { return messageShows(LOC_TEXT("U_GAME_001")); }

// Gives one value for each received command, in order, so indexes match the commands: if the
// second of two lacks the field, the result is like {"17", ""}. A field repeated within one
// command yields its last value.
std::vector<std::string> ClientRoadFixture::sentFields(const std::string& cmd, const std::string& field) const {
    std::vector<std::string> values;
    for (const auto& fields : server->receivedCommands(cmd)) {
        std::string value;
        for (const auto& [name, given] : fields) {
            if (name == field) value = given;
        }
        values.push_back(value);
    }
    return values;
}

// Loses one request per case and checks that the client stops waiting, does not resend and shows
// the expected message. Checks here do not stop the run, so later cases are still tried.
void ClientRoadFixture::expectEachTransportFault(const std::vector<TransportFault>& cases,
                                                 const std::function<void()>& reset) {
    for (const TransportFault& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before) c.before();
        // What `before` showed goes; an alert it opened stays for `send` to answer.
        if (engine::Node* result = runningScene()->getChildByTag(ce::kResultMsgTag)) result->removeFromParent();
        // Counted after the preparation, which may send the same command itself. With 2 received
        // so far the total must be 3 afterwards; a resend would make it 4.
        const size_t sent = server->receivedCommands(c.command).size();
        // Armed only now, so that the preparation's own requests are answered normally.
        server->loseNext(c.command);
        c.send();
        EXPECT_TRUE(waitFor([this] {
            return !runningScene()->getChildByTag(ce::kLoadingTag) && GameService::getInstance()->getParkedCount() == 0;
        })) << "the wait never ended";
        // Ten more frames give a late resend the chance to show up in the count.
        stepFrames(10);
        EXPECT_EQ(server->receivedCommands(c.command).size(), sent + 1) << c.command << " sent once";
        EXPECT_TRUE(messageShows(LOC_TEXT(c.message))) << testing_support::shownMessage();
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "no loading message";
        // Runs while the message is still on screen; the clearing that follows keeps it from
        // satisfying the next case.
        if (c.after) c.after();
        clearMessages();
        if (reset) reset();
    }
}

testing_support::PngPixels ClientRoadFixture::drawnFrame(const std::string& name, int frames) {
    stepFrames(frames);
    return picture_test::savedFrame(writablePath(), name);
}

ce::CEAlertPrompt* ClientRoadFixture::alert() const {
    return testing_support::findByClass<ce::CEAlertPrompt>(runningScene());
}

bool ClientRoadFixture::alertShows(const std::string& text) const {
    ce::CEAlertPrompt* shown = alert();
    return shown && testing_support::findByText(shown, text);
}

// The index is the button's tag within the alert's menu, not its position. The asserts return from
// this method alone, so a caller that must stop has to check for a fatal failure.
void ClientRoadFixture::tapAlertButton(int index) {
    ce::CEAlertPrompt* shown = alert();
    ASSERT_NE(shown, nullptr) << "no alert";
    engine::Menu* menu = testing_support::findByClass<engine::Menu>(shown);
    ASSERT_NE(menu, nullptr);
    engine::Node* button = menu->getChildByTag(index);
    ASSERT_NE(button, nullptr) << "no button " << index;
    tap(testing_support::worldCentre(button));
    step();
}

// The reset follows the new design size so that VisibleRect does not stay on an earlier one. A
// failed entry is passed on as role 0 and reported by intoTheTown.
int ClientRoadFixture::enterTheTownAsNewGuest(const std::string& mac, const std::string& name,
                                              const std::function<void()>& withResources) {
    engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
    VisibleRect::reset();
    return intoTheTown(enterAsNewGuest(mac, name), name, withResources);
}

int ClientRoadFixture::enterTheTownAsKnownGuest(const std::string& mac) {
    engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
    VisibleRect::reset();
    return intoTheTown(enterAsKnownGuest(mac), "the guest of " + mac, nullptr);
}

// Expects a role already in the game, then loads resources, stands it on the town map and shows
// the scene. Each step that fails adds its own failure text before returning 0.
int ClientRoadFixture::intoTheTown(int role, const std::string& name, const std::function<void()>& withResources) {
    if (role == 0) {
        ADD_FAILURE() << name << " did not reach the game";
        return 0;
    }
    if (!useRunResources()) {
        ADD_FAILURE() << "the run's resources cannot be read";
        return 0;
    }
    // The hook runs once the resources are readable but before the map is entered and the scene is
    // built.
    if (withResources) withResources();
    if (!standOnMap("chaoge")) {
        ADD_FAILURE() << name << " did not stand in the town";
        return 0;
    }
    // The scene is created after standOnMap has set the current map, and the role counts as
    // arrived only when its loading has ended.
    runScene(MultiLayerScene::scene());
    if (!testing_support::runWhileLoading()) {
        ADD_FAILURE() << "the town's entry was never answered";
        return 0;
    }
    return role;
}

}  // namespace standin_testing
