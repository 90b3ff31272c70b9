// The master server's records: the account session, the account, its roles, the
// server list, the pending event and the client version record.

#include <gtest/gtest.h>

#include <string>

#include "Models/model/MSGameUserInitDataVO.h"
#include "Models/model/MSGameUserVO.h"
#include "Models/model/MSPendingEventVO.h"
#include "Models/model/MSPlayerVO.h"
#include "Models/model/MSServerListVO.h"
#include "Models/model/MSServerVO.h"
#include "Models/model/ServiceVO.h"
#include "Models/model/Version.h"
#include "RecordLookup.h"
#include "RecordTestSupport.h"
#include "engine/base/AutoreleasePool.h"

using records_test::at;
using records_test::fixture;
using records_test::keys;
using records_test::parse;
using records_test::textOf;

namespace {

// As the master service's convertors build it: the envelope from the whole
// document, then its message from "message".
template <class Message>
ServiceVO* envelopeOf(const Json::Value& reply) {
    ServiceVO* envelope = ServiceVO::createWithJsonValue(reply);
    // The record is handed over as the engine's general object type, so its class is no longer
    // visible from the envelope. messageOf has to cast it back, and the caller must name the same
    // Message class in both calls.
    if (envelope) envelope->setMessage(asEngineObject(Message::createWithJsonValue(json::member(reply, "message"))));
    return envelope;
}

// Gives null in three cases: there is no envelope, the envelope has no message, or the message is
// of a class other than Message. One null check in the test therefore covers all three, though it
// does not tell them apart.
template <class Message>
Message* messageOf(ServiceVO* envelope) {
    return envelope ? dynamic_cast<Message*>(envelope->getMessage()) : nullptr;
}

// Goes through one reply from the outside in: envelope, session, account, roles, then the pending
// event. Each ASSERT_NE on a pointer ends the test there, so a missing level is reported as a
// failure instead of being dereferenced by the lines after it.
TEST(MasterServerRecords, AccountSessionWithRolesAndPendingEvent) {
    // The test never deletes the records it creates. The scope is its first local, and C++
    // destroys locals in reverse order, so it ends after everything declared below it.
    engine::PoolScope pool;
    ServiceVO* envelope = envelopeOf<MSGameUserInitDataVO>(fixture("ms_init_data.json"));
    ASSERT_NE(envelope, nullptr);
    EXPECT_TRUE(envelope->getOK());
    auto* session = messageOf<MSGameUserInitDataVO>(envelope);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->getGameId(), 7);
    EXPECT_EQ(session->getLastPlayerId(), 3);

    MSGameUserVO* account = session->getGameUser();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->getId(), 100);
    EXPECT_EQ(account->getSourceId(), 2);
    EXPECT_EQ(account->getSex(), 1);
    EXPECT_EQ(account->getUserId(), "u-100");
    EXPECT_EQ(account->getName(), "yangjian");
    EXPECT_EQ(account->getImage(), "1");
    EXPECT_EQ(account->getLanguage(), "zh");
    EXPECT_EQ(account->getLastLoginIp(), "10.0.0.2");
    EXPECT_EQ(account->getSessionId(), "ms-session");
    EXPECT_EQ(account->getSourceToken(), "store-token");
    EXPECT_EQ(account->getChannel(), "own");
    EXPECT_EQ(account->getPaymentChannel(), "store");
    // Times need 64 bits: 1600000000000 is far above 2147483647, the largest signed 32-bit value,
    // hence the LL suffix here and on the other times.
    EXPECT_EQ(account->getCreateTime(), 1600000000000LL);
    EXPECT_EQ(account->getLastLoginTime(), 1700000000000LL);
    EXPECT_FALSE(account->getBanned());
    EXPECT_EQ(account->getMoney(), 30);

    // A null role keeps its place as the placeholder.
    ASSERT_EQ(session->getPlayers()->count(), 3u);
    // The entry is a real CENull object, not a null pointer, and it counts towards the 3. The
    // roles sent after it therefore sit at indexes 1 and 2, and code that walks the list must
    // expect entries that are not MSPlayerVO.
    EXPECT_NE(dynamic_cast<CENull*>(session->getPlayers()->objectAtIndex(0)), nullptr);
    MSPlayerVO* role = at<MSPlayerVO>(session->getPlayers(), 1);
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->getId(), 3);
    EXPECT_EQ(role->getSex(), 1);
    EXPECT_EQ(role->getLevel(), 40);
    EXPECT_EQ(role->getName(), "Yang Jian");
    EXPECT_EQ(role->getImage(), "3");
    EXPECT_EQ(role->getAvatar(), "a3");
    EXPECT_EQ(role->getLanguage(), "zh");
    EXPECT_FALSE(role->getBanned());
    EXPECT_EQ(role->getServerId(), 12);
    EXPECT_EQ(role->getSessionId(), "p-3");
    EXPECT_EQ(role->getCreateTime(), 1600000000000LL);
    EXPECT_EQ(role->getLastLoginTime(), 1700000000000LL);
    // The names come back as one text joined by commas, here in alphabetical order. Comparing the
    // whole text also catches an extra key, which checking the three values one by one would miss.
    EXPECT_EQ(keys(role->getProperty()), "profession,rate,vip") << "plain values only";
    EXPECT_EQ(textOf(role->getProperty(), "profession"), "2");
    EXPECT_EQ(textOf(role->getProperty(), "vip"), "3");
    // Property values are compared as texts, and the form depends on the number: the whole ones
    // read "2" and "3", while the rate is written with six decimals. A comparison with "1.5" would
    // fail.
    EXPECT_EQ(textOf(role->getProperty(), "rate"), "1.500000");
    MSServerVO* server = role->getServer();
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->getId(), 12);
    EXPECT_EQ(server->getCode(), "S12");
    EXPECT_EQ(server->getName(), "Kunlun");
    EXPECT_EQ(server->getUrl(), "http://game12.example");
    EXPECT_EQ(server->getLanguage(), "zh");
    EXPECT_EQ(server->getStatus(), 1);
    EXPECT_EQ(server->getRecommend(), 120);
    EXPECT_EQ(server->getSource()->getDescription(), "Own accounts");
    EXPECT_EQ(server->getGame()->getCode(), "zelk");
    EXPECT_EQ(server->getGame()->getName(), "Zelk");
    MSPlayerVO* second = at<MSPlayerVO>(session->getPlayers(), 2);
    // A role can come without a server but still has its property dictionary. Callers must check
    // getServer() for null before reading a name or address from it.
    EXPECT_EQ(second->getServer(), nullptr);
    EXPECT_NE(second->getProperty(), nullptr);

    MSRequestDataBean* data = session->getData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getAction(), 2);
    // The extra parameters are read as texts as well, so the count compares with "2" and not with
    // the number 2.
    EXPECT_EQ(textOf(data->getOtherParams(), "count"), "2");
    MSPendingEventVO* event = data->getEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->getId(), 9);
    EXPECT_EQ(event->getSender()->getName(), "Nezha");
    EXPECT_EQ(event->getFriendUid(), "u-8");
    EXPECT_TRUE(event->getInvitation());
    EXPECT_EQ(event->getEventType(), 1);
    EXPECT_EQ(event->getTargetType(), "ARTICLE");
    EXPECT_EQ(event->getTargetCode(), "2001");
    EXPECT_EQ(event->getTargetName(), "Red Potion");
    EXPECT_EQ(event->getTargetDesc(), "Heals.");
    EXPECT_EQ(event->getTargetImage(), "potion_red");
    EXPECT_EQ(event->getAmount(), 5);
    // The total and the processed amount differ, 5 against 2, so a reader that mixed up the two
    // members would fail here. The three times below differ for the same effect: processing is 500
    // after sending, expiry 600000000 after it.
    EXPECT_EQ(event->getProcessedAmount(), 2);
    EXPECT_EQ(event->getProcessedTime(), 1700000000500LL);
    EXPECT_EQ(event->getSentTime(), 1700000000000LL);
    EXPECT_EQ(event->getExpireTime(), 1700600000000LL);
}

// Checks which entries of a mixed list survive and where they end up. Positions are those in the
// finished list, not in the reply, because skipped entries leave no gap while a null does take a
// place.
TEST(MasterServerRecords, ServerListKeepsObjectsInOrder) {
    engine::PoolScope pool;
    auto* list = messageOf<MSServerListVO>(envelopeOf<MSServerListVO>(fixture("ms_server_list.json")));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getSource()->getCode(), "own");
    EXPECT_EQ(list->getGame()->getName(), "Zelk");
    // The number and the text are skipped; the null keeps a place at the end.
    ASSERT_EQ(list->getServers()->count(), 3u);
    EXPECT_EQ(at<MSServerVO>(list->getServers(), 0)->getName(), "Kunlun");
    MSServerVO* penglai = at<MSServerVO>(list->getServers(), 1);
    ASSERT_NE(penglai, nullptr);
    EXPECT_EQ(penglai->getName(), "Penglai");
    EXPECT_EQ(penglai->getRecommend(), 0) << "not recommended";
    EXPECT_EQ(penglai->getStatus(), 0) << "enterable";
    // The list has a source of its own, checked above, yet this server has none: the list's source
    // is not passed down to its entries.
    EXPECT_EQ(penglai->getSource(), nullptr);
    EXPECT_NE(dynamic_cast<CENull*>(list->getServers()->objectAtIndex(2)), nullptr);
}

// Separates the ways a reply can hold nothing: a failure with an error, a success whose message is
// null, and a record whose list is absent or has the wrong shape.
TEST(MasterServerRecords, FailedOrEmptyRepliesCarryNoRecord) {
    engine::PoolScope pool;
    ServiceVO* failed = envelopeOf<MSPlayerVO>(fixture("ms_create_player_failed.json"));
    ASSERT_NE(failed, nullptr);
    EXPECT_FALSE(failed->getOK());
    ASSERT_NE(failed->getError(), nullptr);
    EXPECT_EQ(failed->getError()->getErrorCode(), 1003);
    EXPECT_EQ(failed->getMessage(), nullptr);
    // The reply says ok and still has no record, so getOK() alone does not allow the message to be
    // used; the pointer needs its own check.
    EXPECT_EQ(envelopeOf<MSServerListVO>(parse(R"({"ok": true, "message": null})"))->getMessage(), nullptr);
    EXPECT_EQ(MSServerListVO::createWithJsonValue(parse("{}"))->getServers()->count(), 0u);
    // An absent "servers" gives an empty list, as the line above shows, but an object in its place
    // gives no list at all. Code that calls count() on the result must rule out null first.
    EXPECT_EQ(MSServerListVO::createWithJsonValue(parse(R"({"servers": {"a": {}}})"))->getServers(), nullptr);
}

// These records are only read. Each is built from a body with real values and still writes the
// JSON null, so toJsonString() cannot be used to store or copy one.
TEST(MasterServerRecords, NoneIsWrittenBack) {
    engine::PoolScope pool;
    const Json::Value any = parse(R"({"id": 1, "name": "x"})");
    // The line break is part of the expected text, because the writer ends its output with one.
    const std::string null = "null\n";
    EXPECT_EQ(MSGameUserInitDataVO::createWithJsonValue(any)->toJsonString(), null);
    EXPECT_EQ(MSGameUserVO::createWithJsonValue(any)->toJsonString(), null);
    EXPECT_EQ(MSPlayerVO::createWithJsonValue(any)->toJsonString(), null);
    EXPECT_EQ(MSServerVO::createWithJsonValue(any)->toJsonString(), null);
    EXPECT_EQ(MSServerListVO::createWithJsonValue(any)->toJsonString(), null);
    EXPECT_EQ(MSSourceVO::createWithJsonValue(any)->toJsonString(), null);
    EXPECT_EQ(MSGameVO::createWithJsonValue(any)->toJsonString(), null);
    EXPECT_EQ(MSRequestDataBean::createWithJsonValue(any)->toJsonString(), null);
    EXPECT_EQ(MSPendingEventVO::createWithJsonValue(any)->toJsonString(), null);
}

TEST(VersionRecords, NewestAndOldestClient) {
    engine::PoolScope pool;
    auto* version = messageOf<Version>(envelopeOf<Version>(fixture("ms_version.json")));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getId(), 1);
    EXPECT_EQ(version->getCurrentVersion(), "1.10.0");
    // A missing text member is read as an empty text, so a caller sees "" and cannot tell it from
    // one that was sent empty.
    EXPECT_EQ(version->getMinVersion(), "") << "a reply without \"minVersion\"";
    EXPECT_EQ(version->getChannel(), "own");
    EXPECT_EQ(version->getDownloadUrl(), "http://download.example/zelk.apk");
    Version* empty = JsonObject::createEmpty<Version>();
    // A default Json::Value is the JSON null. Reading it must leave plain defaults, 0 for the id
    // and an empty text for the version, and must not fail.
    empty->initWithJsonValue(Json::Value());
    EXPECT_EQ(empty->getId(), 0);
    EXPECT_EQ(empty->getCurrentVersion(), "");
}

}  // namespace
