// Article records against a local game database built from the text fixture.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "Models/ModelUtil.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/AdditionAttribute.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleBeanVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/EquipmentUpgradeVO.h"
#include "Models/model/PackArticleChangesVO.h"
#include "RecordLookup.h"
#include "RecordTestSupport.h"
#include "database/TestGameDatabase.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Values.h"

using database_test::TestGameDatabase;
using records_test::entry;
using records_test::fixture;
using records_test::parse;
using records_test::textAt;

namespace {

// The class of an owned article follows from looking up its articleId in the local database: 1001
// is equipment, 2001 a property. Ids that lead to neither definition give no record.
TEST(OwnedArticles, PickTheirClassFromTheLocalDefinition) {
    engine::PoolScope pool;
    TestGameDatabase db;
    struct Case {
        int articleId;
        // The expected classes are kept as pointers to type_info, whose objects live until the
        // program ends. A null pointer stands for no record expected.
        const std::type_info* owned;
        const std::type_info* definition;
    };
    const Case cases[] = {
        {1001, &typeid(ActorEquipmentVO), &typeid(EquipmentVO)},
        {2001, &typeid(ActorPropertyVO), &typeid(PropertyVO)},
        {3001, nullptr, nullptr},  // a plain article: no definition, no owned record
        {9999, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.articleId);
        // The JSON's own "articleType" does not count for an owned article.
        const Json::Value value =
            parse(R"({"id": 7, "articleType": 2, "articleId": )" + std::to_string(c.articleId) + "}");
        // Each row sends the same articleType of 2, but 1001 and 2001 still come out as different
        // classes.
        ActorArticleVO* owned = ModelUtil::getActorArticleWithJsonValue(value);
        if (!c.owned) {
            EXPECT_EQ(owned, nullptr);
            // There is no record to look into for this row, so the checks below must not be
            // reached.
            continue;
        }
        ASSERT_NE(owned, nullptr);
        // typeid on the dereferenced pointer compares the exact class, where a dynamic_cast would
        // also accept a derived one. The assert above has to come first, since typeid throws on a
        // dereferenced null pointer.
        EXPECT_EQ(typeid(*owned), *c.owned);
        ASSERT_NE(owned->getArticle(), nullptr);
        EXPECT_EQ(typeid(*owned->getArticle()), *c.definition);
        EXPECT_EQ(owned->getArticle()->getId(), c.articleId);
    }
}

// Reads the fields of a complete piece, then two pieces whose article id leads to a property and
// to nothing. The database must exist before the read, because the definition is attached while
// the record is made.
TEST(OwnedArticles, EquipmentKeepsEveryFieldAndItsDefinition) {
    engine::PoolScope pool;
    TestGameDatabase db;
    const Json::Value value = parse(R"({"id": 7, "actorId": 2, "articleId": 1001, "actorPackId": 3, "frozen": true,
        "energy": 6000000000, "enhancementLevel": 2, "enhancementStep": 4,
        "enchantAttributes": [{"id": 1, "value": 9}, null], "inlayAttributes": 5})");
    ActorEquipmentVO* piece = ActorEquipmentVO::createWithJsonValue(value);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getId(), 7);
    EXPECT_EQ(piece->getActorId(), 2);
    EXPECT_EQ(piece->getArticleId(), 1001);
    EXPECT_EQ(piece->getActorPackId(), 3);
    EXPECT_TRUE(piece->getFrozen());
    EXPECT_EQ(piece->getEnergy(), 6000000000LL);
    EXPECT_EQ(piece->getEnhancementLevel(), 2);
    EXPECT_EQ(piece->getEnhancementStep(), 4);
    // The null in the list counts: one object and one null give 2 entries, so the positions stay
    // as they were sent.
    ASSERT_EQ(piece->getEnchantAttributes()->count(), 2u);
    // The number 5 is not a list, so the member becomes a null pointer while the rest of the piece
    // is read normally.
    EXPECT_EQ(piece->getInlayAttributes(), nullptr);
    ASSERT_NE(piece->getEquipment(), nullptr);
    // Both getters return one object; getEquipment is the typed view of the article and not a
    // second definition.
    EXPECT_EQ(piece->getEquipment(), piece->getArticle());
    EXPECT_EQ(piece->getEquipment()->getName(), "Iron Sword");

    // Read directly (not through the class pick), a piece keeps any definition.
    ActorEquipmentVO* odd = ActorEquipmentVO::createWithJsonValue(parse(R"({"id": 8, "articleId": 2001})"));
    ASSERT_NE(odd, nullptr);
    EXPECT_NE(dynamic_cast<PropertyVO*>(odd->getArticle()), nullptr);
    // The article is a PropertyVO, so the typed getter has nothing to return. Code that needs
    // equipment values must test getEquipment even when getArticle is set.
    EXPECT_EQ(odd->getEquipment(), nullptr);
    ActorEquipmentVO* unknown =
        ActorEquipmentVO::createWithJsonValue(parse(R"({"id": 9, "articleId": 9999, "energy": 3})"));
    ASSERT_NE(unknown, nullptr);
    // A failed lookup costs the piece its definition only; its own fields, such as the energy of
    // 3, are still read.
    EXPECT_EQ(unknown->getEnergy(), 3);
    EXPECT_EQ(unknown->getArticle(), nullptr);
    EXPECT_EQ(unknown->getEquipment(), nullptr);
}

// A bag splits its contents into equipment and properties, each a dictionary whose key is the
// owned article's id as text. That id, here 55, is not the articleId that names the definition.
TEST(Bags, KeepOwnedArticlesByTheirIdsInTwoDictionaries) {
    engine::PoolScope pool;
    TestGameDatabase db;
    ActorPackVO* bag = ActorPackVO::createWithJsonValue(fixture("pack.json"));
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->getId(), 3);
    EXPECT_EQ(bag->getType(), 1);
    ASSERT_NE(bag->getPack(), nullptr);
    EXPECT_EQ(bag->getPack()->getSize(), 36);
    EXPECT_EQ(bag->getPack()->getName(), "Backpack");

    ASSERT_EQ(bag->getEquipments()->count(), 3u) << "inside a bag the member decides the class";
    ActorEquipmentVO* sword = entry<ActorEquipmentVO>(bag->getEquipments(), "55");
    ASSERT_NE(sword, nullptr);
    // keyOf turns the numeric id into the key. Code that looks into a bag must use the same plain
    // decimal form, or the entry is not found.
    EXPECT_EQ(ActorPackVO::keyOf(sword->getId()), "55");
    EXPECT_EQ(sword->getEnergy(), 6000000000LL);
    EXPECT_NE(sword->getEquipment(), nullptr);
    // Pieces 56 and 57 stay in the bag although one has no equipment definition and the other no
    // article at all, so a loop over the bag has to expect null from both getters.
    EXPECT_EQ(entry<ActorEquipmentVO>(bag->getEquipments(), "56")->getEquipment(), nullptr);
    EXPECT_EQ(entry<ActorEquipmentVO>(bag->getEquipments(), "57")->getArticle(), nullptr);

    ASSERT_EQ(bag->getProperties()->count(), 2u);
    ActorPropertyVO* potions = entry<ActorPropertyVO>(bag->getProperties(), "301");
    ASSERT_NE(potions, nullptr);
    EXPECT_EQ(potions->getCount(), 5);
    EXPECT_EQ(potions->getProperty()->getName(), "Red Potion");
    EXPECT_EQ(entry<ActorPropertyVO>(bag->getProperties(), "302")->getProperty()->getId(), 501);
}

// Modified articles become owned records through the local definitions, and removed ids become
// lists of texts under the id of their bag.
TEST(BagChanges, ReadModifiedArticlesByTheirDefinitionAndRemovedIdsAsTexts) {
    engine::PoolScope pool;
    TestGameDatabase db;
    PackArticleChangesVO* changes = PackArticleChangesVO::createWithJsonValue(parse(R"({
        "modified": {"60": {"id": 60, "articleId": 1004, "actorPackId": 3},
                     "61": {"id": 61, "articleId": 2001, "actorPackId": 3, "count": 2},
                     "62": {"id": 62, "articleId": 3001}, "63": null, "64": {"id": 64, "articleId": 9999}},
        "removed": {"3": [301, "302", 1.5], "4": "55", "5": null}})"));
    ASSERT_NE(changes, nullptr);
    engine::Dictionary* modified = changes->getModified();
    // Of the five entries sent, 60 and 61 remain. Entry 62 is a plain article, 63 is null, and the
    // article id of 64 is not known locally.
    ASSERT_EQ(modified->count(), 2u) << "what the local database cannot place is left out";
    EXPECT_NE(entry<ActorEquipmentVO>(modified, "60"), nullptr);
    EXPECT_EQ(entry<ActorPropertyVO>(modified, "61")->getCount(), 2);

    engine::Dictionary* removed = changes->getRemoved();
    // Of the three members, "4" holds a single text and is dropped, while the list under "3" and
    // the null under "5" stay.
    ASSERT_EQ(removed->count(), 2u) << "a member that is not a list is left out";
    engine::Array* ids = entry<engine::Array>(removed, "3");
    ASSERT_EQ(ids->count(), 3u);
    EXPECT_EQ(textAt(ids, 0), "301");
    EXPECT_EQ(textAt(ids, 1), "302");
    EXPECT_EQ(textAt(ids, 2), "1.500000");
    // A null where a list belongs is read as an empty list, so the key is present and a loop over
    // it does nothing.
    EXPECT_EQ(entry<engine::Array>(removed, "5")->count(), 0u);

    PackArticleChangesVO* onlyRemoved =
        PackArticleChangesVO::createWithJsonValue(parse(R"({"removed": {"12": [301, "302"]}})"));
    // A message may carry only one of its two parts. The absent one is an empty dictionary, but an
    // array in its place, as in the last check of this test, gives a null pointer.
    ASSERT_NE(onlyRemoved->getModified(), nullptr);
    EXPECT_EQ(onlyRemoved->getModified()->count(), 0u);
    EXPECT_EQ(textAt(entry<engine::Array>(onlyRemoved->getRemoved(), "12"), 1), "302");
    EXPECT_EQ(PackArticleChangesVO::createWithJsonValue(parse(R"({"modified": [1]})"))->getModified(), nullptr);
}

// Applies one change message to two bags and covers replacing, adding and removing, as well as
// bags that are not there.
TEST(BagChanges, ApplyToTheBagsTheyName) {
    engine::PoolScope pool;
    TestGameDatabase db;
    // The bags are keyed by their id as text, which is how the change message names them in
    // "removed"; a modified article names its bag by actorPackId.
    engine::Dictionary* bags = engine::Dictionary::create();
    bags->setObject(ActorPackVO::createWithJsonValue(fixture("pack.json")), "3");
    bags->setObject(ActorPackVO::createWithJsonValue(parse(R"({"id": 4, "properties": {
        "401": {"id": 401, "articleId": 2001, "actorPackId": 4, "count": 1},
        "402": {"id": 402, "articleId": 2001, "actorPackId": 4, "count": 1}}})")), "4");
    PackArticleChangesVO* changes = PackArticleChangesVO::createWithJsonValue(parse(R"({
        "modified": {"55": {"id": 55, "articleId": 1001, "actorPackId": 3, "enhancementLevel": 3},
                     "70": {"id": 70, "articleId": 2001, "actorPackId": 3, "count": 9},
                     "71": {"id": 71, "articleId": 2001, "actorPackId": 99}},
        "removed": {"3": ["302", "56", "", "301"], "4": ["402"], "99": ["1"]}})"));
    changes->applyToPacks(bags);

    auto* bag = entry<ActorPackVO>(bags, "3");
    EXPECT_EQ(entry<ActorEquipmentVO>(bag->getEquipments(), "55")->getEnhancementLevel(), 3) << "replaced";
    EXPECT_EQ(entry<ActorPropertyVO>(bag->getProperties(), "70")->getCount(), 9) << "joined";
    // "302" is a property and "56" a piece of equipment, yet both stand in one list: a removed id
    // carries no kind, so it has to be looked for in both dictionaries of the bag.
    EXPECT_EQ(bag->getProperties()->objectForKey("302"), nullptr);
    EXPECT_EQ(bag->getEquipments()->objectForKey("56"), nullptr);
    // The list is "302", "56", an empty text, "301". The work stops at the third entry, so 301 is
    // not reached and remains in the bag.
    EXPECT_NE(bag->getProperties()->objectForKey("301"), nullptr) << "a list ends at its first empty entry";
    auto* bank = entry<ActorPackVO>(bags, "4");
    // Only 402 was named for this bag, so of its two entries 401 is left.
    EXPECT_EQ(bank->getProperties()->count(), 1u);
    EXPECT_NE(bank->getProperties()->objectForKey("401"), nullptr);
    // Article 71 and one removal both name bag 99, which is not in the dictionary; they are
    // dropped and the other changes still take effect.
    EXPECT_EQ(bags->count(), 2u) << "no bag is made for an unknown bag id";
}

// The same id arrives as a text, a number, a fraction, with a leading zero and with a leading
// blank, and each form has to remove article 17. Comparing the texts directly with the key "17"
// would miss some of them.
TEST(BagChanges, RemovedIdsAreMatchedAsNumbers) {
    engine::PoolScope pool;
    TestGameDatabase db;
    for (const char* id : {R"("17")", "17", "17.0", R"("017")", R"(" 17")"}) {
        SCOPED_TRACE(id);
        // The bags are built again for each form, because applying the change removes the article
        // that the next round needs.
        engine::Dictionary* bags = engine::Dictionary::create();
        bags->setObject(ActorPackVO::createWithJsonValue(parse(R"({"id": 4, "properties": {
            "17": {"id": 17, "articleId": 2001, "actorPackId": 4, "count": 1},
            "170": {"id": 170, "articleId": 2001, "actorPackId": 4, "count": 1}}})")), "4");
        // The first piece is made a std::string because two character pointers cannot be joined
        // with a plus sign.
        PackArticleChangesVO::createWithJsonValue(parse(std::string(R"({"removed": {"4": [)") + id + "]}}"))
            ->applyToPacks(bags);
        engine::Dictionary* left = entry<ActorPackVO>(bags, "4")->getProperties();
        EXPECT_EQ(left->objectForKey("17"), nullptr);
        // Article 170 begins with the same digits and must stay, which shows that the whole number
        // is compared and not just its start.
        EXPECT_EQ(left->count(), 1u);
    }
}

// A copy gets its own values but points to the same definition, so a changed count stays with one
// object while a changed definition would show in both.
TEST(OwnedArticles, APropertyCopySharesItsDefinition) {
    engine::PoolScope pool;
    TestGameDatabase db;
    ActorPropertyVO* source = ActorPropertyVO::createWithJsonValue(parse(R"({"id": 301, "actorId": 2,
        "articleId": 2001, "actorPackId": 3, "frozen": true, "energy": 4294967296, "level": 2, "count": 5})"));
    auto* copy = dynamic_cast<ActorPropertyVO*>(source->copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    // The count of 1 means that the pool does not own the copy. It needs the release at the end of
    // these checks, unlike the source, which must not be released here.
    EXPECT_EQ(copy->getReferenceCount(), 1u) << "the caller owns the copy";
    EXPECT_EQ(copy->getId(), 301);
    EXPECT_EQ(copy->getActorId(), 2);
    EXPECT_EQ(copy->getArticleId(), 2001);
    EXPECT_EQ(copy->getActorPackId(), 3);
    EXPECT_TRUE(copy->getFrozen());
    EXPECT_EQ(copy->getEnergy(), 4294967296LL);
    EXPECT_EQ(copy->getLevel(), 2);
    EXPECT_EQ(copy->getArticle(), source->getArticle());
    // Changing the copy after the comparison shows that the count is held separately: the copy has
    // 1, the source still 5.
    copy->setCount(1);
    EXPECT_EQ(source->getCount(), 5);
    copy->release();

    // Owned equipment has no copy of its own: the shared fields only.
    engine::Object* plain = ActorEquipmentVO::createWithJsonValue(parse(R"({"id": 55, "articleId": 1001})"))->copy();
    // The exact class is the base record, so a dynamic_cast of this copy to ActorEquipmentVO gives
    // null and the equipment fields are lost in the copy.
    EXPECT_EQ(typeid(*plain), typeid(ActorArticleVO));
    EXPECT_EQ(static_cast<ActorArticleVO*>(plain)->getId(), 55);
    // This copy belongs to the caller too and is released by hand for the same reason.
    plain->release();
}

// Converts in both directions, from a full definition to its short form and back. Each conversion
// fills an object that already exists, so fields outside the shared set keep what they held
// before.
TEST(ArticleTransforms, ShortFormsAndDefinitionsShareTheirCommonFields) {
    engine::PoolScope pool;
    TestGameDatabase db;
    EquipmentVO* sword = db.reader().getEquipmentById(1001);
    ASSERT_NE(sword, nullptr);
    EquipmentBasicVO* basic = JsonObject::createEmpty<EquipmentBasicVO>();
    // The call returns the object it was called on, so it can be chained; no new object is made.
    EXPECT_EQ(basic->transformFromArticle(sword), basic);
    EXPECT_EQ(basic->getId(), 1001);
    EXPECT_EQ(basic->getName(), "Iron Sword");
    EXPECT_EQ(basic->getDescription(), "A plain blade.");
    EXPECT_EQ(basic->getArticleType(), 1);
    EXPECT_EQ(basic->getSingularity(), 2);
    // The names differ between the two forms: the small icon of the definition is the icon of the
    // short form.
    EXPECT_EQ(basic->getIcon(), sword->getSmallIcon());
    // Since the pointer is shared, adding to the profession list through the short form would
    // change the definition as well.
    EXPECT_EQ(basic->getProfession(), sword->getProfession()) << "the same array object";
    EXPECT_EQ(basic->getUpgrade(), sword->getUpgrade());
    EXPECT_EQ(basic->getPosition(), 1);

    EquipmentBasicVO* fromProperty = JsonObject::createEmpty<EquipmentBasicVO>();
    // The position is set before the transform so that a reset to 0 would be noticed. The source
    // is a property and has no position to give.
    fromProperty->setPosition(6);
    fromProperty->transformFromArticle(db.reader().getPropertyById(2001));
    EXPECT_EQ(fromProperty->getName(), "Red Potion");
    EXPECT_EQ(fromProperty->getPosition(), 6) << "only the six shared fields change";
    EXPECT_EQ(fromProperty->getProfession(), nullptr);

    ArticleBasicVO* plain = ArticleBasicVO::createWithJsonValue(parse(R"({"id": 3001, "name": "Old Letter",
        "description": "Plain.", "articleType": 0, "singularity": 1, "icon": "letter"})"));
    // The way back from a plain short form: the icon becomes the small icon, and the upgrade,
    // which the source does not have, stays null.
    EquipmentVO* definition = JsonObject::createEmpty<EquipmentVO>();
    definition->transformFromArticleBasicVO(plain);
    EXPECT_EQ(definition->getId(), 3001);
    EXPECT_EQ(definition->getName(), "Old Letter");
    EXPECT_EQ(definition->getDescription(), "Plain.");
    EXPECT_EQ(definition->getArticleType(), 0);
    EXPECT_EQ(definition->getSingularity(), 1);
    EXPECT_EQ(definition->getSmallIcon(), "letter");
    EXPECT_EQ(definition->getUpgrade(), nullptr);

    PropertyBasicVO* potion = db.reader().getPropertyBasicById(2001);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->getType(), 1);
    // The helper chooses the definition class from the class of the short form, so a
    // PropertyBasicVO comes back as a PropertyVO with its type of 1 kept.
    auto* back = dynamic_cast<PropertyVO*>(ModelUtil::articleBasicVOToArticle(potion));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getType(), 1);
    EXPECT_EQ(back->getSmallIcon(), "potion_red");
}

// Needs no database, since these definitions are read straight from JSON. Some fields are not
// taken from JSON even when they are sent, and they keep their initial value.
TEST(ArticleDefinitions, ReadFromJsonLeaveTheLocalOnlyFieldsAlone) {
    engine::PoolScope pool;
    EquipmentVO* equipment = EquipmentVO::createWithJsonValue(parse(R"({"articleType": 1, "hp": 30, "mp": 12,
        "value": 8589934592, "profession": [1, "3"], "upgrade": {"moneyCost": 5, "nextEquipmentId": 9}})"));
    EXPECT_EQ(equipment->getHP(), 30);
    EXPECT_EQ(equipment->getMP(), 12);
    EXPECT_EQ(equipment->getValue(), 8589934592LL);
    // The list mixes the number 1 and the text "3"; both are stored as texts, so a search in it
    // must compare texts.
    EXPECT_EQ(textAt(equipment->getProfession(), 0), "1");
    EXPECT_EQ(textAt(equipment->getProfession(), 1), "3");
    ASSERT_NE(equipment->getUpgrade(), nullptr);
    EXPECT_EQ(equipment->getUpgrade()->getMoneyCost(), 5);
    // A next id of 9 was sent but the getter gives 0, although the cost of 5 beside it was read. A
    // 0 here therefore does not show that the server sent none.
    EXPECT_EQ(equipment->getUpgrade()->getNextEquipmentId(), 0);

    PropertyVO* property =
        PropertyVO::createWithJsonValue(parse(R"({"type": 4, "confirm": 1, "groupId": 3, "priority": 2})"));
    EXPECT_EQ(property->getType(), 4);
    EXPECT_TRUE(property->getConfirm());
    // The group id 3 and the priority 2 in the JSON are ignored in the same way, while type and
    // confirm are taken.
    EXPECT_EQ(property->getGroupId(), 0);
    EXPECT_EQ(property->getPriority(), 0);
}

// A bean carries only a count and an article id; the definition is looked up while the bean is
// read, so the database has to be there first.
TEST(ArticleBeans, AttachTheDefinitionOfTheirArticleId) {
    engine::PoolScope pool;
    TestGameDatabase db;
    ArticleBeanVO* bean = ArticleBeanVO::createWithJsonValue(parse(R"({"count": 3, "articleId": 501})"));
    EXPECT_EQ(bean->getCount(), 3);
    ASSERT_NE(bean->getArticle(), nullptr);
    EXPECT_EQ(bean->getArticle()->getName(), "Iron Ore");
    // Article 3001 has no definition of its own kind, so the bean is still made but its article is
    // null and must be tested before its name is shown.
    EXPECT_EQ(ArticleBeanVO::createWithJsonValue(parse(R"({"count": 3, "articleId": 3001})"))->getArticle(), nullptr);
}

}  // namespace
