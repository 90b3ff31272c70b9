// Acquisitions, award details and award lines, against the fixture database.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorAwardDetailVO.h"
#include "Models/model/ActorMercenaryChangesVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/FightAwardVO.h"
#include "Models/model/MercenaryBasicVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/PackArticleChangesVO.h"
#include "Models/model/Rank.h"
#include "Models/model/Realm.h"
#include "Models/model/RewardVO.h"
#include "Models/model/SimpleAwardVO.h"
#include "RecordTestSupport.h"
#include "database/TestGameDatabase.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Values.h"

using database_test::TestGameDatabase;
using records_test::parse;

namespace {

// Parses the text and reads one acquisition from it, so a case can be written as inline JSON.
// Every caller opens a TestGameDatabase first, because for target types 1 and 2 the article of the
// result comes from there and not from the text.
AcquisitionVO* acquisition(const std::string& json) {
    return AcquisitionVO::createWithJsonValue(parse(json));
}

TEST(Acquisitions, ArticleTargetsTakeTheLocalShortForm) {
    engine::PoolScope pool;
    TestGameDatabase db;
    // The "article" member says something else; the database wins.
    AcquisitionVO* potion = acquisition(R"({"id": 1, "targetType": 2, "targetId": 2001,
        "amount": {"baseValue": 6000000000, "catValues": {"vip": 2}},
        "article": {"articleType": 1, "id": 77, "name": "Wrong"}})");
    ASSERT_NE(dynamic_cast<PropertyBasicVO*>(potion->getArticle()), nullptr);
    // The JSON offers id 77 and the name "Wrong" next to targetId 2001. Getting 2001 and "Red
    // Potion" shows that the lookup goes by targetId and that nothing of the sent article is mixed
    // in.
    EXPECT_EQ(potion->getArticle()->getId(), 2001);
    EXPECT_EQ(potion->getArticle()->getName(), "Red Potion");
    // 6000000000 is above 4294967295, the largest unsigned 32-bit value. Cut to 32 bits anywhere
    // on the way it would read 1705032704.
    EXPECT_EQ(potion->getAmount()->getBaseValue(), 6000000000LL) << "amounts keep 64 bits";
    // The category value is sent as the number 2 but held as text.
    EXPECT_EQ(potion->getAmount()->getCatValues()->valueForKey("vip")->str(), "2");

    struct Case {
        const char* json;
        bool hasArticle;
    };
    // Types 1 and 2 depend on the database alone: an id it does not resolve for that type (3001,
    // 9999) leaves the article null even though the JSON carries one, so the sent article is no
    // fallback. Type 3 takes the sent article, whose id 5 need not match targetId 4. Type 6 with
    // none sent has none.
    const Case cases[] = {
        {R"({"targetType": 1, "targetId": 1001})", true},
        {R"({"targetType": 1, "targetId": 3001, "article": {"articleType": 0, "id": 3001}})", false},
        {R"({"targetType": 2, "targetId": 9999, "article": {"articleType": 2, "id": 9999}})", false},
        {R"({"targetType": 3, "targetId": 4, "article": {"articleType": 0, "id": 5}})", true},
        {R"({"targetType": 6, "targetId": 4})", false},
    };
    for (const Case& c : cases) {
        // All cases share one EXPECT line, so the trace is what tells which JSON failed.
        SCOPED_TRACE(c.json);
        EXPECT_EQ(acquisition(c.json)->getArticle() != nullptr, c.hasArticle);
    }
}

TEST(Acquisitions, AttributesHoldTextsAndTheRankAndRealmRecords) {
    engine::PoolScope pool;
    TestGameDatabase db;
    ActorAcquisitionVO* gains = ActorAcquisitionVO::createWithJsonValue(parse(R"({
        "acquisitions": [{"targetType": 3, "targetId": 1}],
        "attributes": {"1": 1500, "2": 8000000000, "7": {"id": 3, "name": "Captain"}, "8": {"id": 2}, "9": null},
        "articles": {"removed": {"3": [55]}},
        "mercenaries": {"modified": [{"id": 12, "hp": 50, "mercenary": {"id": 4}}], "removed": [13, 14]}})"));
    ASSERT_NE(gains, nullptr);
    EXPECT_EQ(gains->getAcquisitions()->count(), 1u);
    engine::Dictionary* attributes = gains->getAttributes();
    // Five keys are sent and four are kept: "9" is null and gets no entry.
    ASSERT_EQ(attributes->count(), 4u);
    EXPECT_EQ(attributes->valueForKey("1")->str(), "1500");
    EXPECT_EQ(attributes->valueForKey("2")->str(), "8000000000");
    // Key "7" turns into a Rank and key "8" into a Realm, while plain keys such as "1" become
    // texts. Code that walks this dictionary therefore has to check the class of a value before
    // using it.
    auto* rank = dynamic_cast<Rank*>(attributes->objectForKey("7"));
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->getName(), "Captain");
    ASSERT_NE(dynamic_cast<Realm*>(attributes->objectForKey("8")), nullptr);
    // The ASSERT above has already proved the type, so a static_cast is enough here.
    EXPECT_EQ(static_cast<Realm*>(attributes->objectForKey("8"))->getId(), 2);
    ASSERT_NE(gains->getArticles(), nullptr);
    EXPECT_EQ(gains->getArticles()->getRemoved()->count(), 1u);
    ActorMercenaryChangesVO* mercenaries = gains->getMercenaries();
    ASSERT_NE(mercenaries, nullptr);
    auto* changed = dynamic_cast<ActorMercenaryVO*>(mercenaries->getModified()->objectAtIndex(0));
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->getId(), 12);
    EXPECT_EQ(changed->getHP(), 50) << "the figure's keys are read too";
    EXPECT_EQ(changed->getMercenary()->getId(), 4);
    EXPECT_EQ(mercenaries->getRemoved()->count(), 2u);

    // The two record keys treat odd values differently. A null under "7" leaves no entry to find,
    // but a bare number under "8" still yields a Realm, so the presence of a record does not mean
    // that an object was sent.
    ActorAcquisitionVO* rankAsNull =
        ActorAcquisitionVO::createWithJsonValue(parse(R"({"attributes": {"7": null, "8": 5}})"));
    EXPECT_EQ(rankAsNull->getAttributes()->objectForKey("7"), nullptr);
    EXPECT_NE(dynamic_cast<Realm*>(rankAsNull->getAttributes()->objectForKey("8")), nullptr);
    // Attributes are read from an object only. An array gives a null dictionary, not an empty one.
    EXPECT_EQ(ActorAcquisitionVO::createWithJsonValue(parse(R"({"attributes": [1]})"))->getAttributes(), nullptr);
}

TEST(AwardDetails, OwnedArticlesAreKeptOnlyWhenTheDatabasePlacesThem) {
    engine::PoolScope pool;
    TestGameDatabase db;
    ActorAwardDetailVO* award = ActorAwardDetailVO::createWithJsonValue(parse(R"({"id": 9000000000,
        "awardId": 9000000001, "targetType": 1, "targetId": 1001, "awardAmount": 2,
        "articles": [{"id": 1, "articleId": 1001}, {"id": 2, "articleId": 3001}, null,
                     {"id": 3, "articleId": 2001}]})"));
    EXPECT_EQ(award->getId(), 9000000000LL);
    EXPECT_EQ(award->getAwardId(), 9000000001LL);
    // Four elements go in and two come out: 3001 has no place in the database and the null is
    // dropped, without a placeholder. The indexes close up, so index 1 below is the fourth element
    // sent, articleId 2001.
    ASSERT_EQ(award->getArticles()->count(), 2u);
    // typeid compares the exact class, where a dynamic_cast would also accept a subclass.
    EXPECT_EQ(typeid(*award->getArticles()->objectAtIndex(0)), typeid(ActorEquipmentVO));
    EXPECT_EQ(typeid(*award->getArticles()->objectAtIndex(1)), typeid(ActorPropertyVO));
    // A missing list stays null, so callers check the pointer before they count.
    EXPECT_EQ(ActorAwardDetailVO::createWithJsonValue(parse(R"({"id": 1})"))->getArticles(), nullptr);

    RewardVO* reward = RewardVO::createWithJsonValue(parse(R"({"id": 3, "startTime": 1700000000000,
        "prizes": [{"targetType": 2, "targetId": 501}], "properties": {"days": 7}})"));
    EXPECT_EQ(reward->getStartTime(), 1700000000000LL);
    auto* prize = dynamic_cast<AcquisitionVO*>(reward->getPrizes()->objectAtIndex(0));
    ASSERT_NE(prize, nullptr);
    // The prize is sent without an article. Its name can only come from the database lookup for
    // type 2 and id 501, which shows that prizes are read by the same rules as other acquisitions.
    EXPECT_EQ(prize->getArticle()->getName(), "Iron Ore");
}

TEST(FightAwards, AwardedArticlesAttachTheirDefinition) {
    engine::PoolScope pool;
    TestGameDatabase db;
    // Made empty and filled in a second step, so this covers reading into a record that already
    // exists.
    FightAwardVO* award = JsonObject::createEmpty<FightAwardVO>();
    award->initWithJsonValue(parse(R"({"fightActorAward": {"money": {"baseValue": 7000000000}, "exp": {"baseValue": 5}},
        "articles": [{"articleId": 1001, "amount": 1}, {"articleId": 9999, "amount": 2}],
        "mercenaries": [{"id": 4, "monster": {"id": 40, "name": "Wolf", "image": "wolf", "grade": 2}}]})"));
    EXPECT_EQ(award->getFightActorAward()->getMoney()->getBaseValue(), 7000000000LL);
    // An amount that was not sent is a null record, not a record of zero. Check the pointer before
    // asking for its base value.
    EXPECT_EQ(award->getFightActorAward()->getGold(), nullptr);
    auto* sword = dynamic_cast<FightAwardedArticleVO*>(award->getArticles()->objectAtIndex(0));
    auto* unknown = dynamic_cast<FightAwardedArticleVO*>(award->getArticles()->objectAtIndex(1));
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(unknown, nullptr);
    ASSERT_NE(dynamic_cast<EquipmentVO*>(sword->getArticle()), nullptr);
    // Unlike the owned articles of an award detail, a line whose id the database does not know is
    // kept. Only its definition is null; the amount of 2 can still be read.
    EXPECT_EQ(unknown->getArticle(), nullptr);
    EXPECT_EQ(unknown->getAmount(), 2);
    auto* wolf = dynamic_cast<MercenaryVO*>(award->getMercenaries()->objectAtIndex(0));
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->getMonster()->getName(), "Wolf");
}

TEST(AwardLines, AreMadeFromAcquisitionsArticlesAndMercenaries) {
    engine::PoolScope pool;
    TestGameDatabase db;
    // The transform returns the line, which lets create and transform be chained. Name and icon
    // come from the article that the acquisition found in the database.
    SimpleAwardVO* article = SimpleAwardVO::create()->transformFromAcquisitionVO(
        acquisition(R"({"targetType": 1, "targetId": 1001, "amount": {"baseValue": 5000000000}})"));
    EXPECT_EQ(article->getName(), "Iron Sword");
    EXPECT_EQ(article->getIcon(), "sword_01");
    EXPECT_EQ(article->getAmount(), 5000000000LL);
    EXPECT_EQ(article->getTargetType(), 1);
    EXPECT_EQ(article->getTargetId(), 0) << "only attribute lines carry the target id";

    SimpleAwardVO* attribute = SimpleAwardVO::create()->transformFromAcquisitionVO(
        acquisition(R"({"targetType": 3, "targetId": 4, "amount": {"baseValue": 20}})"));
    EXPECT_EQ(attribute->getTargetType(), 3);
    EXPECT_EQ(attribute->getTargetId(), 4);
    EXPECT_EQ(attribute->getAmount(), 20);

    SimpleAwardVO* unknownArticle = SimpleAwardVO::create()->transformFromAcquisitionVO(
        acquisition(R"({"targetType": 2, "targetId": 9999, "amount": {"baseValue": 3}})"));
    // An unknown article costs the line its name, not its amount: the 3 is still copied.
    EXPECT_EQ(unknownArticle->getName(), "");
    EXPECT_EQ(unknownArticle->getAmount(), 3);

    // Type 5 is a kind the transform does not handle. Nothing is copied, neither the amount of 3
    // nor the type itself, so the line keeps the values of an empty one.
    SimpleAwardVO* other = SimpleAwardVO::create()->transformFromAcquisitionVO(
        acquisition(R"({"targetType": 5, "targetId": 4, "amount": {"baseValue": 3}})"));
    EXPECT_EQ(other->getName(), "");
    EXPECT_EQ(other->getAmount(), 0);
    EXPECT_EQ(other->getTargetType(), 0);

    SimpleAwardVO* noAmount = SimpleAwardVO::create()->transformFromAcquisitionVO(
        acquisition(R"({"targetType": 6, "mercenary": {"id": 4, "name": "Wolf", "image": "wolf"}})"));
    EXPECT_EQ(noAmount->getName(), "Wolf");
    EXPECT_EQ(noAmount->getIcon(), "wolf");
    // With no amount in the acquisition the line shows 0, whereas a line created straight from a
    // mercenary, as below, starts at 1.
    EXPECT_EQ(noAmount->getAmount(), 0);

    MercenaryBasicVO* wolf =
        MercenaryBasicVO::createWithJsonValue(parse(R"({"id": 4, "name": "Wolf", "image": "wolf"})"));
    SimpleAwardVO* drawn = SimpleAwardVO::create(wolf);
    // The line holds the very record it was given, not a copy.
    EXPECT_EQ(drawn->getMercenary(), wolf);
    EXPECT_EQ(drawn->getName(), "Wolf");
    EXPECT_EQ(drawn->getIcon(), "wolf");
    EXPECT_EQ(drawn->getAmount(), 1);
    drawn->setTargetTypeAndTargetId(6, 4);
    EXPECT_EQ(drawn->getTargetType(), 6);
    EXPECT_EQ(drawn->getTargetId(), 4);

    ArticleBasicVO* potion = db.reader().getArticleBasicById(2001);
    SimpleAwardVO* line = SimpleAwardVO::create(potion, "Potions", "potion_red", 7000000000LL);
    EXPECT_EQ(line->getArticle(), potion);
    // The name passed in wins over the article's own, which is "Red Potion" for 2001.
    EXPECT_EQ(line->getName(), "Potions");
    EXPECT_EQ(line->getAmount(), 7000000000LL);
    // Creating a line from an article does not set the target type; it stays 0 until
    // setTargetTypeAndTargetId is called.
    EXPECT_EQ(line->getTargetType(), 0);
}

TEST(MercenaryShortForms, TakeTheMonstersNameImageAndGrade) {
    engine::PoolScope pool;
    MercenaryVO* definition = MercenaryVO::createWithJsonValue(parse(R"({"id": 4, "tag": "beast",
        "description": "Fast.", "monster": {"id": 40, "name": "Wolf", "image": "wolf", "grade": 2, "hp": 90}})"));
    EXPECT_EQ(definition->getMonster()->getHP(), 90);
    MercenaryBasicVO* basic = JsonObject::createEmpty<MercenaryBasicVO>();
    // Returns the record itself, so the call can be chained.
    EXPECT_EQ(basic->transformFromMercenary(definition), basic);
    // The definition and its monster both have an id. The short form keeps the definition's 4, not
    // the monster's 40, and takes only name, image and grade from the monster.
    EXPECT_EQ(basic->getId(), 4);
    EXPECT_EQ(basic->getName(), "Wolf");
    EXPECT_EQ(basic->getTag(), "beast");
    EXPECT_EQ(basic->getDescription(), "Fast.");
    EXPECT_EQ(basic->getImage(), "wolf");
    EXPECT_EQ(basic->getGrade(), 2);
    // A null definition changes nothing: the values of the earlier call stay and are not reset.
    basic->transformFromMercenary(nullptr);
    EXPECT_EQ(basic->getId(), 4);
}

}  // namespace
