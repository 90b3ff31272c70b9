/*
 * Checks the records that wrap other records: the two reply envelopes, the page and the server
 * notice. GameServiceVO reads its own fields and leaves the result empty; the caller parses the
 * result member and hands it over with setResultData. A JSON null gives no record and no page, but
 * does give an empty list. Each test opens a PoolScope that has to outlive the records created in
 * it.
 */
#include <gtest/gtest.h>

#include "Models/model/BuddyVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/PaginationSupport.h"
#include "Models/model/ServerStatus.h"
#include "Models/model/ServiceVO.h"
#include "RecordTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Values.h"

using records_test::fixture;
using records_test::parse;

namespace {

TEST(GameServiceEnvelope, ReplyWithAPageOfRecords) {
    engine::PoolScope pool;
    const Json::Value reply = fixture("game_reply_fans_page.json");
    GameServiceVO* envelope = GameServiceVO::createWithJsonValue(reply);
    ASSERT_NE(envelope, nullptr);
    EXPECT_EQ(envelope->getName(), "myFanses");
    EXPECT_EQ(envelope->getStatus(), 0);
    EXPECT_EQ(envelope->gettype(), 1);
    EXPECT_EQ(envelope->getResultData(), nullptr) << "the convertor, not the envelope, reads the result";

    // What the page convertor does with the result member.
    envelope->setResultData(PaginationSupport::createWithTemplate<BuddyVO>(json::member(reply, "resultData")));
    // The getter returns a general object, so the cast also checks that the stored result really
    // is a page.
    auto* page = dynamic_cast<PaginationSupport*>(envelope->getResultData());
    ASSERT_NE(page, nullptr);
    // The numbers fit together: 23 records at 10 a page make 3 pages, and page 2 starts at index
    // 10. So the current page counts from 1 and the start index from 0.
    EXPECT_EQ(page->getTotalCount(), 23);
    EXPECT_EQ(page->getPageCount(), 3);
    EXPECT_EQ(page->getCurrentPage(), 2);
    EXPECT_EQ(page->getStartIndex(), 10);
    EXPECT_EQ(page->getPageSize(), 10);
    ASSERT_EQ(page->getItems()->count(), 3u);
    auto* first = dynamic_cast<BuddyVO*>(page->getItems()->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getId(), 501);
    EXPECT_EQ(first->getBuddyId(), 9001);
    EXPECT_EQ(first->getBuddyName(), "Jiang Ziya");
    EXPECT_EQ(first->getBuddyImage(), "head_03");
    EXPECT_EQ(first->getBuddyLevel(), 42);
    EXPECT_EQ(first->getBuddyCountry(), 2);
    EXPECT_EQ(first->getBuddyProfession(), 3);
    EXPECT_EQ(first->getFavor(), 120);
    EXPECT_EQ(first->getRelationship(), 1);
    EXPECT_EQ(first->getStatus(), 1);
    EXPECT_EQ(first->getDaohang(), 7);
    // A CENull fills slot 1, which keeps the third record at index 2. Code that walks the items
    // has to check the type before it treats an element as a buddy.
    EXPECT_NE(dynamic_cast<CENull*>(page->getItems()->objectAtIndex(1)), nullptr);
    auto* third = dynamic_cast<BuddyVO*>(page->getItems()->objectAtIndex(2));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getBuddyLevel(), 0);

    // Reading the envelope again clears the stored result, which it releases.
    page->retain();
    // Before this call the page has three references: the pool's, the envelope's and the one
    // retained above. The read drops the envelope's, which leaves 2.
    envelope->initWithJsonValue(reply);
    EXPECT_EQ(envelope->getResultData(), nullptr);
    EXPECT_EQ(page->getReferenceCount(), 2u) << "one reference left in the pool, one here";
    // Pairs with the retain above; without it the page would outlive the pool.
    page->release();
}

TEST(GameServiceEnvelope, ErrorReplyWithNullResult) {
    engine::PoolScope pool;
    const Json::Value reply = fixture("game_reply_session_ended.json");
    GameServiceVO* envelope = GameServiceVO::createWithJsonValue(reply);
    ASSERT_NE(envelope, nullptr);
    EXPECT_EQ(envelope->getStatus(), 8001);
    EXPECT_EQ(envelope->gettype(), 0) << "a reply without \"type\"";
    // The same null value goes through three readers. The single record and the page come back as
    // null pointers, the list as an empty array, so a caller may loop over the list at once but
    // must test the other two.
    const Json::Value& result = json::member(reply, "resultData");
    EXPECT_EQ(BuddyVO::createWithJsonValue(result), nullptr);
    engine::Array* list = JsonObject::getJsonArrayWithJsonValues<BuddyVO>(result);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 0u);
    EXPECT_EQ(PaginationSupport::createWithTemplate<BuddyVO>(result), nullptr);
}

TEST(GameServiceEnvelope, UnparsableReplyGivesNoEnvelope) {
    engine::PoolScope pool;
    Json::Value reply;
    // Keeps whatever the failed parse prints out of the test output. The capture has to be ended
    // by GetCapturedStdout, or standard output stays redirected for the tests that follow.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(JsonObject::JsonToValue("<html>502 Bad Gateway</html>", reply));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(GameServiceVO::createWithJsonValue(reply), nullptr);
}

TEST(ServiceEnvelope, ErrorAndPayload) {
    engine::PoolScope pool;
    ServiceVO* failed = ServiceVO::createWithJsonValue(fixture("master_reply_error.json"));
    ASSERT_NE(failed, nullptr);
    EXPECT_FALSE(failed->getOK());
    ASSERT_NE(failed->getError(), nullptr);
    EXPECT_EQ(failed->getError()->getErrorCode(), 1002);
    EXPECT_EQ(failed->getError()->getErrorMessage(), "wrong password");
    EXPECT_EQ(failed->getMessage(), nullptr);

    const Json::Value okReply = fixture("master_reply_ok.json");
    ServiceVO* ok = ServiceVO::createWithJsonValue(okReply);
    EXPECT_TRUE(ok->getOK());
    EXPECT_EQ(ok->getError(), nullptr);
    // A payload that the convertor keeps as a plain value.
    ok->setMessage(engine::String::create(*json::plainText(json::member(json::member(okReply, "message"), "playerId"))));
    // static_cast checks nothing at run time; it is right because the line above stored an
    // engine::String.
    EXPECT_EQ(static_cast<engine::String*>(ok->getMessage())->str(), "77");
}

TEST(Paging, PageWithoutItemsAndNullPage) {
    engine::PoolScope pool;
    // A body without "items" still gives a page with an empty array, so the items of a page made
    // this way can be looped over without a null check.
    PaginationSupport* page = PaginationSupport::createWithTemplate<BuddyVO>(parse(R"({"totalCount": 0})"));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getItems(), nullptr);
    EXPECT_EQ(page->getItems()->count(), 0u);
    EXPECT_EQ(PaginationSupport::createWithJsonValue(parse(R"({"items": [{}]})"))->getItems(), nullptr)
        << "only createWithTemplate reads the items";
    EXPECT_EQ(PaginationSupport::createWithTemplate<BuddyVO>(Json::Value()), nullptr);
}

TEST(ServerStatusNotice, FromTheMemberOfTheGameId) {
    engine::PoolScope pool;
    const Json::Value document = fixture("server_status.json");
    // Three outcomes are covered: "3" gives a notice with text, "5" gives a record whose texts are
    // empty, and "4" gives no record. A caller has to test the pointer first and the text after
    // that.
    ServerStatus* status = ServerStatus::createWithJsonValue(json::member(document, "3"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->getMsg(), "Maintenance from 02:00 to 04:00");
    EXPECT_EQ(status->getDetailUrl(), "https://status.example.com/3");
    ServerStatus* quiet = ServerStatus::createWithJsonValue(json::member(document, "5"));
    ASSERT_NE(quiet, nullptr);
    EXPECT_EQ(quiet->getMsg(), "");
    EXPECT_EQ(quiet->getDetailUrl(), "");
    EXPECT_EQ(ServerStatus::createWithJsonValue(json::member(document, "4")), nullptr);
}

}  // namespace
