// The monthly sign-in: asking for the dashboard signs the sender in for the local
// day. The first ask of a day counts one more day (up to the calendar's twenty),
// gives that day's reward and answers it as "rewards"; a later ask of the same day
// answers the calendar alone. A new month starts the count again; a role's first
// ask finds signin.json's days already signed.

#include <algorithm>
#include <ctime>

#include "server/Battle.h"
#include "server/GameCommand.h"

namespace standin {

namespace {

struct LocalDate {
    int yyyymmdd = 0;
    int month = 0;
};

LocalDate today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {(local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday, local.tm_mon + 1};
}

GameReply signinRewardDashboard(GameContext& c) {
    Role& role = *c.role;
    const SignInCalendar& calendar = c.world().signIn;
    const LocalDate date = today();
    if (role.signInDays < 0) role.signInDays = calendar.signedAtStart;
    if (role.lastSignInDate != 0 && role.lastSignInDate / 100 != date.yyyymmdd / 100) role.signInDays = 0;

    Json::Value dashboard;
    dashboard["rewardMatrix"] = Json::Value(Json::arrayValue);
    for (const Json::Value& day : calendar.days) dashboard["rewardMatrix"].append(day);
    const int days = static_cast<int>(calendar.days.size());
    if (role.lastSignInDate != date.yyyymmdd && role.signInDays < days) {
        const int signing = role.signInDays;
        dashboard["rewards"] = giveAwards(c.state, role, calendar.gains[static_cast<size_t>(signing)]);
        role.signInDays = signing + 1;
    }
    role.lastSignInDate = date.yyyymmdd;
    dashboard["rewardDay"] = std::min(role.signInDays, days);
    dashboard["month"] = date.month;
    return GameReply::ok(dashboard);
}

}  // namespace

const CommandTable kCheckInCommands = {
    {"signinRewardDashboard", signinRewardDashboard},
};

}  // namespace standin
