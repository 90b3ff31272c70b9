/*
 * Checks how JSON replies about maps become records, and how those records are walked, read again
 * and copied. The replies come from fixtures or from short texts parsed in place, and the typed
 * helper "at" picks the elements out of the resulting arrays. Two rules return throughout: an
 * absent list becomes an empty array, while an absent single record becomes null. An exit holds
 * its target as a full nested map, which is why the walk tests care about repeated ids and rings.
 * Every test opens a PoolScope first and leaves its records to it, except for copies, which it
 * releases itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ActorTreasureMapVO.h"
#include "Models/model/ActorVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleBeanVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/Country.h"
#include "Models/model/DialogLineVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "Models/model/MapTransmissionPointVO.h"
#include "Models/model/MercenaryBasicVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/NPCVO.h"
#include "Models/model/Race.h"
#include "Models/model/Skill.h"
#include "Models/model/TaskVO.h"
#include "RecordLookup.h"
#include "RecordTestSupport.h"
#include "database/TestGameDatabase.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

using database_test::TestGameDatabase;
using records_test::at;
using records_test::fixtureResult;
using records_test::parse;

namespace {

// Gives the map tree that two of the tests share as their input. The caller has a PoolScope open
// and does not release the result.
MapInfoVO* mapInfoReply() {
    return MapInfoVO::createWithJsonValue(fixtureResult("map_info.json"));
}

// What a walk visits, by map id or, for maps without one, by base map id.
std::vector<std::string> reachableNames(MapInfoVO* start) {
    std::vector<std::string> names;
    // The callback's result steers the walk: true goes on and false ends it. This one returns true
    // throughout, so the list holds every map that was entered, in the order of entry.
    start->forEachReachableMap([&](MapInfoVO* map) {
        // A map without an id would otherwise appear as an empty text. The "world" map in the
        // fixture is such a case and is listed by its base map id.
        names.push_back(map->getMapId().empty() ? map->getBaseMapId() : map->getMapId());
        return true;
    });
    return names;
}

// Follows one reply through everything a map can hold: exits, monster groups, item objects and
// NPCs. The values have to match the fixture, so the two change together.
TEST(MapRecords, MapInfoWithWhatStandsOnIt) {
    engine::PoolScope pool;
    // The item definitions checked further down come from this database, so it has to exist before
    // the reply is read.
    TestGameDatabase db;
    MapInfoVO* map = mapInfoReply();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapId(), "xiqi_1");
    EXPECT_EQ(map->getBaseMapId(), "xiqi");
    EXPECT_EQ(map->getName(), "Xiqi");
    EXPECT_EQ(map->getSerialCode(), "DTS");
    EXPECT_TRUE(map->getSerialFirst());
    EXPECT_TRUE(map->getOpen());
    EXPECT_FALSE(map->getStatik());
    EXPECT_TRUE(map->getShared());
    EXPECT_EQ(map->getVisibility(), 2);
    EXPECT_EQ(map->getType(), 3);
    EXPECT_EQ(map->getWildType(), 2);
    EXPECT_EQ(map->getMinActorLevel(), 12);
    EXPECT_EQ(map->getOwner(), 77);
    EXPECT_EQ(map->getEvent(), "festival");
    EXPECT_EQ(map->getConfirm(), "Enter the city?");
    EXPECT_EQ(map->getOpenFailCode(), 4);
    EXPECT_EQ(map->getOpenFailMsg(), "Closed at night.");
    EXPECT_EQ(map->getFightLimit(), 10);
    EXPECT_EQ(map->getFightCount(), 4);
    EXPECT_TRUE(map->getPvpDefeatHome());

    MapPositionBean* destination = map->getDestination();
    ASSERT_NE(destination, nullptr);
    EXPECT_EQ(destination->getBaseMapId(), "xiqi");
    EXPECT_EQ(destination->getMapName(), "Xiqi");
    EXPECT_EQ(destination->getX(), 14);
    EXPECT_EQ(destination->getY(), 9);
    ZBYMinActorRecord* best = map->getZbyRecord();
    ASSERT_NE(best, nullptr);
    // The time is above the 32-bit range, so both the record and this literal are 64-bit.
    EXPECT_EQ(best->getTime(), 5000000000123LL);
    EXPECT_EQ(best->getActorId(), 3);
    EXPECT_EQ(best->getActorLevel(), 40);
    EXPECT_EQ(best->getActorName(), "Yang Jian");
    EXPECT_EQ(best->getMapId(), "xiqi_1");

    // Exits: a null element keeps its place, and each target is a full map.
    engine::Array* links = map->getLinks();
    ASSERT_EQ(links->count(), 4u);
    // The null element is stored as a CENull object, so the exits after it keep their indexes 2
    // and 3. Code that loops over the list has to test the type of an element before using it as
    // an exit.
    EXPECT_NE(dynamic_cast<CENull*>(links->objectAtIndex(1)), nullptr);
    MapLinkVO* forestExit = at<MapLinkVO>(links, 0);
    ASSERT_NE(forestExit, nullptr);
    EXPECT_EQ(forestExit->getId(), 1);
    EXPECT_EQ(forestExit->getName(), "To the forest");
    EXPECT_EQ(forestExit->getType(), 2);
    EXPECT_EQ(forestExit->getSourceMapId(), "xiqi_1");
    EXPECT_EQ(forestExit->getSourceX(), 30);
    EXPECT_EQ(forestExit->getSourceY(), 2);
    EXPECT_EQ(forestExit->getTargetX(), 1);
    EXPECT_EQ(forestExit->getTargetY(), 5);
    MapInfoVO* forest = forestExit->getTargetMapInfo();
    ASSERT_NE(forest, nullptr);
    EXPECT_FALSE(forest->getOpen());
    EXPECT_EQ(forest->getOpenFailCode(), 2);
    ASSERT_EQ(forest->getLinks()->count(), 2u) << "a target's own exits are read too";
    // This exit leads back to xiqi_1, yet it yields a second record with its own name and exits,
    // not the root object. Two maps with the same id can therefore be different objects, and
    // comparing pointers does not tell whether a place was seen before.
    MapInfoVO* backHome = at<MapLinkVO>(forest->getLinks(), 0)->getTargetMapInfo();
    EXPECT_EQ(backHome->getName(), "Xiqi again");
    EXPECT_EQ(at<MapLinkVO>(backHome->getLinks(), 0)->getTargetMapInfo()->getMapId(), "cave_1")
        << "the nesting is as deep as the JSON";
    EXPECT_EQ(at<MapLinkVO>(links, 2)->getType(), 4);
    // The target is checked by its base map id, the name by which the walk test also lists it.
    EXPECT_EQ(at<MapLinkVO>(links, 3)->getTargetMapInfo()->getBaseMapId(), "world");

    // A monster group with its monsters and dialogs.
    ASSERT_EQ(map->getMonsters()->count(), 1u);
    MapMonsterVO* wolves = at<MapMonsterVO>(map->getMonsters(), 0);
    ASSERT_NE(wolves, nullptr);
    EXPECT_EQ(wolves->getId(), 501);
    EXPECT_EQ(wolves->getMapId(), "xiqi_1");
    EXPECT_EQ(wolves->getLocation(), "12,8");
    EXPECT_EQ(wolves->getStatus(), 1);
    EXPECT_EQ(wolves->getName(), "Wolves");
    EXPECT_TRUE(wolves->getComcurrent());
    EXPECT_EQ(wolves->getAttackLimit(), 3);
    EXPECT_EQ(wolves->getLimitType(), 1);
    EXPECT_EQ(wolves->getImage(), "wolf_pack");
    EXPECT_TRUE(wolves->getDisplayOnSmallMap());
    EXPECT_EQ(wolves->getFlip(), 1);
    EXPECT_EQ(wolves->getPtX(), 120);
    EXPECT_EQ(wolves->getPtY(), 64);
    ASSERT_EQ(wolves->getMonsters()->count(), 2u);
    MonsterVO* wolf = at<MonsterVO>(wolves->getMonsters(), 0);
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->getId(), 40);
    EXPECT_EQ(wolf->getHP(), 90);
    EXPECT_EQ(wolf->getName(), "Wolf");
    EXPECT_EQ(wolf->getRace()->getName(), "Beast");
    EXPECT_EQ(at<Skill>(wolf->getSkills(), 0)->getName(), "Bite");
    EXPECT_EQ(wolf->getFeCode(), "WOOD");
    // The second monster has no race. A single record such as this one is null when absent, so it
    // needs a check before its name is read.
    EXPECT_EQ(at<MonsterVO>(wolves->getMonsters(), 1)->getRace(), nullptr);
    DialogLineVO* growl = wolves->getDialogBegin();
    ASSERT_NE(growl, nullptr);
    ASSERT_EQ(growl->getDialogDetails()->count(), 2u);
    // The placeholder stays in the text as it was received. Whoever displays the line has to put
    // the player's name in.
    EXPECT_EQ(at<DialogDetailVO>(growl->getDialogDetails(), 1)->getContent(), "Stand back, {$playername$}.");
    EXPECT_EQ(wolves->getDialogSuccess()->getTopic(), "Won");
    // The three dialogs of a group are independent of each other: this group has one for the
    // beginning and one for success, but none for failure.
    EXPECT_EQ(wolves->getDialogFail(), nullptr);

    // An item object: its items carry their local definitions when the database has them.
    MapArticleVO* chest = at<MapArticleVO>(map->getArticles(), 0);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getId(), 801);
    EXPECT_EQ(chest->getName(), "Chest");
    EXPECT_EQ(chest->getImage(), "chest_01");
    EXPECT_FALSE(chest->getComcurrent());
    EXPECT_EQ(chest->getLocation(), "5,5");
    EXPECT_EQ(chest->getStatus(), 1);
    EXPECT_EQ(chest->getPtX(), 50);
    ASSERT_EQ(chest->getArticles()->count(), 2u);
    ArticleBeanVO* potions = at<ArticleBeanVO>(chest->getArticles(), 0);
    EXPECT_EQ(potions->getCount(), 3);
    ASSERT_NE(potions->getArticle(), nullptr);
    EXPECT_EQ(potions->getArticle()->getName(), "Red Potion");
    // An item unknown to the database keeps its place in the list, and only its definition is
    // null. Code that shows the chest must check the article before asking for its name.
    EXPECT_EQ(at<ArticleBeanVO>(chest->getArticles(), 1)->getArticle(), nullptr);

    // An NPC: its pixel position is the map scene's, never the JSON's.
    MapNPCVO* placed = at<MapNPCVO>(map->getNpcs(), 0);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->getId(), 301);
    EXPECT_EQ(placed->getPosition(), "20,11");
    EXPECT_EQ(placed->getFlip(), 1);
    EXPECT_TRUE(placed->getDisplayOnSmallMap());
    EXPECT_EQ(placed->getPtX(), 0);
    EXPECT_EQ(placed->getPtY(), 0);
    NPCVO* npc = placed->getNpc();
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->getName(), "Jiang Ziya");
    EXPECT_EQ(npc->getBitmap(), 5u);
    EXPECT_EQ(npc->getCountry()->getName(), "Zhou");
    NPCTaskVO* offer = at<NPCTaskVO>(npc->getAcceptableTasks(), 0);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getStatus(), 2);
    EXPECT_EQ(offer->getTask()->getName(), "First steps");
    // Only the acceptable tasks are filled for this NPC. The other two lists are empty arrays, so
    // they can be counted and looped over without a null check.
    EXPECT_EQ(npc->getHandinTasks()->count(), 0u);
    EXPECT_EQ(npc->getDialogs()->count(), 0u);
}

// Pins down the defaults that callers rely on: the four lists exist even when the reply names none
// of them, while the destination and the best record are null.
TEST(MapRecords, EmptyMapHasEmptyListsAndNoRecords) {
    engine::PoolScope pool;
    // A null value gives no map at all, in contrast to the empty object below, which gives a map
    // with defaults.
    EXPECT_EQ(MapInfoVO::createWithJsonValue(Json::Value()), nullptr);
    MapInfoVO* map = MapInfoVO::createWithJsonValue(parse("{}"));
    for (engine::Array* list : {map->getLinks(), map->getMonsters(), map->getArticles(), map->getNpcs()}) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 0u);
    }
    EXPECT_EQ(map->getDestination(), nullptr);
    EXPECT_EQ(map->getZbyRecord(), nullptr);
    // A map whose reply does not say that it is open counts as closed.
    EXPECT_FALSE(map->getOpen());
    EXPECT_EQ(MapInfoVO::createWithJsonValue(parse(R"({"links": {"1": {}}})"))->getLinks(), nullptr)
        << "an object where a list is expected gives no list";
}

// The walk goes depth first: cave_1, reached through the forest, comes before the tavern, which is
// the root's own next exit. The null element between the root's exits is passed over.
TEST(MapRecords, WalkOverExitsEntersEachMapOnce) {
    engine::PoolScope pool;
    MapInfoVO* map = mapInfoReply();
    EXPECT_EQ(reachableNames(map),
              (std::vector<std::string>{"xiqi_1", "forest_1", "cave_1", "bld_xiqi_tavern", "world"}))
        << "the forest's exit back to xiqi_1 is not entered again";

    MapInfoVO* cave = map->findReachableMap("cave_1");
    ASSERT_NE(cave, nullptr);
    // There is another cave_1 under the "Xiqi again" map. That map has the id of the start and is
    // not entered, so its cave is not the one found.
    EXPECT_EQ(cave->getName(), "Cave") << "the first cave met, under the forest's own exit";
    // The starting map counts as reachable from itself, and the search returns the very same
    // object.
    EXPECT_EQ(map->findReachableMap("xiqi_1"), map);
    EXPECT_EQ(map->findReachableMap("nowhere"), nullptr);

    std::vector<std::string> stopped;
    map->forEachReachableMap([&](MapInfoVO* reached) {
        stopped.push_back(reached->getMapId());
        // False ends the whole walk and not just the branch. After forest_1 neither the cave below
        // it nor the tavern beside it is visited.
        return reached->getMapId() != "forest_1";
    });
    EXPECT_EQ(stopped, (std::vector<std::string>{"xiqi_1", "forest_1"}));
}

// Covers the case where ids cannot stop the walk, because neither map has one. The walk must then
// recognise the objects themselves, or it would run round the ring without end.
TEST(MapRecords, WalkEndsWhereAnExitLeadsBackToItsOwnMap) {
    engine::PoolScope pool;
    // Maps without an id, joined into a ring by code: each counts as itself.
    MapInfoVO* first = MapInfoVO::createWithJsonValue(parse(R"({"name": "first", "links": [{"id": 1}]})"));
    MapInfoVO* second = MapInfoVO::createWithJsonValue(parse(R"({"name": "second", "links": [{"id": 2}, {"id": 3}]})"));
    // The exits are read without targets and joined here, since nested JSON can only describe a
    // tree. The result is first to second, second back to first, and second to itself.
    at<MapLinkVO>(first->getLinks(), 0)->setTargetMapInfo(second);
    at<MapLinkVO>(second->getLinks(), 0)->setTargetMapInfo(first);
    at<MapLinkVO>(second->getLinks(), 1)->setTargetMapInfo(second);

    std::vector<std::string> names;
    first->forEachReachableMap([&](MapInfoVO* map) {
        names.push_back(map->getName());
        return true;
    });
    // Both maps have the same empty id and are still listed separately, so an empty id must not be
    // taken as "already seen".
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second"}));
    // A search that finds nothing has to cross the entire ring, so this line also shows that it
    // comes to an end.
    EXPECT_EQ(first->findReachableMap("absent"), nullptr);

    // Break the ring so that both maps go.
    at<MapLinkVO>(second->getLinks(), 0)->setTargetMapInfo(nullptr);
    // The exit from second to itself is a ring of its own and needs clearing too. The exit from
    // first to second may stay, since it no longer closes a loop.
    at<MapLinkVO>(second->getLinks(), 1)->setTargetMapInfo(nullptr);
}

// Each element of this reply fills only some of the members, so the test looks at what a position
// holds both with and without its actor, group and other parts.
TEST(MapRecords, PositionsOfTheEnterMapReply) {
    engine::PoolScope pool;
    engine::Array* positions = JsonObject::getJsonArrayWithJsonValues<MapPositionVO>(fixtureResult("enter_map.json"));
    ASSERT_EQ(positions->count(), 4u);

    MapPositionVO* entered = at<MapPositionVO>(positions, 0);
    EXPECT_EQ(entered->getMapId(), "xiqi_1");
    EXPECT_EQ(entered->getBaseMapId(), "xiqi");
    EXPECT_EQ(entered->getMapType(), 3);
    EXPECT_EQ(entered->getX(), 14);
    EXPECT_EQ(entered->getY(), 9);
    EXPECT_EQ(entered->getActorId(), 3);
    EXPECT_EQ(entered->getAction(), 1);
    ASSERT_NE(entered->getActor(), nullptr);
    EXPECT_EQ(entered->getActor()->getName(), "Yang Jian");
    EXPECT_FALSE(entered->getFight());
    EXPECT_EQ(entered->getMonsterRemains(), 0) << "a count of 0 is a count";
    EXPECT_EQ(entered->getGroup()->count(), 0u);

    MapPositionVO* fighting = at<MapPositionVO>(positions, 1);
    EXPECT_EQ(fighting->getAction(), 6);
    EXPECT_TRUE(fighting->getFight());
    ASSERT_EQ(fighting->getGroup()->count(), 3u);
    EXPECT_EQ(at<MapMonsterVO>(fighting->getGroup(), 0)->getStatus(), 0);
    // Null elements keep their place in a group just as they do among exits, so the count of 3
    // includes one that is no monster group.
    EXPECT_NE(dynamic_cast<CENull*>(fighting->getGroup()->objectAtIndex(1)), nullptr);
    EXPECT_EQ(at<MapMonsterVO>(fighting->getGroup(), 2)->getLocation(), "3,4");
    EXPECT_EQ(fighting->getArticle()->getStatus(), 0);
    EXPECT_TRUE(fighting->getMapLink()->getTargetMapInfo()->getOpen());
    EXPECT_EQ(fighting->getZbyRecord()->getTime(), 3000000000LL);
    EXPECT_EQ(fighting->getMonsterRemains(), 7);

    EXPECT_EQ(at<MapPositionVO>(positions, 2)->getAction(), 3);
    // The action can be set while the actor is null, so it does not tell that an actor record came
    // with the position.
    EXPECT_EQ(at<MapPositionVO>(positions, 2)->getActor(), nullptr);
}

// Separates "nothing there" from "something of another kind". A missing or null result gives an
// empty array, while an object or a number gives a null pointer.
TEST(MapRecords, EnterMapResultOfTheWrongKind) {
    engine::PoolScope pool;
    struct Case {
        const char* result;
        bool hasList;
    };
    for (const Case& c : {Case{R"({"resultData": {"mapId": "x"}})", false}, Case{R"({"resultData": 5})", false},
                          Case{R"({"resultData": null})", true}, Case{R"({})", true},
                          Case{R"({"resultData": []})", true}}) {
        engine::Array* positions =
            JsonObject::getJsonArrayWithJsonValues<MapPositionVO>(json::member(parse(c.result), "resultData"));
        // The pointer is turned into a bool so that one line covers both outcomes. The count is
        // read only when there is an array.
        EXPECT_EQ(positions != nullptr, c.hasList) << c.result;
        if (positions) {
            EXPECT_EQ(positions->count(), 0u) << c.result;
        }
    }
}

// A body without a monster count leaves the count as it stands: −1 ("no count") on
// a new record, the last count on one read again.
TEST(MapRecords, MissingMonsterCountLeavesTheCountUnchanged) {
    engine::PoolScope pool;
    engine::Array* positions = JsonObject::getJsonArrayWithJsonValues<MapPositionVO>(fixtureResult("enter_map.json"));
    // Element 2 has no count and element 3 has an explicit null; both keep the starting value of a
    // new record. That value has to differ from 0, which is a real count.
    EXPECT_EQ(at<MapPositionVO>(positions, 2)->getMonsterRemains(), MapPositionVO::kNoMonsterCount);
    EXPECT_EQ(at<MapPositionVO>(positions, 3)->getMonsterRemains(), MapPositionVO::kNoMonsterCount)
        << "null counts as absent";
    EXPECT_EQ(MapPositionVO::kNoMonsterCount, -1);
    EXPECT_EQ(JsonObject::createEmpty<MapPositionVO>()->getMonsterRemains(), -1);

    MapPositionVO* push = MapPositionVO::createWithJsonValue(parse(R"({"actorId": 8, "monsterRemains": 5})"));
    // Reads a second body into the existing record instead of creating a new one. It sets x to 2
    // and has no count, so the 5 from the first body stays.
    push->initWithJsonValue(parse(R"({"actorId": 8, "x": 2})"));
    EXPECT_EQ(push->getMonsterRemains(), 5);
    EXPECT_EQ(push->getX(), 2);
    // A count of 0 that is present replaces the 5, so the test for absence must look at the member
    // itself and not at whether its value is zero.
    push->initWithJsonValue(parse(R"({"monsterRemains": 0})"));
    EXPECT_EQ(push->getMonsterRemains(), 0);
}

// A copy has its own plain values but points to the same nested records as its source. The caller
// owns the copy and must release it.
TEST(MapRecords, PositionCopyIsShallowAndOwnedByTheCaller) {
    engine::PoolScope pool;
    // The assertion counter is shared state, so it is cleared first; the checks below compare it
    // with exact numbers.
    engine::AssertState::reset();
    engine::Array* positions = JsonObject::getJsonArrayWithJsonValues<MapPositionVO>(fixtureResult("enter_map.json"));
    MapPositionVO* source = at<MapPositionVO>(positions, 0);
    auto* copy = static_cast<MapPositionVO*>(source->copy());
    EXPECT_EQ(engine::AssertState::count(), 0);
    EXPECT_EQ(copy->getReferenceCount(), 1u) << "not autoreleased";
    EXPECT_EQ(copy->getMapId(), "xiqi_1");
    EXPECT_EQ(copy->getActorId(), 3);
    EXPECT_EQ(copy->getMonsterRemains(), 0);
    // Both positions point to one actor object, so a change made to that actor through the copy
    // also shows in the source. The change to x below stays with the copy.
    EXPECT_EQ(copy->getActor(), source->getActor()) << "one actor for both";
    EXPECT_EQ(copy->getGroup(), source->getGroup());
    copy->setX(99);
    EXPECT_EQ(source->getX(), 14);
    copy->release();

    MapPositionVO* noCount = at<MapPositionVO>(positions, 2);
    auto* noCountCopy = static_cast<MapPositionVO*>(noCount->copy());
    // The copy takes over the value for "no count" as it is, so a copied position can still be
    // told from one that has no monsters left.
    EXPECT_EQ(noCountCopy->getMonsterRemains(), -1);
    noCountCopy->release();

    // copy() passes the check silently, whereas a zone that is not null sets off the assertion,
    // even for an object of the class itself.
    engine::Zone zone(nullptr);
    auto* zoned = static_cast<MapPositionVO*>(source->copyWithZone(&zone));
    // Asserted, because the next line takes the last message and needs one to exist. The count of
    // 1 also shows that neither of the two earlier copies raised an assertion.
    ASSERT_EQ(engine::AssertState::count(), 1) << "a zone means a subclass asks";
    EXPECT_NE(engine::AssertState::messages().back().find("MapPositionVO should not be inherited."), std::string::npos);
    EXPECT_EQ(zoned->getActorId(), 3) << "the copy goes on";
    zoned->release();
    // Clears the assertion that was provoked on purpose, so that it does not count in a test that
    // runs later.
    engine::AssertState::reset();
}

// The drops and mercenaries of a point are read as basic records with their own types, not as the
// full article and mercenary records.
TEST(MapRecords, TransmissionPointsWithDropsAndMercenaries) {
    engine::PoolScope pool;
    engine::Array* points = JsonObject::getJsonArrayWithJsonValues<MapTransmissionPointVO>(
        fixtureResult("transmission_points.json"));
    ASSERT_EQ(points->count(), 2u);
    MapTransmissionPointVO* trial = at<MapTransmissionPointVO>(points, 0);
    EXPECT_EQ(trial->getMapSerialCode(), "ZBY");
    EXPECT_EQ(trial->getMapSerialName(), "Trials");
    EXPECT_EQ(trial->getMapId(), "zby_26");
    EXPECT_EQ(trial->getMapName(), "Trial 26");
    EXPECT_EQ(trial->getMapType(), 5);
    EXPECT_EQ(trial->getX(), 3);
    EXPECT_EQ(trial->getY(), 4);
    EXPECT_EQ(trial->getKey(), "zby26");
    EXPECT_EQ(trial->getAmount(), 2);
    EXPECT_EQ(trial->getMinActorLevel(), 26);
    EXPECT_EQ(trial->getLevelRange(), "26-30");
    EXPECT_EQ(trial->getBoss(), "Stone Giant");
    EXPECT_EQ(trial->getTask(), "Clear the trial");
    ASSERT_EQ(trial->getDroppings()->count(), 2u);
    EXPECT_EQ(at<ArticleBasicVO>(trial->getDroppings(), 1)->getName(), "Red Potion");
    EXPECT_EQ(at<ArticleBasicVO>(trial->getDroppings(), 1)->getArticleType(), 2);
    ASSERT_EQ(trial->getMercenaries()->count(), 1u);
    EXPECT_EQ(at<MercenaryBasicVO>(trial->getMercenaries(), 0)->getGrade(), 2);
    // The second point comes without drops and still has a list to count, which follows the rule
    // for absent lists.
    EXPECT_EQ(at<MapTransmissionPointVO>(points, 1)->getDroppings()->count(), 0u);
}

// The outcome of a dig shows in which parts are filled: a find carries a chest and tips of 0, a
// hint carries tips and no chest.
TEST(MapRecords, TreasureCountersAndDig) {
    engine::PoolScope pool;
    ActorTreasureMapVO* counters = ActorTreasureMapVO::createWithJsonValue(parse(R"({"count": 2, "freeTimes": 3})"));
    EXPECT_EQ(counters->getCount(), 2);
    EXPECT_EQ(counters->getFreeTimes(), 3);

    // The counters have the same names as in the record above, but they are read into a result
    // type of their own, together with the price and the chest.
    TreasureHuntResultVO* found = TreasureHuntResultVO::createWithJsonValue(parse(R"({"count": 3, "freeTimes": 3,
        "tips": 0, "gold": 5000000000, "chest": {"acquisitions": [{"targetType": 3, "targetId": 1}]}})"));
    EXPECT_EQ(found->getCount(), 3);
    EXPECT_EQ(found->getTips(), 0);
    EXPECT_EQ(found->getGold(), 5000000000LL) << "prices keep 64 bits";
    ASSERT_NE(found->getChest(), nullptr);
    EXPECT_EQ(found->getChest()->getAcquisitions()->count(), 1u);

    TreasureHuntResultVO* hint = TreasureHuntResultVO::createWithJsonValue(parse(R"({"tips": 20})"));
    EXPECT_EQ(hint->getTips(), 20);
    // With only a hint in the reply the chest is null, so it has to be checked before its
    // acquisitions are listed.
    EXPECT_EQ(hint->getChest(), nullptr);
}

}  // namespace
