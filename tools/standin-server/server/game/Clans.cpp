// Clans: the list of every clan and each clan's members (in pages of clans.json's
// page size), applying and quitting, founding a clan, and what the clan roles'
// rights allow: handling the applications to one's clan (rights 4), expelling
// (16) and appointing (64) members of a lower or equal clan role. The clans start
// as clans.json sets them out, with its clan folk (figures who are nobody's role)
// as members and applicants; every change is kept in the servers' state, and the
// membership records of the roles concerned follow it.
//
// Refusals, each changing nothing: no such clan, application or member, a role in
// no clan (or already in one), rights or rank that do not allow it, the shaikh
// quitting or being expelled 8002; an application made before 8018; a full clan
// 8020 (also an applicant who joined another clan meanwhile, whose application
// then goes); a clan name taken 8093; an empty or too long name or description
// 1406.

#include <algorithm>
#include <string>

#include "server/GameCommand.h"
#include "server/Records.h"

namespace standin {

namespace {

using Context = GameContext;

constexpr int kShaikh = 1;
constexpr int kPlainMember = 4;
constexpr int kLowestRank = 5;
constexpr unsigned kRightApplications = 4;
constexpr unsigned kRightExpel = 16;
constexpr unsigned kRightAppoint = 64;
constexpr size_t kMaxNameBytes = 16;
constexpr size_t kMaxDescriptionBytes = 255;
constexpr int kApplicationType = 2;
constexpr int kPending = 0;

// The rights of a clan role, read as an unsigned bit set.
unsigned rightsOf(const World& world, int rank) {
    for (const Json::Value& role : world.clanRoles) {
        if (role["id"].asInt() == rank) return role["rights"].asUInt();
    }
    return 0;
}

bool mayDo(const World& world, const Clan& clan, int member, unsigned right) {
    return (rightsOf(world, records::clanRank(clan, member)) & right) != 0;
}

// The page fields every list command sends; the total count is the client's own.
int pageNumber(Context& c) {
    const int pageNum = c.in.integer("pageNum");
    c.in.integer("totalCount");
    return pageNum;
}

GameReply pageOf(Context& c, const Json::Value& items, int pageNum) {
    return GameReply::ok(records::pageOf(items, pageNum, c.world().clanPageSize));
}

// The member of the clan whose membership id is `membership`; 0 for none.
int memberWithMembership(const Clan& clan, int membership) {
    for (const auto& entry : clan.memberships) {
        if (entry.second == membership) return entry.first;
    }
    return 0;
}

std::vector<ClanApplication>::iterator applicationOf(State& state, int id) {
    std::vector<ClanApplication>& applications = state.clanApplications();
    return std::find_if(applications.begin(), applications.end(),
                        [id](const ClanApplication& application) { return application.id == id; });
}

bool clanFull(const Clan& clan) {
    const int limit = clan.level["maxMember"].asInt();
    return limit > 0 && static_cast<int>(clan.members.size()) >= limit;
}

// ---- lists

GameReply getClans(Context& c) {
    const int pageNum = pageNumber(c);
    if (!c.in.ok()) return badFields(c);
    Json::Value clans(Json::arrayValue);
    for (const Clan& clan : c.state.clans()) clans.append(records::clan(c.state, clan));
    return pageOf(c, clans, pageNum);
}

GameReply clanMembers(Context& c) {
    const int id = c.in.integer("clanId");
    const int pageNum = pageNumber(c);
    if (!c.in.ok()) return badFields(c);
    const Clan* clan = c.state.clan(id);
    if (!clan) return refused("clanId: no such clan");
    // The shaikh first, then by clan role, each role in joining order.
    std::vector<int> members = clan->members;
    std::stable_sort(members.begin(), members.end(), [clan](int a, int b) {
        return records::clanRank(*clan, a) < records::clanRank(*clan, b);
    });
    Json::Value list(Json::arrayValue);
    for (int member : members) {
        if (const RoleSeed* figure = c.state.clanFigure(member)) list.append(records::clanMember(c.state, *clan, *figure));
    }
    return pageOf(c, list, pageNum);
}

GameReply pendingClanApplication(Context& c) {
    const int pageNum = pageNumber(c);
    if (!c.in.ok()) return badFields(c);
    const Clan* clan = c.state.clanOf(c.role->id);
    if (!clan) return refused("the role belongs to no clan");
    if (!mayDo(c.world(), *clan, c.role->id, kRightApplications)) return refused("the role may not see applications");
    const Json::Value clanRecord = records::clan(c.state, *clan);
    Json::Value list(Json::arrayValue);
    for (const ClanApplication& application : c.state.clanApplications()) {
        if (application.clan != clan->id) continue;
        const RoleSeed* applicant = c.state.clanFigure(application.actor);
        if (!applicant) continue;
        Json::Value record;
        record["id"] = application.id;
        record["clan"] = clanRecord;
        Json::Value& actor = record["actor"];
        actor["id"] = applicant->id;
        actor["name"] = applicant->name;
        actor["level"] = applicant->level;
        actor["image"] = applicant->image;
        if (const Profession* profession = c.world().profession(applicant->profession)) {
            actor["profession"] = records::profession(*profession);
        }
        record["type"] = kApplicationType;
        record["status"] = kPending;
        list.append(record);
    }
    return pageOf(c, list, pageNum);
}

// ---- joining and leaving

GameReply applyJoiningClan(Context& c) {
    const int id = c.in.integer("clanId");
    if (!c.in.ok()) return badFields(c);
    const Clan* clan = c.state.clan(id);
    if (!clan) return refused("clanId: no such clan");
    if (c.state.clanOf(c.role->id)) return refused("the role belongs to a clan already");
    for (const ClanApplication& application : c.state.clanApplications()) {
        if (application.clan == id && application.actor == c.role->id) {
            return GameReply::refused(status::kClanAppliedAlready, "the role applied to this clan already");
        }
    }
    if (clanFull(*clan)) return GameReply::refused(status::kClanFull, "the clan is full");
    c.state.clanApplications().push_back({c.state.nextId(), id, c.role->id});
    return GameReply::ok(true);
}

GameReply quitFromClan(Context& c) {
    Clan* clan = c.state.clanOf(c.role->id);
    if (!clan) return refused("the role belongs to no clan");
    if (clan->owner == c.role->id) return refused("the shaikh may not quit his clan");
    c.state.leaveClan(*clan, c.role->id);
    return GameReply::ok(true);
}

GameReply createClan(Context& c) {
    const std::string name = c.in.text("clanName");
    const std::string description = c.in.text("desc");
    if (!c.in.ok()) return badFields(c);
    if (c.state.clanOf(c.role->id)) return refused("the role belongs to a clan already");
    if (name.empty() || name.size() > kMaxNameBytes || description.empty() ||
        description.size() > kMaxDescriptionBytes) {
        return GameReply::refused(status::kClanTextRefused, "clanName or desc: empty or too long");
    }
    for (const Clan& clan : c.state.clans()) {
        if (clan.name == name) return GameReply::refused(status::kClanNameTaken, "clanName: taken");
    }
    Clan clan;
    clan.id = c.state.nextId();
    clan.name = name;
    clan.description = description;
    clan.owner = c.role->id;
    clan.level = c.world().clans.empty() ? Json::Value(Json::objectValue) : c.world().clans.front().level;
    clan.level["level"] = 1;
    c.state.clans().push_back(clan);
    Clan& founded = c.state.clans().back();
    c.state.joinClan(founded, c.role->id);
    // The founder's applications elsewhere go with his new membership.
    std::vector<ClanApplication>& applications = c.state.clanApplications();
    const int founder = c.role->id;
    applications.erase(std::remove_if(applications.begin(), applications.end(),
                                      [founder](const ClanApplication& a) { return a.actor == founder; }),
                       applications.end());
    return GameReply::ok(c.role->clanMemberShip);
}

// ---- handling applications

GameReply approveClanApplication(Context& c) {
    const int id = c.in.integer("cwlid");
    const int applicantId = c.in.integer("applicantId");
    if (!c.in.ok()) return badFields(c);
    Clan* clan = c.state.clanOf(c.role->id);
    if (!clan) return refused("the role belongs to no clan");
    if (!mayDo(c.world(), *clan, c.role->id, kRightApplications)) return refused("the role may not approve");
    auto application = applicationOf(c.state, id);
    if (application == c.state.clanApplications().end() || application->clan != clan->id) {
        return refused("cwlid: no such application to the role's clan");
    }
    if (application->actor != applicantId) return refused("applicantId: not the application's applicant");
    if (c.state.clanOf(applicantId)) {
        c.state.clanApplications().erase(application);
        return GameReply::refused(status::kClanFull, "the applicant joined another clan");
    }
    if (clanFull(*clan)) return GameReply::refused(status::kClanFull, "the clan is full");
    c.state.clanApplications().erase(application);
    c.state.joinClan(*clan, applicantId);
    return GameReply::ok(true);
}

GameReply declineClanApplication(Context& c) {
    const int id = c.in.integer("cwlid");
    if (!c.in.ok()) return badFields(c);
    const Clan* clan = c.state.clanOf(c.role->id);
    if (!clan) return refused("the role belongs to no clan");
    if (!mayDo(c.world(), *clan, c.role->id, kRightApplications)) return refused("the role may not decline");
    auto application = applicationOf(c.state, id);
    if (application == c.state.clanApplications().end() || application->clan != clan->id) {
        return refused("cwlid: no such application to the role's clan");
    }
    c.state.clanApplications().erase(application);
    return GameReply::ok(true);
}

// ---- officers

GameReply appointClanRole(Context& c) {
    const int membership = c.in.integer("appointeeId");
    const int rank = c.in.integer("roleId");
    if (!c.in.ok()) return badFields(c);
    Clan* clan = c.state.clanOf(c.role->id);
    if (!clan) return refused("the role belongs to no clan");
    const int me = c.role->id;
    const int appointee = memberWithMembership(*clan, membership);
    if (!appointee || appointee == me) return refused("appointeeId: no other member of the role's clan");
    if (rank < kShaikh || rank > kLowestRank) return refused("roleId: no such clan role");
    const int myRank = records::clanRank(*clan, me);
    if (!mayDo(c.world(), *clan, me, kRightAppoint) || myRank > records::clanRank(*clan, appointee) || myRank > rank) {
        return refused("the role's clan role does not allow this appointment");
    }
    if (rank == kShaikh) {
        // Handing the clan over: the old shaikh steps down to the next role.
        clan->ranks.erase(appointee);
        clan->ranks[clan->owner] = kShaikh + 1;
        clan->owner = appointee;
    } else if (rank == kPlainMember) {
        clan->ranks.erase(appointee);
    } else {
        clan->ranks[appointee] = rank;
    }
    c.state.refreshClanMemberships(*clan);
    return GameReply::ok(true);
}

GameReply expelClanMember(Context& c) {
    const int membership = c.in.integer("memberId");
    if (!c.in.ok()) return badFields(c);
    Clan* clan = c.state.clanOf(c.role->id);
    if (!clan) return refused("the role belongs to no clan");
    const int me = c.role->id;
    const int member = memberWithMembership(*clan, membership);
    if (!member || member == me) return refused("memberId: no other member of the role's clan");
    if (member == clan->owner) return refused("the shaikh may not be expelled");
    if (!mayDo(c.world(), *clan, me, kRightExpel) ||
        records::clanRank(*clan, me) > records::clanRank(*clan, member)) {
        return refused("the role's clan role does not allow this expulsion");
    }
    c.state.leaveClan(*clan, member);
    return GameReply::ok(true);
}

}  // namespace

const CommandTable kClansCommands = {
    {"getClans", getClans},
    {"clanMembers", clanMembers},
    {"pendingClanApplication", pendingClanApplication},
    {"applyJoiningClan", applyJoiningClan},
    {"quitFromClan", quitFromClan},
    {"createClan", createClan},
    {"approveClanApplication", approveClanApplication},
    {"declineClanApplication", declineClanApplication},
    {"appointClanRole", appointClanRole},
    {"expelClanMember", expelClanMember},
};

}  // namespace standin
