#pragma once
// The stand-in servers' world as its data files describe it: the game, the
// accounts and servers, the professions and roles, the maps with their NPCs,
// exits and monster groups, the task, the bag a role starts with, the mail, the
// clan and the constants of the initial call. It is read once at start, checked
// whole (every field of its kind, every reference resolved) and then only read:
// what changes while the servers run lives in `State`.
//
// The files are in the folder given to `World::load`, each a JSON object:
//
//   game.json         game, source, channel, client version, version record, default map, top-up options,
//                     the treasure (optional)
//   accounts.json     own accounts (email, password) and guest accounts (guest name, password)
//   servers.json      the game servers of the master server's list
//   professions.json  the professions a role may have, each with the leading actor it starts as
//   roles.json        the roles that exist at start, and the role each account played last
//   maps.json         maps: name, kind, description file, NPCs, exits, monster groups
//   npcs.json         NPCs with their dialogs and the tasks they give
//   tasks.json        tasks: who gives them, who takes them back, what they ask
//   monsters.json     monster groups: where they stand, who is in them (with what
//                     they fight with) and what a battle against them wins or loses
//   bag.json          the packs every role carries, with their items
//   mails.json        the mail in every role's inbox
//   clans.json        clans with their members, and the clan roles
//   initial.json      the constants of the game server's initial call
//   hud.json          the main screen's timed event notice and the online-time reward
//
// Record bodies that the servers pass on as they are (dialogs, monsters, clan
// levels, constants) keep their JSON; the fields the servers act on are read out.

#include <json/value.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "server/MapDescription.h"

namespace standin {

struct Account {
    int id = 0;
    std::string email;  // own accounts
    std::string guest;  // guest accounts: the name the device derives
    std::string password;
    std::string name;
    bool isGuest() const { return !guest.empty(); }
};

struct GameServer {
    int id = 0;
    std::string code;
    std::string name;
    std::string language;
    int status = 0;
    int recommend = 0;
};

struct Profession {
    int id = 0;
    std::string name;
    std::string description;
    std::string property;
    Json::Value actor;  // the leading actor's starting fields
    // What a role of the profession fights with: the damage of one hit and the
    // speed that orders the turns of a round.
    int attack = 0;
    int speed = 0;
};

// A role as the world gives it (or its creation makes it).
struct RoleSeed {
    int id = 0;
    int account = 0;
    int server = 0;
    std::string name;
    int profession = 0;
    int sex = 0;
    std::string image;
    int level = 0;
    std::string map;
    int x = 0;
    int y = 0;
};

struct MapNpc {
    int id = 0;   // the NPC's place on the map
    int npc = 0;  // the NPC standing there
    int x = 0;
    int y = 0;
    int flip = 0;
};

struct MapLink {
    int id = 0;
    std::string name;
    int x = 0;
    int y = 0;
    std::string to;
    int toX = 0;
    int toY = 0;
};

struct GameMap {
    std::string id;
    std::string name;
    int type = 0;
    std::string descriptionFile;  // relative to the world folder
    std::string music;
    MapDescription description;
    std::vector<MapNpc> npcs;
    std::vector<MapLink> links;
    std::vector<int> monsterGroups;
};

struct Npc {
    int id = 0;
    Json::Value record;  // the NPCVO fields but its tasks
    std::vector<int> tasks;
};

struct Task {
    int id = 0;
    int npc = 0;
    int handinNpc = 0;
    int monsterGroup = 0;
    int requiredAmount = 0;
    Json::Value record;  // the TaskVO fields
};

// What a battle against a group wins (or, lost, costs): experience, money and
// gold, and articles (by the local database's article id) with their counts.
struct BattleStakes {
    int64_t exp = 0;
    int64_t money = 0;
    int64_t gold = 0;
    std::vector<std::pair<int, int>> articles;  // article id, count
};

// What a role earns for its time online: the reward, first due this long after
// the role's first session opens and again this long after each pick.
struct OnlineReward {
    int64_t firstMilliseconds = 0;
    int64_t intervalMilliseconds = 0;
    BattleStakes reward;
};

// The treasure every role digs for with its treasure map: the cell it lies on,
// the digs a role has free, the gold a dig costs after those, and the chest it
// finds (as battle awards are given).
struct Treasure {
    std::string map;  // empty: no treasure in this world
    int x = 0;
    int y = 0;
    int freeTimes = 0;
    int64_t price = 0;
    BattleStakes chest;
};

struct MonsterGroup {
    int id = 0;
    std::string name;
    std::string map;
    std::string location;  // "column,row"
    std::string image;
    // Array of MonsterVO; each also has "hp", "attack" and "speed", which its
    // fighter in a battle has.
    Json::Value monsters;
    BattleStakes awards;
    BattleStakes losses;
    bool defeatHome = false;  // a lost battle sends the player to the home city
};

struct Mail {
    int id = 0;
    Json::Value email;  // the EmailVO fields
};

struct Clan {
    int id = 0;
    std::string name;
    std::string description;
    int owner = 0;
    std::vector<int> members;
    int exp = 0;
    Json::Value level;
};

class World {
public:
    // Reads and checks the world in `dir`; throws a WorldError listing every fault
    // (file, field, what) when it cannot be served.
    static World load(const std::string& dir);

    Json::Value game;       // {id, code, name}
    Json::Value source;     // {id, code, name}
    std::string channel;
    std::string clientVersion;
    std::string showVersion;
    Json::Value version;    // the Version record
    std::string defaultMap;
    Json::Value topupOptions;
    Treasure treasure;

    std::vector<Account> accounts;
    std::vector<GameServer> servers;
    std::vector<Profession> professions;
    std::vector<RoleSeed> roles;
    std::map<int, int> lastPlayed;  // account -> role
    std::vector<GameMap> maps;
    std::vector<Npc> npcs;
    std::vector<Task> tasks;
    std::vector<MonsterGroup> monsterGroups;
    Json::Value packs;  // array of ActorPackVO templates
    std::vector<Mail> mails;
    std::vector<Clan> clans;
    Json::Value clanRoles;  // array of ClanRole
    Json::Value constants;  // InitialBean fields
    Json::Value eventNotice;  // an EventNoticeVO
    OnlineReward onlineReward;

    int gameId() const { return game["id"].asInt(); }
    const GameServer* server(int id) const;
    const Profession* profession(int id) const;
    const GameMap* map(const std::string& id) const;
    const Npc* npc(int id) const;
    const Task* task(int id) const;
    const MonsterGroup* monsterGroup(int id) const;
    const Clan* clanOf(int roleId) const;
};

}  // namespace standin
