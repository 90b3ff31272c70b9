// Who a request speaks for: always the session, login or master session its
// token names, never a field of the request. Unknown and expired tokens end the
// client's session (8001); another player's topics, roles and orders are refused.

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <set>
#include <string>

#include "platform/MyUtilities.h"
#include "server/Protocol.h"
#include "server/StandinServer.h"
#include "standin/StandinTesting.h"

using standin_testing::isMapPosition;
using standin_testing::ScriptedPlayer;

namespace {

const char* const kAdaMac = "02:00:00:00:00:41";

// The world's own account: Ada, with Aldric (101) on server 1 and Brina (102) on server 2.
bool enterAsAda(ScriptedPlayer& ada, int role) {
    const Json::Value login = ada.post("/siteuser/user", "cmd=login&email=ada%40example.com&mac=x&opwd=lovelace&password=lovelace");
    // Only the login is checked on the way. If initData fails, msid stays empty and the failure
    // shows in the status of initialCall.
    if (!login["ok"].asBool()) return false;
    ada.loginToken = login["message"].asString();
    const Json::Value data = ada.post("/session/main", "d=mobile&cmd=initData&stoken=" + ada.loginToken +
                                                           "&g=1&src=1&channel=standin&version=1.0.0&mac=x&dt=y");
    ada.msid = data["message"]["gameUser"]["sessionId"].asString();
    const Json::Value bean =
        ada.post("/session/jsoncontr", "actorId=" + std::to_string(role) + "&cmd=initialCall&msid=" + ada.msid);
    // The token is stored whatever the status is, so a caller has to look at the result before it
    // sends commands as this player.
    ada.token = bean["resultData"]["sessionId"].asString();
    return bean["status"].asInt() == 0;
}

// Gives a test its own server, whose clock stands still until the test moves it. A session may be
// idle for one minute of that clock, so expiry is tested by adding seconds and never by waiting.
// Tests act through ScriptedPlayer as clients do and use inspect where the reply alone does not
// show what the server holds.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        standin::ServerOptions options = standin_testing::testOptions();
        options.sessionIdle = std::chrono::minutes(1);
        // The clock reads seconds_ on each call, so an addition in a test takes effect at the
        // server's next look at the time. It captures the fixture, not a copy of the number; a
        // copy would leave the server at 1000 seconds for good.
        options.clock = [this] { return standin::Clock::time_point(std::chrono::seconds(seconds_.load())); };
        server_.reset(new standin::StandinServer(options));
    }

    std::atomic<long> seconds_{1000};
    // Declared after seconds_ on purpose to be destroyed before it: the server's clock reads
    // seconds_ for as long as the server lives.
    std::unique_ptr<standin::StandinServer> server_;
};

TEST_F(SessionTest, UnknownTokensEndTheSession) {
    ScriptedPlayer stranger(*server_);
    // Has the form of a token, but no sign-in handed it out, so it is refused as unknown and not
    // as empty.
    stranger.token = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(standin::status::kSessionEnded, stranger.command("checkOnline")["status"].asInt());
    // The topics are an encoded empty list, []. The poll has nothing else to be refused for, so
    // the status comes from the token alone.
    EXPECT_EQ(standin::status::kSessionEnded,
              stranger.post("/session/jsonPoll", "token=" + stranger.token + "&topics=%5B%5D")["status"].asInt());
    EXPECT_EQ(standin::status::kSessionEnded,
              stranger.post("/session/jsoncontr", "actorId=103&cmd=initialCall&msid=nobody")["status"].asInt());
    // Requests to /session/main report their failure under error.errorCode, while the game
    // session's requests above carry it in status. The code is the same.
    EXPECT_EQ(standin::status::kSessionEnded,
              stranger.post("/session/main", "cmd=serverList&msid=nobody&language=zh_CN&g=1&src=1&channel=x&version=1")
                  ["error"]["errorCode"].asInt());
}

TEST_F(SessionTest, AnIdleSessionExpiresAndItsRoleLeavesTheMap) {
    ScriptedPlayer cato(*server_), ada(*server_);
    ASSERT_TRUE(cato.enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
    ASSERT_TRUE(enterAsAda(ada, 101));
    ASSERT_EQ(0, cato.command("enterMap", "baseMapId=chaoge")["status"].asInt());
    ASSERT_EQ(0, ada.command("enterMap", "baseMapId=chaoge")["status"].asInt());
    // Ada has to listen before the clock moves: she learns of Cato's leaving from a message on the
    // map's topic.
    ASSERT_TRUE(ada.listen("map.chaoge"));

    // From 1000 to 1045 seconds nobody has been idle for a minute. Ada's checkOnline counts as a
    // sign of life and starts her minute again.
    seconds_ += 45;
    ASSERT_EQ(0, ada.command("checkOnline")["status"].asInt());  // Ada is heard of; Cato is not
    // At 1075 seconds Cato has been silent for 75 seconds, more than the 60 allowed, and Ada for
    // only 30. One session is over while the other can still poll.
    seconds_ += 30;
    EXPECT_EQ(standin::status::kSessionEnded, cato.command("checkOnline")["status"].asInt());
    const Json::Value left = ada.pollFor([](const Json::Value& m) { return m["body"]["action"].asInt() == 3; }, 5);
    EXPECT_TRUE(isMapPosition(left, standin_testing::kWorldGuestRole, 3)) << left.toStyledString();
}

TEST_F(SessionTest, ANewInitialCallEndsTheRolesEarlierSession) {
    ScriptedPlayer first(*server_), second(*server_);
    ASSERT_TRUE(first.enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
    // The same device and role as the first player, so the two differ only in the session they
    // were given.
    ASSERT_TRUE(second.enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
    EXPECT_EQ(standin::status::kSessionEnded, first.command("checkOnline")["status"].asInt());
    // Checking the second session too rules out a server that ends both of the role's sessions.
    EXPECT_EQ(0, second.command("checkOnline")["status"].asInt());
}

TEST_F(SessionTest, TheSenderIsTheSessionsRoleWhateverTheFieldsSay) {
    ScriptedPlayer cato(*server_), ada(*server_);
    ASSERT_TRUE(cato.enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
    ASSERT_TRUE(enterAsAda(ada, 101));
    ASSERT_EQ(0, ada.command("enterMap", "baseMapId=chaoge")["status"].asInt());
    ASSERT_EQ(0, cato.command("enterMap", "baseMapId=chaoge")["status"].asInt());
    ASSERT_TRUE(ada.listen("map.chaoge"));

    // A field naming Aldric moves Cato, whose session it is.
    ASSERT_EQ(0, cato.command("mapPosition", "actorId=101&toMapId=chaoge&toX=17&toY=26&taskCheck=false")["status"].asInt());
    // The predicate waits for action 2 and passes over other messages of the map, such as those
    // about entering it.
    const Json::Value moved = ada.pollFor([](const Json::Value& m) { return m["body"]["action"].asInt() == 2; }, 5);
    EXPECT_TRUE(isMapPosition(moved, standin_testing::kWorldGuestRole, 2)) << moved.toStyledString();
    // The message alone would not show that Aldric stayed. The state does: he is still at x 12,
    // and Cato stands at the requested 17.
    server_->inspect([](standin::State& state) {
        EXPECT_EQ(12, state.role(101)->x);
        EXPECT_EQ(17, state.role(standin_testing::kWorldGuestRole)->x);
    });

    // Cato's account cannot open Aldric's game session, nor walk on a map it is not on.
    EXPECT_EQ(standin::status::kRefused,
              cato.post("/session/jsoncontr", "actorId=101&cmd=initialCall&msid=" + cato.msid)["status"].asInt());
    // Cato entered chaoge, so a step on field01 is refused by the map it names, even though the
    // role is his own.
    EXPECT_EQ(standin::status::kRefused,
              cato.command("mapPosition", "toMapId=field01&toX=6&toY=16&taskCheck=false")["status"].asInt());
    // An obstacle is no place to stand.
    EXPECT_EQ(standin::status::kRefused,
              cato.command("mapPosition", "toMapId=chaoge&toX=0&toY=26&taskCheck=false")["status"].asInt());
}

TEST_F(SessionTest, TopicsThatNameAnotherActorAreRefused) {
    ScriptedPlayer cato(*server_);
    ASSERT_TRUE(cato.enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
    EXPECT_TRUE(cato.listen("notice.103"));
    EXPECT_TRUE(cato.listen("notice.103-chaoge"));
    EXPECT_FALSE(cato.listen("notice.101"));
    EXPECT_FALSE(cato.listen("fight.101"));
    EXPECT_FALSE(cato.listen("chat.private.101"));
    // Nor may a poll carry them in.
    const std::string topics = R"([{"ATopic":["fight","101"],"stTopic":"fight.101"}])";
    // The poll's reply is left unread because the rule is about what the session remembers, which
    // the state below shows.
    cato.post("/session/jsonPoll", "token=" + cato.token + "&topics=" + MyUtilities::UrlEncode(topics));
    server_->inspect([&](standin::State& state) {
        const standin::GameSession* session = state.findSession(cato.token);
        ASSERT_NE(nullptr, session);
        // Compares the whole set: the two accepted topics are still there, and neither the refused
        // ones nor the polled fight.101 has been added.
        EXPECT_EQ((std::set<std::string>{"notice.103", "notice.103-chaoge"}), session->topics);
    });
}

TEST_F(SessionTest, AClansChatIsHeardByItsMembersOnly) {
    constexpr int kLotus = 601;
    ScriptedPlayer cato(*server_);
    ASSERT_TRUE(cato.enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
    EXPECT_TRUE(cato.listen("chat.clan.601")) << "Cato's clan";
    EXPECT_FALSE(cato.listen("chat.clan.602")) << "another clan";

    // Left: a poll sent before the topic was dropped, still carrying it, does not
    // take it up again.
    server_->inspect([&cato](standin::State& state) {
        // Changes the clan and the session directly in the state. The membership goes and the
        // topic is dropped from the session by a separate call, which leaves Cato as he is when an
        // old poll arrives late.
        state.leaveClan(*state.clan(kLotus), standin_testing::kWorldGuestRole);
        state.findSession(cato.token)->topics.erase("chat.clan.601");
    });
    const std::string topics = R"([{"ATopic":["chat","clan","601"],"stTopic":"chat.clan.601"}])";
    cato.post("/session/jsonPoll", "token=" + cato.token + "&topics=" + MyUtilities::UrlEncode(topics));
    server_->inspect([&](standin::State& state) {
        const standin::GameSession* session = state.findSession(cato.token);
        ASSERT_NE(nullptr, session);
        EXPECT_EQ(session->topics.count("chat.clan.601"), 0u);
    });
    EXPECT_FALSE(cato.listen("chat.clan.601")) << "no longer a member";
}

TEST_F(SessionTest, AnOrderIsTheMasterSessionsAccounts) {
    ScriptedPlayer ada(*server_);
    ASSERT_TRUE(enterAsAda(ada, 101));
    // Leaves out userId, which each request below appends. The two orders are otherwise equal, so
    // the refusal of account 2 can only come from its not being the account of Ada's master
    // session.
    const std::string order = "gameId=1&serviceId=2&playerId=101&serverId=1&msid=" + ada.msid + "&channel=x&mac=x";
    const Json::Value own = ada.post("/addorder.jsp", order + "&userId=1");
    EXPECT_TRUE(own["ok"].asBool());
    EXPECT_EQ(60, own["message"]["gameMoney"].asInt());
    EXPECT_EQ(standin::status::kRefused, ada.post("/addorder.jsp", order + "&userId=2")["error"]["errorCode"].asInt());
}

// One refused createPlayer request and the code expected for it.
struct RoleRequest {
    const char* what;
    // Already form-encoded and appended to the request as it stands, so a plus sign is a blank and
    // a character outside ASCII is written as its UTF-8 bytes.
    const char* fields;
    int errorCode;
};

// Takes the parameter through WithParamInterface because SessionTest already derives from
// ::testing::Test; TestWithParam would bring in a second Test base. SetUp runs for each case, so
// each one starts with a new server.
class RoleCreationTest : public SessionTest, public ::testing::WithParamInterface<RoleRequest> {};

TEST_P(RoleCreationTest, RefusesWithTheCodeTheCreationPageReads) {
    ScriptedPlayer ada(*server_);
    ASSERT_TRUE(enterAsAda(ada, 101));
    const Json::Value reply =
        ada.post("/session/main", "avatar=1&cmd=createPlayer&g=1&image=1&language=zh_CN&mac=x&msid=" + ada.msid +
                                      "&src=1&version=1.0.0&" + GetParam().fields);
    EXPECT_FALSE(reply["ok"].asBool());
    EXPECT_EQ(GetParam().errorCode, reply["error"]["errorCode"].asInt()) << reply.toStyledString();
    // Ada's account still has just Aldric and Brina, so the refusal came before a role was added.
    server_->inspect([](standin::State& state) { EXPECT_EQ(2u, state.account(1)->roles.size()); });
}

// Each row spoils one field of a request that is otherwise in order. The wide name is seven
// characters of three bytes each, and Aldric is taken by Ada's own role on server 1.
const RoleRequest kRoleRequests[] = {
    {"a name taken on the server", "name=Aldric&profession=1&server=1&sex=1", standin::role_error::kNameTaken},
    {"a name too short", "name=Al&profession=1&server=1&sex=1", standin::role_error::kNameRefused},
    {"a name too wide", "name=%E5%A4%AA%E9%95%BF%E7%9A%84%E5%90%8D%E5%AD%97%E5%91%A2%E5%95%8A&profession=1&server=1&sex=1",
     standin::role_error::kNameRefused},
    {"a name with a blank", "name=Al+dric&profession=1&server=1&sex=1", standin::role_error::kNameRefused},
    {"a profession of no template", "name=Eamon&profession=2&server=1&sex=1", standin::role_error::kProfessionUnknown},
    {"a server that is not there", "name=Eamon&profession=1&server=7&sex=1", standin::status::kRefused},
};

INSTANTIATE_TEST_SUITE_P(Refusals, RoleCreationTest, ::testing::ValuesIn(kRoleRequests),
                         standin_testing::caseNameOf<RoleRequest>);

}  // namespace
