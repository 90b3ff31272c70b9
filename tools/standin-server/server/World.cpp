#include "server/World.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "server/WorldCheck.h"

namespace standin {

namespace {

template <class T, class Key>
const T* findBy(const std::vector<T>& items, const Key& key) {
    for (const T& item : items) {
        if (item.id == key) return &item;
    }
    return nullptr;
}

// Reports a second use of an id within one list.
template <class Key>
void unique(std::set<Key>& seen, const Key& id, const Node& where) {
    if (!seen.insert(id).second) where.fault("id", "is used twice");
}

// A JSON object of `node` with the named members left out.
Json::Value without(const Json::Value& object, std::initializer_list<const char*> keys) {
    Json::Value copy = object;
    for (const char* key : keys) copy.removeMember(key);
    return copy;
}

bool isHexName(const std::string& text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

class Loader {
public:
    explicit Loader(const std::string& dir) : dir_(dir) {}

    World load() {
        readGame();
        readAccounts();
        readServers();
        readProfessions();
        readMonsters();
        readNpcsAndTasks();
        readMaps();
        readRoles();
        readBag();
        readMails();
        readClans();
        readInitial();
        readHud();
        checkReferences();
        faults_.throwIfAny();
        return std::move(world_);
    }

private:
    // Faults so far; an element read without new ones is sound, and only sound
    // elements have their references checked (a broken field is reported once).
    size_t mark() const { return faults_.list().size(); }
    bool sound(size_t before) const { return faults_.list().size() == before; }

    Node root(const char* file, Json::Value& document) {
        document = readWorldFile(dir_, file, faults_);
        return Node(faults_, file, document, "");
    }

    void readGame() {
        const Node game = root("game.json", game_);
        const Node id = game.object("game");
        id.integer("id", 1);
        id.text("code");
        id.text("name");
        world_.game = id.value();
        const Node source = game.object("source");
        source.integer("id", 1);
        source.text("code");
        world_.source = source.value();
        world_.channel = game.text("channel");
        world_.clientVersion = game.text("clientVersion");
        world_.showVersion = game.text("showVersion");
        const Node version = game.object("version");
        version.text("currentVersion");
        version.text("minVersion");
        version.textOrEmpty("downloadUrl");
        world_.version = version.value();
        world_.defaultMap = game.text("defaultMap");
        const Node topup = game.object("topupOptions");
        topup.integer("status");
        topup.object("options");
        world_.topupOptions = topup.value();
        if (game.has("treasure")) {
            const size_t before = mark();
            const Node t = game.object("treasure");
            Treasure& treasure = world_.treasure;
            treasure.map = t.text("map");
            treasure.x = t.integer("x", 0);
            treasure.y = t.integer("y", 0);
            treasure.freeTimes = t.integer("freeTimes", 0);
            treasure.price = t.integer("price", 1);
            treasure.chest = stakes(t, "chest");
            if (sound(before)) cells_.push_back({t, treasure.map, treasure.x, treasure.y});
        }
    }

    void readAccounts() {
        const Node file = root("accounts.json", accounts_);
        std::set<int> ids;
        std::set<std::string> names;
        for (const Node& a : file.array("accounts")) {
            Account account;
            account.id = a.integer("id", 1);
            unique(ids, account.id, a);
            account.password = a.text("password");
            account.name = a.text("name");
            const bool own = a.has("email");
            const bool guest = a.has("guest");
            if (own == guest) {
                a.fault("", "needs exactly one of \"email\" (an own account) and \"guest\" (a guest account)");
            } else if (own) {
                account.email = a.text("email");
                if (account.email.find('@') == std::string::npos) a.fault("email", "is no e-mail address");
                if (!names.insert(account.email).second) a.fault("email", "is used twice");
            } else {
                account.guest = a.text("guest");
                // The device derives the guest's name from its address and the
                // password from the name: an account that breaks the rule cannot log in.
                if (!isHexName(account.guest)) a.fault("guest", "must be 32 lower-case hexadecimal digits");
                if (account.guest.size() >= 20 && account.password != account.guest.substr(5, 15)) {
                    a.fault("password", "must be the guest name's 15 characters from the sixth on");
                }
                if (!names.insert(account.guest).second) a.fault("guest", "is used twice");
            }
            world_.accounts.push_back(account);
        }
    }

    void readServers() {
        const Node file = root("servers.json", servers_);
        std::set<int> ids;
        for (const Node& s : file.array("servers")) {
            GameServer server;
            server.id = s.integer("id", 1);
            unique(ids, server.id, s);
            server.code = s.text("code");
            server.name = s.text("name");
            server.language = s.text("language");
            server.status = s.integer("status", 0);
            server.recommend = s.integer("recommend", 0);
            world_.servers.push_back(server);
        }
        if (world_.servers.empty() && servers_.isObject()) file.fault("servers", "must list at least one server");
    }

    void readProfessions() {
        const Node file = root("professions.json", professions_);
        std::set<int> ids;
        for (const Node& p : file.array("professions")) {
            Profession profession;
            profession.id = p.integer("id", 1, 5);
            unique(ids, profession.id, p);
            profession.name = p.text("name");
            profession.description = p.text("description");
            profession.property = p.text("property");
            profession.attack = p.integer("attack", 0);
            profession.speed = p.integer("speed", 0);
            const Node actor = p.object("actor");
            actor.integer("hp", 1);
            actor.integer("mp", 0);
            for (const char* reserved : {"id", "name", "gender", "image", "profession", "level", "position", "packs"}) {
                if (actor.has(reserved)) actor.fault(reserved, "is the role's own: it must not be given here");
            }
            profession.actor = actor.value();
            world_.professions.push_back(profession);
        }
    }

    void readMonsters() {
        const Node file = root("monsters.json", monsters_);
        std::set<int> ids;
        for (const Node& g : file.array("groups")) {
            const size_t before = mark();
            MonsterGroup group;
            group.id = g.integer("id", 1);
            unique(ids, group.id, g);
            group.name = g.text("name");
            group.map = g.text("map");
            group.location = g.text("location");
            group.image = g.text("image");
            const std::vector<Node> monsters = g.array("monsters");
            if (monsters.empty() && g.has("monsters")) g.fault("monsters", "must hold at least one monster");
            std::set<int> monsterIds;
            for (const Node& m : monsters) {
                unique(monsterIds, m.integer("id", 1), m);
                m.text("name");
                m.integer("level", 1);
                m.integer("hp", 1);
                m.integer("attack", 0);
                m.integer("speed", 0);
            }
            group.monsters = g.has("monsters") && g.value()["monsters"].isArray() ? g.value()["monsters"]
                                                                                   : Json::Value(Json::arrayValue);
            group.awards = stakes(g, "awards");
            group.losses = stakes(g, "losses");
            group.defeatHome = g.has("defeatHome") && g.flag("defeatHome");
            world_.monsterGroups.push_back(group);
            if (sound(before)) locations_.push_back({g, "location", group.map, group.location});
        }
    }

    // The optional stakes of a group's battle; none when absent.
    static BattleStakes stakes(const Node& group, const char* key) {
        BattleStakes stakes;
        if (!group.has(key)) return stakes;
        const Node s = group.object(key);
        stakes.exp = s.integerOr("exp", 0, 0);
        stakes.money = s.integerOr("money", 0, 0);
        stakes.gold = s.integerOr("gold", 0, 0);
        if (s.has("articles")) {
            for (const Node& article : s.array("articles")) {
                stakes.articles.emplace_back(article.integer("articleId", 1), article.integer("count", 1));
            }
        }
        return stakes;
    }

    void readNpcsAndTasks() {
        const Node npcFile = root("npcs.json", npcs_);
        std::set<int> ids;
        for (const Node& n : npcFile.array("npcs")) {
            Npc npc;
            npc.id = n.integer("id", 1);
            unique(ids, npc.id, n);
            n.text("name");
            n.text("image");
            for (const Node& d : n.array("dialogs")) {
                d.integer("id", 1);
                for (const Node& detail : d.array("dialogDetails")) detail.textOrEmpty("content");
            }
            npc.tasks = n.integers("tasks", 1);
            npc.record = without(n.value(), {"tasks"});
            world_.npcs.push_back(npc);
            npcNodes_.push_back(n);
        }

        const Node taskFile = root("tasks.json", tasks_);
        std::set<int> taskIds;
        for (const Node& t : taskFile.array("tasks")) {
            const size_t before = mark();
            Task task;
            task.id = t.integer("id", 1);
            unique(taskIds, task.id, t);
            t.text("name");
            task.npc = t.integer("npc", 1);
            task.handinNpc = t.integer("handinNpc", 1);
            task.monsterGroup = t.integer("monsterGroup", 1);
            task.requiredAmount = t.integer("requiredAmount", 1);
            task.record = without(t.value(), {"npc", "handinNpc", "monsterGroup", "requiredAmount"});
            world_.tasks.push_back(task);
            taskNodes_.push_back(t);
            taskSound_.push_back(sound(before));
        }
    }

    void readMaps() {
        const Node file = root("maps.json", maps_);
        std::set<std::string> ids;
        for (const Node& m : file.array("maps")) {
            GameMap map;
            map.id = m.text("id");
            unique(ids, map.id, m);
            map.name = m.text("name");
            map.type = m.integer("type", 0);
            map.music = m.textOrEmpty("music");
            map.descriptionFile = m.text("description");
            if (!map.descriptionFile.empty()) {
                if (map.descriptionFile.find("..") != std::string::npos || map.descriptionFile[0] == '/') {
                    m.fault("description", "must name a file inside the world folder");
                } else if (MapDescription::read(dir_ + "/" + map.descriptionFile, map.descriptionFile,
                                                map.description, faults_)) {
                    describedMaps_.insert(map.id);
                }
            }
            std::set<int> places;
            for (const Node& n : m.array("npcs")) {
                const size_t before = mark();
                MapNpc npc{n.integer("id", 1), n.integer("npc", 1), n.integer("x", 0), n.integer("y", 0),
                           n.integerOr("flip", 0, 0, 1)};
                unique(places, npc.id, n);
                map.npcs.push_back(npc);
                if (sound(before)) cells_.push_back({n, map.id, npc.x, npc.y});
            }
            for (const Node& l : m.array("links")) {
                const size_t before = mark();
                MapLink link{l.integer("id", 1), l.text("name"), l.integer("x", 0),     l.integer("y", 0),
                             l.text("to"),       l.integer("toX", 0), l.integer("toY", 0)};
                map.links.push_back(link);
                if (sound(before)) {
                    cells_.push_back({l, map.id, link.x, link.y});
                    targets_.push_back({l, link.to, link.toX, link.toY});
                }
            }
            map.monsterGroups = m.integers("monsterGroups", 1);
            world_.maps.push_back(map);
            mapNodes_.push_back(m);
        }
    }

    void readRoles() {
        const Node file = root("roles.json", roles_);
        std::set<int> ids;
        std::set<std::pair<int, std::string>> names;
        for (const Node& r : file.array("roles")) {
            const size_t before = mark();
            RoleSeed role;
            role.id = r.integer("id", 1);
            unique(ids, role.id, r);
            role.account = r.integer("account", 1);
            role.server = r.integer("server", 1);
            role.name = r.text("name");
            if (!names.insert({role.server, role.name}).second) r.fault("name", "is taken on its server already");
            role.profession = r.integer("profession", 1);
            role.sex = r.integer("sex", 1, 6);
            role.image = r.text("image");
            role.level = r.integer("level", 1);
            role.map = r.text("map");
            role.x = r.integer("x", 0);
            role.y = r.integer("y", 0);
            world_.roles.push_back(role);
            roleNodes_.push_back(r);
            roleSound_.push_back(sound(before));
            if (sound(before)) targets_.push_back({r, role.map, role.x, role.y});
        }
        for (const Node& last : file.array("lastPlayed")) {
            const int account = last.integer("account", 1);
            const int role = last.integer("role", 1);
            const RoleSeed* seed = findBy(world_.roles, role);
            if (!seed) {
                last.fault("role", "names no role of roles.json");
            } else if (seed->account != account) {
                last.fault("role", "is no role of that account");
            }
            if (!world_.lastPlayed.emplace(account, role).second) last.fault("account", "is listed twice");
        }
    }

    void readBag() {
        const Node file = root("bag.json", bag_);
        std::set<int> types;
        for (const Node& p : file.array("packs")) {
            const int type = p.integer("type", 1, 5);
            if (!types.insert(type).second) p.fault("type", "is used twice");
            const Node pack = p.object("pack");
            pack.integer("id", 1);
            pack.integer("size", 1);
            for (const Node& e : p.array("equipments")) e.integer("articleId", 1);
            for (const Node& item : p.array("properties")) {
                item.integer("articleId", 1);
                item.integer("count", 1);
            }
        }
        world_.packs = bag_.isObject() && bag_["packs"].isArray() ? bag_["packs"] : Json::Value(Json::arrayValue);
    }

    void readMails() {
        const Node file = root("mails.json", mails_);
        std::set<int> ids;
        for (const Node& m : file.array("mails")) {
            Mail mail;
            mail.id = m.integer("id", 1);
            unique(ids, mail.id, m);
            if (m.text("to") != "everyone" && m.has("to")) m.fault("to", "must be \"everyone\"");
            m.text("title");
            m.textOrEmpty("content");
            m.textOrEmpty("senderName");
            mail.email = without(m.value(), {"to"});
            world_.mails.push_back(mail);
        }
    }

    void readClans() {
        const Node file = root("clans.json", clans_);
        std::set<int> ids;
        std::set<int> members;
        for (const Node& c : file.array("clans")) {
            Clan clan;
            clan.id = c.integer("id", 1);
            unique(ids, clan.id, c);
            clan.name = c.text("name");
            clan.description = c.textOrEmpty("description");
            clan.owner = c.integer("owner", 1);
            clan.members = c.integers("members", 1);
            clan.exp = c.integer("exp", 0);
            clan.level = c.object("level").value();
            if (std::find(clan.members.begin(), clan.members.end(), clan.owner) == clan.members.end()) {
                c.fault("owner", "must be one of the members");
            }
            for (int member : clan.members) {
                if (!findBy(world_.roles, member)) c.fault("members", std::to_string(member) + " names no role");
                if (!members.insert(member).second) {
                    c.fault("members", std::to_string(member) + " belongs to a clan already");
                }
            }
            world_.clans.push_back(clan);
        }
        std::set<int> roleIds;
        for (const Node& r : file.array("roles")) {
            const int id = r.integer("id", 1);
            unique(roleIds, id, r);
            r.text("name");
            r.integer("rights", 0);
        }
        if (!roleIds.count(1) || !roleIds.count(4)) {
            file.fault("roles", "must hold the clan roles 1 (leader) and 4 (member)");
        }
        world_.clanRoles = clans_.isObject() ? clans_["roles"] : Json::Value(Json::arrayValue);
    }

    void readInitial() {
        const Node file = root("initial.json", initial_);
        const Node constants = file.object("constants");
        // What the initial call fills from the session and the role.
        for (const char* own : {"sessionId", "userId", "serverId", "actor", "fightGroup", "professions",
                                "completedTaskIds", "actorList", "myTask", "task", "unreadEmails", "onlineRewardRemainTime"}) {
            if (constants.has(own)) constants.fault(own, "comes from the session and the role: it must not be given");
        }
        world_.constants = constants.value();
    }

    void readHud() {
        const Node file = root("hud.json", hud_);
        const Node notice = file.object("eventNotice");
        notice.integer("id", 1);
        notice.text("name");
        notice.text("icon");
        notice.integer("type", 1, 1);
        notice.integer("countDown", -1);
        world_.eventNotice = notice.value();
        const Node reward = file.object("onlineReward");
        constexpr int64_t kSecond = 1000;
        world_.onlineReward.firstMilliseconds = reward.integer("firstSeconds", 0) * kSecond;
        world_.onlineReward.intervalMilliseconds = reward.integer("intervalSeconds", 1) * kSecond;
        world_.onlineReward.reward = stakes(reward, "reward");
    }

    // ---- references between the files

    struct CellUse {
        Node where;
        std::string map;
        int x;
        int y;
    };
    struct Location {
        Node where;
        const char* key;
        std::string map;
        std::string text;
    };

    void checkCell(const Node& where, const std::string& mapId, int x, int y, const char* what) {
        const GameMap* map = world_.map(mapId);
        if (!map) {
            where.fault(what, "names the map \"" + mapId + "\", which maps.json does not hold");
        } else if (describedMaps_.count(mapId) && !map->description.walkable(x, y)) {
            where.fault(what, "(" + std::to_string(x) + ", " + std::to_string(y) + ") is no walkable cell of \"" +
                                  mapId + "\"");
        }
    }

    void checkReferences() {
        if (!world_.defaultMap.empty() && !world_.map(world_.defaultMap)) {
            Node(faults_, "game.json", game_, "").fault("defaultMap", "names no map of maps.json");
        }
        for (const CellUse& use : cells_) checkCell(use.where, use.map, use.x, use.y, "x");
        for (const CellUse& use : targets_) {
            checkCell(use.where, use.map, use.x, use.y, use.where.has("to") ? "to" : "map");
        }
        for (const Location& location : locations_) {
            int x = -1, y = -1;
            char tail = 0;
            if (std::sscanf(location.text.c_str(), "%d,%d%c", &x, &y, &tail) != 2) {
                location.where.fault(location.key, "must be \"column,row\"");
            } else {
                checkCell(location.where, location.map, x, y, location.key);
            }
        }
        for (size_t i = 0; i < world_.maps.size(); ++i) {
            const GameMap& map = world_.maps[i];
            for (size_t n = 0; n < map.npcs.size(); ++n) {
                if (map.npcs[n].npc > 0 && !world_.npc(map.npcs[n].npc)) {
                    mapNodes_[i].fault("npcs[" + std::to_string(n) + "].npc", "names no NPC of npcs.json");
                }
            }
            for (int group : map.monsterGroups) {
                const MonsterGroup* found = world_.monsterGroup(group);
                if (!found) {
                    mapNodes_[i].fault("monsterGroups", std::to_string(group) + " names no monster group");
                } else if (found->map != map.id) {
                    mapNodes_[i].fault("monsterGroups", std::to_string(group) + " stands on \"" + found->map + "\"");
                }
            }
        }
        for (size_t i = 0; i < world_.npcs.size(); ++i) {
            for (int task : world_.npcs[i].tasks) {
                if (!world_.task(task)) npcNodes_[i].fault("tasks", std::to_string(task) + " names no task");
            }
        }
        for (size_t i = 0; i < world_.tasks.size(); ++i) {
            if (!taskSound_[i]) continue;
            const Task& task = world_.tasks[i];
            if (!world_.npc(task.npc)) taskNodes_[i].fault("npc", "names no NPC");
            if (!world_.npc(task.handinNpc)) taskNodes_[i].fault("handinNpc", "names no NPC");
            if (!world_.monsterGroup(task.monsterGroup)) taskNodes_[i].fault("monsterGroup", "names no monster group");
        }
        for (size_t i = 0; i < world_.roles.size(); ++i) {
            if (!roleSound_[i]) continue;
            const RoleSeed& role = world_.roles[i];
            const Account* account = findBy(world_.accounts, role.account);
            if (!account) roleNodes_[i].fault("account", "names no account");
            if (!world_.server(role.server)) roleNodes_[i].fault("server", "names no server");
            if (!world_.profession(role.profession)) roleNodes_[i].fault("profession", "names no profession");
        }
    }

    std::string dir_;
    Faults faults_;
    World world_;
    Json::Value game_, accounts_, servers_, professions_, roles_, maps_, npcs_, tasks_, monsters_, bag_, mails_,
        clans_, initial_, hud_;
    std::vector<Node> mapNodes_, npcNodes_, taskNodes_, roleNodes_;
    std::vector<bool> taskSound_, roleSound_;
    std::vector<CellUse> cells_, targets_;
    std::vector<Location> locations_;
    std::set<std::string> describedMaps_;
};

}  // namespace

World World::load(const std::string& dir) {
    return Loader(dir).load();
}

const GameServer* World::server(int id) const { return findBy(servers, id); }
const Profession* World::profession(int id) const { return findBy(professions, id); }
const GameMap* World::map(const std::string& id) const { return findBy(maps, id); }
const Npc* World::npc(int id) const { return findBy(npcs, id); }
const Task* World::task(int id) const { return findBy(tasks, id); }
const MonsterGroup* World::monsterGroup(int id) const { return findBy(monsterGroups, id); }

const Clan* World::clanOf(int roleId) const {
    for (const Clan& clan : clans) {
        if (std::find(clan.members.begin(), clan.members.end(), roleId) != clan.members.end()) return &clan;
    }
    return nullptr;
}

}  // namespace standin
