// The main screen's commands: the status of a task, the invitations of other
// players (into a clan, type 1; into a fight group, type 2; an application to be
// one's apprentice, type 3) pushed on the invitee's notice topic and accepted,
// the timed event notice and the online-time reward, and the main screen's fields
// of the initial call.

#include <algorithm>
#include <chrono>
#include <string>

#include "server/Battle.h"
#include "server/GameCommand.h"

namespace standin {

namespace {

// The client's refusals of an invitation answer.
constexpr int kNoSuchInvitation = 8028;
constexpr int kNoSuchApplication = 8020;
// The online reward is not due yet.
constexpr int kRewardNotDue = 8080;

// The number travels to the client in the notice's "type" and also picks the pending set in
// invite(), where a value other than 2 or 3 falls through to the clan set.
constexpr int kClanInvitation = 1;
constexpr int kFightGroupInvitation = 2;
constexpr int kApprenticeApplication = 3;

// Whole milliseconds, the fraction cut off, and negative when `to` lies before `from`. With a
// default time_point as `from` it gives the time since the clock's epoch, which is how the records
// below get their timestamps.
int64_t millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}

Json::Value actorBean(const Role& role) {
    Json::Value bean;
    bean["id"] = role.id;
    bean["level"] = role.level;
    bean["name"] = role.name;
    bean["image"] = role.image;
    return bean;
}

// The other player a command names, on the sender's game server; none for the
// sender itself.
Role* otherRole(GameContext& c, const char* field) {
    const int id = c.in.integer(field);
    // Null stands for an unreadable field as well as for a player who does not qualify, so a
    // caller has to test c.in.ok() before it reads null as "no such player".
    if (!c.in.ok() || id == c.role->id) return nullptr;
    Role* other = c.state.role(id);
    return other && other->server == c.role->server ? other : nullptr;
}

// Queues the invitation on `invitee`'s notice topic, as the client's notice
// dispatcher reads it.
void pushInvitation(GameContext& c, const Role& invitee, int type) {
    Json::Value invitation;
    invitation["inviterId"] = c.role->id;
    invitation["inviterName"] = c.role->name;
    invitation["targetId"] = c.role->id;
    invitation["targetName"] = invitee.name;
    invitation["type"] = type;
    invitation["time"] = Json::Int64(millisecondsBetween(Clock::time_point(), c.state.now()));
    Json::Value body;  // a NoticeVO
    body["invitationMessage"] = invitation;
    State::Audience audience;
    // The notice is addressed to the invitee alone, in the audience as well as in the topic name.
    audience.actor = invitee.id;
    c.state.publish("notice." + std::to_string(invitee.id), body, audience);
}

GameReply invite(GameContext& c, const char* field, int type) {
    Role* invitee = otherRole(c, field);
    if (!c.in.ok()) return badFields(c);
    if (!invitee) return refused(std::string(field) + ": no other player of this server");
    // The pending sets live on the invitee's role, keyed by the inviter's id. Inviting twice keeps
    // one entry but pushes the notice again.
    std::set<int>& pending = type == kFightGroupInvitation   ? invitee->fightGroupInviters
                             : type == kApprenticeApplication ? invitee->apprenticeApplicants
                                                              : invitee->clanInviters;
    pending.insert(c.role->id);
    pushInvitation(c, *invitee, type);
    return GameReply::ok(true);
}

GameReply inviteFightGroup(GameContext& c) { return invite(c, "inviteeId", kFightGroupInvitation); }
GameReply applyApprentice(GameContext& c) { return invite(c, "masterId", kApprenticeApplication); }
GameReply inviteJoiningClan(GameContext& c) { return invite(c, "inviteeId", kClanInvitation); }

// Answers fight group invitations only: the clan and apprentice sets are not consulted.
GameReply acceptInvitation(GameContext& c) {
    const int inviter = c.in.integer("inviter");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    const Role* leader = c.state.role(inviter);
    if (!leader || !role.fightGroupInviters.count(inviter)) {
        return GameReply::refused(kNoSuchInvitation, "inviter: no invitation of that player");
    }
    // Accepting one invitation drops them all: with 7 and 9 pending, accepting 7 also forgets 9,
    // who would have to invite again.
    role.fightGroupInviters.clear();
    return GameReply::ok(joinFightGroup(c, *leader));
}

GameReply acceptApprenticeApplication(GameContext& c) {
    const int applicantId = c.in.integer("applicantId");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    const Role* applicant = c.state.role(applicantId);
    // The erase both tests for the application and uses it up, so accepting the same applicant a
    // second time is refused. For an unknown role the test stops before the erase and the set
    // stays as it was.
    if (!applicant || !role.apprenticeApplicants.erase(applicantId)) {
        return GameReply::refused(kNoSuchApplication, "applicantId: no application of that player");
    }
    role.apprentices.insert(applicantId);
    Json::Value apprenticeship;
    // The record is built for the reply; the role itself keeps just the applicant's id.
    apprenticeship["id"] = c.state.nextId();
    apprenticeship["actor"] = actorBean(*applicant);
    apprenticeship["status"] = 1;
    apprenticeship["startTime"] = Json::Int64(millisecondsBetween(Clock::time_point(), c.state.now()));
    return GameReply::ok(apprenticeship);
}

GameReply taskStatus(GameContext& c) {
    const int id = c.in.integer("taskId");
    if (!c.in.ok()) return badFields(c);
    // Looked up with find, since operator[] would add an empty task under an unknown id.
    const auto held = c.role->tasks.find(id);
    if (held == c.role->tasks.end()) return refused("taskId: not accepted");
    return GameReply::ok(held->second);
}

GameReply eventNotice(GameContext& c) { return GameReply::ok(c.world().eventNotice); }

GameReply pickOnlineReward(GameContext& c) {
    Role& role = *c.role;
    const OnlineReward& reward = c.world().onlineReward;
    const Clock::time_point now = c.state.now();
    // A default due time means the countdown has not been started by addHudFields. Without this
    // test such a role would pass as long overdue and be paid at once.
    if (role.onlineRewardDue == Clock::time_point() || now < role.onlineRewardDue) {
        return GameReply::refused(kRewardNotDue, "the online reward is not due yet");
    }
    // The next wait runs from the pick, not from the old due time, so lateness earns nothing
    // extra: due at 1000 ms, picked at 1700 with an interval of 500, the next is due at 2200.
    role.onlineRewardDue = now + std::chrono::milliseconds(reward.intervalMilliseconds);
    Json::Value result;
    result["reward"] = giveAwards(c.state, role, reward.reward);
    result["remainTime"] = Json::Int64(reward.intervalMilliseconds);
    return GameReply::ok(result);
}

}  // namespace

// Starts the online reward's countdown the first time it runs for a role; later calls find the due
// time set and report what is left without restarting it.
void addHudFields(State& state, Role& role, Json::Value& bean) {
    const Clock::time_point now = state.now();
    if (role.onlineRewardDue == Clock::time_point()) {
        role.onlineRewardDue = now + std::chrono::milliseconds(state.world().onlineReward.firstMilliseconds);
    }
    // An overdue reward shows 0 rather than a negative time.
    bean["onlineRewardRemainTime"] = Json::Int64(std::max<int64_t>(0, millisecondsBetween(now, role.onlineRewardDue)));
}

// The handlers sit in the unnamed namespace, so other source files reach them through this table,
// by command name.
const CommandTable kHudCommands = {
    {"taskStatus", taskStatus},
    {"inviteFightGroup", inviteFightGroup},
    {"applyApprentice", applyApprentice},
    {"inviteJoiningClan", inviteJoiningClan},
    {"acceptInvitation", acceptInvitation},
    {"acceptApprenticeApplication", acceptApprenticeApplication},
    {"eventNotice", eventNotice},
    {"pickOnlineReward", pickOnlineReward},
};

}  // namespace standin
