// The instance screen: the transmission points the world offers, and fitness
// bought with token and gold at the initial call's price list.

#include <algorithm>
#include <string>

#include "server/GameCommand.h"

namespace standin {

namespace {

// The only fitness offer there is.
constexpr int kFitnessOption = 0;

const Json::Value& professionActor(const GameContext& c) {
    static const Json::Value none(Json::objectValue);
    const Profession* p = c.world().profession(c.role->profession);
    return p ? p->actor : none;
}

GameReply fbMapTransmissionPoints(GameContext& c) { return GameReply::ok(c.world().transmissionPoints); }

// Fills the role's fitness up to its level's. The n-th purchase of the day costs the
// n-th price of the list, the last price from its end on; token pays first.
GameReply buyFitness(GameContext& c) {
    const int option = c.in.integer("optionId");
    if (!c.in.ok()) return badFields(c);
    if (option != kFitnessOption) return refused("optionId: no such fitness offer");
    Role& role = *c.role;
    const Json::Value& actor = professionActor(c);
    const int allowed = actor["rank"].get("fitnessPurchaseTimes", 0).asInt();
    if (role.fitnessPurchases >= allowed) return GameReply::refused(status::kSoldOut, "no fitness purchase left today");
    const Json::Value& prices = c.world().constants["fitnessPrices"];
    if (!prices.isArray() || prices.empty()) return refused("the world sells no fitness");
    const Json::ArrayIndex at = std::min<Json::ArrayIndex>(role.fitnessPurchases, prices.size() - 1);
    const int64_t price = prices[at].asInt64();
    if (role.token + role.gold < price) return GameReply::refused(status::kGoldShort, "too little token and gold");
    const int64_t fromToken = std::min(role.token, price);
    role.token -= fromToken;
    role.gold -= price - fromToken;
    const Profession* profession = c.world().profession(role.profession);
    role.fitness = std::max(role.fitness, profession ? profession->levelFitness : 0);
    ++role.fitnessPurchases;
    return GameReply::ok(std::to_string(role.fitness));
}

}  // namespace

const CommandTable kInstancesCommands = {
    {"fbMapTransmissionPoints", fbMapTransmissionPoints},
    {"buyFitness", buyFitness},
};

}  // namespace standin
