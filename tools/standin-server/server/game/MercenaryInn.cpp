// The mercenary inn: the role's state of the four draws of inn.json
// (innMercenaryList) and the draws themselves (refreshInnMercenary). A role is
// given inn.json's starting state of each draw at its first inn command.
//
// A single draw is free (type 0) while no count-down runs and free draws are
// left: counted per day when the draw has a daily limit, otherwise per interval,
// whose last free draw starts the count-down of "cdTime". Every free draw of a
// daily draw starts it too. A paid draw (type 1; the multi-draw always is) costs
// "drawCost" in token first, then gold. Each draw brings "repeatTimes"
// mercenaries from the draw's own, in turn; they join the party while it has
// fewer than the places of the role's realm, and go to stock after that.
//
// Refusals, each changing nothing: an unknown draw or type, a paid multi-draw
// sent as free (8002); a free draw while none is left or the count-down runs
// (8020); too little token and gold (8043); more mercenaries than the role may
// hold (8016).

#include <algorithm>
#include <string>

#include "server/GameCommand.h"

namespace standin {

namespace {

constexpr int kMultiDraw = 4;
constexpr int kFreeDraw = 0;
constexpr int kPaidDraw = 1;
constexpr int kInParty = 1;
constexpr int kInStock = 2;
constexpr int kNoFreeDraw = status::kSoldOut;
constexpr int kNoRoom = status::kPackFull;

const Json::Value* drawOf(const World& world, int id) {
    for (const Json::Value& draw : world.inn["draws"]) {
        if (draw["id"].asInt() == id) return &draw;
    }
    return nullptr;
}

// The role's state of the draw, given from inn.json the first time.
Json::Value& keptOf(State& state, Role& role, const Json::Value& draw) {
    if (!role.innDraws.isObject()) role.innDraws = Json::Value(Json::objectValue);
    const std::string key = std::to_string(draw["id"].asInt());
    if (!role.innDraws.isMember(key)) {
        const Json::Value& start = draw["start"];
        Json::Value& kept = role.innDraws[key];
        kept["intervalFreeCount"] = start["intervalFreeCount"];
        kept["dailyFreeCount"] = start["dailyFreeCount"];
        kept["cdUntil"] = Json::Int64(state.epochMillis() + start["cdRemains"].asInt64());
        kept["drawn"] = 0;
    }
    return role.innDraws[key];
}

int64_t cdRemains(const State& state, const Json::Value& kept) {
    return std::max<int64_t>(kept["cdUntil"].asInt64() - state.epochMillis(), 0);
}

// The draw's InnMercenaryDrawConfigVO: inn.json's record without the start.
Json::Value config(const Json::Value& draw) {
    Json::Value record = draw;
    record.removeMember("start");
    return record;
}

// The ActorInnMercenaryDrawRecordVO of the draw as the role has it now.
Json::Value drawRecord(State& state, Role& role, const Json::Value& draw) {
    const Json::Value& kept = keptOf(state, role, draw);
    Json::Value record;
    record["id"] = role.id * 10 + draw["id"].asInt();
    record["actorId"] = role.id;
    record["drawConfig"] = config(draw);
    record["intervalFreeCount"] = kept["intervalFreeCount"];
    record["dailyFreeCount"] = kept["dailyFreeCount"];
    record["cdRemains"] = Json::Int64(cdRemains(state, kept));
    return record;
}

bool freeDrawLeft(const State& state, const Json::Value& draw, const Json::Value& kept) {
    if (cdRemains(state, kept) > 0) return false;
    if (draw["dailyFreeLimit"].asInt() >= 1) return kept["dailyFreeCount"].asInt() < draw["dailyFreeLimit"].asInt();
    return kept["intervalFreeCount"].asInt() < draw["intervalFreeTimes"].asInt();
}

void countFreeDraw(State& state, const Json::Value& draw, Json::Value& kept) {
    const Json::Int64 cdUntil = state.epochMillis() + draw["cdTime"].asInt64();
    if (draw["dailyFreeLimit"].asInt() >= 1) {
        kept["dailyFreeCount"] = kept["dailyFreeCount"].asInt() + 1;
        kept["cdUntil"] = cdUntil;
        return;
    }
    kept["intervalFreeCount"] = kept["intervalFreeCount"].asInt() + 1;
    if (kept["intervalFreeCount"].asInt() >= draw["intervalFreeTimes"].asInt()) {
        kept["intervalFreeCount"] = 0;
        kept["cdUntil"] = cdUntil;
    }
}

// A new ActorMercenaryVO of the definition (MercenaryVO), joined to the role.
Json::Value hire(State& state, Role& role, const Json::Value& definition) {
    const int level = std::max(definition["monster"]["level"].asInt(), 1);
    Json::Value mercenary;
    mercenary["id"] = state.nextId();
    mercenary["actorId"] = role.id;
    const bool joins = static_cast<int>(role.mercenaries.size()) < state.world().partySize(role);
    mercenary["status"] = joins ? kInParty : kInStock;
    mercenary["hp"] = mercenary["hpMax"] = 100 + 60 * level;
    mercenary["mp"] = mercenary["mpMax"] = 40 + 20 * level;
    mercenary["neidan"] = 0;
    mercenary["hireTime"] = Json::Int64(state.epochMillis());
    mercenary["mercenary"] = definition;
    mercenary["mountedEquipments"] = Json::Value(Json::objectValue);
    (joins ? role.mercenaries : role.stockedMercenaries).append(mercenary);
    return mercenary;
}

// The role's state of the four draws (ActorInnMercenaryDrawDashboard).
GameReply innMercenaryList(GameContext& c) {
    Json::Value dashboard;
    dashboard["records"] = Json::Value(Json::arrayValue);
    for (const Json::Value& draw : c.world().inn["draws"]) {
        dashboard["records"].append(drawRecord(c.state, *c.role, draw));
    }
    return GameReply::ok(dashboard);
}

// A draw (InnMercenaryDrawResult): the first mercenary drawn, the further ones of
// a multi-draw, and the draw's new state.
GameReply refreshInnMercenary(GameContext& c) {
    const int drawId = c.in.integer("drawId");
    const int type = c.in.integer("type");
    if (!c.in.ok()) return badFields(c);
    const Json::Value* draw = drawOf(c.world(), drawId);
    if (!draw) return refused("drawId: no draw of inn.json");
    if (type != kFreeDraw && type != kPaidDraw) return refused("type: neither free (0) nor paid (1)");
    if (drawId == kMultiDraw && type == kFreeDraw) return refused("type: the multi-draw is always paid");
    Role& role = *c.role;
    Json::Value& kept = keptOf(c.state, role, *draw);
    const int64_t cost = (*draw)["drawCost"].asInt64();
    if (type == kFreeDraw && !freeDrawLeft(c.state, *draw, kept)) {
        return GameReply::refused(kNoFreeDraw, "no free draw left now");
    }
    if (type == kPaidDraw && role.token + role.gold < cost) {
        return GameReply::refused(status::kGoldShort, "too little token and gold");
    }
    const int count = (*draw)["repeatTimes"].asInt();
    const auto held = static_cast<int>(role.mercenaries.size() + role.stockedMercenaries.size());
    if (held + count > c.world().inn["mercenaryLimit"].asInt()) {
        return GameReply::refused(kNoRoom, "the role holds as many mercenaries as it may");
    }
    if (type == kFreeDraw) {
        countFreeDraw(c.state, *draw, kept);
    } else {
        const int64_t fromToken = std::min(role.token, cost);
        role.token -= fromToken;
        role.gold -= cost - fromToken;
    }
    const Json::Value& pool = (*draw)["mercenaries"];
    Json::Value result;
    result["mercenaries"] = Json::Value(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        const int next = kept["drawn"].asInt();
        kept["drawn"] = next + 1;
        Json::Value mercenary = hire(c.state, role, pool[static_cast<Json::ArrayIndex>(next) % pool.size()]);
        if (i == 0) {
            result["mercenary"] = mercenary;
        } else {
            result["mercenaries"].append(mercenary);
        }
    }
    result["record"] = drawRecord(c.state, role, *draw);
    return GameReply::ok(result);
}

}  // namespace

const CommandTable kMercenaryInnCommands = {
    {"innMercenaryList", innMercenaryList},
    {"refreshInnMercenary", refreshInnMercenary},
};

}  // namespace standin
