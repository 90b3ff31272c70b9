/*
 * Checks how mercenary replies are read into records and how an evolution request is written as
 * text. Most tests take a stored fixture or a short inline JSON, build a record from it and
 * compare the getters, paying most attention to null entries and to members that are absent or of
 * the wrong shape. Tests that resolve articles to local definitions also set up a TestGameDatabase
 * before any record is read. The request test runs the other way: it fills a record through
 * setters, compares the text with a stored file and reads that text back.
 */
#include <gtest/gtest.h>

#include <string>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryChangesVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/FigureAddition.h"
#include "Models/model/FigureCultivationVO.h"
#include "Models/model/FigureState.h"
#include "Models/model/InnMercenaryDrawResult.h"
#include "Models/model/MercenaryEvolutionVO.h"
#include "Models/model/MercenaryListVO.h"
#include "Models/model/MercenaryResult.h"
#include "Models/model/MercenaryVO.h"
#include "Models/model/Money.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/PackArticleChangesVO.h"
#include "Models/model/ShowMercenaryVO.h"
#include "Models/model/SkillInfo.h"
#include "Models/model/SummonVO.h"
#include "Models/model/VictimVO.h"
#include "RecordLookup.h"
#include "RecordTestSupport.h"
#include "database/TestGameDatabase.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Values.h"

using database_test::TestGameDatabase;
using records_test::at;
using records_test::fixture;
using records_test::fixtureResult;
using records_test::fixtureText;
using records_test::parse;

namespace {

// Ids are stored as engine::String objects, so numeric ids are passed as text too. Entries are
// added in the order given, and {"12", "7", "30"} is not sorted on the way in.
engine::Array* texts(std::initializer_list<const char*> values) {
    engine::Array* list = engine::Array::create();
    for (const char* value : values) list->addObject(engine::String::create(value));
    return list;
}

// Nothing here ties the type to the dictionary key the entry is later stored under. The caller
// keeps the two equal, as with type 3 under "3".
VictimVO* victim(int type, engine::Array* ids) {
    VictimVO* chosen = VictimVO::create();
    chosen->setVictimType(type);
    chosen->setVictimIds(ids);
    return chosen;
}

TEST(MercenaryRecords, OwnedMercenaryWithDefinitionStatesAndFigure) {
    engine::PoolScope pool;
    // Set up before the fixture is read, because article records are resolved to definitions while
    // the reply is being read.
    TestGameDatabase db;
    ActorMercenaryVO* wolf = ActorMercenaryVO::createWithJsonValue(fixtureResult("actor_mercenary.json"));
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->getId(), 12);
    EXPECT_EQ(wolf->getHP(), 420);
    EXPECT_EQ(wolf->getMP(), 80);
    ASSERT_NE(wolf->getAddition(), nullptr);
    EXPECT_EQ(wolf->getAddition()->getSpeed(), 95);
    // The dictionary is keyed by text, so the entry is asked for as "2". Its values are general
    // engine objects, and the cast confirms that this one was built as equipment before its
    // article is read.
    auto* mounted = dynamic_cast<ActorEquipmentVO*>(wolf->getMountedEquipments()->objectForKey("2"));
    ASSERT_NE(mounted, nullptr);
    EXPECT_EQ(mounted->getArticle()->getName(), "Iron Sword");

    EXPECT_EQ(wolf->getActorId(), 3);
    EXPECT_EQ(wolf->getExp(), 1500);
    EXPECT_EQ(wolf->getRemain(), 3);
    EXPECT_EQ(wolf->getStatus(), 1);
    EXPECT_EQ(wolf->getHireTime(), 1700000000000LL);
    EXPECT_EQ(wolf->getLastPayTime(), 1700000500000LL);
    EXPECT_EQ(wolf->getDisplayImage(), "wolf_big");
    EXPECT_EQ(wolf->getNeidan(), 4);
    ASSERT_NE(wolf->getCultivation(), nullptr);

    MercenaryVO* definition = wolf->getMercenary();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->getId(), 4);
    EXPECT_EQ(definition->getCreatureCode(), "WOLF");
    EXPECT_EQ(definition->getSerialCode(), "BEAST");
    EXPECT_EQ(definition->getBaseNeidan(), 2);
    EXPECT_EQ(definition->getUpNeidan(), 5);
    EXPECT_EQ(definition->getTag(), "beast");
    EXPECT_EQ(definition->getDescription(), "Fast.");
    EXPECT_EQ(definition->getMonster()->getLevel(), 8);
    // Compares pointers, not contents: the owned mercenary hands out the very monster its
    // definition holds.
    EXPECT_EQ(wolf->getMonster(), definition->getMonster());
    // getMonster() reaches through the definition, so either link can be absent. The first body
    // has no mercenary, the second has one without a monster, and both must give null without a
    // failed dereference.
    for (const char* partial : {R"({"id": 1})", R"({"mercenary": {"id": 4}})"}) {
        EXPECT_EQ(ActorMercenaryVO::createWithJsonValue(parse(partial))->getMonster(), nullptr) << partial;
    }

    ASSERT_EQ(wolf->getStates()->count(), 2u);
    MercenaryState* state = at<MercenaryState>(wolf->getStates(), 0);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getMercenaryId(), 12);
    // The null state keeps its place as a CENull object and is part of the count of 2, so code
    // that walks the states must check the class of each entry.
    EXPECT_NE(dynamic_cast<CENull*>(wolf->getStates()->objectAtIndex(1)), nullptr);
}

// The mercenary records' own rule: without "states" there is no state list at all,
// where the general rule would give an empty one.
TEST(MercenaryRecords, StateListOnlyWhenSent) {
    engine::PoolScope pool;
    struct Case {
        const char* json;
        bool hasList;
    };
    // Only a JSON array makes a list. Absent, null and an object all leave the pointer null, while
    // [] gives a list with no entries. Callers can thus tell "sent but empty" from "no list", but
    // not an absent member from one of the wrong shape.
    for (const Case& c : {Case{R"({"id": 1})", false}, Case{R"({"states": null})", false},
                          Case{R"({"states": []})", true}, Case{R"({"states": {"1": {}}})", false}}) {
        ActorMercenaryVO* mercenary = ActorMercenaryVO::createWithJsonValue(parse(c.json));
        EXPECT_EQ(mercenary->getStates() != nullptr, c.hasList) << c.json;
    }
    ActorMercenaryVO* mercenary = ActorMercenaryVO::createWithJsonValue(parse(R"({"states": [{"id": 1}]})"));
    // Reads a second body into a record that is already filled. The first gave one state, the
    // second has only "exp", and the count stays 1. States from an earlier read therefore live on
    // until a body brings its own list.
    mercenary->initWithJsonValue(parse(R"({"exp": 5})"));
    EXPECT_EQ(mercenary->getStates()->count(), 1u) << "a body without the list leaves it as it is";
}

TEST(MercenaryRecords, InnDashboardAndDraws) {
    engine::PoolScope pool;
    // One fixture holds several replies side by side, and json::member picks the one each record
    // is built from.
    const Json::Value inn = fixture("mercenary_inn.json");
    ActorInnMercenaryDrawDashboard* dashboard =
        ActorInnMercenaryDrawDashboard::createWithJsonValue(json::member(inn, "dashboard"));
    ASSERT_EQ(dashboard->getRecords()->count(), 2u);
    ActorInnMercenaryDrawRecordVO* tavern = at<ActorInnMercenaryDrawRecordVO>(dashboard->getRecords(), 0);
    EXPECT_EQ(tavern->getId(), 1);
    EXPECT_EQ(tavern->getActorId(), 3);
    EXPECT_EQ(tavern->getIntervalFreeCount(), 1);
    EXPECT_EQ(tavern->getDailyFreeCount(), 2);
    // The record holds the time still to wait, its config the full one: 3600000 here against
    // 7200000 below. Different values show that neither is read in place of the other.
    EXPECT_EQ(tavern->getCdRemains(), 3600000LL);
    InnMercenaryDrawConfigVO* config = tavern->getDrawConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->getId(), 10);
    EXPECT_EQ(config->getName(), "Tavern draw");
    EXPECT_EQ(config->getDescription(), "One mercenary.");
    EXPECT_EQ(config->getDailyFreeLimit(), 5);
    EXPECT_EQ(config->getIntervalFreeTimes(), 1);
    EXPECT_EQ(config->getCdTime(), 7200000LL);
    // 3000000000 is above 2147483647, so it would not survive being passed through a signed 32-bit
    // integer anywhere between the reply and the getter.
    EXPECT_EQ(config->getDrawCost(), 3000000000LL) << "costs keep 64 bits";
    EXPECT_EQ(config->getRepeatTimes(), 1);
    ASSERT_EQ(config->getMercenaries()->count(), 2u);
    EXPECT_EQ(at<MercenaryVO>(config->getMercenaries(), 1)->getTag(), "spirit");
    // A config with no mercenaries to show still has a list, so count() can be called on it
    // without a null check.
    EXPECT_EQ(at<ActorInnMercenaryDrawRecordVO>(dashboard->getRecords(), 1)->getDrawConfig()->getMercenaries()->count(),
              0u);

    InnMercenaryDrawResult* single = InnMercenaryDrawResult::createWithJsonValue(json::member(inn, "single"));
    EXPECT_EQ(single->getRecord()->getDailyFreeCount(), 3);
    ASSERT_NE(single->getMercenary(), nullptr);
    EXPECT_EQ(single->getMercenary()->getHP(), 100);
    // A single draw fills getMercenary() and leaves the list empty; a multiple draw fills the list
    // and leaves getMercenary() null. The list exists in both, so walking it is fine either way,
    // but the single pointer has to be checked first.
    EXPECT_EQ(single->getMercenaries()->count(), 0u);
    InnMercenaryDrawResult* multiple = InnMercenaryDrawResult::createWithJsonValue(json::member(inn, "multiple"));
    EXPECT_EQ(multiple->getMercenary(), nullptr);
    ASSERT_EQ(multiple->getMercenaries()->count(), 2u);
    EXPECT_EQ(at<ActorMercenaryVO>(multiple->getMercenaries(), 1)->getMercenary()->getId(), 4);
}

TEST(MercenaryRecords, RecruitListAndPromotion) {
    engine::PoolScope pool;
    const Json::Value inn = fixture("mercenary_inn.json");
    MercenaryListVO* list = MercenaryListVO::createWithJsonValue(json::member(inn, "recruitList"));
    EXPECT_EQ(list->getActorId(), 3);
    EXPECT_EQ(list->getFreshRemains(), 2);
    EXPECT_EQ(list->getTreatRemains(), 1);
    EXPECT_EQ(list->getFreeRefreshMax(), 3);
    EXPECT_EQ(list->getRemainFreeTimes(), 1);
    MercenaryMatrix* offer = at<MercenaryMatrix>(list->getMonsters(), 0);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getId(), 31);
    EXPECT_TRUE(offer->getNovice());
    // Another cost outside the signed 32-bit range, this time on a recruit offer; the money amount
    // of the promotion below is checked in the same way with 6000000000.
    EXPECT_EQ(offer->getCost(), 2500000000LL);
    EXPECT_EQ(offer->getMercenary()->getId(), 4);

    MercenaryResult* promoted = MercenaryResult::createWithJsonValue(json::member(inn, "promotion"));
    EXPECT_EQ(promoted->getMercenary()->getId(), 12);
    ASSERT_EQ(promoted->getCosts()->count(), 2u);
    // Costs are kept by name, and the values share only the general object type, so the class has
    // to be confirmed before the amount is read.
    auto* money = dynamic_cast<Money*>(promoted->getCosts()->objectForKey("money"));
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->getAmount(), 6000000000LL);
    MonsterAttributeVO* next = promoted->getNextAttribute();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getHp(), 500);
    EXPECT_EQ(next->getMp(), 90);
    EXPECT_EQ(next->getMinAttack(), 30);
    EXPECT_EQ(next->getMaxAttack(), 45);
    EXPECT_EQ(next->getDefence(), 12);
    EXPECT_EQ(at<SkillInfo>(next->getSkills(), 0)->getId(), 900);
}

TEST(MercenaryRecords, EvolutionRecipeWithItsSacrificeSlots) {
    engine::PoolScope pool;
    MercenaryEvolutionConfig* config =
        MercenaryEvolutionConfig::createWithJsonValue(json::member(fixture("mercenary_evolution.json"), "config"));
    EXPECT_EQ(config->getId(), 3);
    EXPECT_EQ(config->getEvolverCode(), "WOLF");
    EXPECT_EQ(config->getType(), 1);
    EXPECT_EQ(config->getTarget()->getMonster()->getName(), "Dire Wolf");

    // The slots have two levels: a dictionary keyed by the victim type as text, and under each key
    // an array of Victim records. Key "1" leads to slots whose own getVictimType() is 1 as well.
    engine::Dictionary* slots = config->getVictims();
    ASSERT_EQ(slots->count(), 3u);
    auto* mercenarySlots = dynamic_cast<engine::Array*>(slots->objectForKey("1"));
    ASSERT_NE(mercenarySlots, nullptr);
    Victim* wolves = at<Victim>(mercenarySlots, 0);
    ASSERT_NE(wolves, nullptr);
    EXPECT_EQ(wolves->getVictimType(), 1);
    EXPECT_EQ(wolves->getAmount(), 2);
    EXPECT_EQ(wolves->getVictimImage(), "wolf");
    ASSERT_EQ(wolves->getOptions()->count(), 2u);
    // Options are held as texts, so the second one compares with "5" and not with the number 5.
    EXPECT_EQ(static_cast<engine::String*>(wolves->getOptions()->objectAtIndex(1))->str(), "5");
    auto* itemSlots = dynamic_cast<engine::Array*>(slots->objectForKey("2"));
    ASSERT_EQ(itemSlots->count(), 3u);
    // The null slot stays in the middle of the list, which keeps the star stone at index 2.
    // Dropping it would shift every slot after it.
    EXPECT_NE(dynamic_cast<CENull*>(itemSlots->objectAtIndex(1)), nullptr);
    EXPECT_EQ(at<Victim>(itemSlots, 2)->getVictimSingularity(), 4);
    EXPECT_EQ(at<Victim>(itemSlots, 2)->getVictimDesc(), "A star stone");
    // A type without slots is still listed, with an empty array under its key, and it is one of
    // the 3 counted above.
    EXPECT_EQ(dynamic_cast<engine::Array*>(slots->objectForKey("3"))->count(), 0u);

    struct Case {
        const char* json;
        bool hasSlots;
    };
    // Unlike the state list, an absent or null "victims" gives an empty dictionary here. Null
    // comes back only for a value of another kind, such as the array [[{}]] or the text "1".
    for (const Case& c : {Case{R"({})", true}, Case{R"({"victims": null})", true}, Case{R"({"victims": {}})", true},
                          Case{R"({"victims": [[{}]]})", false}, Case{R"({"victims": "1"})", false}}) {
        engine::Dictionary* read = MercenaryEvolutionConfig::createWithJsonValue(parse(c.json))->getVictims();
        EXPECT_EQ(read != nullptr, c.hasSlots) << c.json;
        // The two misshapen cases return null, so the count is asked for only where a dictionary
        // exists.
        if (read) {
            EXPECT_EQ(read->count(), 0u) << c.json;
        }
    }
}

// Pins the exact text of the request. The comparison is of whole strings, so key order, spacing
// and line ends all count, and a change in the writer shows up here even if the JSON means the
// same.
TEST(MercenaryRecords, EvolutionRequestAsSent) {
    engine::PoolScope pool;
    MercenaryEvolutionVO* request = MercenaryEvolutionVO::create();
    request->setEvolverId(7);
    EXPECT_EQ(request->toJsonString(), fixtureText("mercenary_evolution_no_victims_sent.txt"));
    request->setVictims(engine::Dictionary::create());
    EXPECT_EQ(request->toJsonString(), fixtureText("mercenary_evolution_no_victims_sent.txt"))
        << "an empty dictionary is sent as null too";

    // Set out of key order: the text lists the keys in byte order all the same.
    engine::Dictionary* victims = engine::Dictionary::create();
    victims->setObject(victim(3, texts({"2001"})), "3");
    victims->setObject(victim(1, texts({"12", "7", "30"})), "1");
    // An entry with no ids is not the same as having no entries: it stays in the request under "2"
    // and reads back below as a victim whose id list has a count of 0.
    victims->setObject(victim(2, engine::Array::create()), "2");
    request->setVictims(victims);
    const std::string text = request->toJsonString();
    EXPECT_EQ(text, fixtureText("mercenary_evolution_sent.txt"));

    // The request reads back in the same shape.
    MercenaryEvolutionVO* back = MercenaryEvolutionVO::create();
    // Reads the text just produced and not the stored file, so this half checks that the writer
    // and the reader agree with each other.
    back->initWithJsonValue(parse(text));
    EXPECT_EQ(back->getEvolverId(), 7);
    ASSERT_EQ(back->getVictims()->count(), 3u);
    auto* mercenaries = dynamic_cast<VictimVO*>(back->getVictims()->objectForKey("1"));
    ASSERT_NE(mercenaries, nullptr);
    EXPECT_EQ(mercenaries->getVictimIds()->count(), 3u);
    EXPECT_EQ(dynamic_cast<VictimVO*>(back->getVictims()->objectForKey("2"))->getVictimIds()->count(), 0u);
}

TEST(MercenaryRecords, EvolutionRequestReadFromJson) {
    engine::PoolScope pool;
    MercenaryEvolutionVO* request = MercenaryEvolutionVO::create();
    request->initWithJsonValue(json::member(fixture("mercenary_evolution.json"), "request"));
    EXPECT_EQ(request->getEvolverId(), 7);
    auto* first = dynamic_cast<VictimVO*>(request->getVictims()->objectForKey("1"));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->getVictimIds()->count(), 2u);
    // Victim ids come out as texts when read from a reply as well, in the same form the setters
    // take them, so a request that was read can be compared with one that was built.
    EXPECT_EQ(static_cast<engine::String*>(first->getVictimIds()->objectAtIndex(1))->str(), "7");
    EXPECT_EQ(dynamic_cast<VictimVO*>(request->getVictims()->objectForKey("3"))->getVictimType(), 3);
}

TEST(MercenaryRecords, HighGradeEvolutionResult) {
    engine::PoolScope pool;
    TestGameDatabase db;
    EvolveMercenaryResult* result =
        EvolveMercenaryResult::createWithJsonValue(json::member(fixture("mercenary_evolution.json"), "result"));
    // The first getMercenary() gives the owned mercenary, the second its definition, so the 6 is
    // the definition's id and not that of the owned one.
    EXPECT_EQ(result->getMercenary()->getMercenary()->getId(), 6);
    // The used-up items are kept by the class of their local definition; one of no
    // known owned class (a plain article) and the non-object are passed over.
    engine::Array* removed = result->getRemoved();
    ASSERT_EQ(removed->count(), 2u);
    // The entries that were passed over leave no placeholder, unlike the nulls in the state list,
    // so the equipment and the potions are neighbours at 0 and 1.
    EXPECT_NE(dynamic_cast<ActorEquipmentVO*>(removed->objectAtIndex(0)), nullptr);
    auto* potions = dynamic_cast<ActorPropertyVO*>(removed->objectAtIndex(1));
    ASSERT_NE(potions, nullptr);
    EXPECT_EQ(potions->getCount(), 2);
    ASSERT_EQ(result->getModified()->count(), 1u);
    EXPECT_EQ(at<ActorPropertyVO>(result->getModified(), 0)->getCount(), 5);

    // The null applies to a reply without any "removed" member, so callers must check the pointer
    // before counting.
    EXPECT_EQ(EvolveMercenaryResult::createWithJsonValue(parse("{}"))->getRemoved(), nullptr)
        << "the owned-article list reader gives no list for a missing member";
}

TEST(MercenaryRecords, SacrificeChangesKeepRemovedIdsAsTexts) {
    engine::PoolScope pool;
    // Whatever form the ids arrive in, they are kept as texts: the number 13 becomes "13", the
    // text "14" stays as it is, and 3000000000 keeps all its digits although it exceeds the signed
    // 32-bit range.
    ActorMercenaryChangesVO* changes = ActorMercenaryChangesVO::createWithJsonValue(
        parse(R"({"modified": [{"id": 12, "exp": 40}], "removed": [13, "14", 3000000000]})"));
    ASSERT_EQ(changes->getModified()->count(), 1u);
    EXPECT_EQ(at<ActorMercenaryVO>(changes->getModified(), 0)->getExp(), 40);
    engine::Array* removed = changes->getRemoved();
    ASSERT_EQ(removed->count(), 3u);
    EXPECT_EQ(static_cast<engine::String*>(removed->objectAtIndex(0))->str(), "13");
    EXPECT_EQ(static_cast<engine::String*>(removed->objectAtIndex(1))->str(), "14");
    EXPECT_EQ(static_cast<engine::String*>(removed->objectAtIndex(2))->str(), "3000000000");
}

TEST(MercenaryRecords, RecordsThatNoReplyBuilds) {
    engine::PoolScope pool;
    TestGameDatabase db;
    // Shows the two-step way to build a record: make an empty one, then read a body into it. The
    // body can be read again later into the same record, as happens below.
    MercenaryGradeUpConsumption* consumption = JsonObject::createEmpty<MercenaryGradeUpConsumption>();
    consumption->initWithJsonValue(parse(R"({"id": 1, "mercenaryId": 12, "amount": 3, "articleId": 2001})"));
    EXPECT_EQ(consumption->getId(), 1);
    EXPECT_EQ(consumption->getMercenaryId(), 12);
    EXPECT_EQ(consumption->getAmount(), 3);
    // The body holds only an article id. The name "Red Potion" is not in it and comes from the
    // definition that 2001 leads to.
    ASSERT_NE(consumption->getArticle(), nullptr);
    EXPECT_EQ(consumption->getArticle()->getName(), "Red Potion");
    // The record still holds the article from the first read. An unknown id must replace it with
    // null and not leave the old one, which would pair a new id with the wrong article.
    consumption->initWithJsonValue(parse(R"({"articleId": 4242})"));
    EXPECT_EQ(consumption->getArticle(), nullptr) << "an id the database does not hold";

    MercenaryEvolutionResultVO* evolved = JsonObject::createEmpty<MercenaryEvolutionResultVO>();
    evolved->initWithJsonValue(parse(R"({"mercenary": {"id": 12}, "changes": {}})"));
    EXPECT_EQ(evolved->getMercenary()->getId(), 12);
    // An empty object still makes a changes record, so its presence does not mean that anything
    // changed.
    EXPECT_NE(evolved->getChanges(), nullptr);

    SummonVO* summon = JsonObject::createEmpty<SummonVO>();
    summon->initWithJsonValue(parse(R"({"monsterCode": "IMP", "monsterLevel": 5, "duration": 3, "maxSummons": 2})"));
    EXPECT_EQ(summon->getMonsterCode(), "IMP");
    EXPECT_EQ(summon->getMonsterLevel(), 5);
    EXPECT_EQ(summon->getDuration(), 3);
    EXPECT_EQ(summon->getMaxSummons(), 2);

    ShowMercenaryVO* shown =
        ShowMercenaryVO::createWithJsonValue(parse(R"({"id": 4, "name": "Wolf", "resource": "wolf", "grade": 2})"));
    EXPECT_EQ(shown->getName(), "Wolf");
    EXPECT_EQ(shown->getResource(), "wolf");
    EXPECT_EQ(shown->getGrade(), 2);
}

}  // namespace
