/*
 * Builds achievement, daily-activity and counter records from JSON fixtures and short inline texts
 * and checks their getters against the values sent. Nested records are taken out of engine arrays
 * and dictionaries by a typed lookup or a cast, and a pointer is mostly asserted before the lines
 * that go through it. The cases pin down how a container tells its inputs apart: an absent member
 * gives an empty one, a member of the wrong kind gives a null pointer. Each test opens an
 * autorelease pool before it creates a record, because the records are used without being released
 * by hand.
 */
#include <gtest/gtest.h>

#include "Models/model/AchievementVO.h"
#include "Models/model/ActivityRecordCount.h"
#include "Models/model/ActorActivityRecordCounts.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/DailyActivityVO.h"
#include "Models/model/MapTransmissionPointVO.h"
#include "Models/model/TaskVO.h"
#include "Models/model/Title.h"
#include "RecordLookup.h"
#include "RecordTestSupport.h"
#include "engine/base/AutoreleasePool.h"

using records_test::at;
using records_test::fixtureResult;
using records_test::parse;

namespace {

// The caller must have a PoolScope open, since the array and the categories in it are used as
// autoreleased objects and must not be kept after the pool ends.
engine::Array* categoryTree() {
    return JsonObject::getJsonArrayWithJsonValues<AchievementCategoryVO>(fixtureResult("achievements.json"));
}

// Follows one branch down from the root, Combat to hunting to Wolves, with levels 1, 2 and 3, then
// reads the two achievements that hang on the middle category.
TEST(AchievementRecords, CategoryTreeWithProgress) {
    engine::PoolScope pool;
    engine::Array* roots = categoryTree();
    // ASSERT leaves the test when the count is wrong; a failing EXPECT would go on and dereference
    // entries that are not there.
    ASSERT_EQ(roots->count(), 4u);
    AchievementCategoryVO* combat = at<AchievementCategoryVO>(roots, 0);
    EXPECT_EQ(combat->getId(), 1);
    EXPECT_EQ(combat->getName(), "Combat");
    EXPECT_EQ(combat->getLevel(), 1);
    EXPECT_EQ(combat->getAchievements()->count(), 0u);
    ASSERT_EQ(combat->getSubCategories()->count(), 2u);

    AchievementCategoryVO* hunting = at<AchievementCategoryVO>(combat->getSubCategories(), 0);
    EXPECT_EQ(hunting->getLevel(), 2);
    AchievementCategoryVO* wolves = at<AchievementCategoryVO>(hunting->getSubCategories(), 0);
    ASSERT_NE(wolves, nullptr) << "the tree is read as deep as it goes";
    EXPECT_EQ(wolves->getName(), "Wolves");
    EXPECT_EQ(wolves->getLevel(), 3);

    ASSERT_EQ(hunting->getAchievements()->count(), 2u);
    ActorAchievementVO* progress = at<ActorAchievementVO>(hunting->getAchievements(), 0);
    EXPECT_EQ(progress->getId(), 901);
    EXPECT_EQ(progress->getActorId(), 3);
    // 4294967296 is 2 to the power 32, so a 32-bit read could give 0 or 2147483647 but not this
    // value.
    EXPECT_EQ(progress->getAchieveAmount(), 4294967296LL) << "amounts keep 64 bits";
    EXPECT_EQ(progress->getStatus(), 0);
    EXPECT_EQ(progress->getAchieveTime(), 0);
    AchievementVO* slayer = progress->getAchievement();
    ASSERT_NE(slayer, nullptr);
    EXPECT_EQ(slayer->getId(), 41);
    EXPECT_EQ(slayer->getCategoryId(), 11);
    EXPECT_EQ(slayer->getName(), "Wolf slayer");
    EXPECT_EQ(slayer->getDescription(), "Slay many wolves.");
    EXPECT_EQ(slayer->getImage(), "ach_wolf");
    EXPECT_EQ(slayer->getIndex(), 2);
    EXPECT_EQ(slayer->getRequireAmount(), 8589934592LL);
    EXPECT_EQ(slayer->getCredit(), 15);
    ASSERT_NE(slayer->getPrize(), nullptr);
    EXPECT_EQ(slayer->getPrize()->getName(), "Hunter");

    ActorAchievementVO* done = at<ActorAchievementVO>(hunting->getAchievements(), 1);
    EXPECT_EQ(done->getStatus(), 1);
    EXPECT_EQ(done->getAchieveTime(), 1700000000000LL);
    // A definition without a prize gives a null pointer, not an empty prize, so code that shows
    // prizes must test it.
    EXPECT_EQ(done->getAchievement()->getPrize(), nullptr);
}

TEST(AchievementRecords, SubCategoriesByKindOfValue) {
    engine::PoolScope pool;
    engine::Array* roots = categoryTree();
    struct Case {
        AchievementCategoryVO* category;
        bool hasList;
    };
    AchievementCategoryVO* combat = at<AchievementCategoryVO>(roots, 0);
    AchievementCategoryVO* hunting = at<AchievementCategoryVO>(combat->getSubCategories(), 0);
    // Absent and null both lead to an empty list, while an object, a number or a text leads to a
    // null pointer. Code that walks the children has to test the pointer before it asks for the
    // count.
    for (const Case& c : {Case{at<AchievementCategoryVO>(hunting->getSubCategories(), 0), true},  // absent
                          Case{at<AchievementCategoryVO>(combat->getSubCategories(), 1), true},   // null
                          Case{at<AchievementCategoryVO>(roots, 1), false},                       // an object
                          Case{at<AchievementCategoryVO>(roots, 2), false},                       // a number
                          Case{at<AchievementCategoryVO>(roots, 3), false}}) {                    // a text
        ASSERT_NE(c.category, nullptr);
        engine::Array* children = c.category->getSubCategories();
        EXPECT_EQ(children != nullptr, c.hasList) << c.category->getName();
        if (children) {
            EXPECT_EQ(children->count(), 0u) << c.category->getName();
        }
    }
    EXPECT_EQ(AchievementCategoryVO::createWithJsonValue(parse(R"({"subCategories": []})"))->getSubCategories()->count(),
              0u);
}

TEST(AchievementRecords, DailyActivityDashboardByCode) {
    engine::PoolScope pool;
    DailyActivityDashboard* dashboard =
        DailyActivityDashboard::createWithJsonValue(fixtureResult("daily_activity_dashboard.json"));
    ASSERT_NE(dashboard, nullptr);
    engine::Dictionary* activities = dashboard->getActivities();
    ASSERT_EQ(activities->count(), 2u);

    // The cast gives null for a missing key as well as for an object of another class, so the
    // assert below covers both.
    auto* online = dynamic_cast<DailyActivityVO*>(activities->objectForKey("ONLINE"));
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(online->getCode(), "ONLINE");
    EXPECT_EQ(online->getCurrentCount(), 1);
    EXPECT_EQ(online->getMaxCount(), 3);
    // 5400000000 is above the 32-bit maximum of 2147483647, so the remaining time needs a 64-bit
    // field.
    EXPECT_EQ(online->getRemainTime(), 5400000000LL);
    EXPECT_EQ(online->getTask(), nullptr);
    EXPECT_EQ(online->getMapTransimissionPoint(), nullptr);

    auto* arena = dynamic_cast<DailyActivityVO*>(activities->objectForKey("ARENA"));
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->getMaxCount(), 10);
    ASSERT_NE(arena->getTask(), nullptr);
    EXPECT_EQ(arena->getTask()->getTask()->getName(), "Arena daily");
    ASSERT_NE(arena->getMapTransimissionPoint(), nullptr);
    EXPECT_EQ(arena->getMapTransimissionPoint()->getMapName(), "Arena");
    EXPECT_EQ(arena->getMapTransimissionPoint()->getX(), 7);

    // Without the member the dictionary is there and empty; with an array in its place there is no
    // dictionary at all.
    EXPECT_EQ(DailyActivityDashboard::createWithJsonValue(parse("{}"))->getActivities()->count(), 0u);
    EXPECT_EQ(DailyActivityDashboard::createWithJsonValue(parse(R"({"activities": []})"))->getActivities(), nullptr);
}

TEST(AchievementRecords, DailyCounters) {
    engine::PoolScope pool;
    ActorActivityRecordCounts* counts = ActorActivityRecordCounts::createWithJsonValue(parse(R"({"actorId": 3,
        "dailyReappraisalCount": {"time": 1700000000000, "count": 4}, "dailyCompoundCount": {"count": 1}})"));
    EXPECT_EQ(counts->getActorId(), 3);
    ASSERT_NE(counts->getDailyReappraisalCount(), nullptr);
    EXPECT_EQ(counts->getDailyReappraisalCount()->getTime(), 1700000000000LL);
    EXPECT_EQ(counts->getDailyReappraisalCount()->getCount(), 4);
    // A counter sent without its time is still a record, and the missing number reads as 0.
    EXPECT_EQ(counts->getDailyCompoundCount()->getTime(), 0);
    EXPECT_EQ(counts->getDailyCompoundCount()->getCount(), 1);
    EXPECT_EQ(ActorActivityRecordCounts::createWithJsonValue(parse("{}"))->getDailyCompoundCount(), nullptr);
    // A null JSON value makes no record, whereas the empty object one line up makes a record whose
    // counters are null pointers.
    EXPECT_EQ(ActivityRecordCount::createWithJsonValue(Json::Value()), nullptr);
}

}  // namespace
