// Dice game, roulette and soul-bead records.

#include <gtest/gtest.h>

#include "Models/model/ActorAwardDetailVO.h"
#include "Models/model/DiceGameConfig.h"
#include "Models/model/DiceGameResult.h"
#include "Models/model/PackArticleChangesVO.h"
#include "Models/model/RouletteItem.h"
#include "Models/model/SoulBeadConfig.h"
#include "RecordTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Values.h"

using records_test::parse;

namespace {

// Games, rounds and counts are all looked up by text keys. Game "1" is well formed, while game "2"
// gives its rounds as a list, to show that one bad member does not stop the rest from being read.
TEST(DiceGame, DashboardHoldsGamesRoundsAndCountsByKey) {
    engine::PoolScope pool;
    ActorDiceGameDashboard* dashboard = ActorDiceGameDashboard::createWithJsonValue(parse(R"({
        "diceGame": {"1": {"id": 1, "name": "Small", "cost": 10, "costCurrency": 2,
                           "rounds": {"1": {"round": 1, "rewardCurrency": 6, "rewardAmount": 5},
                                      "2": {"round": 2, "rewardAmount": 10}, "3": {"round": 3, "rewardAmount": 20}}},
                     "2": {"id": 2, "rounds": [1, 2]}},
        "counts": {"1": 2, "2": 2.5}})"));
    auto* small = dynamic_cast<DiceGameConfig*>(dashboard->getDiceGame()->objectForKey("1"));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->getCostCurrency(), 2);
    ASSERT_EQ(small->getRounds()->count(), 3u);
    auto* first = dynamic_cast<DiceGameRound*>(small->getRounds()->objectForKey("1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getRewardCurrency(), 6);
    EXPECT_EQ(dashboard->getCounts()->valueForKey("1")->str(), "2");
    // Counts are kept as texts: 2 reads "2", but 2.5 is written with six decimals. Code that turns
    // a count back into a number must accept both forms.
    EXPECT_EQ(dashboard->getCounts()->valueForKey("2")->str(), "2.500000");
    auto* second = dynamic_cast<DiceGameConfig*>(dashboard->getDiceGame()->objectForKey("2"));
    EXPECT_EQ(second->getRounds(), nullptr) << "rounds given as a list";
    // Absent rounds give an empty dictionary, where the misshapen ones above give null; only the
    // second case needs a null check.
    EXPECT_EQ(DiceGameConfig::createWithJsonValue(parse("{}"))->getRounds()->count(), 0u);
}

TEST(DiceGame, ResultsKeepTheGameInstanceIdAndReadDefaults) {
    engine::PoolScope pool;
    DiceGameResult* result = DiceGameResult::createWithJsonValue(parse(R"({"actorDiceGameId": 9000000000,
        "round": 2, "choice": -1, "dice2": 5, "currency": 6, "amount": 30})"));
    // 9000000000 does not fit in 32 bits, so the instance id must stay a 64-bit value wherever it
    // is passed on.
    EXPECT_EQ(result->getActorDiceGameId(), 9000000000LL);
    EXPECT_EQ(result->getChoice(), -1);
    // "dice1" and "win" are not in the body, so they read as 0 and false. A caller cannot tell a
    // missing "win" from a lost round.
    EXPECT_EQ(result->getDice1(), 0);
    EXPECT_EQ(result->getDice2(), 5);
    EXPECT_FALSE(result->getWin());
}

TEST(RouletteAndSoulBeads, NestTheirAwardsAndChanges) {
    engine::PoolScope pool;
    ActorRouletteResultVO* spin = ActorRouletteResultVO::createWithJsonValue(parse(R"({"lastPosition": 7,
        "award": {"id": 3, "targetType": 3, "targetId": 1, "awardAmount": 500}})"));
    EXPECT_EQ(spin->getLastPosition(), 7);
    ASSERT_NE(spin->getAward(), nullptr);
    EXPECT_EQ(spin->getAward()->getAwardAmount(), 500);

    RouletteConfig* wheel = JsonObject::createEmpty<RouletteConfig>();
    wheel->initWithJsonValue(parse(R"({"id": 1, "itemMap": {"4": {"position": 4, "image": "gold"}}})"));
    // The item is looked up by its key "4" as text, which here matches the number in its own
    // "position".
    EXPECT_EQ(dynamic_cast<RouletteItem*>(wheel->getItemMap()->objectForKey("4"))->getImage(), "gold");

    DailySoulBeadAwardResult* award = DailySoulBeadAwardResult::createWithJsonValue(parse(R"({"gold": 8,
        "changes": {"removed": {"3": [1]}}})"));
    EXPECT_EQ(award->getGold(), 8);
    // The 1 matches the single member "3" inside "removed"; the changes are nested in the award
    // and read along with it.
    EXPECT_EQ(award->getChanges()->getRemoved()->count(), 1u);
    EXPECT_EQ(SoulBeadConfig::createWithJsonValue(parse(R"({"soulBeadId": 2, "image": "bead"})"))->getImage(), "bead");
}

}  // namespace
