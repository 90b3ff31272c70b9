// What the servers do with requests they cannot carry out: a body that does not
// decode or is too large gets an HTTP status, an unknown command, a missing field
// or one of the wrong kind gets the error status in its envelope; nothing of such
// a request changes the world, and the servers go on answering.

#include <gtest/gtest.h>
#include <httplib.h>

#include <cctype>
#include <cstring>
#include <string>

#include "server/Protocol.h"
#include "server/StandinServer.h"
#include "standin/StandinTesting.h"

using standin_testing::ScriptedPlayer;

namespace {

// The first two paths answer with the game's envelope, which has a status; the master and user
// paths answer with "ok" and an error object. The test picks its checks by path, so a new path has
// to be sorted into one of the two.
const char* const kGame = "/session/jsoncontr";
const char* const kPoll = "/session/jsonPoll";
const char* const kMaster = "/session/main";
const char* const kUser = "/siteuser/user";

// One row of the table: a request and the answer it must get. The body is a template, because the
// table is built before any session exists.
struct BadRequest {
    const char* what;
    const char* path;
    std::string body;  // "<token>" and "<msid>" stand for the session's own
    int httpStatus;
    int status;        // of the game envelope, or the master or user server's error code; 0: no envelope
};

// The brackets balance, so the text is well-formed JSON and can be refused for its depth alone: a
// depth of 2 gives "[[]]".
std::string deepJson(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Most rows spoil a single thing in an otherwise complete request, so the expected status has one
// cause. The number beyond 32 bits is 4294967313, which is 2 to the power of 32 plus 17: cut to 32
// bits it would become 17, the ordinary value of toX in the other rows. A field given twice pairs
// a harmless command with signout, so obeying the second would cost the session.
const BadRequest kBadRequests[] = {
    {"a broken escape", kGame, "cmd=enterMap&token=%zz", 400, 0},
    {"a field given twice", kGame, "cmd=checkOnline&cmd=signout&token=<token>", 400, 0},
    {"a field without a name", kGame, "=1&cmd=checkOnline&token=<token>", 400, 0},
    {"an oversized body", kGame, "cmd=debug&token=<token>&data=" + std::string(70 * 1024, 'x'), 413, 0},
    {"an unknown command", kGame, "cmd=teleport&token=<token>", 200, standin::status::kUnknownCommand},
    {"no command", kGame, "token=<token>", 200, standin::status::kBadRequest},
    {"a missing field", kGame, "cmd=mapPosition&token=<token>&toMapId=chaoge&toX=17&taskCheck=false", 200,
     standin::status::kBadRequest},
    {"a number that is no number", kGame, "cmd=mapPosition&token=<token>&toMapId=chaoge&toX=ten&toY=26&taskCheck=false",
     200, standin::status::kBadRequest},
    {"a number beyond 32 bits", kGame,
     "cmd=mapPosition&token=<token>&toMapId=chaoge&toX=4294967313&toY=26&taskCheck=false", 200,
     standin::status::kBadRequest},
    {"a flag that is no flag", kGame, "cmd=mapPosition&token=<token>&toMapId=chaoge&toX=17&toY=26&taskCheck=1", 200,
     standin::status::kBadRequest},
    {"topics that are no list", kGame, "cmd=addTopic&token=<token>&topics=%7B%7D", 200, standin::status::kBadRequest},
    {"topics nested too deep", kGame, "cmd=addTopic&token=<token>&topics=" + deepJson(200), 200,
     standin::status::kBadRequest},
    {"a list of no topics", kGame, "cmd=addTopic&token=<token>&topics=%5B1%2C2%5D", 200, standin::status::kBadRequest},
    {"a map path", kGame, "cmd=enterMap&token=<token>&baseMapId=..%2F..%2Fworld", 200, standin::status::kRefused},
    {"a poll of no JSON", kPoll, "token=<token>&topics=not+json", 200, standin::status::kBadRequest},
    {"a poll without topics", kPoll, "token=<token>", 200, standin::status::kBadRequest},
    {"a role of a wrong kind", kMaster,
     "avatar=1&cmd=createPlayer&g=1&image=1&language=zh_CN&mac=x&msid=<msid>&name=Eve&profession=1&server=1&sex=one&"
     "src=1&version=1.0.0",
     200, standin::status::kBadRequest},
    {"an unknown master command", kMaster, "cmd=dance&msid=<msid>", 200, standin::status::kUnknownCommand},
    {"a login without password", kUser, "cmd=login&email=ada%40example.com&mac=x", 200, standin::status::kBadRequest},
};

// All rows share one server and one signed-in player. That works because each row also proves that
// it left the world as it was; a row that changed it could upset those after it.
class BadInputTest : public ::testing::TestWithParam<BadRequest> {
protected:
    static void SetUpTestSuite() {
        server_ = new standin::StandinServer(standin_testing::testOptions());
        player_ = new ScriptedPlayer(*server_);
        ASSERT_TRUE(player_->enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
        // The role has to stand on a map, so that the position in worldState() means something and
        // the mapPosition rows fail for their bad field.
        ASSERT_EQ(0, player_->command("enterMap", "baseMapId=chaoge")["status"].asInt());
    }
    static void TearDownTestSuite() {
        // The player was built on a reference to the server, so it goes first.
        delete player_;
        delete server_;
    }

    // Works on its own copy of the body and puts the session's values in place of the marks,
    // starting over from the front until none is left. A value that contained its own mark would
    // keep the loop going for ever.
    static std::string filled(std::string body) {
        for (const auto& slot : {std::make_pair("<token>", player_->token), std::make_pair("<msid>", player_->msid)}) {
            for (size_t at; (at = body.find(slot.first)) != std::string::npos;) body.replace(at, std::strlen(slot.first), slot.second);
        }
        return body;
    }

    // What a bad request must not change: the account's roles, where the role stands.
    static std::string worldState() {
        std::string state;
        // The text is put together inside the callback, where the state is at hand, and just the
        // finished string leaves it.
        server_->inspect([&](standin::State& s) {
            const standin::Role* role = s.role(standin_testing::kWorldGuestRole);
            state = std::to_string(s.account(2)->roles.size()) + " roles, at " + role->map + " " +
                    std::to_string(role->x) + "," + std::to_string(role->y) + ", " +
                    std::to_string(s.gameSessionCount()) + " sessions";
        });
        return state;
    }

    static standin::StandinServer* server_;
    static ScriptedPlayer* player_;
};

// Null until SetUpTestSuite fills them; they are shared through the class because each row runs in
// a fixture object of its own.
standin::StandinServer* BadInputTest::server_ = nullptr;
ScriptedPlayer* BadInputTest::player_ = nullptr;

TEST_P(BadInputTest, IsAnsweredWithItsStatusAndChangesNothing) {
    const BadRequest& bad = GetParam();
    // Taken before the post and compared after it, so the expected state need not be written out.
    const std::string before = worldState();
    const Json::Value reply = player_->post(bad.path, filled(bad.body));
    EXPECT_EQ(bad.httpStatus, player_->httpStatus);
    // A request turned away at the HTTP level has no envelope, so the parsed reply must be null
    // and the HTTP status is all there is to compare.
    if (bad.status == 0) {
        EXPECT_TRUE(reply.isNull()) << reply.toStyledString();
    } else if (std::string(bad.path) == kMaster || std::string(bad.path) == kUser) {
        EXPECT_FALSE(reply["ok"].asBool());
        EXPECT_EQ(bad.status, reply["error"]["errorCode"].asInt()) << reply.toStyledString();
    } else {
        EXPECT_EQ(bad.status, reply["status"].asInt()) << reply.toStyledString();
        // A refusal in the game's envelope must not carry a result as well.
        EXPECT_FALSE(reply.isMember("resultData"));
    }
    EXPECT_EQ(before, worldState());
    // The servers go on: the session still answers.
    EXPECT_EQ(0, player_->command("checkOnline")["status"].asInt());
}

INSTANTIATE_TEST_SUITE_P(Requests, BadInputTest, ::testing::ValuesIn(kBadRequests),
                         standin_testing::caseNameOf<BadRequest>);

// Uses a server and a plain HTTP client of its own, because these requests need no session. The
// suite's name differs from BadInputTest, since GoogleTest does not let plain tests and fixture
// tests share one.
TEST(BadInput, OtherMethodsAndPathsAreRefusedButThePagesServed) {
    standin::StandinServer server(standin_testing::testOptions());
    httplib::Client client(server.url());
    // The path exists but takes posts, so a GET is answered with 405, method not allowed, and not
    // with 404.
    EXPECT_EQ(405, client.Get(kGame)->status);
    EXPECT_EQ("{}", client.Get("/servers_status.html")->body);
    // The path climbs out of the resource folder towards the world's data and must look like a
    // page that is not there.
    EXPECT_EQ(404, client.Get("/res/../world/accounts.json")->status);
    EXPECT_EQ(404, client.Post("/session/other", "cmd=x", "application/x-www-form-urlencoded")->status);
}

}  // namespace
