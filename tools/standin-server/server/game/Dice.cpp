// The game server's side of the dice games of dice.json: the dashboard of the games
// and the plays each role used; the start, free while plays are left and then for
// the game's cost; and the rounds, whose dice come from the world's throws in turn.
//
// A sum of 11 or more is big. A right bet pays the round's reward in brew (5) or
// nectar (6) and opens the next round, the third ending the game; a wrong one ends
// the game and gives back the round's rebate rate (percent) of what the start cost,
// in the cost's currency. A start replaces a game under way.
//
// Refusals, each changing nothing: no such game, a round or bet the game under way
// does not wait for, 8002; too little money 8022; too little gold (or token and gold)
// 8043.

#include <algorithm>
#include <string>

#include "server/GameCommand.h"

namespace standin {

namespace {

constexpr int kMoney = 1;
constexpr int kGold = 2;
constexpr int kGoldAndToken = 3;
constexpr int kNectar = 6;
constexpr int kBrew = 5;
constexpr int kMoneyShort = 8022;
constexpr int kBigSum = 11;
constexpr int kLastRound = 3;

const Json::Value* gameOf(const GameContext& c, int id) {
    const Json::Value& games = c.world().dice["games"];
    const std::string key = std::to_string(id);
    return games.isMember(key) ? &games[key] : nullptr;
}

Json::Value result(const Role& role, int game, int round) {
    Json::Value r;
    r["actorId"] = role.id;
    r["diceGameId"] = game;
    r["actorDiceGameId"] = Json::Int64(role.id) * 100 + game;
    r["round"] = round;
    r["choice"] = 0;
    r["dice1"] = 0;
    r["dice2"] = 0;
    r["dice3"] = 0;
    r["win"] = false;
    r["currency"] = 0;
    r["amount"] = 0;
    return r;
}

GameReply actorDiceGameDashboard(GameContext& c) {
    Json::Value dashboard;
    dashboard["diceGame"] = c.world().dice["games"];
    Json::Value counts(Json::objectValue);
    for (const auto& [game, plays] : c.role->dicePlays) counts[std::to_string(game)] = std::to_string(plays);
    dashboard["counts"] = counts;
    return GameReply::ok(dashboard);
}

GameReply startDiceGame(GameContext& c) {
    const int id = c.in.integer("diceGameId");
    if (!c.in.ok()) return badFields(c);
    const Json::Value* game = gameOf(c, id);
    if (!game) return refused("diceGameId: no such dice game");
    Role& role = *c.role;
    const int plays = role.dicePlays[id];
    const int currency = (*game)["costCurrency"].asInt();
    const int64_t cost = plays < (*game)["freeTimes"].asInt() ? 0 : (*game)["cost"].asInt64();
    if (currency == kMoney && role.money < cost) return GameReply::refused(kMoneyShort, "too little money");
    if (currency == kGold && role.gold < cost) return GameReply::refused(status::kGoldShort, "too little gold");
    if (currency == kGoldAndToken && role.token + role.gold < cost) {
        return GameReply::refused(status::kGoldShort, "too little token and gold");
    }
    if (currency == kMoney) {
        role.money -= cost;
    } else if (currency == kGold) {
        role.gold -= cost;
    } else {
        const int64_t fromToken = std::min(role.token, cost);
        role.token -= fromToken;
        role.gold -= cost - fromToken;
    }
    ++role.dicePlays[id];
    role.diceGame = id;
    role.diceRound = 1;
    role.dicePaid = cost;
    Json::Value started = result(role, id, 1);
    started["currency"] = currency;
    started["amount"] = Json::Int64(cost);
    return GameReply::ok(started);
}

GameReply playDiceGame(GameContext& c) {
    const int id = c.in.integer("diceGameId");
    const int round = c.in.integer("round");
    const int choice = c.in.integer("choice");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    const Json::Value* game = gameOf(c, id);
    if (!game || role.diceGame != id) return refused("diceGameId: no such game under way");
    if (round != role.diceRound) return refused("round: the game waits for round " + std::to_string(role.diceRound));
    if (choice != 1 && choice != -1) return refused("choice: neither big (1) nor small (-1)");
    const Json::Value& throws = c.world().dice["throws"];
    const Json::Value& faces = throws[static_cast<Json::ArrayIndex>(role.diceThrows % throws.size())];
    ++role.diceThrows;
    const int sum = faces[0].asInt() + faces[1].asInt() + faces[2].asInt();
    const bool win = (sum >= kBigSum) == (choice == 1);
    const Json::Value& rules = (*game)["rounds"][std::to_string(round)];
    Json::Value played = result(role, id, round);
    played["choice"] = choice;
    played["dice1"] = faces[0];
    played["dice2"] = faces[1];
    played["dice3"] = faces[2];
    played["win"] = win;
    if (win) {
        const int currency = rules["rewardCurrency"].asInt() == kNectar ? kNectar : kBrew;
        const int64_t amount = rules["rewardAmount"].asInt64();
        (currency == kNectar ? role.nectar : role.brew) += amount;
        played["currency"] = currency;
        played["amount"] = Json::Int64(amount);
        // The client plays on to the third round even where a game lists fewer.
        role.diceRound = round + 1;
        if (round >= kLastRound) role.diceGame = 0;
    } else {
        const int currency = (*game)["costCurrency"].asInt();
        const int64_t rebate = role.dicePaid * rules["rebateRate"].asInt64() / 100;
        if (currency == kMoney) {
            role.money += rebate;
        } else if (currency == kGold) {
            role.gold += rebate;
        } else {
            role.token += rebate;
        }
        played["currency"] = currency;
        played["amount"] = Json::Int64(rebate);
        role.diceGame = 0;
    }
    return GameReply::ok(played);
}

}  // namespace

const CommandTable kDiceCommands = {
    {"actorDiceGameDashboard", actorDiceGameDashboard},
    {"startDiceGame", startDiceGame},
    {"playDiceGame", playDiceGame},
};

}  // namespace standin
