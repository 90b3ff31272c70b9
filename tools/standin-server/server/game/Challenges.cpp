// The credit events of the challenge screens (challenges.json): the events with
// the time each has left, counted from the servers' start and never below 0, and
// every role's points against the point prizes (a prize is reached once the
// points come to its threshold); the past periods page by page; and, for the clan
// event, the points each member of the role's clan contributed, by name.
//
// Refusals, each changing nothing: no such event, contributors of an event that
// is not the clan's, or of a role in no clan 8002.

#include <chrono>
#include <string>

#include "server/GameCommand.h"
#include "server/Records.h"

namespace standin {

namespace {

using Context = GameContext;

const char* const kClanEvent = "CLAN";

const Json::Value* eventOf(const Context& c, int id) {
    for (const Json::Value& event : c.world().challenges["events"]) {
        if (event["id"].asInt() == id) return &event;
    }
    return nullptr;
}

// The CreditEventVO of an event as `c`'s role sees it now.
Json::Value creditEvent(const Context& c, const Json::Value& event) {
    const int64_t ran =
        std::chrono::duration_cast<std::chrono::milliseconds>(c.state.now() - c.state.started()).count();
    const int credit = event["credit"].asInt();
    Json::Value record;
    for (const char* key : {"id", "code", "name", "image", "info", "active", "credit", "activities"}) {
        record[key] = event[key];
    }
    record["remainTime"] = Json::Int64(std::max<int64_t>(event["remainSeconds"].asInt64() * 1000 - ran, 0));
    Json::Value& creditPrizes = record["creditPrizes"];
    creditPrizes = Json::Value(Json::objectValue);
    const Json::Value& byThreshold = event["creditPrizeLists"];
    for (const std::string& threshold : byThreshold.getMemberNames()) {
        const bool achieved = credit >= std::stoi(threshold);
        Json::Value& prizes = creditPrizes[threshold];
        prizes = Json::Value(Json::arrayValue);
        for (const Json::Value& gain : byThreshold[threshold]) {
            Json::Value prize;
            prize["prize"] = gain;
            prize["achieved"] = achieved;
            prizes.append(prize);
        }
    }
    record["rankingPrizes"] = event["rankingPrizeLists"];
    return record;
}

GameReply creditEvents(Context& c) {
    Json::Value events(Json::arrayValue);
    for (const Json::Value& event : c.world().challenges["events"]) events.append(creditEvent(c, event));
    return GameReply::ok(events);
}

GameReply creditEventRankingHistory(Context& c) {
    const int id = c.in.integer("eventId");
    const int pageNum = c.in.integer("pageNum");
    c.in.integer("totalCount");
    if (!c.in.ok()) return badFields(c);
    const Json::Value* event = eventOf(c, id);
    if (!event) return refused("eventId: no such event");
    return GameReply::ok(
        records::pageOf((*event)["history"], pageNum, c.world().challenges["historyPageSize"].asInt()));
}

GameReply creditEventContributors(Context& c) {
    const int id = c.in.integer("eventId");
    if (!c.in.ok()) return badFields(c);
    const Json::Value* event = eventOf(c, id);
    if (!event) return refused("eventId: no such event");
    if ((*event)["code"].asString() != kClanEvent) return refused("eventId: not the clan event");
    const Clan* clan = c.state.clanOf(c.role->id);
    if (!clan) return refused("the role belongs to no clan");
    Json::Value members(Json::objectValue);
    for (const Json::Value& contribution : (*event)["contributions"]) {
        const int member = contribution["member"].asInt();
        if (c.state.clanOf(member) != clan) continue;
        if (const RoleSeed* figure = c.state.clanFigure(member)) members[figure->name] = contribution["credit"];
    }
    return GameReply::ok(members);
}

}  // namespace

const CommandTable kChallengesCommands = {
    {"creditEvents", creditEvents},
    {"creditEventRankingHistory", creditEventRankingHistory},
    {"creditEventContributors", creditEventContributors},
};

}  // namespace standin
