/*
 * Fights battles between a role and a monster group or another role, and turns the outcome into
 * the report the client plays. fightMonsterGroup and fightRole build the list of fighters with the
 * role first; `report` has fightOut wear down their hit points, reads the winner from what is
 * left, and has `settle` change the role by the stakes. The pack functions serve `settle` and are
 * open to other commands, as is giveAwards, which settles stakes without a fight. Nothing in a
 * fight is random, so the same fighters give the same rounds.
 */
#include "server/Battle.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "server/Records.h"

namespace standin {

namespace {

// Bounds the loop of fightOut: strikes with an attack of 0 take no hit points, so two such sides
// would otherwise fight for ever.
constexpr int kMaxRounds = 20;
// Role types of the report: the player's character attacks, monsters defend.
constexpr int kPlayerCharacter = 1;
constexpr int kMonster = 4;
// The report's action and effect-data types.
constexpr int kSkillAction = 1;
constexpr int kInjured = 2;
constexpr int kDies = 3;
constexpr int kHpChange = 10;
// Acquisition target types and the attribute ids of the stakes.
constexpr int kPropertyTarget = 2;
constexpr int kAttributeTarget = 3;
constexpr int kExperience = 1;
constexpr int kGold = 4;
constexpr int kMoney = 6;
constexpr int kBagType = 1;

struct Cell {
    int x;
    int y;
};
constexpr Cell kRoleCell = {6, 3};
constexpr Cell kMonsterCells[] = {{2, 3}, {2, 1}, {2, 5}, {1, 2}, {1, 4}, {1, 0}, {1, 6}, {0, 3}, {2, 0}};

// A working copy for a single fight. Strikes lower `hp` here, while the Role and the world's
// monster records stay as they are during the rounds; `report` writes the role's hit points back
// afterwards.
struct Fighter {
    int roleType = 0;
    int roleId = 0;
    int hp = 0;
    int maxHp = 0;
    int mp = 0;
    int maxMp = 0;
    int attack = 0;
    int speed = 0;
    Cell cell{0, 0};
    bool attacker = false;  // on the side that started the battle
    Json::Value description;  // the FightRoleVO

    bool alive() const { return hp > 0; }
    bool attacking() const { return attacker; }
};

Fighter roleFighter(const World& world, const Role& role, bool attacker = true) {
    Fighter f;
    // A profession the world does not know gives a figure with 1 hit point and neither attack nor
    // speed, so the fight still runs.
    const Profession* profession = world.profession(role.profession);
    f.roleType = kPlayerCharacter;
    f.roleId = role.id;
    f.maxHp = profession ? profession->actor.get("hp", 1).asInt() : 1;
    f.maxMp = profession ? profession->actor.get("mp", 0).asInt() : 0;
    // Brought into the range 1 to maxHp. A role stored with 0 enters with 1, since a fighter at 0
    // counts as fallen and the battle would be lost without a round; one stored with 250 under a
    // maximum of 200 enters with 200.
    f.hp = std::max(1, std::min(role.hp, f.maxHp));
    f.mp = role.mp;
    f.attack = profession ? profession->attack : 0;
    f.speed = profession ? profession->speed : 0;
    f.cell = attacker ? kRoleCell : kMonsterCells[0];
    f.attacker = attacker;
    Json::Value& d = f.description;
    d["roleType"] = f.roleType;
    d["roleId"] = f.roleId;
    d["roleName"] = role.name;
    d["resource"] = "";
    d["image"] = role.image;
    d["level"] = role.level;
    d["professionId"] = role.profession;
    return f;
}

Fighter monsterFighter(const Json::Value& monster, size_t index) {
    Fighter f;
    f.roleType = kMonster;
    f.roleId = monster["id"].asInt();
    // Monsters carry no wounds from one battle to the next: they start at their full values,
    // unlike a role.
    f.hp = f.maxHp = monster["hp"].asInt();
    f.mp = f.maxMp = monster.get("mp", 0).asInt();
    f.attack = monster["attack"].asInt();
    f.speed = monster["speed"].asInt();
    const size_t cells = sizeof kMonsterCells / sizeof kMonsterCells[0];
    // The index wraps round the nine cells, so a tenth monster (index 9) gets {2, 3}, the cell of
    // the first.
    f.cell = kMonsterCells[index % cells];
    Json::Value& d = f.description;
    d["roleType"] = f.roleType;
    d["roleId"] = f.roleId;
    d["roleName"] = monster["name"];
    d["resource"] = monster.get("resource", "");
    d["image"] = monster.get("image", "");
    d["level"] = monster["level"];
    d["monsterId"] = f.roleId;
    d["monsterType"] = 1;
    return f;
}

Json::Value state(const Fighter& f) {
    Json::Value s;
    s["roleType"] = f.roleType;
    s["roleId"] = f.roleId;
    s["hp"] = f.hp;
    s["mp"] = f.mp;
    s["maxHp"] = f.maxHp;
    s["maxMp"] = f.maxMp;
    s["x"] = f.cell.x;
    s["y"] = f.cell.y;
    return s;
}

// Takes the hit points from `target` at once, so later strikes of the same round see the loss, and
// gives the action that shows it. Damage is capped by what the target has left: an attack of 30 on
// 20 hit points writes a change of -20 and the dying entry, and leaves `hp` at exactly 0.
Json::Value strike(const Fighter& actor, Fighter& target) {
    const int damage = std::min(actor.attack, target.hp);
    target.hp -= damage;
    Json::Value data(Json::arrayValue);
    auto add = [&data](int type, int value) {
        Json::Value entry;
        entry["type"] = type;
        entry["value"] = value;
        data.append(entry);
    };
    add(kInjured, 0);
    add(kHpChange, -damage);
    if (!target.alive()) add(kDies, 0);
    Json::Value effect;
    effect["takerType"] = target.roleType;
    effect["takerId"] = target.roleId;
    effect["data"] = data;
    Json::Value action;
    action["type"] = kSkillAction;
    action["actorId"] = actor.roleId;
    action["actorType"] = actor.roleType;
    action["targetId"] = target.roleId;
    action["targetType"] = target.roleType;
    action["mpCost"] = 0;
    action["skillCode"] = kStrikeSkill;
    action["effects"].append(effect);
    return action;
}

// A side without fighters does not stand, so a group without monsters ends the fight before its
// first round and the role wins.
bool sideStands(const std::vector<Fighter>& fighters, bool attacking) {
    return std::any_of(fighters.begin(), fighters.end(),
                       [attacking](const Fighter& f) { return f.attacking() == attacking && f.alive(); });
}

// The rounds of the fight; `fighters` as it ends. Among equals in speed the
// attacking side strikes first.
Json::Value fightOut(std::vector<Fighter>& fighters) {
    // `order` holds indices because the fighters must keep their places: targets are searched in
    // list order, and `report` reads the role from the front. Speeds do not change during a fight,
    // so one sort serves all rounds.
    std::vector<size_t> order(fighters.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Stability keeps the list order where speed and side are equal. A role of speed 10 against
    // monsters of speed 12, 10 and 10 gives the order first monster, role, second monster, third
    // monster.
    std::stable_sort(order.begin(), order.end(), [&fighters](size_t a, size_t b) {
        if (fighters[a].speed != fighters[b].speed) return fighters[a].speed > fighters[b].speed;
        return fighters[a].attacking() && !fighters[b].attacking();
    });
    Json::Value rounds(Json::arrayValue);
    for (int r = 0; r < kMaxRounds && sideStands(fighters, true) && sideStands(fighters, false); ++r) {
        Json::Value round;
        Json::Value& states = round["initRoleStatus"];
        states = Json::Value(Json::arrayValue);
        // Taken before the round's strikes; fallen fighters stay in the list with 0 hit points.
        for (const Fighter& f : fighters) states.append(state(f));
        Json::Value& actions = round["actions"];
        actions = Json::Value(Json::arrayValue);
        for (size_t i : order) {
            Fighter& actor = fighters[i];
            // A fighter that fell earlier in this round loses its turn.
            if (!actor.alive()) continue;
            auto target = std::find_if(fighters.begin(), fighters.end(), [&actor](const Fighter& f) {
                return f.attacking() != actor.attacking() && f.alive();
            });
            // The last opponent fell within this round, which is still appended below with the
            // strikes made so far.
            if (target == fighters.end()) break;
            actions.append(strike(actor, *target));
        }
        rounds.append(round);
    }
    return rounds;
}

Json::Value acquisition(int id, int targetType, int targetId, int64_t amount) {
    Json::Value entry;
    entry["id"] = id;
    entry["targetType"] = targetType;
    entry["targetId"] = targetId;
    entry["amount"]["baseValue"] = Json::Int64(amount);
    return entry;
}

// The stack of `articleId` in the role's bag, grown by `count`; null without a bag.
Json::Value addToBag(State& state, Role& role, int articleId, int count) {
    Json::Value* bag = packOfType(role, kBagType);
    return bag ? addToPack(state, role, *bag, articleId, count) : Json::Value();
}

// Applies a won battle's awards or a lost one's losses to the role; the report's
// entries and its changes (ActorAcquisitionVO).
void settle(State& state, Role& role, const BattleStakes& stakes, bool won, Json::Value& entries,
            Json::Value& changes) {
    entries = Json::Value(Json::arrayValue);
    Json::Value& attributes = changes["attributes"];
    attributes = Json::Value(Json::objectValue);
    Json::Value& modified = changes["articles"]["modified"];
    modified = Json::Value(Json::objectValue);
    changes["articles"]["removed"] = Json::Value(Json::objectValue);
    int entryId = 1;
    // Moves one attribute and records it twice: the entry holds the amount moved, without a sign,
    // and `attributes` the role's new total. Losing 50 gold with 30 in hand gives an entry of 30
    // and a total of 0. A stake of 0 leaves no trace in the report.
    auto change = [&](int targetId, int64_t amount, int64_t& value) {
        if (amount == 0) return;
        const int64_t moved = won ? amount : std::min(amount, value);
        value += won ? moved : -moved;
        entries.append(acquisition(entryId++, kAttributeTarget, targetId, moved));
        attributes[std::to_string(targetId)] = Json::Int64(value);
    };
    change(kExperience, stakes.exp, role.exp);
    change(kMoney, stakes.money, role.money);
    change(kGold, stakes.gold, role.gold);
    // A lost battle takes no articles.
    for (const auto& article : won ? stakes.articles : std::vector<std::pair<int, int>>()) {
        const Json::Value stack = addToBag(state, role, article.first, article.second);
        // Without a bag the article is dropped and gets no entry, so the report shows what the
        // role really received.
        if (stack.isNull()) continue;
        entries.append(acquisition(entryId++, kPropertyTarget, article.first, article.second));
        // Keyed by stack id: when two awards join the same stack, the later copy replaces the
        // earlier one and its count includes both.
        modified[std::to_string(stack["id"].asInt())] = stack;
    }
    // The entries are repeated here because giveAwards hands on `changes` alone.
    changes["acquisitions"] = entries;
}

}  // namespace

// Matches by article id alone, whatever the level of the stack. It does not ask whether a cell is
// free, so callers that must keep to the pack's size check that first. The result is a copy and
// does not follow later changes of the pack.
Json::Value addToPack(State& state, Role& role, Json::Value& pack, int articleId, int count) {
    Json::Value& properties = pack["properties"];
    for (const std::string& id : properties.getMemberNames()) {
        Json::Value& stack = properties[id];
        if (stack["articleId"].asInt() == articleId) {
            stack["count"] = stack["count"].asInt() + count;
            return stack;
        }
    }
    const int id = state.nextId();
    Json::Value stack;
    stack["id"] = id;
    stack["actorId"] = role.id;
    stack["actorPackId"] = pack["id"];
    stack["articleId"] = articleId;
    stack["count"] = count;
    stack["level"] = 1;
    properties[std::to_string(id)] = stack;
    return stack;
}

// The pointer leads into `role.packs`: writing through it changes the role, and it must not be
// used once that pack is removed.
Json::Value* packOfType(Role& role, int packType) {
    for (const std::string& key : role.packs.getMemberNames()) {
        Json::Value& pack = role.packs[key];
        if (pack["type"].asInt() == packType) return &pack;
    }
    return nullptr;
}

// A piece of equipment takes one cell and so does a stack, whatever its count: size 20 with 3
// pieces and 5 stacks leaves 12.
int freeCells(const Json::Value& pack) {
    const int used = static_cast<int>(pack["equipments"].size() + pack["properties"].size());
    return pack["pack"]["size"].asInt() - used;
}

bool bagHoldsAwards(Role& role, const BattleStakes& stakes) {
    // Experience, money and gold need no cells, so a role without a bag can still take them.
    if (stakes.articles.empty()) return true;
    const Json::Value* bag = packOfType(role, kBagType);
    if (!bag) return false;
    std::set<int> held;
    const Json::Value& properties = (*bag)["properties"];
    for (const std::string& id : properties.getMemberNames()) held.insert(properties[id]["articleId"].asInt());
    int cells = 0;
    // `insert` tells whether the article is new to the bag. With article 7 held, awards of 7, 8
    // and 8 need one cell: 7 joins its stack, the first 8 takes a cell and the second joins that.
    for (const auto& article : stakes.articles) cells += held.insert(article.first).second ? 1 : 0;
    return freeCells(*bag) >= cells;
}

// Does not look for room: without a bag the articles are left out, and a full bag is not noticed.
// bagHoldsAwards answers that question beforehand.
Json::Value giveAwards(State& state, Role& role, const BattleStakes& stakes) {
    Json::Value entries;
    Json::Value changes;
    settle(state, role, stakes, true, entries, changes);
    return changes;
}

namespace {

// A win against a group counts for the tasks in progress that ask for it; a
// task whose count is reached is finished, to be handed in.
void countWin(const World& world, Role& role, int group) {
    bool counted = false;
    for (auto& held : role.tasks) {
        const Task* task = world.task(held.first);
        if (!task || task->monsterGroup != group || held.second != records::kTaskInProgress) continue;
        // The count belongs to the group, so one win adds 1 however many tasks ask for it. With
        // two tasks asking for 1 and 3 wins, the first win finishes one and the third win the
        // other. Without such a task nothing is counted.
        if (!counted) ++role.groupWins[group];
        counted = true;
        if (role.groupWins[group] >= task->requiredAmount) held.second = records::kTaskFinished;
    }
}

// The report of one fight between `fighters` (the role's first), with its outcome
// settled on `role` by `stakes` when won and `losses` when lost.
Json::Value report(State& state, Role& role, std::vector<Fighter>& fighters, const std::string& defenderName, int type,
                   const BattleStakes& awards, const BattleStakes& losses, bool defeatHome) {
    Json::Value fight;
    fight["attackerName"] = role.name;
    fight["defenderName"] = defenderName;
    Json::Value& roles = fight["roles"];
    roles = Json::Value(Json::arrayValue);
    for (const Fighter& f : fighters) roles.append(f.description);
    fight["rounds"] = fightOut(fighters);
    const Fighter& hero = fighters.front();
    // Both halves are needed: after the last round the role may be alive while opponents still
    // stand, and that is no win.
    const bool won = hero.alive() && !sideStands(fighters, false);

    Json::Value report;
    // The battle id doubles as the mark of the open fight, which the client sends back to close
    // it. A new battle overwrites the mark, so the id of an earlier one no longer matches.
    report["battleId"] = role.openFight = state.nextId();
    report["type"] = type;
    report["subType"] = 0;
    report["victory"] = won;
    report["defeatHome"] = !won && defeatHome;
    report["fights"].append(fight);
    Json::Value& changes = report["changes"];
    settle(state, role, won ? awards : losses, won, report[won ? "awards" : "losses"], changes);
    role.hp = won ? hero.hp : hero.maxHp;
    report["actor"]["id"] = role.id;
    report["actor"]["hp"] = role.hp;
    report["actor"]["mp"] = role.mp;
    report["mercenaries"] = Json::Value(Json::arrayValue);
    return report;
}

}  // namespace

Json::Value fightMonsterGroup(State& state, Role& role, const MonsterGroup& group) {
    const World& world = state.world();
    // The role has to be first, since `report` takes the front fighter for the one whose outcome
    // is settled.
    std::vector<Fighter> fighters{roleFighter(world, role)};
    for (Json::ArrayIndex i = 0; i < group.monsters.size(); ++i) {
        fighters.push_back(monsterFighter(group.monsters[i], i));
    }
    Json::Value fought = report(state, role, fighters, group.name, 1, group.awards, group.losses, group.defeatHome);
    if (fought["victory"].asBool()) countWin(world, role, group.id);
    return fought;
}

// Empty stakes go through the same `report`, so no attribute or article moves, but the role's hit
// points and its open fight are still written. Task counts are left alone.
Json::Value fightRole(State& state, Role& role, const Role& defender, int type) {
    const World& world = state.world();
    std::vector<Fighter> fighters{roleFighter(world, role), roleFighter(world, defender, false)};
    return report(state, role, fighters, defender.name, type, BattleStakes(), BattleStakes(), false);
}

}  // namespace standin
