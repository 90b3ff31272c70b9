#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Models/CEObject.h"
#include "Models/JsonValue.h"
#include "GameCommandTable.h"
#include "Models/model/ClanMemberVO.h"
#include "Models/model/ClanVO.h"
#include "Models/model/CompoundMatrix.h"
#include "Models/model/FightGroupMessage.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/PaginationSupport.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "game/util/GameData.h"
#include "services/GameService.h"
#include "services/ServiceTesting.h"
#include "support/StandInServer.h"

using service_testing::GameServerFixture;
using testing_support::StandInReply;

namespace {

// The session id is pasted in without JSON escaping, so it must not hold a quote or a backslash.
// "tok+1/=" is fine, as plus, slash and equals stand for themselves in JSON.
std::string initialReply(int status, const std::string& sessionId) {
    return R"({"name":"initialCall","status":)" + std::to_string(status) +
           R"(,"resultData":{"sessionId":")" + sessionId + R"("}})";
}

class GameServiceTest : public GameServerFixture {
protected:
    // Gets its token through a real initialCall, so a call to it costs one request and one call of
    // the listener. It also sets the reply of the command path, which is why tests register their
    // own reply after it.
    void openSession(const std::string& sessionId) {
        server.reply("/session/jsoncontr", StandInReply::ok(initialReply(0, sessionId)));
        exchange([this] { service()->initialCallByActorId(7, "m s"); });
    }
};

// What each result kind makes of a reply's "resultData".
struct KindCase {
    const char* kind;
    // Takes the whole reply text, not just the member below, so a row exercises the reading of the
    // envelope as well.
    JsonObject* (GameService::*convertor)(const char*);
    const char* resultData;  // JSON text of the member; none: the member is absent
    // Receives the envelope's payload, which is a null pointer for the kinds that give nothing.
    std::function<void(engine::Object*)> check;
};

// No request is sent here: the convertors are called directly on texts built in the loop at the
// end.
TEST_F(GameServiceTest, EachResultKindReadsResultDataItsOwnWay) {
    auto none = [](engine::Object* result) { EXPECT_EQ(result, nullptr); };
    // The kinds differ most in what they make of an absent member. The JSON kind still gives a
    // JsonValue, holding null, and the basic kind gives the text "null" with a line break, while
    // the record, array, map and page kinds give a null pointer. The basic kind keeps the JSON
    // notation: 42 becomes "42\n", and a text keeps its quotes and backslashes.
    const KindCase cases[] = {
        {"none", &GameService::voidResultConvertor, R"({"id":1})", none},
        {"none, absent", &GameService::voidResultConvertor, nullptr, none},
        {"json value", &GameService::jsonValueResultConvertor, R"([1,2])",
         [](engine::Object* r) {
             auto* value = dynamic_cast<JsonValue*>(r);
             // An ASSERT inside a lambda leaves just that lambda, so the remaining rows of the
             // table still run.
             ASSERT_NE(value, nullptr);
             EXPECT_EQ(value->value.size(), 2u);
         }},
        {"json value, absent", &GameService::jsonValueResultConvertor, nullptr,
         [](engine::Object* r) {
             auto* value = dynamic_cast<JsonValue*>(r);
             ASSERT_NE(value, nullptr);
             EXPECT_TRUE(value->value.isNull());
         }},
        {"basic value, number", &GameService::basicTypeResultConvertor, "42",
         [](engine::Object* r) { EXPECT_EQ(dynamic_cast<engine::String*>(r)->str(), "42\n"); }},
        {"basic value, text", &GameService::basicTypeResultConvertor, R"("a\"b")",
         [](engine::Object* r) { EXPECT_EQ(dynamic_cast<engine::String*>(r)->str(), "\"a\\\"b\"\n"); }},
        {"basic value, absent", &GameService::basicTypeResultConvertor, nullptr,
         [](engine::Object* r) { EXPECT_EQ(dynamic_cast<engine::String*>(r)->str(), "null\n"); }},
        {"record", &GameService::objectDataConvertor<ClanMemberVO>, R"({"id":9,"name":"x"})",
         [](engine::Object* r) {
             auto* member = dynamic_cast<ClanMemberVO*>(r);
             ASSERT_NE(member, nullptr);
             EXPECT_EQ(member->getId(), 9);
         }},
        {"record, absent", &GameService::objectDataConvertor<ClanMemberVO>, nullptr, none},
        {"array: objects and nulls kept, other elements skipped", &GameService::arrayDataConvertor<ClanMemberVO>,
         R"([{"id":1},null,3])",
         [](engine::Object* r) {
             auto* array = dynamic_cast<engine::Array*>(r);
             ASSERT_NE(array, nullptr);
             // Three elements go in and two come out: the object becomes a record, null becomes a
             // CENull placeholder at index 1, and the number 3 is dropped without leaving a gap.
             ASSERT_EQ(array->count(), 2u);
             EXPECT_NE(dynamic_cast<ClanMemberVO*>(array->objectAtIndex(0)), nullptr);
             EXPECT_NE(dynamic_cast<CENull*>(array->objectAtIndex(1)), nullptr);
         }},
        {"array, absent", &GameService::arrayDataConvertor<ClanMemberVO>, nullptr, none},
        {"array, not an array", &GameService::arrayDataConvertor<ClanMemberVO>, R"({"id":1})", none},
        {"map", &GameService::mapDataConvertor<ClanMemberVO>, R"({"a":{"id":1},"b":{"id":2}})",
         [](engine::Object* r) {
             auto* map = dynamic_cast<engine::Dictionary*>(r);
             ASSERT_NE(map, nullptr);
             EXPECT_NE(dynamic_cast<ClanMemberVO*>(map->objectForKey("b")), nullptr);
         }},
        {"map, absent", &GameService::mapDataConvertor<ClanMemberVO>, nullptr, none},
        {"map of texts", &GameService::basicMapResultConvertor, R"({"a":"t","b":2,"c":1.5})",
         [](engine::Object* r) {
             auto* map = dynamic_cast<engine::Dictionary*>(r);
             ASSERT_NE(map, nullptr);
             // Here a text arrives bare, without the quotes and the line break that the basic kind
             // keeps.
             EXPECT_EQ(dynamic_cast<engine::String*>(map->objectForKey("a"))->str(), "t");
             EXPECT_EQ(dynamic_cast<engine::String*>(map->objectForKey("b"))->str(), "2");
             // A fraction is written with six decimals, so 1.5 reads "1.500000", whereas the
             // integer 2 stays "2".
             EXPECT_EQ(dynamic_cast<engine::String*>(map->objectForKey("c"))->str(), "1.500000");
         }},
        {"map of texts, absent", &GameService::basicMapResultConvertor, nullptr, none},
        {"page", &GameService::paginationResultConvertor<ClanMemberVO>,
         R"({"currentPage":2,"pageCount":3,"items":[{"id":5}]})",
         [](engine::Object* r) {
             auto* page = dynamic_cast<PaginationSupport*>(r);
             ASSERT_NE(page, nullptr);
             EXPECT_EQ(page->getCurrentPage(), 2);
             ASSERT_EQ(page->getItems()->count(), 1u);
             EXPECT_NE(dynamic_cast<ClanMemberVO*>(page->getItems()->objectAtIndex(0)), nullptr);
         }},
        {"page, absent", &GameService::paginationResultConvertor<ClanMemberVO>, nullptr, none},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // Status 3 is not the 0 of a successful call, which shows that the payload is converted
        // whatever the status says.
        std::string reply = R"({"name":"cmd","status":3,"type":1)";
        // A null pointer leaves the key out altogether, giving {"name":"cmd","status":3,"type":1};
        // this is a different case from a member that is present and null.
        if (c.resultData) reply += std::string(R"(,"resultData":)") + c.resultData;
        reply += "}";
        auto* envelope = dynamic_cast<GameServiceVO*>((service()->*c.convertor)(reply.c_str()));
        // This ASSERT stands in the test body, so a missing envelope ends the test instead of
        // being dereferenced below.
        ASSERT_NE(envelope, nullptr);
        EXPECT_EQ(envelope->getName(), "cmd");
        EXPECT_EQ(envelope->getStatus(), 3);
        c.check(envelope->getResultData());
    }
}

// The named convertors that no command of the present set uses; the others are
// checked with their commands.
TEST_F(GameServiceTest, NamedConvertorsWithoutACommandReadTheirRecords) {
    using game_command_table::isArrayOfOne;
    using game_command_table::isExactly;
    struct Case {
        const char* name;
        JsonObject* (GameService::*convertor)(const char*);
        const char* resultData;
        // Returns an AssertionResult rather than asserting itself, so that the shared checks can
        // explain a mismatch under the row's trace.
        std::function<::testing::AssertionResult(engine::Object*)> check;
    };
    const Case cases[] = {
        {"equipmentCompound", &GameService::equipmentCompoundResultConvertor, R"({"success":true})",
         &isExactly<CompoundResultVO>},
        {"fightGroupMessages", &GameService::fightGroupMessagesResultConvertor, R"([{"id":1}])",
         &isArrayOfOne<FightGroupMessage>},
        {"clanVO", &GameService::clanVOResultConvertor, R"({"id":4})", &isExactly<ClanVO>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unlike the table above, this one has no absent case: resultData is appended
        // unconditionally and must not be a null pointer.
        const std::string reply = std::string(R"({"name":"cmd","status":0,"resultData":)") + c.resultData + "}";
        auto* envelope = dynamic_cast<GameServiceVO*>((service()->*c.convertor)(reply.c_str()));
        ASSERT_NE(envelope, nullptr);
        EXPECT_TRUE(c.check(envelope->getResultData()));
    }
}

TEST_F(GameServiceTest, ReplyThatIsNoJsonObjectGivesNoEnvelope) {
    // The cases fail at different depths. The empty text, "not json" and the object cut off after
    // its key do not parse; "[1,2]", "42" and "null" are valid JSON but no object. All of them end
    // in a null pointer.
    for (const char* text : {"", "not json", "[1,2]", "42", "null", "{\"name\":"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(service()->jsonValueResultConvertor(text), nullptr);
    }
}

TEST_F(GameServiceTest, CommandsCarryCmdAndTokenFirstWithEncodedFields) {
    // Plus, slash and equals each mean something in a form body, so this token comes through whole
    // only if it is escaped, as %2B, %2F and %3D.
    openSession("tok+1/=");
    server.reply("/session/jsoncontr", StandInReply::ok(R"({"name":"renewAdditions","status":0})"));
    exchange([this] { service()->renewAdditions(); });
    ASSERT_EQ(server.requests().size(), 2u);
    // Called with an actor id and an msid, initialCall writes its keys in alphabetical order, so
    // actorId comes before cmd; the blank in "m s" becomes a plus sign.
    EXPECT_EQ(server.requests()[0].body, "actorId=7&cmd=initialCall&msid=m+s");
    EXPECT_EQ(server.requests()[1].body, "cmd=renewAdditions&token=tok%2B1%2F%3D");
}

TEST_F(GameServiceTest, InitialCallFormsWriteTheirFieldsInOrder) {
    // Status 1 is no success, so the session id "x" opens no session between the two calls, and
    // the token in the second body is the argument "t".
    server.reply("/session/jsoncontr", StandInReply::ok(initialReply(1, "x")));
    exchange([this] { service()->initialCallByActorId(3); });
    exchange([this] { service()->initialCallByActorId(3, "a&b", "t"); });
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0].body, "cmd=initialCall&actorId=3");
    // The ampersand inside "a&b" must arrive as %26, or the server would read the end of the msid
    // as a new field.
    EXPECT_EQ(server.requests()[1].body, "cmd=initialCall&actorId=3&msid=a%26b&token=t");
}

TEST_F(GameServiceTest, SuccessfulInitialCallStoresTheSessionIdThatFits) {
    openSession(std::string(127, 'a'));
    EXPECT_EQ(std::string(service()->getToken()), std::string(127, 'a'));
    EXPECT_EQ(listener->results, 1);

    // One byte more does not fit: no session, and the caller hears of a failure
    // instead of a success with a token the server never issued.
    openSession(std::string(128, 'b'));
    // The 127-byte token of the first session is gone too: a session id that does not fit ends the
    // old session rather than leaving it in place.
    EXPECT_STREQ(service()->getToken(), "");
    EXPECT_EQ(listener->faults, 1);
}

TEST_F(GameServiceTest, FailedInitialCallKeepsTheTokenAndLogsTheStatus) {
    openSession("first");
    server.reply("/session/jsoncontr", StandInReply::ok(initialReply(5, "second")));
    // Emptied after openSession, so that the search below can match just the lines of the second
    // call.
    engine::LogSink::clear();
    exchange([this] { service()->initialCallByActorId(7, "m"); });
    EXPECT_STREQ(service()->getToken(), "first");
    EXPECT_TRUE(engine::LogSink::contains("initialCallResult status:5"));
    // A refusal still reaches the listener as an envelope, so the caller can read status 5 from
    // it.
    ASSERT_NE(listener->envelope, nullptr);
    EXPECT_EQ(listener->envelope->getStatus(), 5);
}

TEST_F(GameServiceTest, LoginLostWhileInSessionReturnsToRoleSelection) {
    openSession("first");
    // Set beforehand so that the clearing of the session data can be seen: the flag has to be
    // false again at the end.
    GameData::getInstance()->setMapEntered(true);
    server.reply("/session/jsoncontr", StandInReply::ok(initialReply(8001, "second")));
    engine::LogSink::clear();
    exchange([this] { service()->initialCallByActorId(7, "m"); });
    EXPECT_TRUE(engine::LogSink::contains("initialCallResult status:8001", "GameService"));
    // At the next step, role selection clears the session data, the token with it.
    step();
    EXPECT_STREQ(service()->getToken(), "");
    EXPECT_FALSE(GameData::getInstance()->getMapEntered());
    // Both the opening call and the reply with status 8001 count as results; losing the login is
    // not reported as a fault.
    EXPECT_EQ(listener->results, 2);
}

TEST_F(GameServiceTest, ResetTokenEndsTheSession) {
    openSession("abc");
    // No exchange follows: the token is empty as soon as the call returns, without asking the
    // server.
    service()->resetToken();
    EXPECT_STREQ(service()->getToken(), "");
}

}  // namespace
