// The list orders: each key deciding in turn, ties falling through to the next key,
// and elements that lack a key (or are of another kind) sorting consistently.

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Models/CEObject.h"
#include "Models/JsonObject.h"
#include "Models/model/IAPItem.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/Race.h"
#include "Models/model/RewardVO.h"
#include "Models/model/Skill.h"
#include "Models/model/TopupOption.h"
#include "database/BDBuff.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "game/util/SortUtil.h"
#include "scenes/map/Entry.h"

namespace {

using engine::Object;
using Comparator = bool (*)(const Object*, const Object*);
using Elements = std::vector<Object*>;

template <class T>
T* record() {
    return JsonObject::createEmpty<T>();
}

ArticleVO* definition(ArticleVO* article, int type, int id) {
    article->setArticleType(type);
    article->setId(id);
    return article;
}

// An owned piece; position 10 is the talisman slot. Without a grade, no definition.
ActorEquipmentVO* piece(int id, int position, int grade, int level, int enhancement) {
    ActorEquipmentVO* item = record<ActorEquipmentVO>();
    item->setId(id);
    item->setEnhancementLevel(enhancement);
    if (grade > 0) {
        auto* equipment = static_cast<EquipmentVO*>(definition(record<EquipmentVO>(), 1, 500 + id));
        equipment->setPosition(position);
        equipment->setGrade(grade);
        equipment->setLevel(level);
        item->setArticle(equipment);
    }
    return item;
}

// An owned item whose definition has the type and id; none for a type below 0.
ActorArticleVO* owned(int ownedId, int type, int definitionId) {
    ActorArticleVO* item = record<ActorArticleVO>();
    item->setId(ownedId);
    ArticleVO* article = nullptr;
    if (type == 1) article = record<EquipmentVO>();
    if (type == 2) article = record<PropertyVO>();
    if (type == 0) article = record<ArticleVO>();
    if (article) item->setArticle(definition(article, type, definitionId));
    return item;
}

// A depot mercenary whose monster has the race, name and id; raceId below 0: no monster.
ActorMercenaryVO* mercenary(int raceId, const std::string& name, int monsterId) {
    ActorMercenaryVO* item = record<ActorMercenaryVO>();
    item->setId(900 - monsterId);  // the mercenary's own id plays no part
    if (raceId < 0) return item;
    Race* race = record<Race>();
    race->setId(raceId);
    MonsterVO* monster = record<MonsterVO>();
    monster->setRace(race);
    monster->setName(name);
    monster->setId(monsterId);
    MercenaryVO* kind = record<MercenaryVO>();
    kind->setMonster(monster);
    item->setMercenary(kind);
    return item;
}

AcquisitionVO* award(int articleId) {
    AcquisitionVO* item = record<AcquisitionVO>();
    item->setId(100 - articleId);  // the award's own id plays no part
    if (articleId > 0) {
        ArticleBasicVO* article = record<ArticleBasicVO>();
        article->setId(articleId);
        item->setArticle(article);
    }
    return item;
}

Skill* skill(int id) {
    Skill* item = record<Skill>();
    item->setId(id);
    return item;
}

ActorSkillVO* skillEntry(int id) {
    ActorSkillVO* item = record<ActorSkillVO>();
    item->setId(id);
    return item;
}

ActorRewardVO* reward(int rewardId) {
    ActorRewardVO* item = record<ActorRewardVO>();
    item->setAchievedAmount(100 - rewardId);
    if (rewardId > 0) {
        RewardVO* what = record<RewardVO>();
        what->setId(rewardId);
        item->setReward(what);
    }
    return item;
}

TopupOption* option(int money) {
    TopupOption* item = record<TopupOption>();
    item->setMoney(money);
    item->setId(1000 - money);
    return item;
}

IAPItem* product(float price) {
    IAPItem* item = IAPItem::create();
    item->setPrice(price);
    item->setName(std::to_string(price));
    return item;
}

Entry* entry(int g, int h) {
    Entry* item = new Entry();
    item->autorelease();
    item->setG(g);
    item->setH(h);
    return item;
}

class SortOrders : public ::testing::Test {
protected:
    // `ordered` is the order the comparison must give. Every pair is asked both
    // ways, and copies in reversed and in rotated order are sorted back to it,
    // by std::sort with the test and by sortObjects.
    static void expectOrder(Comparator comesFirst, const Elements& ordered, const std::string& what) {
        for (size_t i = 0; i < ordered.size(); ++i) {
            EXPECT_FALSE(comesFirst(ordered[i], ordered[i])) << what << ": element " << i << " before itself";
            for (size_t j = i + 1; j < ordered.size(); ++j) {
                EXPECT_TRUE(comesFirst(ordered[i], ordered[j])) << what << ": " << i << " should come before " << j;
                EXPECT_FALSE(comesFirst(ordered[j], ordered[i])) << what << ": " << j << " came before " << i;
            }
        }
        Elements reversed(ordered.rbegin(), ordered.rend());
        Elements rotated(ordered);
        std::rotate(rotated.begin(), rotated.begin() + rotated.size() / 2, rotated.end());
        for (const Elements& start : {reversed, rotated}) {
            for (const bool keyedOnce : {false, true}) {
                engine::Array* list = engine::Array::create();
                for (Object* element : start) list->addObject(element);
                if (keyedOnce) {
                    sortObjects(list, comesFirst);
                } else {
                    std::sort(list->begin(), list->end(), comesFirst);
                }
                EXPECT_TRUE(std::equal(list->begin(), list->end(), ordered.begin(), ordered.end()))
                    << what << (keyedOnce ? " (sortObjects)" : " (std::sort)");
            }
        }
    }

    engine::PoolScope pool_;
};

TEST_F(SortOrders, PackEquipmentTalismansFirstThenGradeLevelEnhancementAndIdHigherFirst) {
    expectOrder(sortActorEquipment,
                {
                    piece(3, 10, 1, 1, 0),  // a talisman of grade 1 before any other piece
                    piece(2, 10, 1, 1, 0),  // talismans among themselves by the next keys
                    piece(1, 6, 5, 1, 0),   // grade 5 before 4, whatever level and enhancement
                    piece(9, 1, 4, 9, 9),
                    piece(8, 2, 4, 3, 0),   // at equal grade the higher level
                    piece(7, 3, 4, 2, 7),   // at equal level the higher enhancement
                    piece(50, 3, 4, 2, 6),
                    piece(40, 4, 4, 2, 6),  // equal in all else: the higher owned id
                    piece(99, 0, 0, 0, 9),  // no definition: after every graded piece
                },
                "pack equipment");
}

TEST_F(SortOrders, WarehouseEquipmentFirstThenDefinitionIdHigherFirst) {
    expectOrder(sortActorWarehouse,
                {
                    owned(1, 1, 5),   // equipment before everything, by definition id
                    owned(2, 1, 3),
                    owned(3, 0, 9),   // a plain article and a property: definition id alone
                    owned(4, 2, 7),
                    owned(5, 0, 3),
                    owned(6, -1, 0),  // no definition: type and id 0
                },
                "warehouse");
}

TEST_F(SortOrders, DepotMercenariesByRaceHigherFirstThenNameBytesThenMonsterIdHigherFirst) {
    expectOrder(sortStockedMercenaries,
                {
                    mercenary(7, "Wolf", 1),           // the higher race id, whatever the name
                    mercenary(3, "Fox", 1),            // a name that another continues comes first
                    mercenary(3, "Foxy", 9),
                    mercenary(3, "Zed", 9),            // equal names: the higher monster id
                    mercenary(3, "Zed", 2),
                    mercenary(3, "\xC3\xA9lan", 8),    // bytes above 0x7F after every ASCII letter
                    mercenary(-1, "", 0),              // no monster: race 0
                },
                "depot mercenaries");
}

TEST_F(SortOrders, SingleKeyOrders) {
    struct Case {
        const char* what;
        Comparator comesFirst;
        Elements ordered;
    };
    const Case cases[] = {
        {"owned items, id higher first", sortActorProperty, {owned(9, 2, 1), owned(5, 1, 1), owned(1, 0, 9)}},
        {"top-up options, money lower first", sortTopupGoldPrice, {option(6), option(30), option(98)}},
        {"store products, price lower first", sortGoldPrice, {product(0.99f), product(4.99f), product(19.5f)}},
        {"battle states, index lower first",
         sortBattleStateSfx,
         {BDBuff::create("b", 0, nullptr, nullptr), BDBuff::create("a", 1, nullptr, nullptr),
          BDBuff::create("c", 5, nullptr, nullptr)}},
        {"optional awards, article id lower first", sortOptAwards, {award(0), award(2), award(10)}},
        {"skills, id lower first", sortSkill, {skill(1), skill(2), skill(30)}},
        {"skill entries, id lower first", sortActorSkillVO, {skillEntry(1), skillEntry(4), skillEntry(7)}},
        {"rewards, reward id lower first", sortActorReward, {reward(0), reward(1), reward(3)}},
        {"path entries, g + h lower first",
         sortEntry,
         {entry(0, 1), entry(2, 0), entry(1, 2), entry(INT_MAX, 1), entry(INT_MAX, INT_MAX)}},
    };
    for (const Case& c : cases) expectOrder(c.comesFirst, c.ordered, c.what);
}

TEST_F(SortOrders, ElementsEqualInEveryKeyComeInNoDefinedOrder) {
    struct Case {
        const char* what;
        Comparator comesFirst;
        Object* a;
        Object* b;
    };
    const Case cases[] = {
        {"top-up options of equal money", sortTopupGoldPrice, option(30), option(30)},
        {"path entries of equal g + h", sortEntry, entry(1, 2), entry(3, 0)},
        {"warehouse items of one definition", sortActorWarehouse, owned(1, 2, 7), owned(2, 2, 7)},
        {"equal pack pieces", sortActorEquipment, piece(4, 1, 3, 2, 1), piece(4, 2, 3, 2, 1)},
        {"an element of another kind and a skill of id 0", sortSkill, CENull::create(), skill(0)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.comesFirst(c.a, c.b)) << c.what;
        EXPECT_FALSE(c.comesFirst(c.b, c.a)) << c.what;
    }
}

TEST_F(SortOrders, SortObjectsHandsAnyOtherTestToStdSort) {
    engine::Array* list = engine::Array::create();
    for (int id : {3, 1, 2}) list->addObject(skill(id));
    sortObjects(list, [](const Object* a, const Object* b) {
        return static_cast<const Skill*>(a)->getId() > static_cast<const Skill*>(b)->getId();
    });
    ASSERT_EQ(list->count(), 3u);
    for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(static_cast<Skill*>(list->objectAtIndex(i))->getId(), 3 - int(i));
    sortObjects(nullptr, sortSkill);
}

TEST_F(SortOrders, ElementsOfAnotherKindSortAsIfEveryKeyWereZero) {
    expectOrder(sortActorProperty, {owned(3, 2, 1), CENull::create(), owned(-4, 2, 1)}, "owned items with a null");
    expectOrder(sortSkill, {skill(-1), engine::Array::create(), skill(1)}, "skills with an array");
}

}  // namespace
