// The game server: the initial call that opens a game session, the commands of a
// session (maps, NPCs, tasks, bag, topics, the session itself) and
// the long poll. A command's sender is the role of the session its token opened;
// an unknown or expired token is answered with status 8001.

#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "server/Answers.h"
#include "server/GameCommand.h"
#include "server/Battle.h"
#include "server/Protocol.h"
#include "server/Records.h"

namespace standin {

namespace {

// A server with this status or a higher one takes no role in: initialCall refuses to open a
// session there.
constexpr int kServerClosed = 2;
// The most messages one poll answers; the rest wait for the next poll.
constexpr size_t kMessagesPerPoll = 64;

using Context = GameContext;

// ---- the session

GameReply initialCall(Context& c) {
    // Refusals come in the order fields, master session, role, server. openGameSession follows the
    // last of them, so a refused call opens no session.
    const int actorId = c.in.integer("actorId");
    const std::string msid = c.in.text("msid");
    if (!c.in.ok()) return badFields(c);
    LiveAccount* account = c.state.accountOfMasterSession(msid);
    if (!account) return GameReply::refused(status::kSessionEnded, "msid: no master session");
    Role* role = c.state.role(actorId);
    // A role of another account gets the same answer as one that does not exist; `msid` decides
    // whose roles may be opened.
    if (!role || role->account != account->account.id) return refused("actorId: no role of this account");
    const GameServer* server = c.world().server(role->server);
    if (!server || server->status >= kServerClosed) return refused("the role's server is closed");

    const World& world = c.world();
    GameSession& session = c.state.openGameSession(*role);
    // The world's constants are the base of the record. The fields set below replace constants of
    // the same name, so this copy has to come first.
    Json::Value bean = world.constants;
    bean["sessionId"] = session.token;
    bean["gameId"] = world.gameId();
    bean["userId"] = account->account.id;
    bean["serverId"] = role->server;
    bean["sourceId"] = world.source["id"];
    bean["actor"] = records::leadingActor(world, *role);
    bean["vips"] = world.vips;
    const auto vipRecord = world.vipRecords.find(role->id);
    if (vipRecord != world.vipRecords.end()) bean["actor"]["vipRecord"] = vipRecord->second;
    // The first top-up flag goes once the role claimed its first top-up reward.
    if (role->claimedRewards.count("TOPUP_FIRST")) bean["firstTopup"] = false;
    Json::Value& professions = bean["professions"];
    professions = Json::Value(Json::arrayValue);
    for (const Profession& p : world.professions) professions.append(records::profession(p));
    Json::Value& roles = bean["actorList"];
    roles = Json::Value(Json::arrayValue);
    for (int id : account->roles) {
        if (const Role* r = c.state.role(id)) roles.append(records::player(world, *r, c.gameUrl));
    }
    bean["completedTaskIds"] = Json::Value(Json::arrayValue);
    for (int done : role->completedTasks) bean["completedTaskIds"].append(done);
    // The record has room for one held task and, below, one to be accepted. The null tests let the
    // first match in and pass over later ones. A held task that the world does not know is
    // skipped.
    for (const auto& held : role->tasks) {
        const Task* task = world.task(held.first);
        if (task && bean["myTask"].isNull()) bean["myTask"] = records::actorTask(world, *role, *task, held.second);
    }
    for (const Task& task : world.tasks) {
        // A task counts as new when the role neither holds it nor has handed it in.
        if (!role->tasks.count(task.id) && !role->completedTasks.count(task.id) && bean["task"].isNull()) {
            bean["task"] = records::npcTask(world, task, task.npc, records::kTaskAcceptable);
        }
    }
    bean["unreadEmails"] = unreadMailCount(world, *role);
    addHudFields(c.state, *role, bean);
    addMeditationFields(c.state, *role, bean);
    bean["fightGroup"] = fightGroupRecord(c.state, *role);
    return GameReply::ok(bean);
}

// The check has happened by the time this runs: answerGame refuses a token without a session
// before it calls any command of the tables.
GameReply checkOnline(Context&) {
    return GameReply::ok();
}

GameReply signout(Context& c) {
    c.state.endGameSession(c.session->token);
    return GameReply::ok();
}

GameReply debug(Context& c) {
    // Read so that a request without the field is refused; the text itself is not used.
    c.in.text("data");
    if (!c.in.ok()) return badFields(c);
    return GameReply::ok();
}

GameReply getLeadingActor(Context& c) {
    return GameReply::ok(records::leadingActor(c.world(), *c.role));
}

// ---- maps

GameReply enterMap(Context& c) {
    const std::string mapId = c.in.text("baseMapId");
    if (!c.in.ok()) return badFields(c);
    const GameMap* map = c.world().map(mapId);
    if (!map) return refused("baseMapId: no such map");
    Role& role = *c.role;
    // The role keeps its cell on the map it stood on; on another map it starts
    // where the map starts.
    int x = role.x, y = role.y;
    // The stored cell is tested even on the same map, so a role whose cell is not walkable is put
    // on the start cell.
    if (role.map != mapId || !map->description.walkable(x, y)) {
        x = map->description.startColumn;
        y = map->description.startRow;
    }
    Json::Value others(Json::arrayValue);
    for (const Role* other : c.state.rolesOnMap(mapId, role.server)) {
        // The role may be on this map already, so it is left out of the list of others by its id.
        if (other->id != role.id) others.append(records::mapPosition(c.world(), *other, records::kEnter));
    }
    c.state.enterMap(role, mapId, x, y);
    return GameReply::ok(others);
}

GameReply mapInfo(Context& c) {
    const std::string mapId = c.in.text("mapId");
    // The field must be there and be "true" or "false", but its value changes nothing here.
    c.in.flag("fresh");
    if (!c.in.ok()) return badFields(c);
    const GameMap* map = c.world().map(mapId);
    if (!map) return refused("mapId: no such map");
    return GameReply::ok(records::mapInfo(c.world(), *map, *c.role));
}

GameReply mapPosition(Context& c) {
    const std::string mapId = c.in.text("toMapId");
    const int x = c.in.integer("toX");
    const int y = c.in.integer("toY");
    c.in.flag("taskCheck");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    // The client's map must agree with the server's before the cell is looked at, because `x` and
    // `y` mean nothing on another map. A refusal leaves the role where it was.
    if (!role.onMap || role.map != mapId) return refused("toMapId: the role does not stand on that map");
    const GameMap* map = c.world().map(mapId);
    if (!map || !map->description.walkable(x, y)) return refused("toX, toY: no walkable cell of the map");
    c.state.moveOnMap(role, x, y);
    return GameReply::ok(true);
}

// The exits from the role's map to `targetMapId`, fewest first (each map visited
// once); none when the role stands there. A map that no exit reaches is refused.
GameReply transmissionRoute(Context& c) {
    const std::string targetId = c.in.text("targetMapId");
    if (!c.in.ok()) return badFields(c);
    const World& world = c.world();
    if (!world.map(targetId)) return refused("targetMapId: no such map");
    const std::string& startId = c.role->map;
    // Breadth first: for each map reached, the map and exit it was reached by.
    std::map<std::string, std::pair<std::string, const MapLink*>> reachedBy{{startId, {"", nullptr}}};
    std::vector<std::string> frontier{startId};
    // `frontier` grows while it is read, so the loop goes by index: push_back may move the
    // elements and would invalidate iterators. The first way found to a map uses the fewest exits,
    // and later ones are skipped. With exits from A to B, B to C and A to C, C is noted as reached
    // from A. A target equal to the start ends the loop at once, and the route is empty.
    for (size_t next = 0; next < frontier.size() && !reachedBy.count(targetId); ++next) {
        const GameMap* map = world.map(frontier[next]);
        // An exit may name a map the world does not have; such a map leads nowhere further.
        if (!map) continue;
        for (const MapLink& link : map->links) {
            if (reachedBy.count(link.to)) continue;
            reachedBy[link.to] = {map->id, &link};
            frontier.push_back(link.to);
        }
    }
    if (!reachedBy.count(targetId)) return refused("targetMapId: no way leads there");
    std::vector<Json::Value> backwards;
    // Follows the notes from the target back to the start, which gives the exits in reverse; the
    // last loop turns them round. The start's own note has a null exit, and the walk stops before
    // reading it.
    for (std::string at = targetId; at != startId;) {
        const auto& step = reachedBy.at(at);
        backwards.push_back(records::mapLink(world, *world.map(step.first), *step.second));
        at = step.first;
    }
    Json::Value route(Json::arrayValue);
    for (auto link = backwards.rbegin(); link != backwards.rend(); ++link) route.append(*link);
    return GameReply::ok(route);
}

// ---- NPCs and tasks

const Npc* npcOf(Context& c) {
    // A null result has two causes, a bad field or an unknown id. Callers therefore ask in.ok()
    // first and report an unknown NPC only after that.
    const int id = c.in.integer("npcId");
    return c.in.ok() ? c.world().npc(id) : nullptr;
}

GameReply getNpc(Context& c) {
    const Npc* npc = npcOf(c);
    if (!c.in.ok()) return badFields(c);
    if (!npc) return refused("npcId: no such NPC");
    return GameReply::ok(records::npc(c.world(), *npc, *c.role));
}

GameReply npcDialogs(Context& c) {
    const Npc* npc = npcOf(c);
    if (!c.in.ok()) return badFields(c);
    if (!npc) return refused("npcId: no such NPC");
    // An NPC without dialogs is answered with an empty array, so the reply is a list in either
    // case.
    const Json::Value& dialogs = npc->record["dialogs"];
    return GameReply::ok(dialogs.isArray() ? dialogs : Json::Value(Json::arrayValue));
}

// Takes the two lists from the full NPC record for this role, so they agree with what getNpc
// answers.
Json::Value npcTasks(Context& c, const Npc& npc) {
    const Json::Value record = records::npc(c.world(), npc, *c.role);
    Json::Value tasks;
    tasks["acceptableTasks"] = record["acceptableTasks"];
    tasks["handinTasks"] = record["handinTasks"];
    return tasks;
}

GameReply getNpcTasks(Context& c) {
    const Npc* npc = npcOf(c);
    if (!c.in.ok()) return badFields(c);
    if (!npc) return refused("npcId: no such NPC");
    return GameReply::ok(npcTasks(c, *npc));
}

GameReply acceptableTasks(Context& c) {
    Json::Value list(Json::arrayValue);
    for (const Npc& npc : c.world().npcs) {
        Json::Value tasks = npcTasks(c, npc);
        // NPCs with nothing to accept are left out, even when a task can be handed in to them.
        if (!tasks["acceptableTasks"].empty()) list.append(tasks);
    }
    return GameReply::ok(list);
}

Json::Value roleTasks(Context& c) {
    Json::Value list(Json::arrayValue);
    for (const auto& held : c.role->tasks) {
        // A held task that is no longer in the world has no record to show and is passed over.
        if (const Task* task = c.world().task(held.first)) {
            list.append(records::actorTask(c.world(), *c.role, *task, held.second));
        }
    }
    return list;
}

GameReply myTasks(Context& c) {
    return GameReply::ok(roleTasks(c));
}

// The reply is the role's whole task list with the new task in it. The refusals for a task held or
// handed in keep a repeated request from setting its state back to in progress.
GameReply acceptTask(Context& c) {
    const int id = c.in.integer("taskId");
    if (!c.in.ok()) return badFields(c);
    const Task* task = c.world().task(id);
    if (!task) return refused("taskId: no such task");
    if (c.role->tasks.count(id)) return refused("taskId: accepted already");
    if (c.role->completedTasks.count(id)) return refused("taskId: handed in already");
    c.role->tasks[id] = records::kTaskInProgress;
    return GameReply::ok(roleTasks(c));
}

GameReply abandonTask(Context& c) {
    const int id = c.in.integer("taskId");
    if (!c.in.ok()) return badFields(c);
    if (!c.role->tasks.count(id)) return refused("taskId: not accepted");
    const Task* task = c.world().task(id);
    // Only a task the world knows can be mandatory, so a held one that it lacks can still be given
    // up.
    if (task && task->record["mandatory"].asBool()) {
        return GameReply::refused(status::kTaskMandatory, "taskId: a mandatory task stays");
    }
    c.role->tasks.erase(id);
    return GameReply::ok(true);
}

GameReply monsterInfo(Context& c) {
    const int id = c.in.integer("monsterId");
    if (!c.in.ok()) return badFields(c);
    // Searches the groups in the world's order; if an id stands in several, the first monster
    // found is answered.
    for (const MonsterGroup& group : c.world().monsterGroups) {
        for (const Json::Value& monster : group.monsters) {
            if (monster["id"].asInt() == id) return GameReply::ok(monster);
        }
    }
    return refused("monsterId: no such monster");
}

// ---- battles

// A battle against a monster group of the map the role stands on: the group of
// `mapMonsterId`, or for 0 (a random encounter) the map's first group.
GameReply startPVCBattle(Context& c) {
    const int groupId = c.in.integer("mapMonsterId");
    const std::string mapId = c.in.text("mapId");
    c.in.flag("force");
    if (!c.in.ok()) return badFields(c);
    Role& role = *c.role;
    if (!role.onMap || role.map != mapId) return refused("mapId: the role does not stand on that map");
    const GameMap* map = c.world().map(mapId);
    if (!map || map->monsterGroups.empty()) return refused("mapId: no monster group stands on that map");
    // On a map with the groups 12 and 15, an id of 0 chooses 12 and 15 chooses itself, while 20 is
    // refused below.
    const int chosen = groupId == 0 ? map->monsterGroups.front() : groupId;
    if (std::find(map->monsterGroups.begin(), map->monsterGroups.end(), chosen) == map->monsterGroups.end()) {
        return refused("mapMonsterId: no monster group of that map");
    }
    // The group is dereferenced without a test, so the world must hold every group that a map
    // lists.
    return GameReply::ok(fightMonsterGroup(c.state, role, *c.world().monsterGroup(chosen)));
}

// The client has played the battle out: the server no longer counts the role in it.
GameReply removeActorFightStatus(Context& c) {
    const int fightId = c.in.integer("fightId");
    if (!c.in.ok()) return badFields(c);
    // 0 stands for no open fight and is tested by itself, or a `fightId` of 0 would match a role
    // that is not in one.
    if (c.role->openFight == 0 || c.role->openFight != fightId) return refused("fightId: no open fight of the role");
    c.role->openFight = 0;
    return GameReply::ok();
}

// ---- the treasure dig

// The direction from the dug cell to the treasure as the client reads "tips": 0
// here, 10 right, 20 down, 30 left, 40 up; the larger distance decides.
int treasureTips(const Treasure& t, int x, int y) {
    // From cell (3, 4) to a treasure at (8, 2) the distances are 5 and -2, so the answer is 10,
    // right. Equal distances count as horizontal: 3 and 3 also give 10.
    const int dx = t.x - x, dy = t.y - y;
    if (dx == 0 && dy == 0) return 0;
    if (std::abs(dx) >= std::abs(dy)) return dx > 0 ? 10 : 30;
    return dy > 0 ? 20 : 40;
}

// Digs on the role's cell: free while the role has free digs, else for the price
// in gold when the client says it pays. The chest is found once.
GameReply digTreasuer(Context& c) {
    const int x = c.in.integer("x");
    const int y = c.in.integer("y");
    const bool paying = c.in.flag("gold");
    if (!c.in.ok()) return badFields(c);
    const Treasure& treasure = c.world().treasure;
    Role& role = *c.role;
    if (role.treasureFound) return GameReply::refused(status::kTreasureMapUsed, "the chest was found already");
    if (treasure.map.empty() || !role.onMap || role.map != treasure.map) {
        return GameReply::refused(status::kNothingToDig, "no treasure lies on the role's map");
    }
    const GameMap* map = c.world().map(role.map);
    if (!map || !map->description.walkable(x, y)) return refused("x, y: no walkable cell of the map");
    // Counts the digs made before this one: with `freeTimes` of 3 the first three are free and the
    // fourth has to be paid. While free digs are left, nothing is charged even if the client says
    // it pays.
    const bool free = role.treasureDigs < treasure.freeTimes;
    if (!free && !paying) return GameReply::refused(status::kNoFreeDig, "no free dig left");
    if (!free && role.gold < treasure.price) return GameReply::refused(status::kDigGoldShort, "too little gold");

    // All refusals lie above this line, so a refused dig costs neither gold nor a free dig.
    if (!free) role.gold -= treasure.price;
    ++role.treasureDigs;
    Json::Value result;
    result["count"] = role.treasureDigs;
    result["freeTimes"] = treasure.freeTimes;
    // This is the price of a dig, given for free digs too, and not the gold the role has left.
    result["gold"] = Json::Int64(treasure.price);
    const int tips = treasureTips(treasure, x, y);
    result["tips"] = tips;
    if (tips == 0) {
        // From here on the check at the top refuses further digs, which keeps the chest from being
        // given twice.
        role.treasureFound = true;
        result["chest"] = giveAwards(c.state, role, treasure.chest);
    }
    return GameReply::ok(result);
}

// ---- bag

// Tidying puts the stacks of one article and level together: every stack joins
// the one of the lowest id (the members are ordered by id), which frees the cells
// of the others. Equipment stays as it is.
GameReply tidyupPack(Context& c) {
    const int id = c.in.integer("actorPackId");
    if (!c.in.ok()) return badFields(c);
    const std::string key = std::to_string(id);
    if (!c.role->packs.isMember(key)) return refused("actorPackId: no pack of this role");
    Json::Value& properties = c.role->packs[key]["properties"];
    // The names are a copy, so members can be removed while the loop runs.
    std::vector<std::string> ids = properties.getMemberNames();
    // Sorted as numbers, since the order of the texts would put "10" before "9" and keep the wrong
    // stack.
    std::sort(ids.begin(), ids.end(),
              [](const std::string& a, const std::string& b) { return std::stoll(a) < std::stoll(b); });
    std::map<std::pair<int, int>, std::string> firstOfKind;
    for (const std::string& item : ids) {
        Json::Value& stack = properties[item];
        const std::pair<int, int> kind{stack["articleId"].asInt(), stack["level"].asInt()};
        // emplace leaves an existing entry alone and points to it, so `first` names the stack to
        // join. Stacks 9 and 10 of one article and level, with counts 2 and 3, become stack 9 with
        // 5.
        const auto first = firstOfKind.emplace(kind, item);
        if (first.second) continue;
        Json::Value& joined = properties[first.first->second];
        joined["count"] = joined["count"].asInt() + stack["count"].asInt();
        // `stack` refers to the member removed here, so its count has to be added before this line
        // and it must not be used after it.
        properties.removeMember(item);
    }
    return GameReply::ok(c.role->packs[key]);
}

// ---- push topics

// The topic texts of a list of topic records; false when one is no such record.
bool topicTexts(const Json::Value& list, std::vector<std::string>& texts) {
    // The object test comes before the lookup because jsoncpp's find expects an object. On false,
    // `texts` may hold the topics read before the bad one, so callers drop it.
    for (const Json::Value& topic : list) {
        static const std::string kKey = "stTopic";
        const Json::Value* text = topic.isObject() ? topic.find(kKey.data(), kKey.data() + kKey.size()) : nullptr;
        if (!text || !text->isString() || text->asString().empty()) return false;
        texts.push_back(text->asString());
    }
    return true;
}

// The session hears `topic` from now on; the first time, also the chat lines said
// on it before.
void listen(State& state, GameSession& session, const Role& role, const std::string& topic) {
    // answerPoll comes through here for its topics with every poll, so hearEarlierLines is also
    // called for topics the session already has and must tell by itself which lines are new to it.
    session.topics.insert(topic);
    hearEarlierLines(state, session, role, topic);
}

GameReply changeTopics(Context& c, bool add) {
    const Json::Value list = c.in.json("topics", Json::arrayValue);
    if (!c.in.ok()) return badFields(c);
    std::vector<std::string> topics;
    if (!topicTexts(list, topics)) return GameReply::refused(status::kBadRequest, "topics: not a list of topics");
    // All or nothing: a topic the role may not hear refuses the whole command.
    for (const std::string& topic : topics) {
        // The command itself was well formed, so the reply is an ok with false and not a refusal.
        // Checking in a loop of its own keeps the session's topics unchanged when a later topic
        // fails. Removal needs no permission.
        if (add && !c.state.mayListen(*c.role, topic)) return GameReply::ok(false);
    }
    for (const std::string& topic : topics) {
        if (add) {
            listen(c.state, *c.session, *c.role, topic);
        } else {
            c.session->topics.erase(topic);
        }
    }
    return GameReply::ok(true);
}

GameReply addTopic(Context& c) {
    return changeTopics(c, true);
}

GameReply removeTopic(Context& c) {
    return changeTopics(c, false);
}

// Every command but the initial call needs a session.
const CommandTable kSessionCommands = {
    {"checkOnline", checkOnline},
    {"signout", signout},
    {"debug", debug},
    {"getLeadingActor", getLeadingActor},
    {"enterMap", enterMap},
    {"mapInfo", mapInfo},
    {"mapPosition", mapPosition},
    {"transmissionRoute", transmissionRoute},
    {"getNPC", getNpc},
    {"npcDialogs", npcDialogs},
    {"getNPCTasks", getNpcTasks},
    {"acceptableTasks", acceptableTasks},
    {"myTasks", myTasks},
    {"acceptTask", acceptTask},
    {"abandonTask", abandonTask},
    {"monsterInfo", monsterInfo},
    {"startPVCBattle", startPVCBattle},
    {"removeActorFightStatus", removeActorFightStatus},
    {"digTreasuer", digTreasuer},
    {"tidyupPack", tidyupPack},
    {"addTopic", addTopic},
    {"removeTopic", removeTopic},
};

// Searches the tables in their listed order, so a name found in two of them is answered by the
// earlier one. The name must match exactly, including case.
const GameCommand* command(const std::string& name) {
    for (const CommandTable* table : gameCommandTables()) {
        for (const GameCommand& c : *table) {
            if (name == c.name) return &c;
        }
    }
    return nullptr;
}

}  // namespace

const std::vector<const CommandTable*>& gameCommandTables() {
    // Holds the addresses of the tables, not copies. Commands of a new table are reached only once
    // it is listed here.
    static const std::vector<const CommandTable*> tables = {
        &kSessionCommands,
        &kPlayersCommands,
        &kMapActionsCommands,
        &kEventsCommands,
        &kTasksCommands,
        &kPaymentCommands,
        &kShopsCommands,
        &kHudCommands,
        &kRewardsCommands,
        &kArenaCommands,
        &kMarketCommands,
        &kChatCommands,
        &kRoleActionsCommands,
        &kMailCommands,
        &kWarehouseCommands,
        &kSkillsCommands,
        &kDailyTasksCommands,
        &kEnhanceCommands,
        &kMentorsCommands,
        &kClansCommands,
        &kEquipmentUpgradeCommands,
        &kInstancesCommands,
        &kMercenariesCommands,
        &kEvolutionCommands,
        &kMercenaryDetailCommands,
        &kChallengesCommands,
        &kMercenaryInnCommands,
        &kMeditationCommands,
        &kTrumpsCommands,
        &kCultivationCommands,
        &kForgeCommands,
        &kDiceCommands,
        &kAchievementsCommands,
        &kCheckInCommands,
        &kOnlineEventsCommands,
        &kFightGroupsCommands,
    };
    return tables;
}

Json::Value answerGame(State& state, const FormFields& fields, const std::string& gameUrl) {
    // One reader serves the whole request: the context refers to it, so the command reads its own
    // fields through it and a fault noted here would show in its ok() too.
    FieldReader in(fields);
    const std::string cmd = in.text("cmd");
    if (!in.ok()) return gameEnvelope("", GameReply::refused(status::kBadRequest, in.fault()));
    Context context{state, in, gameUrl};
    // Answered before the token is read, because the client has no game session yet.
    if (cmd == "initialCall") return gameEnvelope(cmd, initialCall(context));

    const GameCommand* found = command(cmd);
    if (!found) return gameEnvelope(cmd, GameReply::refused(status::kUnknownCommand, "unknown command"));
    const std::string token = in.text("token");
    if (!in.ok()) return gameEnvelope(cmd, badFields(context));
    context.session = state.gameSession(token);
    // A session whose role is gone is refused like a missing one. Commands of the tables can
    // therefore use `session` and `role` without testing for null.
    context.role = context.session ? state.role(context.session->role) : nullptr;
    if (!context.role) return gameEnvelope(cmd, GameReply::refused(status::kSessionEnded, "token: no session"));
    return gameEnvelope(cmd, found->answer(context));
}

Json::Value answerPoll(State& state, std::unique_lock<std::mutex>& lock, const FormFields& fields,
                       Clock::duration hold, const std::atomic<bool>& stopping) {
    static const char* const kName = "jsonPoll";
    FieldReader in(fields);
    const std::string token = in.text("token");
    const Json::Value list = in.json("topics", Json::arrayValue);
    std::vector<std::string> topics;
    if (!in.ok()) return gameEnvelope(kName, GameReply::refused(status::kBadRequest, in.fault()));
    if (!topicTexts(list, topics)) {
        return gameEnvelope(kName, GameReply::refused(status::kBadRequest, "topics: not a list of topics"));
    }
    GameSession* session = state.gameSession(token);
    const Role* role = session ? state.role(session->role) : nullptr;
    if (!role) return gameEnvelope(kName, GameReply::refused(status::kSessionEnded, "token: no session"));
    // The poll carries every topic the client listens to; those it may hear count.
    for (const std::string& topic : topics) {
        // A topic the role may not hear is passed over silently and the poll goes on, whereas
        // addTopic then takes none of its topics.
        if (state.mayListen(*role, topic)) listen(state, *session, *role, topic);
    }

    // Numbers the polls of a session. If poll 4 is waiting, this one becomes 5, and poll 4 sees
    // that its number is no longer the session's and ends.
    const unsigned long poll = ++session->poll;
    state.changed().notify_all();  // an older poll of the session gives way
    const Clock::time_point until = Clock::now() + hold;
    // The wait gives up the mutex, so the session may end meanwhile and the pointer from before
    // may no longer be valid. It is looked up again by its token each time.
    const auto current = [&] { return state.findSession(token); };
    // The condition is tested before any waiting, so messages already queued are answered at once.
    // Whoever queues a message, ends a session or sets `stopping` has to notify changed(), or the
    // poll notices it only when `hold` has passed.
    state.changed().wait_until(lock, until, [&] {
        GameSession* s = current();
        return stopping || !s || s->poll != poll || !s->queued.empty();
    });

    Json::Value messages(Json::arrayValue);
    session = current();
    if (!session) return gameEnvelope(kName, GameReply::refused(status::kSessionEnded, "token: the session ended"));
    // Only the newest poll takes messages and refreshes `lastHeard`. An older one leaves the queue
    // to its successor and answers an empty list, as does a poll whose time ran out.
    if (session->poll == poll) {
        session->lastHeard = state.now();
        // With 100 messages queued this poll answers the oldest 64, and the next finds 36 waiting
        // and returns without delay.
        while (!session->queued.empty() && messages.size() < kMessagesPerPoll) {
            messages.append(session->queued.front());
            session->queued.pop_front();
        }
    }
    return gameEnvelope(kName, GameReply::ok(messages));
}

}  // namespace standin
