#pragma once
// A table-driven check of game-server commands against a stand-in server.
//
// Each row calls one command of GameService. The runner sends the rows one after
// another on one session, each once the reply of the one before has arrived, and
// checks for each: the exact form body that reached the server, and that a reply
// carrying a "resultData" of the command's result kind reached the result handler
// in its own envelope with the result record that kind makes.
//
//     using namespace game_command_table;
//     class MyCommandsTest : public GameCommandTable {};
//     TEST_F(MyCommandsTest, Commands) {
//         runTable({
//             {"naturalize", [](GameService* s) { s->naturalize(3); },
//              commandBody("naturalize", "countryId=3"), record<Country>()},
//         });
//     }
//
// A row whose result is of no standard kind gives its own ResultKind: the
// "resultData" text and a check built from isExactly / isArrayOfOne. A row whose
// reply gives no envelope at all says noEnvelope(): its reply must reach the
// fault handler instead.

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Models/CEObject.h"
#include "Models/JsonValue.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/PaginationSupport.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"
#include "engine/base/Values.h"
#include "game/util/GameData.h"
#include "services/GameService.h"
#include "services/ServiceTesting.h"
#include "support/StandInServer.h"

namespace game_command_table {

// ---- checks of a result record

inline std::string readableName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// The object is of class T itself, not of a base or a subclass.
template <class T>
::testing::AssertionResult isExactly(engine::Object* object) {
    if (!object) return ::testing::AssertionFailure() << "no object where " << readableName(typeid(T)) << " belongs";
    if (typeid(*object) != typeid(T)) {
        return ::testing::AssertionFailure() << "got " << readableName(typeid(*object)) << " where "
                                             << readableName(typeid(T)) << " belongs";
    }
    return ::testing::AssertionSuccess();
}

// An engine array of exactly one element, of class T.
template <class T>
::testing::AssertionResult isArrayOfOne(engine::Object* object) {
    auto* array = dynamic_cast<engine::Array*>(object);
    if (!array) return ::testing::AssertionFailure() << "no engine array";
    if (array->count() != 1) return ::testing::AssertionFailure() << array->count() << " elements, not 1";
    return isExactly<T>(array->objectAtIndex(0));
}

// ---- result kinds: what the server sends as "resultData", what the handler must get

struct ResultKind {
    std::string resultData;  // JSON text
    // None: the reply gives no envelope, so it reaches the fault handler.
    std::function<::testing::AssertionResult(engine::Object* result)> check;
};

// The reply, a well-formed envelope with a record, still gives no envelope.
inline ResultKind noEnvelope() {
    return {R"({"id":1})", nullptr};
}

// No record, although the reply carries one.
inline ResultKind noResult() {
    return {R"({"id":1})", [](engine::Object* result) {
                return result ? ::testing::AssertionFailure() << "a result where none belongs"
                              : ::testing::AssertionSuccess();
            }};
}

// A copy of "resultData" itself, unconverted.
inline ResultKind jsonValue() {
    return {R"({"id":[1,2]})", [](engine::Object* result) {
                auto* value = dynamic_cast<JsonValue*>(result);
                if (!value) return ::testing::AssertionFailure() << "no JsonValue";
                if (value->value["id"][1].asInt() != 2) return ::testing::AssertionFailure() << "not the resultData";
                return ::testing::AssertionSuccess();
            }};
}

// The styled text of the value.
inline ResultKind basicValue() {
    return {"42", [](engine::Object* result) {
                auto* text = dynamic_cast<engine::String*>(result);
                if (!text) return ::testing::AssertionFailure() << "no text object";
                if (text->str() != "42\n") return ::testing::AssertionFailure() << "the text \"" << text->str() << '"';
                return ::testing::AssertionSuccess();
            }};
}

template <class T>
ResultKind record() {
    return {R"({"id":1})", &isExactly<T>};
}

template <class T>
ResultKind arrayOf() {
    return {R"([{"id":1}])", &isArrayOfOne<T>};
}

template <class T>
ResultKind pageOf() {
    return {R"({"currentPage":1,"pageCount":1,"totalCount":1,"items":[{"id":1}]})", [](engine::Object* result) {
                auto* page = dynamic_cast<PaginationSupport*>(result);
                if (!page) return ::testing::AssertionFailure() << "no PaginationSupport";
                return isArrayOfOne<T>(page->getItems());
            }};
}

template <class T>
ResultKind mapOf() {
    return {R"({"a":{"id":1}})", [](engine::Object* result) {
                auto* map = dynamic_cast<engine::Dictionary*>(result);
                if (!map) return ::testing::AssertionFailure() << "no engine dictionary";
                if (map->count() != 1) return ::testing::AssertionFailure() << map->count() << " members, not 1";
                return isExactly<T>(map->objectForKey("a"));
            }};
}

inline ResultKind textMap() {
    return {R"({"a":"t"})", [](engine::Object* result) {
                auto* map = dynamic_cast<engine::Dictionary*>(result);
                if (!map) return ::testing::AssertionFailure() << "no engine dictionary";
                auto* text = dynamic_cast<engine::String*>(map->objectForKey("a"));
                if (!text || text->str() != "t") return ::testing::AssertionFailure() << "member a is not the text t";
                return ::testing::AssertionSuccess();
            }};
}

// ---- the table

struct CommandCase {
    std::string description;
    std::function<void(GameService* service)> send;
    std::string body;  // exactly as it must reach the server
    ResultKind result;
};

class GameCommandTable : public service_testing::GameServerFixture {
protected:
    // The session id that the initial call hands out, and its form in a body.
    static constexpr const char* kSessionId = "s/1 +\xC3\xA9";
    static constexpr const char* kEncodedToken = "s%2F1+%2B%C3%A9";
    static constexpr const char* kCommandPath = "/session/jsoncontr";

    // "cmd=<cmd>&token=<the encoded token>", then "&" and `fields` when there are any.
    static std::string commandBody(const std::string& cmd, const std::string& fields = std::string()) {
        std::string body = "cmd=" + cmd + "&token=" + kEncodedToken;
        return fields.empty() ? body : body + '&' + fields;
    }

    void SetUp() override {
        GameServerFixture::SetUp();
        openSession();
    }

    // Sends the rows in order, each after the reply of the one before.
    void runTable(const std::vector<CommandCase>& cases) {
        for (size_t row = 0; row < cases.size(); ++row) {
            SCOPED_TRACE("row " + std::to_string(row) + ": " + cases[row].description);
            runRow(cases[row], "row" + std::to_string(row));
        }
    }

private:
    void openSession() {
        server.reply(kCommandPath, testing_support::StandInReply::ok(
                                       std::string(R"({"name":"initialCall","status":0,"resultData":{"sessionId":")") +
                                       kSessionId + R"("}})"));
        exchange([this] { service()->initialCallByActorId(1, "m"); });
        ASSERT_STREQ(service()->getToken(), kSessionId);
    }

    void runRow(const CommandCase& c, const std::string& replyName) {
        server.reply(kCommandPath, testing_support::StandInReply::ok(R"({"name":")" + replyName +
                                                                     R"(","status":0,"type":0,"resultData":)" +
                                                                     c.result.resultData + "}"));
        const size_t requestsBefore = server.requestCount();
        const int faultsBefore = listener->faults;
        exchange([this, &c] { c.send(service()); });

        const std::vector<testing_support::ReceivedRequest> requests = server.requests();
        ASSERT_EQ(requests.size(), requestsBefore + 1) << "not one request";
        EXPECT_EQ(requests.back().method, "POST");
        EXPECT_EQ(requests.back().path, kCommandPath);
        EXPECT_EQ(requests.back().body, c.body);

        if (!c.result.check) {
            EXPECT_EQ(listener->faults, faultsBefore + 1) << "the reply reached the result handler";
            return;
        }
        ASSERT_EQ(listener->faults, faultsBefore) << "the reply reached the fault handler";
        ASSERT_NE(listener->envelope, nullptr);
        EXPECT_EQ(listener->envelope->getName(), replyName) << "not this row's envelope";
        EXPECT_TRUE(c.result.check(listener->envelope->getResultData()));
    }
};

}  // namespace game_command_table
