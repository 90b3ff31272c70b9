// Arena, ranking, fight-group, offline-group, enemy and sacrifice records.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Models/model/ActorBean.h"
#include "Models/model/ArenaChallengeResult.h"
#include "Models/model/ArenaDashboardVO.h"
#include "Models/model/Country.h"
#include "Models/model/EnemyDetailVO.h"
#include "Models/model/FightGroupMessage.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/OfflineGroupRefreshBean.h"
#include "Models/model/PaginationSupport.h"
#include "Models/model/Profession.h"
#include "Models/model/RankingBoard.h"
#include "Models/model/RobotConfig.h"
#include "Models/model/VictimVO.h"
#include "RecordLookup.h"
#include "RecordTestSupport.h"
#include "engine/base/AutoreleasePool.h"

using records_test::at;
using records_test::entry;
using records_test::fixtureResult;
using records_test::fixtureText;
using records_test::joined;
using records_test::keys;
using records_test::parse;

namespace {

// Reads a full dashboard: plain numbers first, then the awards as a dictionary keyed by award
// type, then the news as an array in the order sent.
TEST(ArenaRecords, DashboardWithAwardsAndNews) {
    engine::PoolScope pool;
    ArenaDashboardVO* dashboard = ArenaDashboardVO::createWithJsonValue(fixtureResult("arena_dashboard.json"));
    ASSERT_NE(dashboard, nullptr);
    EXPECT_EQ(dashboard->getRanking(), 17);
    EXPECT_EQ(dashboard->getChallengeRanking(), 4);
    EXPECT_EQ(dashboard->getChallengeCredit(), 350);
    EXPECT_EQ(dashboard->getHonor(), 1200);
    EXPECT_EQ(dashboard->getChallengeCount(), 10);
    EXPECT_EQ(dashboard->getDailyChallengeMax(), 10);
    EXPECT_EQ(dashboard->getChallengeCost(), 20);
    EXPECT_EQ(dashboard->getRemains(), 0);
    EXPECT_TRUE(dashboard->getRegistered());
    EXPECT_EQ(dashboard->getCredit(), 350);
    EXPECT_EQ(dashboard->getRankingAward(), 40);
    EXPECT_EQ(dashboard->getCreditAward(), 5);

    EXPECT_EQ(keys(dashboard->getAwards()), "DAILY_RANKING,WEEKLY_RANKING");
    // An award type that is not in the dictionary is answered with null, so a caller has to test
    // the pointer before it reads the honor or the ranking.
    EXPECT_EQ(entry<ArenaActorAward>(dashboard->getAwards(), "DAILY_CHALLENGE_CREDIT_RANKING"), nullptr);
    ArenaActorAward* daily = entry<ArenaActorAward>(dashboard->getAwards(), "DAILY_RANKING");
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->getId(), 901);
    EXPECT_EQ(daily->getActorId(), 3);
    EXPECT_EQ(daily->getAwardType(), "DAILY_RANKING");
    EXPECT_EQ(daily->getAwardHonor(), 40);
    EXPECT_EQ(daily->getRanking(), 17);
    EXPECT_EQ(entry<ArenaActorAward>(dashboard->getAwards(), "WEEKLY_RANKING")->getCredit(), 12);

    // The null news line keeps its place, so the history line stays third.
    ASSERT_EQ(dashboard->getMsgs()->count(), 3u);
    // The gap is filled by a CENull object, so a loop over the messages meets an entry that is not
    // an ArenaRollingMessageVO and must check the class of each one.
    EXPECT_NE(dynamic_cast<CENull*>(dashboard->getMsgs()->objectAtIndex(1)), nullptr);
    ArenaRollingMessageVO* history = at<ArenaRollingMessageVO>(dashboard->getMsgs(), 2);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->getArea(), 2);
    EXPECT_EQ(history->getMsgType(), 1);
    EXPECT_EQ(history->getContentType(), 2);
    EXPECT_EQ(history->getActorName(), "Yang Jian");
    // The slashes stay in the text: the record hands the message on whole, and splitting it is
    // left to whoever shows it.
    EXPECT_EQ(history->getMsg(), "Nezha/1/win");
}

// Separates the two ways a container can be missing. A member that was not sent gives an empty
// container that can be used at once; a member of the wrong kind gives a null pointer.
TEST(ArenaRecords, DashboardWithoutAwardsOrNewsHasEmptyContainers) {
    engine::PoolScope pool;
    ArenaDashboardVO* dashboard = ArenaDashboardVO::createWithJsonValue(parse(R"({"ranking": 3})"));
    ASSERT_NE(dashboard->getAwards(), nullptr);
    EXPECT_EQ(dashboard->getAwards()->count(), 0u);
    EXPECT_EQ(entry<ArenaActorAward>(dashboard->getAwards(), "DAILY_RANKING"), nullptr);
    ASSERT_NE(dashboard->getMsgs(), nullptr);
    EXPECT_EQ(dashboard->getMsgs()->count(), 0u);
    EXPECT_FALSE(dashboard->getRegistered());

    // Both members are sent with the kinds swapped, which rejects the containers but still makes
    // the dashboard record itself.
    ArenaDashboardVO* odd = ArenaDashboardVO::createWithJsonValue(parse(R"({"awards": [1], "msgs": {"a": {}}})"));
    EXPECT_EQ(odd->getAwards(), nullptr) << "an array where a dictionary belongs";
    EXPECT_EQ(odd->getMsgs(), nullptr) << "an object where an array belongs";
}

// Checks the list of opponents, then runs matchedAdversary over indexes inside and outside that
// list.
TEST(ArenaRecords, MatchingResultAndTheMatchedOpponent) {
    engine::PoolScope pool;
    const Json::Value result = fixtureResult("arena_adversaries.json");
    ArenaChallengeResult* matching = ArenaChallengeResult::createWithJsonValue(result);
    ASSERT_NE(matching, nullptr);
    EXPECT_NE(matching->getFightReport(), nullptr);
    ASSERT_EQ(matching->getAdversaries()->count(), 3u);
    ArenaActorRankingVO* first = at<ArenaActorRankingVO>(matching->getAdversaries(), 0);
    EXPECT_EQ(first->getId(), 1);
    EXPECT_EQ(first->getActorId(), 8);
    EXPECT_EQ(first->getRanking(), 3);
    EXPECT_EQ(first->getCredit(), 500);
    EXPECT_EQ(first->getImage(), "head_2");
    EXPECT_EQ(first->getName(), "Nezha");
    // 6000000000 does not fit 32 bits. The enemy record further down reads the same number into a
    // 32-bit field and ends with another value.
    EXPECT_EQ(first->getDaohang(), 6000000000LL) << "64-bit here";
    EXPECT_EQ(first->getProfession(), 2);

    // The index stays as sent; the opponent is looked up within bounds.
    const struct {
        // Three opponents make 0 to 2 the valid indexes. The value 3 is one past the end, -1 is
        // below the start, and INT_MAX would overflow a check that added one to the index before
        // comparing.
        int index;
        const char* name;
    } cases[] = {{1, "Jiang Ziya"}, {0, "Nezha"}, {2, "Li Jing"}, {3, nullptr}, {-1, nullptr}, {INT_MAX, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Each round changes its own copy of the JSON, so the cases differ in the index alone and
        // do not affect one another.
        Json::Value changed = result;
        changed["adversaryIndex"] = c.index;
        ArenaChallengeResult* record = ArenaChallengeResult::createWithJsonValue(changed);
        // The getter gives back 3, -1 or INT_MAX unchanged, so it must not be used directly as an
        // array position; matchedAdversary does the bounds check.
        EXPECT_EQ(record->getAdversaryIndex(), c.index);
        ArenaActorRankingVO* matched = record->matchedAdversary();
        // A null name marks a case without an opponent. The branch also keeps that null from being
        // compared with a string, which is undefined.
        if (c.name) {
            ASSERT_NE(matched, nullptr);
            EXPECT_EQ(matched->getName(), c.name);
        } else {
            EXPECT_EQ(matched, nullptr);
        }
    }
    // With neither a list nor an index sent, the lookup still returns null instead of reaching
    // into an empty list.
    EXPECT_EQ(ArenaChallengeResult::createWithJsonValue(parse("{}"))->matchedAdversary(), nullptr);
}

// Two boards use the same page class with different items: the arena page holds ArenaCreditRanking
// records, the player page ActorBean records. The board decides the item class, so the page must
// be read with the type that belongs to its board.
TEST(ArenaRecords, RankingPages) {
    engine::PoolScope pool;
    ArenaRankingBoard* arena = ArenaRankingBoard::createWithJsonValue(fixtureResult("arena_ranking.json"));
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->getRanking(), 17);
    PaginationSupport* page = arena->getRankingList();
    ASSERT_NE(page, nullptr);
    // The total of 45 counts entries over all pages, while this page holds 2. A loop over the
    // items must therefore be bounded by the count of getItems and not by the total.
    EXPECT_EQ(page->getTotalCount(), 45);
    EXPECT_EQ(page->getPageCount(), 3);
    ASSERT_EQ(page->getItems()->count(), 2u);
    ArenaCreditRanking* second = at<ArenaCreditRanking>(page->getItems(), 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getActorId(), 9);
    EXPECT_EQ(second->getActorName(), "Jiang Ziya");
    EXPECT_EQ(second->getCredit(), 850);
    EXPECT_EQ(second->getRanking(), 2);

    ActorRankingBoard* players = ActorRankingBoard::createWithJsonValue(fixtureResult("actor_ranking.json"));
    ASSERT_NE(players, nullptr);
    EXPECT_EQ(players->getRanking(), 120);
    ActorBean* card = at<ActorBean>(players->getRankingList()->getItems(), 0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getId(), 8);
    EXPECT_EQ(card->getLevel(), 61);
    EXPECT_EQ(card->getName(), "Nezha");
    EXPECT_EQ(card->getImage(), "head_2");
    EXPECT_EQ(card->getClan(), "Lotus");
    // Profession and country are records of their own inside the card, so each pointer is asserted
    // before its name or description is read.
    ASSERT_NE(card->getProfession(), nullptr);
    EXPECT_EQ(card->getProfession()->getName(), "Warrior");
    EXPECT_EQ(card->getProfession()->getProperty(), "MEL");
    ASSERT_NE(card->getCountry(), nullptr);
    EXPECT_EQ(card->getCountry()->getDescription(), "The western land.");

    // A missing page is a null pointer, unlike the missing arrays and dictionaries of the
    // dashboard, which come out empty.
    EXPECT_EQ(ActorRankingBoard::createWithJsonValue(parse(R"({"ranking": 1})"))->getRankingList(), nullptr)
        << "no page without \"rankingList\"";
}

// The dashboard wraps a group and its messages; the leader is a record of its own beside the
// member array.
TEST(FightGroupRecords, DashboardWithMembersAndMessages) {
    engine::PoolScope pool;
    FightGroupDashboardVO* dashboard =
        FightGroupDashboardVO::createWithJsonValue(fixtureResult("fight_group_dashboard.json"));
    ASSERT_NE(dashboard, nullptr);
    FightGroupVO* group = dashboard->getFightGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getId(), 55);
    EXPECT_EQ(group->getName(), "Lotus Band");
    ASSERT_NE(group->getLeader(), nullptr);
    EXPECT_EQ(group->getLeader()->getName(), "Nezha");
    ASSERT_EQ(group->getMembers()->count(), 2u);
    EXPECT_EQ(at<ActorBean>(group->getMembers(), 1)->getName(), "Leizhenzi");
    // The field holds an actor id, as the table in the next test shows with 3. The 0 here is no id
    // used in these records.
    EXPECT_EQ(group->getKickout(), 0);
    EXPECT_FALSE(group->getOffline());

    ASSERT_EQ(dashboard->getMessages()->count(), 2u);
    FightGroupMessage* line = at<FightGroupMessage>(dashboard->getMessages(), 1);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getActorId(), 7);
    EXPECT_EQ(line->getActorName(), "Huang Tianhua");
    EXPECT_EQ(line->getGroupId(), 55);
    EXPECT_EQ(line->getType(), 2);
    // The last three digits, 999, show that the time keeps its milliseconds and is not cut to
    // seconds.
    EXPECT_EQ(line->getTime(), 1700000000999LL);
}

// Fixes the rule of keepsActor: the group must have a leader, the actor must not be the one named
// by kickout, and the actor must be the leader or one of the members.
TEST(FightGroupRecords, WhomAPushedGroupStillHolds) {
    engine::PoolScope pool;
    const struct {
        const char* body;
        int actorId;
        bool kept;
        const char* why;
    } cases[] = {
        {R"({"leader": {"id": 8}, "members": [{"id": 3}]})", 3, true, "a member"},
        {R"({"leader": {"id": 8}, "members": [{"id": 3}]})", 8, true, "the leader"},
        {R"({"leader": {"id": 8}, "members": [{"id": 3}, null, 5]})", 4, false, "a stranger"},
        {R"({"leader": {"id": 8}, "members": [{"id": 3}], "kickout": 3})", 3, false,
         "removed, though still listed"},
        {R"({"leader": {"id": 3}, "kickout": 3})", 3, false, "the leader just removed"},
        {R"({"members": [{"id": 3}]})", 3, false, "a group without a leader"},
        {R"({"leader": {"id": 8}, "members": 1})", 3, false, "members of the wrong kind"},
    };
    // The reason goes into the trace, so a failing row is named in the output although all rows
    // share the same lines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        FightGroupVO* group = FightGroupVO::createWithJsonValue(parse(c.body));
        // A group is made even from a body with no leader or with a number for its members, so the
        // answer for those rows comes from keepsActor and not from a failed read.
        ASSERT_NE(group, nullptr);
        // For the row with kickout 3, actor 3 is found among the members and would be kept, but
        // the kickout decides and the answer is false. In the row with null and 5 among the
        // members, those two entries are passed over and actor 4 matches neither 8 nor 3.
        EXPECT_EQ(group->keepsActor(c.actorId), c.kept);
    }
}

// The price and the candidates arrive together in one record, so a refresh replaces both at once.
TEST(OfflineGroupRecords, CandidatesWithTheRefreshPrice) {
    engine::PoolScope pool;
    OfflineGroupRefreshBean* refresh =
        OfflineGroupRefreshBean::createWithJsonValue(fixtureResult("offline_group.json"));
    ASSERT_NE(refresh, nullptr);
    EXPECT_EQ(refresh->getCost(), 10);
    EXPECT_EQ(refresh->getFitness(), 5);
    ASSERT_EQ(refresh->getActors()->count(), 2u);
    OfflineGroupActorBean* candidate = at<OfflineGroupActorBean>(refresh->getActors(), 1);
    EXPECT_EQ(candidate->getActorId(), 22);
    EXPECT_EQ(candidate->getName(), "Zhao Gongming");
    EXPECT_EQ(candidate->getImage(), "head_6");
    EXPECT_EQ(candidate->getLevel(), 52);
    EXPECT_EQ(candidate->getMercenarys(), 4);
    EXPECT_EQ(candidate->getInvites(), 0);
    EXPECT_EQ(candidate->getProfession(), 5);
}

// The detail record and the arena ranking record disagree on the width of daohang, so the two
// values must not be compared once they are above the 32-bit range.
TEST(EnemyRecords, DetailKeepsDaohangIn32Bits) {
    engine::PoolScope pool;
    EnemyDetailVO* enemy = EnemyDetailVO::createWithJsonValue(parse(R"({"id": 4, "actorId": 3, "enemyId": 21,
        "revenged": true, "enemyName": "Wen Zhong", "status": 2, "daohang": 6000000000, "position": "A-3"})"));
    EXPECT_EQ(enemy->getId(), 4);
    EXPECT_EQ(enemy->getActorId(), 3);
    EXPECT_EQ(enemy->getEnemyId(), 21);
    EXPECT_TRUE(enemy->getRevenged());
    EXPECT_EQ(enemy->getEnemyName(), "Wen Zhong");
    EXPECT_EQ(enemy->getStatus(), 2);
    // Clamping gives 2147483647. Cutting off the upper bits would give 6000000000 - 4294967296 =
    // 1705032704, a believable but wrong number.
    EXPECT_EQ(enemy->getDaohang(), INT_MAX) << "a 32-bit value saturates";
    EXPECT_EQ(enemy->getPosition(), "A-3");

    EnemyVO* entryOnly = EnemyVO::createWithJsonValue(parse(R"({"id": 4, "enemyName": "Wen Zhong", "revenged": 1})"));
    EXPECT_EQ(entryOnly->getEnemyName(), "Wen Zhong");
    // The flag was sent as the number 1 and not as true; a nonzero number is read as set.
    EXPECT_TRUE(entryOnly->getRevenged());
    RobotConfig* robot = RobotConfig::createWithJsonValue(parse(R"({"mpRate": 30, "hpRate": 50, "mapId": "M12"})"));
    EXPECT_EQ(robot->getMpRate(), 30);
    EXPECT_EQ(robot->getHpRate(), 50);
    EXPECT_EQ(robot->getMapId(), "M12");
}

// A slot's options may arrive as numbers or texts and are all kept as texts, so one list can be
// compared and joined without looking at the kind that was sent.
TEST(VictimRecords, SlotOfAnEvolution) {
    engine::PoolScope pool;
    Victim* slot = Victim::createWithJsonValue(parse(R"({"victimType": 3, "position": 2, "options": [2001, "501", 7.5],
        "amount": 4, "victimSingularity": 5, "victimImage": "stone_3", "victimDesc": "Any stone"})"));
    EXPECT_EQ(slot->getVictimType(), 3);
    EXPECT_EQ(slot->getPosition(), 2);
    // The whole number 2001 keeps its short form, but 7.5 is written with six decimals, so an
    // option sent as a fraction does not match the text "7.5".
    EXPECT_EQ(joined(slot->getOptions()), "2001,501,7.500000");
    EXPECT_EQ(slot->getAmount(), 4);
    EXPECT_EQ(slot->getVictimSingularity(), 5);
    EXPECT_EQ(slot->getVictimImage(), "stone_3");
    EXPECT_EQ(slot->getVictimDesc(), "Any stone");

    VictimVO* chosen = VictimVO::createWithJsonValue(parse(R"({"victimType": 1, "victimIds": [12, "7"]})"));
    EXPECT_EQ(chosen->getVictimType(), 1);
    EXPECT_EQ(joined(chosen->getVictimIds()), "12,7");
}

// Compares the written text with stored fixtures, so a change in member order, spacing or quoting
// makes this test fail even when the JSON means the same.
TEST(VictimRecords, SentTextByteForByte) {
    engine::PoolScope pool;
    VictimVO* chosen = VictimVO::create();
    chosen->setVictimType(1);
    engine::Array* ids = engine::Array::create();
    // The ids go in as engine strings, the one kind of element that the writer takes up.
    for (const char* id : {"12", "7", "30"}) ids->addObject(engine::String::create(id));
    chosen->setVictimIds(ids);
    EXPECT_EQ(chosen->toJsonString(), fixtureText("victim_sent.txt"));

    // What is sent reads back as the same choice.
    VictimVO* back = VictimVO::createWithJsonValue(parse(chosen->toJsonString()));
    EXPECT_EQ(back->getVictimType(), 1);
    // The order of the ids survives the round trip as well as their values.
    EXPECT_EQ(joined(back->getVictimIds()), "12,7,30");

    // An element that is not a text is passed over.
    ids->insertObject(engine::Integer::create(99), 1);
    // The integer stands between "12" and "7", yet the output stays the same to the byte: no gap,
    // null or extra comma is left where it was skipped.
    EXPECT_EQ(chosen->toJsonString(), fixtureText("victim_sent.txt"));

    // Covers the two ways of having no ids. Both are compared with the same fixture, so the
    // receiver cannot tell an array that was never set from one that is empty.
    VictimVO* none = VictimVO::create();
    none->setVictimType(3);
    EXPECT_EQ(none->toJsonString(), fixtureText("victim_no_ids_sent.txt")) << "no array";
    none->setVictimIds(engine::Array::create());
    EXPECT_EQ(none->toJsonString(), fixtureText("victim_no_ids_sent.txt")) << "an empty array is sent as null";
}

}  // namespace
