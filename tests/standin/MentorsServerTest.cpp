// The stand-in game server's mentor and follow pages, as players' requests meet
// them: the world's masters, apprentices and graduates from both sides, leaving
// a master and expelling an apprentice; the follows whole, the fans a page at a
// time, following and unfollowing; every refusal changes nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "server/Protocol.h"
#include "server/StandinServer.h"
#include "standin/StandinTesting.h"

using standin_testing::ScriptedPlayer;

namespace {

// The requests below write role ids out as text: 101 is this player, named Aldric in the lists,
// 103 is Cato, 104 Dorian and 105 Edda.
constexpr int kAda = 101;
constexpr int kDorian = standin_testing::kWorldBystanderRole;

// Requests go straight to a server of the test's own, without the game client. Each test gets a
// new one, so relations ended in one test are whole again in the next.
class MentorsServerTest : public ::testing::Test {
protected:
    void SetUp() override { server_.reset(new standin::StandinServer(standin_testing::testOptions())); }

    // Logs in at the first use and returns the same session afterwards, so a test can write ada()
    // in every request.
    ScriptedPlayer& ada() { return login(ada_, "ada@example.com", "lovelace", kAda); }
    ScriptedPlayer& dorian() { return login(dorian_, "dorian@example.com", "graylake", kDorian); }

    // The names of the other sides of a list of ActorApprenticeshipVO (or bare
    // relations).
    static std::vector<std::string> names(const Json::Value& rows) {
        std::vector<std::string> found;
        for (const Json::Value& row : rows) {
            // Current masters and apprentices come wrapped with further data, graduates as the
            // bare relation. Both end up as "name/status", with 3 for a graduate.
            const Json::Value& bond = row.isMember("apprenticeship") ? row["apprenticeship"] : row;
            found.push_back(bond["actor"]["name"].asString() + "/" + std::to_string(bond["status"].asInt()));
        }
        return found;
    }
    // "name/relationship" of each BuddyVO.
    static std::vector<std::string> buddies(const Json::Value& rows) {
        std::vector<std::string> found;
        for (const Json::Value& row : rows) {
            found.push_back(row["buddyName"].asString() + "/" + std::to_string(row["relationship"].asInt()));
        }
        return found;
    }
    // Records a failure without stopping, since a function that returns a value cannot use ASSERT.
    // The caller then goes on with whatever result the reply has.
    static Json::Value ok(const Json::Value& reply) {
        EXPECT_EQ(reply["status"].asInt(), 0) << reply;
        return reply["resultData"];
    }

    std::unique_ptr<standin::StandinServer> server_;

private:
    ScriptedPlayer& login(std::unique_ptr<ScriptedPlayer>& player, const char* email, const char* password, int role) {
        if (!player) {
            player.reset(new ScriptedPlayer(*server_));
            EXPECT_TRUE(player->enterGameWithAccount(email, password, role));
        }
        return *player;
    }

    // Declared after server_ and so destroyed before it, which matters because each player was
    // built on a reference to the server.
    std::unique_ptr<ScriptedPlayer> ada_, dorian_;
};

TEST_F(MentorsServerTest, BothSidesListTheWorldsRelationsAndLeavingOrExpellingEndsOne) {
    const Json::Value masters = ok(ada().command("myMaster", ""));
    EXPECT_EQ(names(masters["apprentices"]), (std::vector<std::string>{"Dorian/1"}));
    const Json::Value& master = masters["apprentices"][0]["apprenticeship"]["actor"];
    EXPECT_EQ(master["id"].asInt(), kDorian);
    EXPECT_TRUE(master["profession"].isMember("name"));
    EXPECT_TRUE(masters["graduates"].empty());

    const Json::Value apprentices = ok(dorian().command("myApprentices", ""));
    EXPECT_EQ(names(apprentices["apprentices"]), (std::vector<std::string>{"Aldric/1", "Edda/2"}));
    EXPECT_EQ(names(apprentices["graduates"]), (std::vector<std::string>{"Cato/3"}));
    // A graduate's row has its times at the top level, and a finished relation must end after it
    // began.
    EXPECT_GT(apprentices["graduates"][0]["endTime"].asInt64(), apprentices["graduates"][0]["startTime"].asInt64());

    // An id that names no such relation is refused, while a request without an id is a bad
    // request. Neither may end a relation.
    struct Refusal {
        const char* what;
        bool byAda;
        const char* cmd;
        const char* fields;
        int status;
    };
    const Refusal refusals[] = {
        {"a master who is none", true, "desertMaster", "masterId=103", standin::status::kRefused},
        {"oneself", true, "desertMaster", "masterId=101", standin::status::kRefused},
        {"an apprentice who is none", false, "expelApprentice", "apprenticeId=103", standin::status::kRefused},
        {"no id", false, "expelApprentice", "", standin::status::kBadRequest},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ((r.byAda ? ada() : dorian()).command(r.cmd, r.fields)["status"].asInt(), r.status);
    }
    EXPECT_EQ(names(ok(dorian().command("myApprentices", ""))["apprentices"]).size(), 2u) << "refusals change nothing";

    const Json::Value expelled = ok(dorian().command("expelApprentice", "apprenticeId=105"));
    EXPECT_EQ(expelled.asString(), "40") << "the exploit the master loses, as a text";
    // One side's leaving ends the relation for both. Edda was expelled above and Aldric leaves
    // here, so Dorian's list is empty as well.
    ok(ada().command("desertMaster", "masterId=104"));
    EXPECT_TRUE(ok(ada().command("myMaster", ""))["apprentices"].empty());
    EXPECT_TRUE(ok(dorian().command("myApprentices", ""))["apprentices"].empty());
}

TEST_F(MentorsServerTest, FollowsComeWholeFansByPageAndFollowingChangesBoth) {
    EXPECT_EQ(buddies(ok(ada().command("myFollows", ""))), (std::vector<std::string>{"Cato/3", "Dorian/3"}));
    // A page holds two fans, so three fans make two pages and Edda stands alone on the second. The
    // first request sends a total of 0, the next one the 3 it was told.
    const Json::Value first = ok(ada().command("myFanses", "pageNum=1&totalCount=0"));
    EXPECT_EQ(buddies(first["items"]), (std::vector<std::string>{"Cato/3", "Dorian/3"}));
    EXPECT_EQ(first["pageCount"].asInt(), 2);
    EXPECT_EQ(first["totalCount"].asInt(), 3);
    EXPECT_EQ(buddies(ok(ada().command("myFanses", "pageNum=2&totalCount=3"))["items"]),
              (std::vector<std::string>{"Edda/2"}));

    struct Refusal {
        const char* what;
        const char* cmd;
        const char* fields;
        int status;
    };
    // Following someone twice has a status of its own, 8020, apart from the general refusal. Edda
    // is a fan but not followed, so unfollowing her is refused.
    const Refusal refusals[] = {
        {"followed already", "follow", "targetId=103", 8020},
        {"oneself", "follow", "targetId=101", standin::status::kRefused},
        {"nobody", "follow", "targetId=999", standin::status::kRefused},
        {"not followed", "unfollow", "targetId=105", standin::status::kRefused},
        {"no id", "unfollow", "", standin::status::kBadRequest},
        {"no page", "myFanses", "pageNum=0&totalCount=0", standin::status::kBadRequest},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(ada().command(r.cmd, r.fields)["status"].asInt(), r.status);
    }

    // Edda was already a fan, so following her makes it mutual, from 2 to 3. Cato drops from the
    // follows but remains a fan, from 3 to 2.
    ok(ada().command("follow", "targetId=105"));
    ok(ada().command("unfollow", "targetId=103"));
    EXPECT_EQ(buddies(ok(ada().command("myFollows", ""))), (std::vector<std::string>{"Dorian/3", "Edda/3"}));
    EXPECT_EQ(buddies(ok(ada().command("myFanses", "pageNum=1&totalCount=0"))["items"]),
              (std::vector<std::string>{"Cato/2", "Dorian/3"}));
}

}  // namespace
