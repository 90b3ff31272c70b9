// Timed events, irregular and credit events, join results, the online reward and
// the sign-in records.

#include <gtest/gtest.h>

#include <climits>

#include "Models/model/AcquisitionVO.h"
#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ActorEventDashboard.h"
#include "Models/model/ActorSignInRewardDashboard.h"
#include "Models/model/AperiodicityEventVO.h"
#include "Models/model/ArticleBasicVO.h"
#include "Models/model/BaseInfo.h"
#include "Models/model/CreditEventVO.h"
#include "Models/model/DailyCheckinAwardConfig.h"
#include "Models/model/EventJoinResult.h"
#include "Models/model/OnlineRewardResult.h"
#include "Models/model/PaginationSupport.h"
#include "RecordLookup.h"
#include "RecordTestSupport.h"
#include "database/TestGameDatabase.h"
#include "engine/base/AutoreleasePool.h"

using database_test::TestGameDatabase;
using records_test::at;
using records_test::entry;
using records_test::fixtureResult;
using records_test::keys;
using records_test::parse;

namespace {

TEST(TimedEventRecords, DashboardWithDefinitionsAndSchedule) {
    engine::PoolScope pool;
    ActorEventDashboard* dashboard = ActorEventDashboard::createWithJsonValue(fixtureResult("event_dashboard.json"));
    ASSERT_NE(dashboard, nullptr);

    EXPECT_EQ(keys(dashboard->getEvents()), "BR,DTS");
    // Definitions are found by event code, and the same codes appear as keys inside each day of
    // the schedule, so a schedule entry can be matched with its definition.
    EventVO* br = entry<EventVO>(dashboard->getEvents(), "BR");
    ASSERT_NE(br, nullptr);
    EXPECT_EQ(br->getId(), 1);
    EXPECT_EQ(br->getCode(), "BR");
    EXPECT_EQ(br->getName(), "Battle Royale");
    EXPECT_EQ(br->getImage(), "event_br");
    EXPECT_EQ(br->getDescription(), "Last one standing.");
    EXPECT_EQ(br->getAward(), "Gold and honour");
    EXPECT_EQ(br->getGroupStatus(), 1);
    EXPECT_EQ(br->getRepeatType(), 2);
    EXPECT_EQ(br->getSchedule(), "daily 20:00");
    EXPECT_EQ(br->getPrepareTime(), 300000);
    EXPECT_EQ(br->getEventPeriod(), 3600000);
    EXPECT_EQ(br->getEnterPeriod(), 600000);
    EXPECT_EQ(br->getMaxTimes(), 3);
    EXPECT_EQ(br->getMinActorLevel(), 30);
    EXPECT_EQ(br->getStatus(), 1);
    // 5400000000 is above even the unsigned 32-bit limit of 4294967295, so the enter period has to
    // be 64 bits wide.
    EXPECT_EQ(entry<EventVO>(dashboard->getEvents(), "DTS")->getEnterPeriod(), 5400000000LL);

    // A start time whose value is no object is left out; null gives an empty day.
    engine::Dictionary* schedule = dashboard->getSchedule();
    EXPECT_EQ(keys(schedule), "1700000000000,1700003600000,1700010800000");
    // The schedule has two levels: the start time as text leads to an inner dictionary, and the
    // event code in it leads to the player's entry. Here "1700000000000" and then "BR" give an
    // enter count of 2.
    auto* first = entry<engine::Dictionary>(schedule, "1700000000000");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(keys(first), "BR,DTS");
    ActorEventVO* joined = entry<ActorEventVO>(first, "BR");
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->getEventCode(), "BR");
    EXPECT_EQ(joined->getEnterCount(), 2);
    EXPECT_EQ(joined->getEventStatus(), 1);
    EXPECT_EQ(joined->getGoldCost(), 10);
    EXPECT_EQ(entry<ActorEventVO>(first, "DTS")->getEnterCount(), 0);
    EXPECT_EQ(entry<engine::Dictionary>(schedule, "1700003600000")->count(), 0u);
    EXPECT_EQ(entry<engine::Dictionary>(schedule, "1700010800000")->count(), 0u);
}

TEST(TimedEventRecords, ScheduleOfEveryKind) {
    engine::PoolScope pool;
    // Each row pairs a body with the expected start times. Empty text means an empty dictionary,
    // as for an absent or null schedule; nullptr means that getSchedule() itself is null, as for a
    // list or a string. In the last row "1000" and "2000" are dropped, because a list and a
    // boolean are no objects, and "3000" stays with an empty day.
    const struct {
        const char* body;
        const char* keys;  // nullptr: no dictionary
    } cases[] = {
        {R"({"schedule": {"1000": {"BR": {"eventCode": "BR", "enterCount": 2}}}})", "1000"},
        {R"({})", ""},
        {R"({"schedule": null})", ""},
        {R"({"schedule": []})", nullptr},
        {R"({"schedule": "soon"})", nullptr},
        {R"({"schedule": {"1000": [], "2000": true, "3000": {}}})", "3000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        ActorEventDashboard* dashboard = ActorEventDashboard::createWithJsonValue(parse(c.body));
        // The rows without a dictionary must leave the loop body here, since the checks below
        // would read through a null dictionary and compare text with a null pointer.
        if (!c.keys) {
            EXPECT_EQ(dashboard->getSchedule(), nullptr);
            continue;
        }
        ASSERT_NE(dashboard->getSchedule(), nullptr);
        EXPECT_EQ(keys(dashboard->getSchedule()), c.keys);
        EXPECT_NE(dashboard->getEvents(), nullptr);
    }
    // The loop checks just the keys, so the first row is parsed again to look inside its day. The
    // index ties this to the order of the table. Event status and gold cost are not in that body
    // and read as 0.
    ActorEventDashboard* one = ActorEventDashboard::createWithJsonValue(parse(cases[0].body));
    ActorEventVO* br = entry<ActorEventVO>(entry<engine::Dictionary>(one->getSchedule(), "1000"), "BR");
    ASSERT_NE(br, nullptr);
    EXPECT_EQ(br->getEnterCount(), 2);
    EXPECT_EQ(br->getEventStatus(), 0);
    EXPECT_EQ(br->getGoldCost(), 0);
}

TEST(CreditEventRecords, EventsWithActivitiesAndPrizes) {
    engine::PoolScope pool;
    // The database must exist before the events are read and for as long as the article is used:
    // the ore prize below gets its article from there and not from the reply.
    TestGameDatabase db;
    engine::Array* events = JsonObject::getJsonArrayWithJsonValues<CreditEventVO>(fixtureResult("credit_events.json"));
    ASSERT_EQ(events->count(), 2u);
    CreditEventVO* actor = at<CreditEventVO>(events, 0);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->getId(), 11);
    EXPECT_EQ(actor->getCode(), "ACTOR");
    EXPECT_EQ(actor->getName(), "Hero of the Week");
    EXPECT_EQ(actor->getImage(), "credit_actor");
    EXPECT_EQ(actor->getInfo(), "Earn credit in battles.");
    EXPECT_EQ(actor->getRemainTime(), 259200000);
    EXPECT_TRUE(actor->getActive());
    EXPECT_EQ(actor->getCredit(), 135);
    ASSERT_EQ(actor->getActivities()->count(), 2u);
    CreditEventActivityVO* boss = at<CreditEventActivityVO>(actor->getActivities(), 1);
    EXPECT_EQ(boss->getCode(), "BOSS");
    EXPECT_EQ(boss->getDescription(), "Defeat a world boss");
    EXPECT_EQ(boss->getCredit(), 20);

    // Steps by credit: a value that is no list is left out, null gives an empty one.
    engine::Dictionary* steps = actor->getCreditPrizes();
    // The keys are text and are listed in text order, where "300" comes before "50" because 3
    // sorts before 5. Code that needs the steps by rising credit has to compare them as numbers.
    EXPECT_EQ(keys(steps), "100,300,50");
    auto* hundred = entry<engine::Array>(steps, "100");
    ASSERT_NE(hundred, nullptr);
    ASSERT_EQ(hundred->count(), 1u);
    CreditEventPrizeVO* step = at<CreditEventPrizeVO>(hundred, 0);
    // Agrees with the credit of 135 checked above, which is past the step of 100.
    EXPECT_TRUE(step->getAchieved());
    ASSERT_NE(step->getPrize(), nullptr);
    EXPECT_EQ(step->getPrize()->getTargetType(), 3);
    EXPECT_EQ(step->getPrize()->getAmount()->getBaseValue(), 50);
    EXPECT_EQ(entry<engine::Array>(steps, "50")->count(), 0u);
    EXPECT_EQ(entry<engine::Array>(steps, "300")->count(), 0u);

    // Ranking prizes are plain AcquisitionVO records under the rank as text, while a credit step
    // wraps its prize in a CreditEventPrizeVO that adds the achieved flag. The two dictionaries
    // therefore need different element types when they are read.
    auto* firstPlace = entry<engine::Array>(actor->getRankingPrizes(), "1");
    ASSERT_NE(firstPlace, nullptr);
    ASSERT_EQ(firstPlace->count(), 2u);
    // 9000000000 does not fit in 32 bits, so the base value has to be read and kept as 64 bits.
    EXPECT_EQ(at<AcquisitionVO>(firstPlace, 0)->getAmount()->getBaseValue(), 9000000000LL);
    AcquisitionVO* ore = at<AcquisitionVO>(firstPlace, 1);
    ASSERT_NE(ore->getArticle(), nullptr) << "an article prize takes its short form from the local database";
    EXPECT_EQ(ore->getArticle()->getName(), "Iron Ore");

    CreditEventVO* clan = at<CreditEventVO>(events, 1);
    EXPECT_EQ(clan->getCode(), "CLAN");
    EXPECT_FALSE(clan->getActive());
    // An event with nothing to list has empty containers and not null ones, so a caller can loop
    // over them directly.
    ASSERT_NE(clan->getActivities(), nullptr);
    EXPECT_EQ(clan->getActivities()->count(), 0u);
    EXPECT_EQ(clan->getCreditPrizes()->count(), 0u);
    EXPECT_EQ(clan->getRankingPrizes()->count(), 0u);

    // Members of the wrong kind are told apart from empty ones: a list or a number where an object
    // belongs gives a null dictionary, so a caller that cannot rule this out must test the
    // pointer.
    CreditEventVO* wrong = CreditEventVO::createWithJsonValue(parse(R"({"creditPrizes": [], "rankingPrizes": 3})"));
    EXPECT_EQ(wrong->getCreditPrizes(), nullptr);
    EXPECT_EQ(wrong->getRankingPrizes(), nullptr);
}

TEST(CreditEventRecords, WinnersOfPastEvents) {
    engine::PoolScope pool;
    PaginationSupport* page =
        PaginationSupport::createWithTemplate<CreditEventWinnerListVO>(fixtureResult("credit_event_winners.json"));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getItems()->count(), 2u);
    // Records are nested three deep here: the page holds one winner list per event, and each list
    // holds BaseInfo records for the winners.
    CreditEventWinnerListVO* last = at<CreditEventWinnerListVO>(page->getItems(), 0);
    EXPECT_EQ(last->getEventId(), 11);
    EXPECT_EQ(last->getStartTime(), 1699000000000LL);
    EXPECT_EQ(last->getEndTime(), 1699600000000LL);
    ASSERT_EQ(last->getList()->count(), 2u);
    BaseInfo* winner = at<BaseInfo>(last->getList(), 1);
    EXPECT_EQ(winner->getId(), 3);
    EXPECT_EQ(winner->getName(), "Yang Jian");
    // An event without winners still has a list, with no elements.
    EXPECT_EQ(at<CreditEventWinnerListVO>(page->getItems(), 1)->getList()->count(), 0u);
}

TEST(EventRecords, IrregularEventKeepsItsIndexAccessors) {
    engine::PoolScope pool;
    AperiodicityEventVO* event = AperiodicityEventVO::createWithJsonValue(
        parse(R"({"id": 5, "name": "Lantern Night", "image": "lantern", "info": "Tonight only.", "index": 2})"));
    EXPECT_EQ(event->getId(), 5);
    EXPECT_EQ(event->getName(), "Lantern Night");
    EXPECT_EQ(event->getImage(), "lantern");
    EXPECT_EQ(event->getInfo(), "Tonight only.");
    EXPECT_EQ(event->getindex(), 2);
    // The index comes from the body at first, and the setter then replaces it: 2 becomes 4.
    event->setindex(4);
    EXPECT_EQ(event->getindex(), 4);
}

TEST(EventRecords, JoinResultsWidenTheirTimesDifferently) {
    engine::PoolScope pool;
    // Each text is used for both time members and read by both result types. 8589934592 is 2 to
    // the power of 33, whose low 32 bits are all zero: cutting it off would give 0, so the
    // expected INT_MAX shows that the 32-bit read stops at its limit, and INT_MIN does the same
    // for the negative value. 1500.9 loses its fraction in both types, and a string reads as 0.
    const struct {
        const char* remains;
        long long br;       // read as 32 bits, widened with its sign
        long long transit;  // read as 64 bits
    } cases[] = {
        {"-5", -5, -5},
        {"8589934592", INT_MAX, 8589934592LL},
        {"-8589934592", INT_MIN, -8589934592LL},
        {"1500.9", 1500, 1500},
        {"\"soon\"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remains);
        // The text is pasted in unquoted to keep it a JSON number, so the "soon" row brings its
        // own quotes. For "-5" the body ends in "timeRemains": -5, "eventRemains": -5}. The
        // leading std::string is needed because two character pointers cannot be added.
        const Json::Value body = parse(std::string(R"({"status": 1, "baseMapId": "BR01", "enterCount": 2,
            "goldCost": 30, "timeRemains": )") + c.remains + R"(, "eventRemains": )" + c.remains + "}");
        BREventResult* br = BREventResult::createWithJsonValue(body);
        // Compared as 64 bits, so the sign has to survive the widening: -5 widened without it
        // would come out as 4294967291.
        EXPECT_EQ(br->getTimeRemains(), c.br);
        EXPECT_EQ(br->getEventRemains(), c.br);
        TransitEventResult* transit = TransitEventResult::createWithJsonValue(body);
        EXPECT_EQ(transit->getTimeRemains(), c.transit);
        EXPECT_EQ(transit->getEventRemains(), c.transit);
        EXPECT_EQ(br->getStatus(), 1);
        EXPECT_EQ(br->getBaseMapId(), "BR01");
        EXPECT_EQ(br->getEnterCount(), 2);
        EXPECT_EQ(br->getGoldCost(), 30);
        EXPECT_EQ(transit->getStatus(), 1);
        EXPECT_EQ(transit->getBaseMapId(), "BR01");
        EXPECT_EQ(transit->getEnterCount(), 2);
        EXPECT_EQ(transit->getGoldCost(), 30);
    }
}

TEST(EventRecords, OnlineRewardAndSignIn) {
    engine::PoolScope pool;
    OnlineRewardResult* reward = OnlineRewardResult::createWithJsonValue(parse(R"({"remainTime": 1800000,
        "reward": {"acquisitions": [{"id": 1, "targetType": 3, "targetId": 1, "amount": {"baseValue": 500}}]}})"));
    EXPECT_EQ(reward->getRemainTime(), 1800000);
    ASSERT_NE(reward->getReward(), nullptr);
    EXPECT_EQ(reward->getReward()->getAcquisitions()->count(), 1u);
    // An empty object still gives a result record, but its reward is null and has to be tested
    // before use.
    EXPECT_EQ(OnlineRewardResult::createWithJsonValue(parse("{}"))->getReward(), nullptr);

    ActorSignInRewardDashboard* signIn =
        ActorSignInRewardDashboard::createWithJsonValue(fixtureResult("signin_dashboard.json"));
    ASSERT_NE(signIn, nullptr);
    ASSERT_EQ(signIn->getRewardMatrix()->count(), 3u);
    // The matrix holds acquisitions directly, whereas getRewards() further down returns a wrapper
    // with an acquisition list of its own.
    EXPECT_EQ(at<AcquisitionVO>(signIn->getRewardMatrix(), 2)->getTargetType(), 6);
    EXPECT_EQ(signIn->getRewardDay(), 4);
    EXPECT_EQ(signIn->getMonth(), 10);
    ASSERT_NE(signIn->getRewards(), nullptr);
    EXPECT_EQ(at<AcquisitionVO>(signIn->getRewards()->getAcquisitions(), 0)->getAmount()->getBaseValue(), 10);
    EXPECT_EQ(ActorSignInRewardDashboard::createWithJsonValue(parse(R"({"month": 2})"))->getRewards(), nullptr)
        << "nothing given";
}

TEST(EventRecords, CheckInAwardTable) {
    engine::PoolScope pool;
    // Built in two steps, an empty record first and the read after it, unlike the one-call
    // creation in the tests above; the getters have nothing from the body until the second step
    // has run.
    DailyCheckinAwardConfig* table = JsonObject::createEmpty<DailyCheckinAwardConfig>();
    table->initWithJsonValue(parse(R"({"id": 2, "actorLevel": 30, "items": [
        {"id": 21, "dailyCheckAwardId": 2, "dayCount": 7, "targetType": 3, "targetId": 1, "amount": 800,
         "image": "coin", "description": "800 money"}, 4]})"));
    EXPECT_EQ(table->getId(), 2);
    EXPECT_EQ(table->getActorLevel(), 30);
    // The body lists two items, an object and the bare number 4. The number is left out without a
    // placeholder, so the count is 1 and an index here need not match the position in the JSON.
    ASSERT_EQ(table->getItems()->count(), 1u);
    DailyCheckinAwardItem* item = at<DailyCheckinAwardItem>(table->getItems(), 0);
    EXPECT_EQ(item->getId(), 21);
    // Repeats the id of the table, 2, and so ties the item to it; the item's own id is 21.
    EXPECT_EQ(item->getDailyCheckAwardId(), 2);
    EXPECT_EQ(item->getDayCount(), 7);
    EXPECT_EQ(item->getTargetType(), 3);
    EXPECT_EQ(item->getTargetId(), 1);
    // The amount is a plain number in this record, not an object with a base value as in
    // AcquisitionVO.
    EXPECT_EQ(item->getAmount(), 800);
    EXPECT_EQ(item->getImage(), "coin");
    EXPECT_EQ(item->getDescription(), "800 money");
}

}  // namespace
