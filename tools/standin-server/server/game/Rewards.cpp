// The game server's side of the top-up rewards: every reward of the world with the
// records the role has not claimed yet (a dictionary by reward code), and the claim
// of records, which gives the reward's prizes once per record.
//
// Refusals, each changing nothing: a code the world lacks 8002; no record named, or
// one that is not the reward's or is claimed already, 8016.

#include <algorithm>
#include <set>
#include <string>

#include "server/Battle.h"
#include "server/GameCommand.h"

namespace standin {

namespace {

using Context = GameContext;

constexpr int kRewardUsedUp = 8016;

bool claimed(const Role& role, const TopupReward& reward, const std::string& record) {
    const auto found = role.claimedRewards.find(reward.code);
    return found != role.claimedRewards.end() && found->second.count(record) > 0;
}

GameReply actorRewards(Context& c) {
    Json::Value rewards(Json::objectValue);
    for (const TopupReward& reward : c.world().topupRewards) {
        Json::Value entry;
        entry["reward"] = reward.reward;
        entry["achievedAmount"] = reward.achievedAmount;
        Json::Value& open = entry["records"];
        open = Json::Value(Json::arrayValue);
        for (const std::string& record : reward.records) {
            if (!claimed(*c.role, reward, record)) open.append(record);
        }
        rewards[reward.code] = entry;
    }
    return GameReply::ok(rewards);
}

GameReply pickReward(Context& c) {
    const std::string code = c.in.text("code");
    const Json::Value ids = c.in.json("rewards", Json::arrayValue);
    if (!c.in.ok()) return badFields(c);
    const TopupReward* reward = c.world().topupReward(code);
    if (!reward) return refused("code: no such reward");
    std::set<std::string> picked;
    for (const Json::Value& id : ids) {
        if (!id.isIntegral()) return GameReply::refused(status::kBadRequest, "rewards: record ids are numbers");
        const std::string record = std::to_string(id.asInt64());
        const bool known = std::find(reward->records.begin(), reward->records.end(), record) != reward->records.end();
        if (!known || claimed(*c.role, *reward, record) || !picked.insert(record).second) {
            return GameReply::refused(kRewardUsedUp, "rewards: record " + record + " cannot be claimed");
        }
    }
    if (picked.empty()) return GameReply::refused(kRewardUsedUp, "rewards: no record to claim");
    BattleStakes gives;
    for (size_t i = 0; i < picked.size(); ++i) {
        gives.exp += reward->gives.exp;
        gives.money += reward->gives.money;
        gives.gold += reward->gives.gold;
        gives.articles.insert(gives.articles.end(), reward->gives.articles.begin(), reward->gives.articles.end());
    }
    c.role->claimedRewards[code].insert(picked.begin(), picked.end());
    return GameReply::ok(giveAwards(c.state, *c.role, gives));
}

}  // namespace

const CommandTable kRewardsCommands = {
    {"actorRewards", actorRewards},
    {"pickReward", pickReward},
};

}  // namespace standin
