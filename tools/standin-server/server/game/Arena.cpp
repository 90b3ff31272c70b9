// The game server's side of the arena: the dashboard of the sender's standing,
// today's challenges, the awards it may collect and the news; the matching, which
// picks candidates from the server's roles and fights the matched one; the awards,
// each paid once; and the two ranking boards, by level and by arena credit.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "server/Battle.h"
#include "server/GameCommand.h"
#include "server/Records.h"

namespace standin {

namespace {

// The candidates a matching offers at most.
constexpr size_t kCandidates = 5;
// The battle type of an arena challenge.
constexpr int kArenaBattle = 6;
constexpr int kPageSize = 10;

// One place on the board. `role` points into the state and is not owned; rankings start at 1, and
// the dashboard uses 0 for a role that has no place.
struct Standing {
    const Role* role;
    int ranking;
    int credit;
};

// The arena board of the sender's server: the world's standings first, by their
// ranking, then every other role of the server by id with the newcomers' credit.
std::vector<Standing> arenaBoard(GameContext& c) {
    const Arena& arena = c.world().arena;
    std::vector<Standing> board;
    std::vector<int> listed;
    for (const ArenaStanding& s : arena.standings) {
        const Role* role = c.state.role(s.role);
        // Skipped standings leave no gap, because the ranking comes from the board's size: if the
        // first of three belongs to another server, the other two rank 1 and 2.
        if (!role || role->server != c.role->server) continue;
        board.push_back({role, static_cast<int>(board.size()) + 1, s.credit});
        listed.push_back(role->id);
    }
    // `listed` keeps a role that already has a standing from appearing again as a newcomer.
    for (const Role* role : c.state.rolesOfServer(c.role->server)) {
        if (std::find(listed.begin(), listed.end(), role->id) != listed.end()) continue;
        board.push_back({role, static_cast<int>(board.size()) + 1, arena.newcomerCredit});
    }
    return board;
}

// Returns an index from 0, or board.size() when the role is absent; callers must test for that
// before indexing.
size_t placeOf(const std::vector<Standing>& board, int roleId) {
    for (size_t i = 0; i < board.size(); ++i) {
        if (board[i].role->id == roleId) return i;
    }
    return board.size();
}

GameReply getArenaDashboard(GameContext& c) {
    const Arena& arena = c.world().arena;
    const std::vector<Standing> board = arenaBoard(c);
    const size_t place = placeOf(board, c.role->id);
    const Standing own = place < board.size() ? board[place] : Standing{c.role, 0, arena.newcomerCredit};
    Json::Value dashboard;
    dashboard["ranking"] = own.ranking;
    dashboard["credit"] = own.credit;
    dashboard["challengeRanking"] = own.ranking;
    dashboard["challengeCredit"] = 0;
    dashboard["honor"] = Json::Int64(c.role->honor);
    dashboard["challengeCount"] = c.role->arenaChallenges;
    dashboard["dailyChallengeMax"] = arena.dailyChallengeMax;
    dashboard["challengeCost"] = Json::Int64(arena.challengeCost);
    Json::Value awards(Json::objectValue);
    for (const Json::Value& award : arena.awards) {
        // Works on a copy, since zeroing the honour of a collected award must not alter the
        // world's own entry.
        Json::Value shown = award;
        shown["actorId"] = c.role->id;
        if (c.role->arenaAwardsTaken.count(award["id"].asInt())) shown["awardHonor"] = 0;
        awards[award["awardType"].asString()] = shown;
    }
    dashboard["awards"] = awards;
    dashboard["msgs"] = arena.news;
    return GameReply::ok(dashboard);
}

Json::Value candidate(const Standing& s) {
    Json::Value record;
    record["id"] = s.role->id;
    record["actorId"] = s.role->id;
    record["ranking"] = s.ranking;
    record["credit"] = s.credit;
    record["image"] = s.role->image;
    record["name"] = s.role->name;
    record["profession"] = s.role->profession;
    return record;
}

// The candidates nearest the sender on the board; the matched one stands just
// above it (just below for the first).
GameReply getArenaAdversaries(GameContext& c) {
    Role& role = *c.role;
    const Arena& arena = c.world().arena;
    // The refusals here come before the charge, the challenge count and the fight, so a refused
    // request changes nothing.
    if (role.openFight != 0) return refused("the role is in a fight already");
    const std::vector<Standing> board = arenaBoard(c);
    const size_t place = placeOf(board, role.id);
    std::vector<Standing> others;
    for (size_t i = 0; i < board.size(); ++i) {
        if (i != place) others.push_back(board[i]);
    }
    if (others.empty()) return refused("no other role stands in the arena");
    // A role without a place counts as one below the last, so its nearest rivals are the bottom
    // ones.
    const int ownRanking = place < board.size() ? board[place].ranking : static_cast<int>(board.size()) + 1;
    // Stable, so of two at equal distance the higher placed comes first. With own ranking 4 on a
    // board of 8, the order is 3, 5, 2, 6, 1, 7, 8 and the cut keeps 3, 5, 2, 6, 1.
    std::stable_sort(others.begin(), others.end(), [ownRanking](const Standing& a, const Standing& b) {
        return std::abs(a.ranking - ownRanking) < std::abs(b.ranking - ownRanking);
    });
    if (others.size() > kCandidates) others.resize(kCandidates);
    // Back in ranking order, 1, 2, 3, 5, 6 in that example, which the search below relies on: the
    // last entry above the sender is the closest one, here index 2. For the first on the board
    // nothing matches and index 0, ranking 2, stays.
    std::sort(others.begin(), others.end(), [](const Standing& a, const Standing& b) { return a.ranking < b.ranking; });
    size_t matched = 0;
    for (size_t i = 0; i < others.size(); ++i) {
        if (others[i].ranking < ownRanking) matched = i;
    }
    // Challenges past the daily number cost token first and gold for the rest: at a cost of 50, a
    // role with 30 token and 100 gold ends with 0 and 80. The sum is tested before anything is
    // taken, so a refusal leaves both as they were.
    if (role.arenaChallenges >= arena.dailyChallengeMax) {
        const int64_t cost = arena.challengeCost;
        if (role.token + role.gold < cost) return GameReply::refused(status::kGoldShort, "too little token and gold");
        const int64_t fromToken = std::min(role.token, cost);
        role.token -= fromToken;
        role.gold -= cost - fromToken;
    }
    ++role.arenaChallenges;
    Json::Value result;
    Json::Value adversaries(Json::arrayValue);
    for (const Standing& s : others) adversaries.append(candidate(s));
    result["adversaries"] = adversaries;
    result["adversaryIndex"] = static_cast<int>(matched);
    result["fightReport"] = fightRole(c.state, role, *others[matched].role, kArenaBattle);
    return GameReply::ok(result);
}

GameReply receiveArenaAward(GameContext& c) {
    const int id = c.in.integer("awardId");
    if (!c.in.ok()) return badFields(c);
    for (const Json::Value& award : c.world().arena.awards) {
        if (award["id"].asInt() != id) continue;
        // insert both tests and marks: its second is false when the id was there already, so the
        // honour is added once. An unknown id never gets this far and leaves no mark.
        if (!c.role->arenaAwardsTaken.insert(id).second) return refused("awardId: collected already");
        const int honour = award["awardHonor"].asInt();
        c.role->honor += honour;
        return GameReply::ok(honour);
    }
    return refused("awardId: no such award");
}

// The page `pageNum` (from 1) of `rows`, with the sender's place.
Json::Value board(const Json::Value& rows, int pageNum, int ranking) {
    const int total = static_cast<int>(rows.size());
    // Rounds up, so 23 rows make 3 pages; max keeps one empty page for no rows, which the clamp
    // below needs to give a page from 1.
    const int pages = std::max(1, (total + kPageSize - 1) / kPageSize);
    const int current = std::min(std::max(pageNum, 1), pages);
    Json::Value items(Json::arrayValue);
    // Page 3 of 23 rows covers indexes 20 to 22; the min stops the last page at the end of the
    // rows.
    for (int i = (current - 1) * kPageSize; i < std::min(total, current * kPageSize); ++i) items.append(rows[i]);
    Json::Value list = records::page(items);
    list["totalCount"] = total;
    list["pageCount"] = pages;
    list["currentPage"] = current;
    list["startIndex"] = (current - 1) * kPageSize;
    list["pageSize"] = kPageSize;
    Json::Value record;
    record["ranking"] = ranking;
    record["rankingList"] = list;
    return record;
}

// The server's roles by level, the higher first (then by id).
GameReply actorRankingList(GameContext& c) {
    const int pageNum = c.in.integer("pageNum");
    // The value sent is not used; board() counts the rows itself.
    c.in.integer("totalCount");
    if (!c.in.ok()) return badFields(c);
    std::vector<const Role*> roles = c.state.rolesOfServer(c.role->server);
    // Stable, so roles of equal level stay in the order rolesOfServer returned them, on which the
    // order by id rests.
    std::stable_sort(roles.begin(), roles.end(), [](const Role* a, const Role* b) { return a->level > b->level; });
    Json::Value rows(Json::arrayValue);
    int ranking = 0;
    for (const Role* role : roles) {
        Json::Value row;
        row["id"] = role->id;
        row["level"] = role->level;
        row["name"] = role->name;
        row["image"] = role->image;
        if (const Profession* profession = c.world().profession(role->profession)) {
            row["profession"]["id"] = profession->id;
            row["profession"]["name"] = profession->name;
        }
        rows.append(row);
        // Taken after the append, so the size is the place counted from 1.
        if (role->id == c.role->id) ranking = static_cast<int>(rows.size());
    }
    return GameReply::ok(board(rows, pageNum, ranking));
}

// Uses the same arenaBoard as the dashboard and the matching, so the three number the roles alike;
// the sender's ranking stays 0 if it has no place.
GameReply arenaRankingList(GameContext& c) {
    const int pageNum = c.in.integer("pageNum");
    c.in.integer("totalCount");
    if (!c.in.ok()) return badFields(c);
    Json::Value rows(Json::arrayValue);
    int ranking = 0;
    for (const Standing& s : arenaBoard(c)) {
        Json::Value row;
        row["actorId"] = s.role->id;
        row["actorName"] = s.role->name;
        row["credit"] = s.credit;
        row["ranking"] = s.ranking;
        rows.append(row);
        if (s.role->id == c.role->id) ranking = s.ranking;
    }
    return GameReply::ok(board(rows, pageNum, ranking));
}

}  // namespace

// The handlers sit in the unnamed namespace, so code outside reaches them through this table, by
// command name.
const CommandTable kArenaCommands = {
    {"getArenaDashboard", getArenaDashboard},
    {"getArenaAdversaries", getArenaAdversaries},
    {"receiveArenaAward", receiveArenaAward},
    {"actorRankingList", actorRankingList},
    {"arenaRankingList", arenaRankingList},
};

}  // namespace standin
