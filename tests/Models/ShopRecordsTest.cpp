// Mall, shop, market and top-up records.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "Models/CEObject.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/MallItemVO.h"
#include "Models/model/SearchTradeCondVO.h"
#include "Models/model/ShopItemVO.h"
#include "Models/model/TopupOption.h"
#include "Models/model/TopupOrder.h"
#include "Models/model/TradeItemVO.h"
#include "RecordTestSupport.h"
#include "database/TestGameDatabase.h"
#include "engine/base/AutoreleasePool.h"

using database_test::TestGameDatabase;
using records_test::fixtureText;
using records_test::parse;

namespace {

// Compares with the fixture byte for byte, since the text is sent as it stands and a change of
// spacing or order counts as a difference. A null name gives the same text as an empty one.
TEST(SearchCondition, IsWrittenAsTheStyledTextTheMarketSends) {
    engine::PoolScope pool;
    SearchTradeCondVO* empty = SearchTradeCondVO::createWithName("");
    EXPECT_EQ(empty->toJsonString(), fixtureText("search_trade_cond_sent.txt"));
    EXPECT_EQ(SearchTradeCondVO::createWithName(nullptr)->toJsonString(), fixtureText("search_trade_cond_sent.txt"));

    SearchTradeCondVO* sword = SearchTradeCondVO::createWithName("sword");
    std::string expected = fixtureText("search_trade_cond_sent.txt");
    // Puts the name into the first pair of empty quotes in the fixture, replacing those 2
    // characters with "sword" in quotes. This relies on the name being the first empty text in the
    // file. If there were none, find would return npos and replace would throw.
    expected.replace(expected.find("\"\""), 2, "\"sword\"");
    EXPECT_EQ(sword->toJsonString(), expected);

    // The market screen sets only the name later.
    empty->setName("say \"hi\" \\ sword");
    // The name now holds double quotes and a backslash, which have to be escaped in the JSON.
    // Using the object created above also shows that the text is built from the current name at
    // each call and not kept from creation.
    EXPECT_EQ(empty->toJsonString(), fixtureText("search_trade_cond_escaped_sent.txt"));
}

// The JSON carries just an article id; the definition comes from the test database, which is
// therefore set up before the first record. The definition's class depends on the id: 2001 gives a
// PropertyVO and 1001 an EquipmentVO. An id without a definition, 9999, leaves the article null
// but the rest of the offer readable.
TEST(ShopOffers, AttachTheDefinitionOfTheirArticle) {
    engine::PoolScope pool;
    TestGameDatabase db;
    MallItemVO* offer = MallItemVO::createWithJsonValue(parse(R"({"id": 1, "articleId": 2001, "currency": 2,
        "listPrice": 50, "onsalePrice": 40, "remainTime": 7200000000, "precondition": "vip"})"));
    ASSERT_NE(dynamic_cast<PropertyVO*>(offer->getArticle()), nullptr);
    EXPECT_EQ(offer->getRemainTime(), 7200000000LL);
    EXPECT_EQ(offer->getPrecondition(), "vip");
    MallItemVO* unknown = MallItemVO::createWithJsonValue(parse(R"({"id": 2, "articleId": 9999, "listPrice": 8})"));
    EXPECT_EQ(unknown->getArticle(), nullptr);
    EXPECT_EQ(unknown->getListPrice(), 8);

    ShopItemVO* item = ShopItemVO::createWithJsonValue(parse(R"({"id": 3, "articleId": 1001, "buybackPrice": 90})"));
    ASSERT_NE(dynamic_cast<EquipmentVO*>(item->getArticle()), nullptr);
    EXPECT_EQ(item->getBuybackPrice(), 90);
}

// The nested "actorArticle" doesn't name its own class. It is picked through the local definition
// of its articleId, so 2001 gives an ActorPropertyVO with a count. Screens that show a listing
// must allow for a null article, as the second case proves.
TEST(MarketListings, CarryAnOwnedArticleOfTheLocalDefinitionsClass) {
    engine::PoolScope pool;
    TestGameDatabase db;
    TradeItemVO* potion = TradeItemVO::createWithJsonValue(parse(R"({"id": 5, "price": 300, "currency": 1,
        "createTime": 1700000000123, "sellerName": "Ann",
        "actorArticle": {"id": 77, "articleId": 2001, "count": 4}})"));
    ASSERT_NE(potion->getActorArticle(), nullptr);
    // typeid on the dereferenced pointer compares the exact class, where a dynamic_cast would also
    // accept a subclass. The null check before it is needed, because typeid throws on a
    // dereferenced null pointer.
    EXPECT_EQ(typeid(*potion->getActorArticle()), typeid(ActorPropertyVO));
    EXPECT_EQ(static_cast<ActorPropertyVO*>(potion->getActorArticle())->getCount(), 4);
    EXPECT_EQ(potion->getCreateTime(), 1700000000123LL);

    TradeItemVO* unknown = TradeItemVO::createWithJsonValue(parse(R"({"id": 6, "sellerName": "Bo",
        "actorArticle": {"id": 78, "articleId": 3001}})"));
    // The id 3001 yields no owned article, yet the listing itself is kept with its other fields.
    EXPECT_EQ(unknown->getActorArticle(), nullptr);
    EXPECT_EQ(unknown->getSellerName(), "Bo");
}

// The options form a map from gateway to a list of records, and both levels keep the usual rules.
// The null in the list stays as a CENull at index 1, while the gateway whose value is the number 5
// gets no entry, hence a count of 1. Options given as a list read as null, and missing ones as an
// empty map.
TEST(TopUp, OptionsByGatewayKeepTheirArrayPlaces) {
    engine::PoolScope pool;
    TopupOptionBoard* board = TopupOptionBoard::createWithJsonValue(parse(R"({"status": 0, "note": "ok",
        "options": {"alipayMobile": [{"id": 1, "amount": 6}, null], "91MOBILE": 5}})"));
    engine::Dictionary* options = board->getOptions();
    ASSERT_EQ(options->count(), 1u);
    auto* alipay = dynamic_cast<engine::Array*>(options->objectForKey("alipayMobile"));
    ASSERT_NE(alipay, nullptr);
    ASSERT_EQ(alipay->count(), 2u);
    EXPECT_NE(dynamic_cast<TopupOption*>(alipay->objectAtIndex(0)), nullptr);
    EXPECT_NE(dynamic_cast<CENull*>(alipay->objectAtIndex(1)), nullptr);
    EXPECT_EQ(TopupOptionBoard::createWithJsonValue(parse(R"({"options": [1]})"))->getOptions(), nullptr);
    EXPECT_EQ(TopupOptionBoard::createWithJsonValue(parse("{}"))->getOptions()->count(), 0u);
}

// The copy takes over the plain fields but not the attached promotion, so whoever needs it on the
// copy has to set it again. The original keeps its own.
TEST(TopUp, ACopyOfAnOptionHasNoPromotion) {
    engine::PoolScope pool;
    TopupOption* option = TopupOption::createWithJsonValue(parse(R"({"id": 9, "gameId": 2, "gameCode": "zelk",
        "paymentGateway": "alipayMobile", "paymentMethod": "app", "currency": "CNY", "amount": 30, "money": 300,
        "moneyToken": 30})"));
    TopupOptionPromotionVO* promotion = TopupOptionPromotionVO::createWithJsonValue(parse(R"({"id": 1, "optionId": 9,
        "awards": [{"targetType": 3, "targetId": 2}], "remainTime": 5000000000})"));
    EXPECT_EQ(promotion->getRemainTime(), 5000000000LL);
    option->setPromotion(promotion);
    // The zone is given an object of its own to show that copyWithZone neither fills nor returns
    // it; the result is a new object.
    engine::Zone zone(TopupOption::createWithJsonValue(parse("{}")));
    auto* copy = dynamic_cast<TopupOption*>(option->copyWithZone(&zone));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, zone.copyObject) << "a zone's object is not used";
    EXPECT_EQ(copy->getId(), 9);
    EXPECT_EQ(copy->getGameId(), 2);
    EXPECT_EQ(copy->getGameCode(), "zelk");
    EXPECT_EQ(copy->getPaymentGateway(), "alipayMobile");
    EXPECT_EQ(copy->getPaymentMethod(), "app");
    EXPECT_EQ(copy->getCurrency(), "CNY");
    EXPECT_EQ(copy->getAmount(), 30);
    EXPECT_EQ(copy->getMoney(), 300);
    EXPECT_EQ(copy->getMoneyToken(), 30);
    EXPECT_EQ(copy->getPromotion(), nullptr);
    EXPECT_EQ(option->getPromotion(), promotion);
    // The caller owns what copyWithZone returns, so the copy is released by hand here, unlike the
    // records made by createWithJsonValue.
    copy->release();
}

// An id of 12345678901234 and a time in milliseconds both exceed 32 bits; a narrower field would
// clamp or cut them.
TEST(TopUp, OrdersKeepTheirSixtyFourBitIdsAndTimes) {
    engine::PoolScope pool;
    TopupOrder* order = TopupOrder::createWithJsonValue(parse(R"({"id": 12345678901234, "amount": 30,
        "orderTime": 1700000000000, "transactionId": "T1", "transactionStatus": 1})"));
    EXPECT_EQ(order->getId(), 12345678901234LL);
    EXPECT_EQ(order->getOrderTime(), 1700000000000LL);
    EXPECT_EQ(order->getTransactionId(), "T1");
}

}  // namespace
