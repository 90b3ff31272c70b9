/*
 * Checks the records behind tasks: the definition with its goals and awards, an accepted task with
 * its progress, the task lists of NPCs and the summary of a reward. Most samples come through
 * fixtureResult, while small special cases are parsed from literals in the test. The at and entry
 * helpers fetch typed elements from arrays and dictionaries, and the checks then follow the nested
 * records downwards. Tests that read the names of award articles also open a TestGameDatabase
 * before parsing, since those names are not taken from the award's JSON alone.
 */
#include <gtest/gtest.h>

#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/ArticleInfoVO.h"
#include "Models/model/DialogLineVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapTransmissionPointVO.h"
#include "Models/model/MonsterVO.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/NPCVO.h"
#include "Models/model/Rank.h"
#include "Models/model/Realm.h"
#include "Models/model/TaskVO.h"
#include "RecordLookup.h"
#include "RecordTestSupport.h"
#include "database/TestGameDatabase.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Values.h"

using database_test::TestGameDatabase;
using records_test::at;
using records_test::entry;
using records_test::fixtureResult;
using records_test::parse;

namespace {

// Parses the sample again on each call, so two calls give separate records and a change to one set
// would not show in the other. The caller opens a PoolScope first, because nothing here releases
// the result.
engine::Array* myTasks() {
    return JsonObject::getJsonArrayWithJsonValues<ActorTaskVO>(fixtureResult("my_tasks.json"));
}

TEST(TaskRecords, DefinitionWithGoalsAwardsAndRule) {
    engine::PoolScope pool;
    // The database has to exist before myTasks runs, because the award records look up their
    // articles in it. Being declared after the pool, it is destroyed before the pool is.
    TestGameDatabase db;
    engine::Array* tasks = myTasks();
    ASSERT_EQ(tasks->count(), 2u);
    // The element is used without a null test, which is why the count is asserted first.
    TaskVO* task = at<ActorTaskVO>(tasks, 0)->getTask();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->getId(), 1001);
    EXPECT_EQ(task->getName(), "First steps");
    EXPECT_EQ(task->getSerialCode(), "MAIN_1");
    EXPECT_EQ(task->getDescription(), "Hunt wolves for the sage.");
    EXPECT_EQ(task->getLevel(), 5);
    EXPECT_EQ(task->getMinActorLevel(), 3);
    EXPECT_EQ(task->getType(), 4);
    EXPECT_EQ(task->getDepends(), "1000");
    EXPECT_EQ(task->getPrecondition(), "pre");
    EXPECT_EQ(task->getPostcondition(), "post");
    EXPECT_EQ(task->getAward(), "exp");
    EXPECT_EQ(task->getConsume(), "none");
    EXPECT_EQ(task->getCapture(), "cap");
    EXPECT_TRUE(task->getAutoAssign());
    EXPECT_FALSE(task->getAutoAward());
    EXPECT_TRUE(task->getMandatory());
    EXPECT_EQ(task->getDescTarget(), "Defeat <m>wolves</m>");
    EXPECT_EQ(task->getDescPosition(), "Forest");
    EXPECT_EQ(task->getDescAward(), "Some gold");
    // Dialogs are parsed into an array of line records, unlike the path and the process fields,
    // which stay plain text.
    EXPECT_EQ(at<DialogLineVO>(task->getDialogs(), 0)->getTopic(), "About the wolves");
    EXPECT_EQ(task->getAcceptProcess(), "a");
    EXPECT_EQ(task->getCompleteProcess(), "c");
    EXPECT_EQ(task->getFailProcess(), "f");
    EXPECT_EQ(task->getTiming(), 600);
    EXPECT_EQ(task->getPath(), "map:forest_1;npc:11");
    EXPECT_EQ(task->getTips(), "Wolves come at night.");

    // Awards: acquisitions first, article targets described by the local database.
    ASSERT_EQ(task->getFixedAwards()->count(), 2u);
    TaskAwardVO* sword = at<TaskAwardVO>(task->getFixedAwards(), 0);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getId(), 1);
    EXPECT_EQ(sword->getTargetType(), 1);
    EXPECT_EQ(sword->getTaskId(), 1001);
    EXPECT_EQ(sword->getAwardType(), 1);
    ASSERT_NE(sword->getArticle(), nullptr);
    EXPECT_EQ(sword->getArticle()->getName(), "Iron Sword");
    // 6000000000 is more than even an unsigned 32-bit integer can hold (4294967295), so this fails
    // if the base value is ever narrowed.
    EXPECT_EQ(at<TaskAwardVO>(task->getFixedAwards(), 1)->getAmount()->getBaseValue(), 6000000000LL);
    TaskAwardVO* potion = at<TaskAwardVO>(task->getRandomAwards(), 0);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(potion->getAwardType(), 2);
    // The cast yields null for a different article class as well as for an absent article, so this
    // one check covers both the presence and the class of the article.
    EXPECT_NE(dynamic_cast<PropertyBasicVO*>(potion->getArticle()), nullptr);
    EXPECT_EQ(task->getOptAwards()->count(), 0u);
    ASSERT_NE(task->getProfAwards(), nullptr);
    // Award lists without entries are empty arrays, not null, so callers can loop over them
    // directly.
    EXPECT_EQ(task->getProfAwards()->count(), 0u);
    RandomTaskAwardRule* rule = task->getAwardRule();
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->getRuleId(), 9);
    EXPECT_EQ(rule->getTotalWeight(), 100);
    // The rule table maps text keys to weights that are also text. The two weights, 70 and 30, add
    // up to the total weight of 100 checked above.
    EXPECT_EQ(rule->getRuleTable()->valueForKey("3")->str(), "70");
    EXPECT_EQ(rule->getRuleTable()->valueForKey("4")->str(), "30");

    // Goals: lists under each member name.
    engine::Dictionary* monsterGoals = task->getMonsters();
    ASSERT_EQ(monsterGoals->count(), 2u);
    // Goals are grouped: the dictionary key is the group number as text, and its value is an array
    // of goals. Both the key "1" and the goal's getGroup give the same group.
    engine::Array* firstGroup = entry<engine::Array>(monsterGoals, "1");
    ASSERT_EQ(firstGroup->count(), 2u);
    TaskMonsterVO* wolves = at<TaskMonsterVO>(firstGroup, 0);
    EXPECT_EQ(wolves->getId(), 11);
    EXPECT_EQ(wolves->getTaskId(), 1001);
    EXPECT_EQ(wolves->getMonster()->getName(), "Wolf");
    EXPECT_EQ(wolves->getMonster()->getLevel(), 8);
    EXPECT_EQ(wolves->getGroup(), 1);
    EXPECT_EQ(wolves->getRequiredAmount(), 5);
    EXPECT_EQ(wolves->getBelongTo(), 0);
    EXPECT_EQ(wolves->getMapInfo(), "forest_1");
    EXPECT_EQ(at<TaskMonsterVO>(firstGroup, 1)->getMonster()->getName(), "Alpha Wolf");
    // A group with no goals keeps its key and holds an empty array, so the dictionary count of 2
    // is the number of groups, not of goals.
    EXPECT_EQ(entry<engine::Array>(monsterGoals, "2")->count(), 0u);
    TaskArticleVO* ore = at<TaskArticleVO>(entry<engine::Array>(task->getArticles(), "1"), 0);
    ASSERT_NE(ore, nullptr);
    EXPECT_EQ(ore->getId(), 21);
    EXPECT_EQ(ore->getArticle()->getName(), "Iron Ore");
    EXPECT_EQ(ore->getGroup(), 1);
    EXPECT_EQ(ore->getRequiredAmount(), 4);
    EXPECT_EQ(ore->getMapInfo(), "cave_1");
}

TEST(TaskRecords, GoalsOfTheWrongKindOrMissing) {
    engine::PoolScope pool;
    TaskVO* odd = at<ActorTaskVO>(myTasks(), 1)->getTask();
    // A member of the wrong JSON kind gives null, but an absent one gives an empty dictionary, as
    // the bare task below shows. Code that reads goals therefore still needs a null test.
    EXPECT_EQ(odd->getMonsters(), nullptr) << "a list where an object is expected";
    EXPECT_EQ(odd->getArticles(), nullptr);
    EXPECT_EQ(odd->getId(), 1002) << "the other keys still read";

    // Only the id is given, so the checks that follow show the defaults: empty dictionaries for
    // goals, empty arrays for awards, and null for the rule.
    TaskVO* bare = TaskVO::createWithJsonValue(parse(R"({"id": 1})"));
    ASSERT_NE(bare->getMonsters(), nullptr);
    EXPECT_EQ(bare->getMonsters()->count(), 0u);
    EXPECT_EQ(bare->getArticles()->count(), 0u);
    EXPECT_EQ(bare->getAwardRule(), nullptr);
    EXPECT_EQ(bare->getFixedAwards()->count(), 0u) << "award lists stand without a rule";
    // A null JSON value produces no award at all instead of one filled with defaults.
    EXPECT_EQ(TaskAwardVO::createWithJsonValue(Json::Value()), nullptr);
}

TEST(TaskRecords, AcceptedTaskWithProgressAndReportNpc) {
    engine::PoolScope pool;
    ActorTaskVO* accepted = at<ActorTaskVO>(myTasks(), 0);
    ASSERT_NE(accepted, nullptr);
    EXPECT_EQ(accepted->getId(), 5001);
    EXPECT_EQ(accepted->getActorId(), 3);
    EXPECT_EQ(accepted->getStatus(), 2);
    EXPECT_EQ(accepted->getAcceptTime(), 1700000000000LL);
    EXPECT_EQ(accepted->getFinishedTime(), 0);
    EXPECT_EQ(accepted->getRemains(), 1);

    // Progress entries are keyed by the id of the goal in the task definition: "11" is the id of
    // the wolves goal tested earlier. It is neither the progress record's own id, 31, nor the
    // monster's id, 40.
    ActorTaskMonsterVO* hunt = entry<ActorTaskMonsterVO>(accepted->getMonsters(), "11");
    ASSERT_NE(hunt, nullptr);
    EXPECT_EQ(hunt->getId(), 31);
    EXPECT_EQ(hunt->getActorTaskId(), 5001);
    EXPECT_EQ(hunt->getMonsterId(), 40);
    EXPECT_EQ(hunt->getMonsterName(), "Wolf");
    EXPECT_EQ(hunt->getMapInfo(), "forest_1");
    EXPECT_EQ(hunt->getRequiredAmount(), 5);
    // Two of the five required are done. The required amount is repeated in the progress record,
    // so progress can be shown without going back to the definition.
    EXPECT_EQ(hunt->getFinishedAmount(), 2);
    EXPECT_EQ(hunt->getBelongTo(), 0);
    ASSERT_EQ(hunt->getTransmissionPoints()->count(), 1u);
    EXPECT_EQ(at<MapTransmissionPointVO>(hunt->getTransmissionPoints(), 0)->getMapName(), "Forest");

    // The key "21" is again the goal's id from the definition, while the article itself has id
    // 501.
    ActorTaskArticleVO* gather = entry<ActorTaskArticleVO>(accepted->getArticles(), "21");
    ASSERT_NE(gather, nullptr);
    EXPECT_EQ(gather->getArticleId(), 501);
    EXPECT_EQ(gather->getArticleName(), "Iron Ore");
    EXPECT_EQ(gather->getMapInfo(), "cave_1");
    EXPECT_EQ(gather->getRequiredAmount(), 4);
    EXPECT_EQ(gather->getFinishedAmount(), 4);
    // A goal without transmission points has an empty array, whereas the hunt above has one point.
    EXPECT_EQ(gather->getTransmissionPoints()->count(), 0u);

    // Activities are keyed by their code instead of a numeric id, and the record repeats that
    // code.
    ActorTaskActivityVO* arena = entry<ActorTaskActivityVO>(accepted->getActivities(), "ARENA");
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->getId(), 51);
    EXPECT_EQ(arena->getActorTaskId(), 5001);
    EXPECT_EQ(arena->getActivityCode(), "ARENA");
    EXPECT_EQ(arena->getTargetId(), 0);
    EXPECT_EQ(arena->getRequiredAmount(), 3);
    EXPECT_EQ(arena->getFinishedAmount(), 1);

    ActorTaskNPCVO* report = accepted->getNpc();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getId(), 61);
    EXPECT_EQ(report->getActorTaskId(), 5001);
    EXPECT_EQ(report->getNpc()->getName(), "Jiang Ziya");
    ASSERT_NE(report->getLocation(), nullptr);
    EXPECT_EQ(report->getLocation()->getMapName(), "Xiqi");
    EXPECT_EQ(report->getLocation()->getX(), 20);
    EXPECT_EQ(report->getLocation()->getY(), 11);

    // This calls myTasks again, so the record belongs to a second parse and has no link to the
    // accepted task above.
    ActorTaskVO* finished = at<ActorTaskVO>(myTasks(), 1);
    EXPECT_EQ(finished->getStatus(), 3);
    ASSERT_NE(finished->getMonsters(), nullptr) << "{} gives an empty dictionary";
    EXPECT_EQ(finished->getMonsters()->count(), 0u);
    EXPECT_EQ(finished->getActivities()->count(), 0u);
    // The report NPC is a single nested record and is null when absent, unlike the goal
    // dictionaries of the same task, which are present and empty.
    EXPECT_EQ(finished->getNpc(), nullptr);
}

TEST(TaskRecords, NpcTaskLists) {
    engine::PoolScope pool;
    engine::Array* lists = JsonObject::getJsonArrayWithJsonValues<NPCTasksVO>(fixtureResult("npc_tasks.json"));
    ASSERT_EQ(lists->count(), 2u);
    NPCTasksVO* sage = at<NPCTasksVO>(lists, 0);
    // Each NPC has two separate lists, tasks it offers and tasks it takes back, and the counts are
    // asserted before elements are fetched.
    ASSERT_EQ(sage->getAcceptableTasks()->count(), 2u);
    NPCTaskVO* offer = at<NPCTaskVO>(sage->getAcceptableTasks(), 0);
    EXPECT_EQ(offer->getId(), 71);
    EXPECT_EQ(offer->getNpcId(), 11);
    EXPECT_EQ(offer->getNpcLocation(), "xiqi_1");
    EXPECT_EQ(offer->getOperation(), 1);
    EXPECT_EQ(offer->getStatus(), 2);
    // The entry's id, 71, and status belong to the offer; the definition hangs below it as a full
    // TaskVO with values of its own.
    EXPECT_EQ(offer->getTask()->getType(), 3);
    EXPECT_EQ(at<NPCTaskVO>(sage->getAcceptableTasks(), 1)->getTask()->getName(), "Later");
    ASSERT_EQ(sage->getHandinTasks()->count(), 1u);
    EXPECT_EQ(at<NPCTaskVO>(sage->getHandinTasks(), 0)->getTask()->getId(), 1001);
    NPCTasksVO* empty = at<NPCTasksVO>(lists, 1);
    // An NPC with nothing to offer or take back still has both arrays, each with no elements.
    EXPECT_EQ(empty->getAcceptableTasks()->count(), 0u);
    EXPECT_EQ(empty->getHandinTasks()->count(), 0u);
}

TEST(TaskRecords, RewardSummaryKeepsItsAmounts) {
    engine::PoolScope pool;
    TestGameDatabase db;
    // Here the record is made empty and filled by a separate initWithJsonValue call, instead of
    // through a createWithJsonValue function.
    TaskAwardsVO* summary = JsonObject::createEmpty<TaskAwardsVO>();
    // The line breaks inside the raw string are part of the text, but JSON treats them as white
    // space between members.
    summary->initWithJsonValue(parse(R"({"exp": 300, "exploit": 20, "money": 7000000000, "gold": 5, "token": 2,
        "rank": {"id": 3, "name": "Captain"}, "realm": {"id": 2},
        "articles": {"1001": {"targetType": 1, "targetId": 1001, "taskId": 9}}, "actor": {"id": 3}})"));
    EXPECT_EQ(summary->getExp(), 300);
    EXPECT_EQ(summary->getExploit(), 20);
    // 7000000000 needs more than 32 bits, while the smaller amounts around it would fit.
    EXPECT_EQ(summary->getMoney(), 7000000000LL);
    EXPECT_EQ(summary->getGold(), 5);
    EXPECT_EQ(summary->getToken(), 2);
    EXPECT_EQ(summary->getRank()->getName(), "Captain");
    EXPECT_EQ(summary->getRealm()->getId(), 2);
    TaskAwardVO* article = entry<TaskAwardVO>(summary->getArticles(), "1001");
    ASSERT_NE(article, nullptr);
    EXPECT_EQ(article->getTaskId(), 9);
    // The JSON for this award holds only a target type, a target id and a task id; the name comes
    // from the local database, which is why the test opens one.
    EXPECT_EQ(article->getArticle()->getName(), "Iron Sword");
    EXPECT_EQ(summary->getActor()->getId(), 3);
}

}  // namespace
