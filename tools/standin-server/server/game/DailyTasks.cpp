// The daily activities: the dashboard of the sender's activities (each kind with
// its task, counts and the online-time count-down). A role is given the world's
// activities at its first dashboard: their tasks join its tasks at the status
// daily.json names, and are handed in with "awardTask" like any other task.

#include <algorithm>
#include <chrono>
#include <string>

#include "server/GameCommand.h"
#include "server/Records.h"

namespace standin {

namespace {

constexpr const char* kOnline = "ONLINE";

// Gives the role the world's activities the first time it asks.
void giveActivities(State& state, Role& role) {
    if (role.daily.isObject()) return;
    role.daily = Json::Value(Json::objectValue);
    role.dailySince = state.now();
    for (const DailyActivity& a : state.world().dailyActivities) {
        Json::Value& record = role.daily[a.code];
        record["code"] = a.code;
        record["task"] = a.task;
        record["currentCount"] = a.currentCount;
        record["maxCount"] = a.maxCount;
        record["remainTime"] = Json::Int64(a.remainTime);
        record["activities"] = a.activities;
        if (a.task != 0 && !role.completedTasks.count(a.task)) role.tasks.emplace(a.task, a.status);
    }
}

// The online time left now; its task is finished once none is left.
int64_t onlineRemaining(const State& state, Role& role, Json::Value& record) {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(state.now() - role.dailySince).count();
    const int64_t left = record["remainTime"].asInt64() - elapsed;
    auto held = role.tasks.find(record["task"].asInt());
    if (left <= 0 && held != role.tasks.end()) held->second = records::kTaskFinished;
    return std::max<int64_t>(left, 0);
}

// The activity's DailyActivityVO: its task while the role holds it, with the
// activity targets' progress (all of it once finished).
Json::Value activityRecord(State& state, Role& role, Json::Value& kept) {
    Json::Value record;
    record["code"] = kept["code"];
    record["currentCount"] = kept["currentCount"];
    record["maxCount"] = kept["maxCount"];
    record["remainTime"] = Json::Int64(kept["code"].asString() == kOnline ? onlineRemaining(state, role, kept)
                                                                            : kept["remainTime"].asInt64());
    const int id = kept["task"].asInt();
    const auto held = role.tasks.find(id);
    const Task* task = state.world().task(id);
    if (held == role.tasks.end() || !task) return record;
    Json::Value actorTask = records::actorTask(state.world(), role, *task, held->second);
    int serial = 0;
    for (const Json::Value& target : kept["activities"]) {
        Json::Value progress = target;
        progress["id"] = id * 10 + ++serial;
        progress["actorTaskId"] = id;
        if (held->second == records::kTaskFinished) progress["finishedAmount"] = target["requiredAmount"];
        actorTask["activities"][std::to_string(progress["id"].asInt())] = progress;
    }
    record["task"] = actorTask;
    return record;
}

// The sender's daily activities by kind (DailyActivityDashboard).
GameReply dailyActivityDashboard(GameContext& c) {
    Role& role = *c.role;
    giveActivities(c.state, role);
    Json::Value dashboard;
    dashboard["activities"] = Json::Value(Json::objectValue);
    for (const std::string& code : role.daily.getMemberNames()) {
        dashboard["activities"][code] = activityRecord(c.state, role, role.daily[code]);
    }
    return GameReply::ok(dashboard);
}

}  // namespace

const CommandTable kDailyTasksCommands = {
    {"dailyActivityDashboard", dailyActivityDashboard},
};

}  // namespace standin
