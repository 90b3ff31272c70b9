#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AccountServerFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "services/UserService.h"

using account_server_testing::AccountServerFixture;
using account_server_testing::describePayload;
using account_server_testing::Heard;
using testing_support::StandInReply;

namespace {

const char* const kPath = "/user/siteuser/user";
const char* const kMac = "00:1A:2B";       // 00%3A1A%3A2B
const char* const kPassword = "p w&1=";    // p+w%261%3D
const char* const kEmail = "yang@jian.cn";  // yang%40jian.cn

class UserServiceTest : public AccountServerFixture {
protected:
    void destroyServices() override { UserService::destroyInstance(); }

    UserService* service() const { return UserService::getInstance(); }
};

TEST_F(UserServiceTest, PostsEveryCommandWithItsFieldsAndItsPayloadReachesTheResultHandler) {
    struct Case {
        const char* name;
        std::function<void(UserService*)> send;
        const char* body;
        const char* reply;
        const char* payload;
    };
    const Case cases[] = {
        {"registerWithEmail: key order", [](UserService* s) { s->registerWithEmail(kEmail, kPassword, kMac); },
         "cmd=register&email=yang%40jian.cn&mac=00%3A1A%3A2B&password=p+w%261%3D",
         R"({"ok":true,"message":"registered"})", "text \"registered\""},
        {"bindWithEmail: key order",
         [](UserService* s) { s->bindWithEmail(kEmail, "new pw", "guest-001A2B", kPassword, kMac); },
         "cmd=bind&email=yang%40jian.cn&guest=guest-001A2B&mac=00%3A1A%3A2B&newpass=new+pw&password=p+w%261%3D",
         R"({"ok":true,"message":12})", "text \"12\""},
        {"loginWithEmail: the password twice, both encoded",
         [](UserService* s) { s->loginWithEmail(kEmail, kPassword, kMac); },
         "cmd=login&email=yang%40jian.cn&opwd=p+w%261%3D&password=p+w%261%3D&mac=00%3A1A%3A2B",
         R"({"ok":true,"message":"login-token"})", "text \"login-token\""},
        {"loginWithGuest: cmd sorts before guest",
         [](UserService* s) { s->loginWithGuest("guest-001A2B", kPassword, kMac); },
         "cmd=guest&guest=guest-001A2B&mac=00%3A1A%3A2B&password=p+w%261%3D", R"({"ok":true,"message":null})",
         "text \"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.reply(kPath, StandInReply::ok(c.reply));
        ASSERT_TRUE(sendAndWait(service(), [&c, this] { c.send(service()); }));

        const testing_support::ReceivedRequest request = lastRequest();
        EXPECT_EQ("POST", request.method);
        EXPECT_EQ(kPath, request.path);
        EXPECT_EQ(c.body, request.body);
        ServiceVO* envelope = resultEnvelope();
        ASSERT_NE(nullptr, envelope);
        EXPECT_TRUE(envelope->getOK());
        EXPECT_EQ(c.payload, describePayload(envelope->getMessage()));
    }
    // The login's two password fields both read back as typed.
    const testing_support::ReceivedRequest login = server_.requests()[2];
    EXPECT_EQ(kPassword, login.field("opwd"));
    EXPECT_EQ(kPassword, login.field("password"));
}

TEST_F(UserServiceTest, MakesEachConvertorsPayloadFromTheMessage) {
    typedef JsonObject* (UserService::*Convertor)(const char*);
    const Convertor basic = &UserService::basicTypeResultConvertor;
    const Convertor login = &UserService::loginResultDataConvertor;
    struct Case {
        Convertor convertor;
        const char* message;  // the reply's "message" member as JSON; none: absent
        const char* payload;
    };
    const Case cases[] = {
        {basic, R"("ok \u00e9")", "text \"ok \xC3\xA9\""},
        {basic, "12", "text \"12\""},
        {basic, "-9007199254740993", "text \"-9007199254740993\""},
        {basic, "1.5", "text \"1.500000\""},
        {basic, "null", "none"},
        {basic, nullptr, "none"},
        {basic, "true", "none"},
        {basic, "[1]", "none"},
        {basic, R"({"id":12})", "none"},
        {login, R"("tok-1")", "text \"tok-1\""},
        {login, "null", "text \"\""},
        {login, nullptr, "text \"\""},
        {login, "12", "text \"\""},
        {login, R"({"token":"tok-1"})", "text \"\""},
    };
    for (const Case& c : cases) {
        const std::string reply =
            c.message ? std::string(R"({"ok":true,"message":)") + c.message + "}" : std::string(R"({"ok":true})");
        SCOPED_TRACE(std::string(c.convertor == basic ? "basic " : "login ") + reply);
        engine::PoolScope pool;
        auto* envelope = dynamic_cast<ServiceVO*>((service()->*c.convertor)(reply.c_str()));
        ASSERT_NE(nullptr, envelope);
        EXPECT_TRUE(envelope->getOK());
        EXPECT_EQ(c.payload, describePayload(envelope->getMessage()));
    }
}

TEST_F(UserServiceTest, HandsARefusedLoginToTheResultHandlerWithItsErrorRecord) {
    server_.reply(kPath, StandInReply::ok(R"({"ok":false,"error":{"errorCode":1002,"errorMessage":"wrong password"},)"
                                          R"("message":null})"));
    ASSERT_TRUE(sendAndWait(service(), [this] { service()->loginWithEmail(kEmail, kPassword, kMac); }));

    ServiceVO* envelope = resultEnvelope();
    ASSERT_NE(nullptr, envelope);
    EXPECT_FALSE(envelope->getOK());
    ASSERT_NE(nullptr, envelope->getError());
    EXPECT_EQ(1002, envelope->getError()->getErrorCode());
    EXPECT_EQ("wrong password", envelope->getError()->getErrorMessage());
    EXPECT_EQ("text \"\"", describePayload(envelope->getMessage()));
}

TEST_F(UserServiceTest, ReachesTheFaultHandlerWithoutAnEnvelopeAndLogsNoSecret) {
    struct Case {
        const char* name;
        std::function<void(UserService*)> send;
        StandInReply reply;
    };
    const Case cases[] = {
        {"register, not JSON", [](UserService* s) { s->registerWithEmail(kEmail, kPassword, kMac); },
         StandInReply::ok("<html>busy</html>")},
        {"guest login, a JSON text", [](UserService* s) { s->loginWithGuest("guest-001A2B", kPassword, kMac); },
         StandInReply::ok(R"("login-token")")},
        {"e-mail login, status 500", [](UserService* s) { s->loginWithEmail(kEmail, kPassword, kMac); },
         StandInReply::withStatus(500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogSink::clear();
        server_.reply(kPath, c.reply);
        testing::internal::CaptureStdout();  // the parser's complaint
        ASSERT_TRUE(sendAndWait(service(), [&c, this] { c.send(service()); }));
        const std::string printed = testing::internal::GetCapturedStdout();

        const Heard call = onlyCall();
        EXPECT_EQ("fault", call.handler);
        EXPECT_NE(nullptr, dynamic_cast<engine::String*>(call.reply)) << "the fault handler gets a text";
        for (const char* secret : {"p w", "p+w", kMac, "00%3A1A", "login-token"}) {
            EXPECT_FALSE(engine::LogSink::contains(secret)) << secret;
            EXPECT_EQ(std::string::npos, printed.find(secret)) << secret;
        }
    }
}

}  // namespace
