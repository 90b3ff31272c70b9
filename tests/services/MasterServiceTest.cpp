#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AccountServerFixture.h"
#include "engine/base/AutoreleasePool.h"
#include "services/MasterService.h"

using account_server_testing::AccountServerFixture;
using account_server_testing::describePayload;
using account_server_testing::Heard;
using service_testing::kMaxFrames;
using testing_support::runFramesUntilReply;
using testing_support::StandInReply;

namespace {

// Values that show the encoding: each has a byte that a form must escape.
const char* const kToken = "tok en&1";  // tok+en%261
const char* const kMac = "00:1A:2B";    // 00%3A1A%3A2B
const char* const kDevice = "Pixel 7";  // Pixel+7
const char* const kChannel = "own/qa";  // own%2Fqa
const char* const kMsid = "ms=9";       // ms%3D9

// One reply per payload kind, each with a value that shows it was read from "message".
const char* const kInitDataReply =
    R"({"ok":true,"message":{"gameId":7,"lastPlayerId":3,"players":[{"id":3,"name":"Yang Jian"}]}})";
// Two servers, so that the expected text "servers 2" shows the list was really walked.
const char* const kServerListReply =
    R"({"ok":true,"message":{"servers":[{"id":12,"name":"Kunlun"},{"id":13,"name":"Penglai"}]}})";
// Also used for deletePlayer, where the message in the reply has to be ignored.
const char* const kPlayerReply = R"({"ok":true,"message":{"id":5,"name":"Yang Jian","sex":1}})";
const char* const kVersionReply = R"({"ok":true,"message":{"id":1,"currentVersion":"1.10.0","minVersion":"1.2.0"}})";
const char* const kBoardReply = R"({"ok":true,"message":{"status":2,"options":{"alipay":[{"id":7,"amount":6}]}}})";
// The order id is 2^53 + 1, which a double cannot hold: read as a floating-point number it would
// come back as 9007199254740992.
const char* const kOrderReply = R"({"ok":true,"message":{"id":9007199254740993,"paymentMethod":"alipayMobile"}})";
const char* const kRecallReply = R"({"ok":true,"message":{"orderId":"o-1","state":[1,2]}})";

// What the initData commands are expected to deliver. The 7 comes from the reply, not from the
// game id 1042 that the requests carry, so the two cannot be mixed up.
const char* const kInitData = "MSGameUserInitDataVO gameId 7";

class MasterServiceTest : public AccountServerFixture {
protected:
    // Names the singleton that this suite has to drop. Left alive, it would carry its state into
    // the next test of the process.
    void destroyServices() override { MasterService::destroyInstance(); }

    // Asks for the instance at each use instead of keeping a pointer, because destroyInstance
    // makes a kept one stale.
    MasterService* service() const { return MasterService::getInstance(); }
};

// The bodies are compared as whole strings, so the names of the fields, their order and their
// escaping are all part of what a row pins down. Renaming or moving one field breaks its row.
TEST_F(MasterServiceTest, PostsEveryCommandToItsPathWithItsFieldsInOrderAndItsPayloadReachesTheResultHandler) {
    struct Case {
        const char* name;
        // Is handed the service instead of capturing it, so the rows stay independent of the
        // fixture.
        std::function<void(MasterService*)> send;
        const char* path;
        const char* body;
        const char* reply;
        // The text that describePayload gives for the message, "none" standing for no payload at
        // all.
        const char* payload;
    };
    // No row passes the version: the "1.4 beta" in the bodies comes from outside the arguments.
    // Rows that look alike differ in small ways that matter to the server, such as uid or userID,
    // name, userName or nikename, and whether the account stands before or after the channel.
    const Case cases[] = {
        {"initGameData: g before src although the arguments give src first",
         [](MasterService* s) { s->initGameData(kToken, 1, 1042, kChannel, kMac, kDevice); }, "/master/session/main",
         "d=mobile&cmd=initData&stoken=tok+en%261&g=1042&src=1&channel=own%2Fqa&version=1.4+beta"
         "&mac=00%3A1A%3A2B&dt=Pixel+7",
         kInitDataReply, kInitData},
        {"initQihoo360GameData",
         [](MasterService* s) { s->initQihoo360GameData(kToken, 1, 1042, kChannel, kMac, kDevice); },
         "/master/session/main",
         "d=mobile&cmd=initData&stoken=tok+en%261&g=1042&src=1&channel=own%2Fqa&version=1.4+beta"
         "&mac=00%3A1A%3A2B&dt=Pixel+7",
         kInitDataReply, kInitData},
        {"init91GameDataWithToken",
         [](MasterService* s) {
             // The channel is passed after the account but written before it: channel, then uin
             // and name, then version.
             s->init91GameDataWithToken(kToken, 1, 1042, "u 91", "Yang Jian", kChannel, kMac, kDevice);
         },
         "/master/session/main",
         "d=mobile&cmd=initData&stoken=tok+en%261&g=1042&src=1&channel=own%2Fqa&uin=u+91&name=Yang+Jian"
         "&version=1.4+beta&mac=00%3A1A%3A2B&dt=Pixel+7",
         kInitDataReply, kInitData},
        {"initBaiduGameData",
         [](MasterService* s) {
             // The sign holds a plus and an equals. An unescaped plus would be read as a blank by
             // the server, so it has to travel as s%2Bg%3D.
             s->initBaiduGameData(kToken, 1, 1042, "b-7", "Yang Jian", "s+g=", kChannel, kMac, kDevice);
         },
         "/master/session/main",
         "d=mobile&cmd=initData&stoken=tok+en%261&g=1042&src=1&channel=own%2Fqa&userID=b-7&userName=Yang+Jian"
         "&sign=s%2Bg%3D&version=1.4+beta&mac=00%3A1A%3A2B&dt=Pixel+7",
         kInitDataReply, kInitData},
        {"initXiaoMiGameData: the account before the channel",
         [](MasterService* s) { s->initXiaoMiGameData(kToken, 1, 1042, "x-7", "Ne zha", kChannel, kMac, kDevice); },
         "/master/session/main",
         "d=mobile&cmd=initData&stoken=tok+en%261&g=1042&src=1&uid=x-7&nikename=Ne+zha&channel=own%2Fqa"
         "&version=1.4+beta&mac=00%3A1A%3A2B&dt=Pixel+7",
         kInitDataReply, kInitData},
        {"initWandoujiaGameData",
         [](MasterService* s) { s->initWandoujiaGameData(kToken, 1, 1042, "w-7", "Ne zha", kChannel, kMac, kDevice); },
         "/master/session/main",
         "d=mobile&cmd=initData&stoken=tok+en%261&g=1042&src=1&uid=w-7&userName=Ne+zha&channel=own%2Fqa"
         "&version=1.4+beta&mac=00%3A1A%3A2B&dt=Pixel+7",
         kInitDataReply, kInitData},
        {"initAnzhiGameData",
         [](MasterService* s) { s->initAnzhiGameData(kToken, 1, 1042, "a-7", "Ne zha", kChannel, kMac, kDevice); },
         "/master/session/main",
         "d=mobile&cmd=initData&stoken=tok+en%261&g=1042&src=1&uid=a-7&userName=Ne+zha&channel=own%2Fqa"
         "&version=1.4+beta&mac=00%3A1A%3A2B&dt=Pixel+7",
         kInitDataReply, kInitData},
        {"initPadaGameData",
         [](MasterService* s) { s->initPadaGameData(kToken, 1, 1042, "p-7", "Ne zha", kChannel, kMac, kDevice); },
         "/master/session/main",
         "d=mobile&cmd=initData&stoken=tok+en%261&g=1042&src=1&uid=p-7&userName=Ne+zha&channel=own%2Fqa"
         "&version=1.4+beta&mac=00%3A1A%3A2B&dt=Pixel+7",
         kInitDataReply, kInitData},
        {"initGameDataForNewPlayer: the action before the token",
         [](MasterService* s) { s->initGameDataForNewPlayer(kToken, kMsid, 1, 1042, 3, kChannel, kMac, kDevice); },
         "/master/session/main",
         "d=mobile&cmd=initData&action=switch&stoken=tok+en%261&msid=ms%3D9&g=1042&src=1&channel=own%2Fqa"
         "&toPlayer=3&version=1.4+beta&mac=00%3A1A%3A2B&dt=Pixel+7",
         kInitDataReply, kInitData},
        {"initGameDataForTest: no token and no device",
         [](MasterService* s) { s->initGameDataForTest(1, 1042, 5, kChannel); }, "/master/session/main",
         "d=mobile&cmd=initData&g=1042&src=1&test=5&channel=own%2Fqa&version=1.4+beta", kInitDataReply, kInitData},
        {"getServerList", [](MasterService* s) { s->getServerList("zh_CN", kMsid, 1, 1042, kChannel); },
         "/master/session/main",
         "cmd=serverList&msid=ms%3D9&language=zh_CN&g=1042&src=1&channel=own%2Fqa&version=1.4+beta",
         kServerListReply, "MSServerListVO servers 2"},
        {"createPlayer: key order from avatar, a blank as a plus sign",
         [](MasterService* s) { s->createPlayer(kMsid, "Yang Jian", 1, 12, "3", "a3", "zh_CN", 1, 1042, 2, kMac); },
         "/master/session/main",
         "avatar=a3&cmd=createPlayer&g=1042&image=3&language=zh_CN&mac=00%3A1A%3A2B&msid=ms%3D9&name=Yang+Jian"
         "&profession=2&server=12&sex=1&src=1&version=1.4+beta",
         kPlayerReply, "MSPlayerVO Yang Jian"},
        {"switchPlayer", [](MasterService* s) { s->switchPlayer(3, kMsid, kToken, 1, 1042, 2); },
         "/master/session/main",
         "cmd=initData&msid=ms%3D9&stoken=tok+en%261&action=switch&from=game&toPlayer=3&g=1042&src=1&profession=2"
         "&version=1.4+beta",
         kInitDataReply, kInitData},
        {"deletePlayer: no payload although the reply has a message",
         [](MasterService* s) { s->deletePlayer(3, kMsid, 1042); }, "/master/session/main",
         "cmd=deletePlayer&player=3&msid=ms%3D9&g=1042", kPlayerReply, "none"},
        {"getVersionInfo: its own path", [](MasterService* s) { s->getVersionInfo(kChannel); },
         "/master/public/version", "cmd=check&channel=own%2Fqa", kVersionReply, "Version 1.10.0"},
        {"paymentList: an empty gateway", [](MasterService* s) { s->paymentList(1042, "", kMac, 100); },
         "/master/payment/payment", "cmd=topupOptionsEx&gateway=&game=1042&mac=00%3A1A%3A2B&uid=100", kBoardReply,
         "TopupOptionBoard status 2"},
        {"addOrder", [](MasterService* s) { s->addOrder(1042, 100, 7, 3, 12, kMsid, kChannel, kMac); },
         "/master/addorder.jsp",
         "gameId=1042&userId=100&serviceId=7&playerId=3&serverId=12&msid=ms%3D9&channel=own%2Fqa&mac=00%3A1A%3A2B",
         kOrderReply, "TopupOrder 9007199254740993"},
        {"reCallBy91OrderId: a 64-bit order id",
         [](MasterService* s) { s->reCallBy91OrderId(9007199254740993LL, "u 91", 8); }, "/master/91recall.jsp",
         "orderId=9007199254740993&uin=u+91&sourceId=8", kRecallReply,
         R"(JsonValue {"orderId":"o-1","state":[1,2]})"},
        {"recallByAppleStore",
         [](MasterService* s) {
             // The receipt has the plus and equals signs that encoded data tends to carry, and
             // they must arrive as %2B and %3D. The index "2" and the flag "false" are texts and
             // are written as they are given.
             s->recallByAppleStore(100, 1042, 12, 3, "receipt+data==", "2", "false", kChannel, kMac);
         },
         "/master/appleStoreRecall.jsp",
         "userId=100&gameId=1042&serverId=12&playerId=3&input=receipt%2Bdata%3D%3D&prodIndex=2&isSandbox=false"
         "&channel=own%2Fqa&mac=00%3A1A%3A2B",
         kRecallReply, R"(JsonValue {"orderId":"o-1","state":[1,2]})"},
        {"recallByMicrosoft",
         [](MasterService* s) {
             // This receipt is markup, so angle brackets, quotes, the slash and the equals sign
             // all need escaping, while its blank becomes a plus sign.
             s->recallByMicrosoft(100, 1042, 12, 3, "<Receipt Id=\"1\"/>", "microsoft", kChannel, kMac);
         },
         "/master/microsoftRecall.jsp",
         "userId=100&gameId=1042&serverId=12&playerId=3&receipt=%3CReceipt+Id%3D%221%22%2F%3E"
         "&paymentGateway=microsoft&channel=own%2Fqa&mac=00%3A1A%3A2B",
         kRecallReply, R"(JsonValue {"orderId":"o-1","state":[1,2]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew in each round, because many rows share /master/session/main and yet need
        // different replies.
        server_.reply(c.path, StandInReply::ok(c.reply));
        // The row is captured by reference, which holds because the command is sent and answered
        // within this round.
        ASSERT_TRUE(sendAndWait(service(), [&c, this] { c.send(service()); }));

        const testing_support::ReceivedRequest request = lastRequest();
        EXPECT_EQ("POST", request.method);
        EXPECT_EQ(c.path, request.path);
        EXPECT_EQ(c.body, request.body);
        ServiceVO* envelope = resultEnvelope();
        // Ends the whole test, not just this row, so the rows after a missing envelope are not
        // run.
        ASSERT_NE(nullptr, envelope);
        EXPECT_TRUE(envelope->getOK());
        EXPECT_EQ(c.payload, describePayload(envelope->getMessage()));
    }
    // The server reads back the values as they were given.
    EXPECT_EQ(kToken, server_.requests()[0].field("stoken"));
    // Request 0 is that of the first row, initGameData, which sends both fields; field() gives
    // them back decoded.
    EXPECT_EQ(kMac, server_.requests()[0].field("mac"));
}

// A refusal is a well-formed envelope with "ok" false under a successful HTTP status. It therefore
// goes to the result handler, and the caller has to look at getOK before using the message.
TEST_F(MasterServiceTest, HandsARefusalToTheResultHandlerWithItsErrorRecord) {
    server_.reply("/master/session/main",
                  StandInReply::ok(R"({"ok":false,"error":{"errorCode":1003,"errorMessage":"name taken"}})"));
    ASSERT_TRUE(sendAndWait(service(), [this] {
        service()->createPlayer(kMsid, "Yang Jian", 1, 12, "3", "a3", "zh_CN", 1, 1042, 2, kMac);
    }));

    ServiceVO* envelope = resultEnvelope();
    ASSERT_NE(nullptr, envelope);
    EXPECT_FALSE(envelope->getOK());
    // The error record is checked for null before it is read; its code and text are what the
    // caller can show or act on.
    ASSERT_NE(nullptr, envelope->getError());
    EXPECT_EQ(1003, envelope->getError()->getErrorCode());
    EXPECT_EQ("name taken", envelope->getError()->getErrorMessage());
    // The refusal has no "message" member, so there is no payload beside the error.
    EXPECT_EQ("none", describePayload(envelope->getMessage()));
}

TEST_F(MasterServiceTest, ReachesTheFaultHandlerWhenNoEnvelopeArrives) {
    struct Case {
        const char* name;
        StandInReply reply;
    };
    // The first row has a perfectly good body under status 500, which shows that the HTTP status
    // alone is enough for a fault. The others arrive with a good status, but their body is empty,
    // broken, or JSON that is not an object. The array row even contains a valid envelope, which
    // is not picked out.
    const Case cases[] = {
        {"status 500", StandInReply::withStatus(500, kVersionReply)},
        {"empty body", StandInReply::ok("")},
        {"not JSON", StandInReply::ok("<html>busy</html>")},
        {"a JSON array", StandInReply::ok(R"([{"ok":true}])")},
        {"JSON null", StandInReply::ok("null")},
        {"a JSON number", StandInReply::ok("7")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.reply("/master/public/version", c.reply);
        testing::internal::CaptureStdout();  // the parser's complaint
        ASSERT_TRUE(sendAndWait(service(), [this] { service()->getVersionInfo(kChannel); }));
        // The text itself is dropped, but the call is needed: it ends the capture, and googletest
        // allows one capture of stdout at a time, so the next round could not start its own.
        testing::internal::GetCapturedStdout();

        const Heard call = onlyCall();
        EXPECT_EQ("fault", call.handler);
        // Handlers take a plain engine::Object, so a fault handler must not treat its argument as
        // a ServiceVO.
        EXPECT_NE(nullptr, dynamic_cast<engine::String*>(call.reply)) << "the fault handler gets a text";
    }
}

TEST_F(MasterServiceTest, AMissingOrNullMessageGivesNoPayload) {
    // The convertors share one signature, so a single table can hold them whatever payload they
    // build.
    typedef JsonObject* (MasterService::*Convertor)(const char*);
    struct Case {
        const char* name;
        Convertor convertor;
        const char* reply;
        const char* payload;
    };
    // A missing member and an explicit null are treated alike by the record convertors. The recall
    // convertor is the exception: it wraps what came, so its caller gets a JsonValue holding null
    // instead of a null pointer.
    const Case cases[] = {
        {"account session, null", &MasterService::initGameDataResultConvertor, R"({"ok":true,"message":null})",
         "none"},
        {"role switch, missing", &MasterService::switchToPlayerResultConvertor, R"({"ok":true})", "none"},
        {"server list, null", &MasterService::serverListResultConvertor, R"({"ok":true,"message":null})", "none"},
        {"new role, null", &MasterService::createPlayerResultConvertor, R"({"ok":true,"message":null})", "none"},
        {"version, missing", &MasterService::versionInfoResultConvertor, R"({"ok":true})", "none"},
        {"order, null", &MasterService::addOrderResultConvertor, R"({"ok":true,"message":null})", "none"},
        {"top-up options, null", &MasterService::paymentListResultConvertor, R"({"ok":true,"message":null})",
         "none"},
        // Raw JSON carries what came, null included.
        {"recall, null", &MasterService::recallResultConvertor, R"({"ok":true,"message":null})", "JsonValue null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The convertors are called directly here, so each round brings its own pool for the
        // objects they make. The envelope must not be used after the round ends.
        engine::PoolScope pool;
        auto* envelope = dynamic_cast<ServiceVO*>((service()->*c.convertor)(c.reply));
        ASSERT_NE(nullptr, envelope);
        EXPECT_TRUE(envelope->getOK());
        EXPECT_EQ(c.payload, describePayload(envelope->getMessage()));
    }
}

// Callers may drop the service while a reply is still due. The listener registered before that
// must hear the result all the same, read by the convertor of the command that was sent.
TEST_F(MasterServiceTest, ARequestInFlightOutlivesTheDestroyedInstanceAndIsStillAnswered) {
    MasterService* first = service();
    EXPECT_EQ(first, service());
    // Holding the reply fixes the order of events: it cannot arrive before the instance has been
    // destroyed.
    server_.reply("/master/public/version", StandInReply::ok(kVersionReply).heldUntilReleased());
    // The listener is registered by hand because sendAndWait would wait for the very reply that is
    // being held back.
    first->addCurrentListener(listener_, SERVICE_FN(account_server_testing::ReplyListener::onResult),
                              SERVICE_FN(account_server_testing::ReplyListener::onFault));
    first->getVersionInfo(kChannel);
    // Waits until the request has reached the server; otherwise the instance might be destroyed
    // before anything was in flight.
    ASSERT_TRUE(runFramesUntilReply([this] { return server_.unansweredCount() == 1; }, kMaxFrames));

    MasterService::destroyInstance();
    // From here on the old pointer is compared as an address and not called through. Asking for
    // the service also creates the new instance while the old request is still open.
    EXPECT_NE(first, service()) << "a new instance after destroyInstance";
    server_.releaseHeld();
    // The wait ends at whichever handler is called first; the envelope check below then tells a
    // result from a fault.
    ASSERT_TRUE(runFramesUntilReply([this] { return !listener_->heard.empty(); }, kMaxFrames));

    ServiceVO* envelope = resultEnvelope();
    ASSERT_NE(nullptr, envelope);
    EXPECT_EQ("Version 1.10.0", describePayload(envelope->getMessage()));
}

}  // namespace
