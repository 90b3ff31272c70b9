/*
 * Checks which concrete article class ModelUtil picks and when it gives null instead. Short forms
 * and definitions are chosen by the articleType in the JSON, while owned articles are chosen by
 * the definition that the current GameDB holds for their articleId. FakeGameDB stands in for that
 * database while it is in scope, so a test must declare it before converting owned articles. Each
 * test opens a PoolScope first, so the records it makes have a pool to belong to.
 */
#include <gtest/gtest.h>

#include <map>
#include <typeinfo>

#include "Models/ModelUtil.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleVO.h"
#include "RecordTestSupport.h"
#include "database/GameDB.h"
#include "engine/base/AutoreleasePool.h"

using records_test::parse;

namespace {

// A local database that knows the article types it is given.
class FakeGameDB : public GameDB {
public:
    // Registering in the constructor means that declaring the object is enough, since the
    // conversions take no database parameter.
    explicit FakeGameDB(std::map<int, int> typeById) : typeById_(std::move(typeById)) { GameDB::setInstance(this); }
    // Clears the registration so the next test starts without a database. Because it clears
    // unconditionally, two of these should not be alive together: the first to go would unregister
    // the other.
    ~FakeGameDB() override { GameDB::setInstance(nullptr); }

    // Builds a new record on each call, and gives null for an id that is not in the map.
    ArticleVO* getArticleById(int id) override {
        auto found = typeById_.find(id);
        if (found == typeById_.end()) return nullptr;
        // The cast gives both branches one pointer type, which the conditional operator needs.
        // Type 1 makes equipment and every other number a property, so id 3001 with type 0 is
        // still a PropertyVO object.
        ArticleVO* article = found->second == 1 ? static_cast<ArticleVO*>(JsonObject::createEmpty<EquipmentVO>())
                                                : JsonObject::createEmpty<PropertyVO>();
        article->setId(id);
        article->setArticleType(found->second);
        return article;
    }

private:
    std::map<int, int> typeById_;
};

TEST(ModelUtilArticles, ShortFormsAndDefinitionsGoByTheirOwnType) {
    engine::PoolScope pool;
    const Json::Value plain = parse(R"({"id": 5, "articleType": 0})");
    EXPECT_EQ(ModelUtil::getArticleWithJsonValue(plain), nullptr);
    ArticleBasicVO* basic = ModelUtil::getArticleBasicVOWithJsonValue(plain);
    ASSERT_NE(basic, nullptr);
    // typeid compares the exact dynamic class; a dynamic_cast would also accept a subclass such as
    // EquipmentBasicVO.
    EXPECT_EQ(typeid(*basic), typeid(ArticleBasicVO));
    EXPECT_EQ(basic->getId(), 5);

    // A null type pointer means that the conversion must give no record.
    struct Case {
        const char* json;
        const std::type_info* basic;
        const std::type_info* definition;
    };
    // The two conversions differ on unclear types. The text "1" is not taken as the number 1: it
    // gives a plain short form but no definition, just as type 0 does above. Type 3 gives neither.
    const Case cases[] = {
        {R"({"articleType": 1})", &typeid(EquipmentBasicVO), &typeid(EquipmentVO)},
        {R"({"articleType": 2})", &typeid(PropertyBasicVO), &typeid(PropertyVO)},
        {R"({"articleType": 3})", nullptr, nullptr},
        {R"({"articleType": "1"})", &typeid(ArticleBasicVO), nullptr},
        {"null", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The array gives the parser a container at the root even for the bare null. Copying the
        // element keeps it valid after the parsed temporary is gone.
        const Json::Value v = parse(std::string("[") + c.json + "]")[0];
        ArticleBasicVO* b = ModelUtil::getArticleBasicVOWithJsonValue(v);
        ArticleVO* d = ModelUtil::getArticleWithJsonValue(v);
        if (c.basic) {
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(typeid(*b), *c.basic);
        } else {
            EXPECT_EQ(b, nullptr);
        }
        if (c.definition) {
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(typeid(*d), *c.definition);
        } else {
            EXPECT_EQ(d, nullptr);
        }
    }
}

TEST(ModelUtilArticles, OwnedArticlesGoByTheLocalDefinition) {
    engine::PoolScope pool;
    FakeGameDB db({{1001, 1}, {2001, 2}, {3001, 0}});
    // The body claims type 2, but the database lists 1001 as type 1, so the result is equipment.
    ActorArticleVO* equipment = ModelUtil::getActorArticleWithJsonValue(parse(R"({"id": 7, "articleId": 1001, "articleType": 2})"));
    ASSERT_NE(equipment, nullptr);
    EXPECT_EQ(typeid(*equipment), typeid(ActorEquipmentVO));
    EXPECT_EQ(equipment->getId(), 7);
    ActorArticleVO* property = ModelUtil::getActorArticleWithJsonValue(parse(R"({"articleId": 2001})"));
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(typeid(*property), typeid(ActorPropertyVO));
    // Being known is not enough: 3001 is found, but its type 0 has no owned class. 4040 is not
    // found at all.
    EXPECT_EQ(ModelUtil::getActorArticleWithJsonValue(parse(R"({"articleId": 3001})")), nullptr);
    EXPECT_EQ(ModelUtil::getActorArticleWithJsonValue(parse(R"({"articleId": 4040})")), nullptr);
    EXPECT_EQ(ModelUtil::getActorArticleWithJsonValue(Json::Value()), nullptr);
}

// Id 1001 resolves in the test above; here no FakeGameDB is alive, so the same id gives null.
TEST(ModelUtilArticles, WithoutADatabaseNoOwnedArticleIsKnown) {
    engine::PoolScope pool;
    EXPECT_EQ(ModelUtil::getActorArticleWithJsonValue(parse(R"({"articleId": 1001})")), nullptr);
}

TEST(ModelUtilLists, KeepOnlyTheElementsThatGiveRecords) {
    engine::PoolScope pool;
    FakeGameDB db({{1001, 1}, {2001, 2}});
    // Unusable elements are dropped without a placeholder, so article 2001 moves from index 4 in
    // the JSON to index 1 in the result.
    const Json::Value owned = parse(R"([{"articleId": 1001}, null, 5, {"articleId": 4040}, {"articleId": 2001}])");
    engine::Array* articles = ModelUtil::getActorArticlesWithJsonArray(owned);
    ASSERT_NE(articles, nullptr);
    ASSERT_EQ(articles->count(), 2u);
    EXPECT_NE(dynamic_cast<ActorEquipmentVO*>(articles->objectAtIndex(0)), nullptr);
    EXPECT_NE(dynamic_cast<ActorPropertyVO*>(articles->objectAtIndex(1)), nullptr);

    engine::Array* definitions =
        ModelUtil::getArticlesWithJsonArray(parse(R"([{"articleType": 2}, {"articleType": 0}, "x"])"));
    ASSERT_EQ(definitions->count(), 1u);
    EXPECT_NE(dynamic_cast<PropertyVO*>(definitions->objectAtIndex(0)), nullptr);

    // A value that is not an array gives null, not an empty list, so callers must check before
    // counting.
    for (const char* other : {"null", "{}", "5"}) {
        SCOPED_TRACE(other);
        const Json::Value v = parse(std::string("[") + other + "]")[0];
        EXPECT_EQ(ModelUtil::getActorArticlesWithJsonArray(v), nullptr);
        EXPECT_EQ(ModelUtil::getArticlesWithJsonArray(v), nullptr);
    }
}

TEST(ModelUtilTransforms, BetweenDefinitionsAndShortForms) {
    engine::PoolScope pool;
    FakeGameDB db({{1001, 1}, {2001, 2}});
    ArticleBasicVO* basic = ModelUtil::articleToArticleBasicVO(db.getArticleById(1001));
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(typeid(*basic), typeid(EquipmentBasicVO));
    EXPECT_EQ(basic->getId(), 1001);
    ArticleVO* back = ModelUtil::articleBasicVOToArticle(basic);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(typeid(*back), typeid(EquipmentVO));
    EXPECT_EQ(back->getId(), 1001);
    EXPECT_EQ(typeid(*ModelUtil::articleToArticleBasicVO(db.getArticleById(2001))), typeid(PropertyBasicVO));

    // Type 0 exists as a short form only, so there is no definition class to turn it into.
    ArticleBasicVO* plain = ArticleBasicVO::createWithJsonValue(parse(R"({"articleType": 0})"));
    EXPECT_EQ(ModelUtil::articleBasicVOToArticle(plain), nullptr);
    EXPECT_EQ(ModelUtil::articleBasicVOToArticle(nullptr), nullptr);
    EXPECT_EQ(ModelUtil::articleToArticleBasicVO(nullptr), nullptr);
}

}  // namespace
