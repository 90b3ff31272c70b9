// Events, check codes and countries: the timed events' dashboard, an event's
// answer to one of its commands, the article a typed check code gives once, and
// joining a country.

#include <cstdint>
#include <string>

#include "server/Battle.h"
#include "server/GameCommand.h"

namespace standin {

namespace {

constexpr int kPropertyTarget = 2;
constexpr int64_t kMinuteMillis = 60000;

// The timed events' definitions by code and the schedule's entry windows placed
// around the current minute (ActorEventDashboard): the member name of a window is
// its start in milliseconds, holding the role's state in each event starting then.
// The world has one kind of timed event, so every type is answered alike.
GameReply actorEventDashboard(GameContext& c) {
    c.in.integer("type");
    if (!c.in.ok()) return badFields(c);
    Json::Value dashboard;
    Json::Value& events = dashboard["events"];
    events = Json::Value(Json::objectValue);
    for (const GameEvent& event : c.world().events) {
        if (!event.definition.isNull()) events[event.code] = event.definition;
    }
    Json::Value& schedule = dashboard["schedule"];
    schedule = Json::Value(Json::objectValue);
    const int64_t minute = c.state.epochMillis() / kMinuteMillis * kMinuteMillis;
    for (const EventOccurrence& occurrence : c.world().eventSchedule) {
        const int64_t start = minute + occurrence.startMinutes * kMinuteMillis + occurrence.startMillis;
        Json::Value state;
        state["eventCode"] = occurrence.code;
        state["enterCount"] = occurrence.enterCount;
        state["eventStatus"] = occurrence.eventStatus;
        state["goldCost"] = occurrence.goldCost;
        schedule[std::to_string(start)][occurrence.code] = state;
    }
    return GameReply::ok(dashboard);
}

// The event's answer to `command`; the client may send fields of its own with
// it, which the answers do not depend on.
GameReply eventCommand(GameContext& c) {
    const std::string command = c.in.text("command");
    const std::string code = c.in.text("eventCode");
    c.in.flag("gold");
    if (!c.in.ok()) return badFields(c);
    for (const GameEvent& event : c.world().events) {
        if (event.code != code) continue;
        if (!event.commands.isMember(command)) return refused("command: not a command of that event");
        return GameReply::ok(event.commands[command]);
    }
    return refused("eventCode: no such event");
}

// The article of a check code, given once per role (ActorAwardDetailVO).
GameReply pickCheckCodeAward(GameContext& c) {
    const std::string typed = c.in.text("checkCode");
    if (!c.in.ok()) return badFields(c);
    const CheckCode* code = nullptr;
    for (const CheckCode& known : c.world().checkCodes) {
        if (known.code == typed) code = &known;
    }
    if (!code) return GameReply::refused(status::kCheckCodeUnknown, "checkCode: no such code");
    Role& role = *c.role;
    if (!role.usedCheckCodes.insert(code->id).second) {
        return GameReply::refused(status::kCheckCodeUsed, "checkCode: used already");
    }
    BattleStakes gift;
    gift.articles.emplace_back(code->articleId, code->count);
    const Json::Value changes = giveAwards(c.state, role, gift);
    Json::Value detail;
    detail["id"] = c.state.nextId();
    detail["awardId"] = code->id;
    detail["targetType"] = kPropertyTarget;
    detail["targetId"] = code->articleId;
    detail["awardAmount"] = code->count;
    Json::Value& articles = detail["articles"];
    articles = Json::Value(Json::arrayValue);
    const Json::Value& modified = changes["articles"]["modified"];
    for (const std::string& key : modified.getMemberNames()) articles.append(modified[key]);
    return GameReply::ok(detail);
}

// Joins a country of the world (Country).
GameReply naturalize(GameContext& c) {
    const int id = c.in.integer("countryId");
    if (!c.in.ok()) return badFields(c);
    for (const Country& country : c.world().countries) {
        if (country.id != id) continue;
        c.role->country = id;
        Json::Value record;
        record["id"] = country.id;
        record["name"] = country.name;
        record["description"] = country.description;
        return GameReply::ok(record);
    }
    return refused("countryId: no such country");
}

}  // namespace

const CommandTable kEventsCommands = {
    {"actorEventDashboard", actorEventDashboard},
    {"eventCommand", eventCommand},
    {"pickCheckCodeAward", pickCheckCodeAward},
    {"naturalize", naturalize},
};

}  // namespace standin
