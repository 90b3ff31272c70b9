// Cultivation: the four attributes of the role and of each of its mercenaries rise
// one row of growth.json's cultivation rows at a time. A row prices the next raise
// in money, honour and nectar; the last row, priced at nothing, is as high as a
// party gets. Every raise adds `cooldownPerRaise` to the cooldown the whole party
// shares, which the role's record holds; ending it early costs `finishCost`, paid
// in token first, then gold.
//
// Refusals, each changing nothing: an attribute type the server does not know, or
// a mercenary the role does not take along, 8002; the cooldown still running 8080;
// the last row reached 8024; too little money 8022, honour 8060, nectar 8074; too
// little token and gold to end the cooldown 8043.

#include <algorithm>
#include <string>

#include "server/GameCommand.h"

namespace standin {

namespace {

using Context = GameContext;

namespace code {
constexpr int kCoolingDown = 8080;
constexpr int kLastRow = 8024;
constexpr int kMoneyShort = 8022;
constexpr int kHonourShort = 8060;
constexpr int kNectarShort = 8074;
}  // namespace code

struct Attribute {
    const char* type;  // as the client sends it
    const char* key;   // the record's member
};
constexpr Attribute kAttributes[] = {{"ATTACK", "attack"}, {"DEFENCE", "defence"}, {"HP", "hp"}, {"MP", "mp"}};

const Json::Value& rows(const World& world) { return world.growth["cultivation"]["rows"]; }

// The CultivationVO of `type` at row `level` (the last row beyond it).
Json::Value row(const World& world, const char* type, int level) {
    const Json::Value& all = rows(world);
    Json::Value record = all[std::min<Json::ArrayIndex>(static_cast<Json::ArrayIndex>(std::max(level, 0)),
                                                        all.size() - 1)];
    record["type"] = type;
    return record;
}

// The figure's rows: each attribute at the row `levels` names by its type (the
// first row when it names none).
Json::Value rowsOf(const World& world, int figureId, const Json::Value& levels = Json::Value()) {
    Json::Value record;
    record["figureId"] = figureId;
    for (const Attribute& a : kAttributes) {
        record[a.key] = row(world, a.type, levels.isObject() ? levels.get(a.type, 0).asInt() : 0);
    }
    return record;
}

// The party's cooldown now (milliseconds, 0 when none runs), kept up to date.
int64_t cooldown(Context& c) {
    Json::Value& record = c.role->cultivation;
    const int64_t now = c.state.epochMillis();
    const int64_t left = record.get("cooldown", 0).asInt64() - (now - record.get("cooldownAt", now).asInt64());
    record["cooldown"] = Json::Int64(std::max<int64_t>(left, 0));
    record["cooldownAt"] = Json::Int64(now);
    return record["cooldown"].asInt64();
}

GameReply upgradeCultivation(Context& c) {
    const std::string type = c.in.text("type");
    const int amid = c.in.integer("amid");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    if (!role.cultivation.isObject()) giveCultivation(c.state, role);
    const Attribute* attribute = nullptr;
    for (const Attribute& a : kAttributes) {
        if (type == a.type) attribute = &a;
    }
    if (!attribute) return refused("type: no attribute of that name");
    Json::Value* figure = &role.cultivation;
    if (amid != 0) {
        figure = nullptr;
        for (Json::Value& mercenary : role.mercenaries) {
            if (mercenary["id"].asInt() == amid) figure = &mercenary["cultivation"];
        }
        if (!figure) return refused("amid: no mercenary the role takes along");
        if (!figure->isObject()) *figure = rowsOf(c.world(), amid);
    }
    if (cooldown(c) > 0) return GameReply::refused(code::kCoolingDown, "the cooldown still runs");
    const Json::Value current = (*figure)[attribute->key];
    const int level = current["level"].asInt();
    if (static_cast<Json::ArrayIndex>(level) + 1 >= rows(c.world()).size()) {
        return GameReply::refused(code::kLastRow, "the last row is reached");
    }
    const int64_t money = current["moneyCost"].asInt64();
    const int64_t honour = current["honorCost"].asInt64();
    const int64_t nectar = current["nectarCost"].asInt64();
    if (role.money < money) return GameReply::refused(code::kMoneyShort, "too little money");
    if (role.honor < honour) return GameReply::refused(code::kHonourShort, "too little honour");
    if (role.nectar < nectar) return GameReply::refused(code::kNectarShort, "too little nectar");
    role.money -= money;
    role.honor -= honour;
    role.nectar -= nectar;
    (*figure)[attribute->key] = row(c.world(), attribute->type, level + 1);
    role.cultivation["cooldown"] =
        Json::Int64(c.world().growth["cultivation"]["cooldownPerRaise"].asInt64());
    role.cultivation["cooldownAt"] = Json::Int64(c.state.epochMillis());
    // The reply is an ActorCultivationVO: the raised figure's rows, the party's cooldown.
    Json::Value reply = *figure;
    reply["cooldown"] = role.cultivation["cooldown"];
    reply.removeMember("cooldownAt");
    return GameReply::ok(reply);
}

GameReply finishCultivationCD(Context& c) {
    Role& role = *c.role;
    if (!role.cultivation.isObject()) giveCultivation(c.state, role);
    const int64_t cost = c.world().growth["cultivation"]["finishCost"].asInt64();
    if (cooldown(c) <= 0) return GameReply::ok(Json::Int64(0));
    if (role.token + role.gold < cost) return GameReply::refused(status::kGoldShort, "too little token and gold");
    const int64_t fromToken = std::min(role.token, cost);
    role.token -= fromToken;
    role.gold -= cost - fromToken;
    role.cultivation["cooldown"] = 0;
    return GameReply::ok(Json::Int64(cost));
}

}  // namespace

void giveCultivation(State& state, Role& role, const Json::Value& levels) {
    const World& world = state.world();
    role.cultivation = rowsOf(world, role.id, levels);
    role.cultivation["cooldown"] = 0;
    role.cultivation["cooldownAt"] = Json::Int64(state.epochMillis());
    for (Json::Value& mercenary : role.mercenaries) {
        mercenary["cultivation"] = rowsOf(world, mercenary["id"].asInt());
    }
}

const CommandTable kCultivationCommands = {
    {"upgradeCultivation", upgradeCultivation},
    {"finishCultivationCD", finishCultivationCD},
};

}  // namespace standin
