/*
 * Builds the in-memory World from a folder of JSON files and answers lookups on it. World::load
 * runs one Loader, whose read methods parse the files into world_ and gather broken fields in one
 * shared fault list, so that one run can report many of them. References that cannot be resolved
 * while reading are kept as nodes and pending uses (cells, locations, articles, slots) and settled
 * by checkReferences and checkLocalReferences after the last reader. Readers that look up roles,
 * tasks, clans or professions on the spot depend on the order of calls in load. The World methods
 * at the end search the filled lists, and several already serve the Loader while it works.
 */
#include "server/World.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <set>

#include "server/Form.h"
#include "server/WorldCheck.h"

namespace standin {

namespace {

// Scans front to back, so the first of two items with the same id wins, and null means there is
// none. The pointer leads into the vector itself and dangles once the vector grows, so look the
// item up again after a push_back.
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
    // The set keeps the first use and insert answers false for a later one, so three items with
    // one id give two faults, each placed on the repeated item and none on the first.
    if (!seen.insert(id).second) where.fault("id", "is used twice");
}

// A JSON object of `node` with the named members left out.
Json::Value without(const Json::Value& object, std::initializer_list<const char*> keys) {
    // Works on a copy, so the document keeps the members for the nodes that still read it.
    // jsoncpp's removeMember passes over a key the object lacks, so optional members such as
    // "sent" may be listed too.
    Json::Value copy = object;
    for (const char* key : keys) copy.removeMember(key);
    return copy;
}

// Length and alphabet must both fit: 31 digits or a single upper-case "A" fail. The guest command
// in UserAnswers.cpp asks the same form of a name before it makes a new guest account.
bool isHexName(const std::string& text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A picture file name of letters, digits, "_" and "-" ending in ".png".
bool isPlainPicture(const std::string& name) {
    // The length of the stem before ".png", or 0 when none is left. "map.png" has 7 characters and
    // gives 3; a bare ".png" has 4 and gives 0, which the next line refuses.
    const size_t dot = name.size() > 4 ? name.size() - 4 : 0;
    if (dot == 0 || name.compare(dot, 4, ".png") != 0) return false;
    // Only the stem is tested, so the dot of ".png" is allowed but another is not: "map.old.png"
    // fails, and so does a name with a slash, which keeps it from leading into another folder. The
    // cast matters because isalnum is undefined for negative char values.
    return std::all_of(name.begin(), name.begin() + static_cast<long>(dot),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; });
}

// The leading actor's fields that a role has of its own and that no starting
// fields (a profession's, a role's own "actor") may give.
constexpr const char* kRoleOwnFields[] = {"id", "name", "gender", "image", "profession", "level", "position", "packs"};

// Run on a profession's "actor" and on a role's own. Both are merged by World::actorOf, so a
// reserved field in either would compete with the value the role itself holds.
void checkActorFields(const Node& actor) {
    for (const char* reserved : kRoleOwnFields) {
        if (actor.has(reserved)) actor.fault(reserved, "is the role's own: it must not be given here");
    }
    // World::partySize takes the count from the realm. A second copy among the actor's fields
    // could say something else, so it is refused rather than compared.
    if (actor.has("mercenarySize")) {
        actor.fault("mercenarySize", "comes with the realm's \"mercenarySize\": it must not be given here");
    }
}

// The mercenary places of the role bar, after the player's own head.
constexpr int kPartyPlaces = 4;

// The longest chat line a player may send, in bytes.
constexpr size_t kMaxChatLineBytes = 300;

// Lives for a single load. It holds the world being filled, the fault list, the parsed documents
// and the checks put off until the end. The documents are members so that nodes kept for the late
// checks do not outlive them.
class Loader {
public:
    explicit Loader(const std::string& dir) : dir_(dir) {}

    // The order carries meaning. Roles come before clans, payment, market, arena, mentors and the
    // others that look roles up; NPCs and tasks before shops, task awards and daily activities;
    // mails.json before mail.json, which shares its ids; clans before challenges, which accept
    // clan folk. readSeasoned needs bag, growth, enhance, fight groups and countries, so it is the
    // last reader. A new reader must stand after the lists it searches.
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
        readPayment();
        readShops();
        readRewards();
        readMarket();
        readRoleActions();
        readSkills();
        readMentors();
        readMail();
        readEnhance();
        readMercenaries();
        readInn();
        readGrowth();
        readEvolution();
        readInitial();
        readLocalDatabases();
        readGathering();
        readInstancesAndEvents();
        readPlayers();
        readTaskAwards();
        readHud();
        readArena();
        readChat();
        readDaily();
        readChallenges();
        readMeditation();
        readDice();
        readActivityBoards();
        readFightGroups();
        readSeasoned();
        // Both checks wait for the last reader, because readSeasoned still adds worn pieces and
        // pack articles to the pending uses. The local check also needs the database tables from
        // readLocalDatabases.
        checkReferences();
        checkLocalReferences();
        // Comes before the world is handed out and after both reference checks, so that field
        // faults and broken references reach the user in one report.
        faults_.throwIfAny();
        // world_ is a member, so a plain return would copy it. The move leaves the loader's world
        // hollow, which is fine because the loader is used for one load only.
        return std::move(world_);
    }

private:
    // A realm record: its id, its name and the mercenary places it opens, the same
    // in every file that names the realm.
    void readRealm(const Node& realm) {
        // The marks around the three reads tell whether this very record is sound; faults found
        // earlier in other records do not count against it.
        const size_t before = mark();
        const int id = realm.integer("id", 1);
        const std::string name = realm.text("name");
        const int places = realm.integer("mercenarySize", 0, kPartyPlaces);
        // A broken record is not remembered. Otherwise a half-read realm could become the
        // reference against which the sound records of later files are blamed.
        if (mark() != before) return;
        // emplace leaves an existing entry alone, so `first` is the record as first read. If
        // professions.json gives realm 3 two places and initial.json gives it three, the fault
        // falls on initial.json and names professions.json as the other side.
        const auto seen = realms_.emplace(id, RealmSeen{name, places, realm.file()});
        const RealmSeen& first = seen.first->second;
        if (!seen.second && (first.name != name || first.places != places)) {
            realm.fault("", "realm " + std::to_string(id) + " is \"" + name + "\" with " + std::to_string(places) +
                                " places here, \"" + first.name + "\" with " + std::to_string(first.places) +
                                " in " + first.file);
        }
    }

    // Faults so far; an element read without new ones is sound, and only sound
    // elements have their references checked (a broken field is reported once).
    size_t mark() const { return faults_.list().size(); }
    // Call mark() first, read the fields, then ask here. It compares the list's length, so any
    // fault added in between makes the element unsound, also one from a nested call such as stakes
    // or readRealm.
    bool sound(size_t before) const { return faults_.list().size() == before; }

    // Fills the caller's document and wraps it in a node with an empty path. The caller passes a
    // Loader member when nodes of the file are kept for later checks; a local document will do
    // only when none are, as in readDice.
    Node root(const char* file, Json::Value& document) {
        document = readWorldFile(dir_, file, faults_);
        return Node(faults_, file, document, "");
    }

    // The "game", "source" and "version" objects are checked field by field but stored whole, so
    // members beyond the checked ones travel along too. The download address may be empty while
    // the version numbers may not.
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
        // The treasure place is optional. Without it the Treasure keeps the values its type starts
        // with, and no cell is queued for checking.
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
            // The maps are not read yet at this point, so the cell is only queued; checkReferences
            // looks at it once maps.json and its descriptions are known. An unsound treasure is
            // left out to spare it a second fault.
            if (sound(before)) cells_.push_back({t, treasure.map, treasure.x, treasure.y});
        }
    }

    void readAccounts() {
        const Node file = root("accounts.json", accounts_);
        std::set<int> ids;
        // E-mail addresses and guest names share one set. The login command in UserAnswers.cpp
        // tries the same typed text first as an address and then as a guest name, so one text must
        // not lead to two accounts.
        std::set<std::string> names;
        for (const Node& a : file.array("accounts")) {
            Account account;
            account.id = a.integer("id", 1);
            unique(ids, account.id, a);
            account.password = a.text("password");
            account.name = a.text("name");
            const bool own = a.has("email");
            const bool guest = a.has("guest");
            // The flags are equal both when the two fields are present and when both are missing,
            // so this one test refuses either case.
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
                // The guest name 0123456789abcdef0123456789abcdef gives the password
                // 56789abcdef0123: fifteen characters from index 5. At least 20 characters are
                // needed for a full slice, and substr throws when the start lies past the end, so
                // a shorter name gets only the fault about its form.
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
        // The second condition spares a document that is no object at all this extra fault; the
        // complaint is meant for a proper file whose list is empty.
        if (world_.servers.empty() && servers_.isObject()) file.fault("servers", "must list at least one server");
    }

    // The profession's actor supplies the starting fields for its roles: World::actorOf lays a
    // role's own fields over it. Health must be at least 1, while mana may be 0.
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
            profession.levelFitness = p.integerOr("levelFitness", 0, 0);
            const Node actor = p.object("actor");
            actor.integer("hp", 1);
            actor.integer("mp", 0);
            checkActorFields(actor);
            // The realm is checked here but stays inside the actor that is stored below.
            // World::partySize falls back on it for a role that gives no realm of its own.
            readRealm(actor.object("realm"));
            profession.actor = actor.value();
            world_.professions.push_back(profession);
        }
    }

    // A group keeps its monsters as raw JSON after the needed fields are checked. Its map and its
    // "column,row" location are only queued, since maps.json is read later.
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
            // The has() test parts an empty list from a missing one, so that a missing list is not
            // also called empty.
            if (monsters.empty() && g.has("monsters")) g.fault("monsters", "must hold at least one monster");
            // Monster ids need to differ only within their group; the set starts anew for each
            // group.
            std::set<int> monsterIds;
            for (const Node& m : monsters) {
                unique(monsterIds, m.integer("id", 1), m);
                m.text("name");
                m.integer("level", 1);
                m.integer("hp", 1);
                m.integer("attack", 0);
                m.integer("speed", 0);
            }
            // Stores an array whatever the file held. checkLocalReferences walks these monsters by
            // index and could not do so on a text or an object.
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
    BattleStakes stakes(const Node& group, const char* key) {
        // All amounts start at none, so an absent object and an empty one mean the same to the
        // caller. Group awards, treasure, online reward, task awards, top-up gifts, mail
        // attachments and challenge prizes are all read this way.
        BattleStakes stakes;
        if (!group.has(key)) return stakes;
        const Node s = group.object(key);
        stakes.exp = s.integerOr("exp", 0, 0);
        stakes.money = s.integerOr("money", 0, 0);
        stakes.gold = s.integerOr("gold", 0, 0);
        if (s.has("articles")) {
            for (const Node& article : s.array("articles")) {
                // Each article is stored as a pair of id and count, and the same id is then queued
                // with the item's node. The gamedb.json check can thus point at the exact article
                // in whichever file it was written.
                stakes.articles.emplace_back(article.integer("articleId", 1), article.integer("count", 1));
                // Won articles go into the bag as properties.
                articleUses_.push_back({article, stakes.articles.back().first, kPropertyArticle});
            }
        }
        return stakes;
    }

    // NPCs name tasks and tasks name NPCs, so neither file can be checked fully while it is read.
    // Both keep their nodes, and checkReferences follows the links in both directions.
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
            // The task list is held apart in npc.tasks, so the record carries the NPC's other
            // fields without it.
            npc.record = without(n.value(), {"tasks"});
            world_.npcs.push_back(npc);
            // npcNodes_ must stay in step with world_.npcs: entry i of one belongs to entry i of
            // the other. checkReferences uses that index to place its faults.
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
            // The four fields taken out were copied into the Task just above; the record keeps the
            // remaining members as written.
            task.record = without(t.value(), {"npc", "handinNpc", "monsterGroup", "requiredAmount"});
            world_.tasks.push_back(task);
            taskNodes_.push_back(t);
            // Pushed for an unsound task as well, so the index stays the same as in world_.tasks.
            // The task is kept, and only its reference checks are skipped.
            taskSound_.push_back(sound(before));
        }
    }

    // Reads the maps with the NPCs and links that stand on them. Cells are queued rather than
    // checked, because a link may lead to a map that comes later in the list.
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
                // Any ".." is refused, even inside a name such as "a..b", and so is a leading
                // slash. The path is joined to the world folder below, and these two forms could
                // lead out of it.
                if (map.descriptionFile.find("..") != std::string::npos || map.descriptionFile[0] == '/') {
                    m.fault("description", "must name a file inside the world folder");
                } else if (MapDescription::read(dir_ + "/" + map.descriptionFile, map.descriptionFile,
                                                map.description, faults_)) {
                    // Only a map whose description was read gets into this set. checkCell tests
                    // walkable cells for those maps alone, so one unreadable description does not
                    // cause a fault for every cell on its map.
                    describedMaps_.insert(map.id);
                }
            }
            // NPC place ids are unique per map. The same NPC may stand on several maps, or at
            // several places of one, since only the place id is compared.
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
                    // A link has two ends: its own cell lies on this map, its target on the map
                    // named by "to". The target goes into targets_, where a fault falls on the
                    // "to" field instead of on "x".
                    targets_.push_back({l, link.to, link.toX, link.toY});
                }
            }
            // Kept as bare ids. checkReferences later wants each group to exist and to name this
            // same map as its own.
            map.monsterGroups = m.integers("monsterGroups", 1);
            world_.maps.push_back(map);
            mapNodes_.push_back(m);
        }
    }

    void readRoles() {
        const Node file = root("roles.json", roles_);
        std::set<int> ids;
        // The key is server and name together, so two servers may each have a role of the same
        // name, but one server may not have two.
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
            if (r.has("realm")) {
                const Node realm = r.object("realm");
                readRealm(realm);
                role.realm = realm.value();
            }
            role.country = r.integerOr("country", 0, 0);
            if (r.has("actor")) {
                const Node actor = r.object("actor");
                checkActorFields(actor);
                // A role gives its realm beside "actor", where readRealm compares it with the
                // other files. Inside "actor" it would escape that comparison and still end up in
                // the merged actor.
                if (actor.has("realm")) actor.fault("realm", "is the role's \"realm\": it must not be given here");
                // The counts a role's purse and figure start from.
                for (const char* count :
                     {"hp", "mp", "fitness", "exp", "money", "gold", "token", "honor", "brew", "nectar"}) {
                    // These fields are optional, so only the ones present are checked. An absent
                    // one keeps the profession's value when World::actorOf merges the two.
                    if (actor.has(count)) actor.integer(count, 0);
                }
                role.actor = actor.value();
            }
            world_.roles.push_back(role);
            roleNodes_.push_back(r);
            // Runs parallel to world_.roles and roleNodes_, with an entry also for an unsound
            // role. A repeated id or a taken name makes a role unsound too, and its account,
            // server and profession are then not looked up.
            roleSound_.push_back(sound(before));
            if (sound(before)) targets_.push_back({r, role.map, role.x, role.y});
        }
        // Has to follow the loop over the roles, since each entry is checked against them: the
        // role must exist and belong to the very account that is said to have played it.
        for (const Node& last : file.array("lastPlayed")) {
            const int account = last.integer("account", 1);
            const int role = last.integer("role", 1);
            const RoleSeed* seed = findBy(world_.roles, role);
            if (!seed) {
                last.fault("role", "names no role of roles.json");
            } else if (seed->account != account) {
                last.fault("role", "is no role of that account");
            }
            // emplace keeps the first role listed for an account and reports the second, so an
            // account has at most one last role.
            if (!world_.lastPlayed.emplace(account, role).second) last.fault("account", "is listed twice");
        }
    }

    // The bag and the warehouse share packTypes_, so a pack type used in bag.json cannot appear
    // again in warehouse.json. readSeasoned later asks the same set which types exist.
    void readBag() {
        world_.packs = Json::Value(Json::arrayValue);
        readPacks(root("bag.json", bag_), bag_, packTypes_);
        readPacks(root("warehouse.json", warehouse_), warehouse_, packTypes_);
    }

    // The articles `owner` holds under `key`, each an article of `type`; a property
    // comes with its count.
    void ownedItems(const Node& owner, const char* key, int type) {
        for (const Node& item : owner.array(key)) {
            // Equipment counts as single pieces and needs no count here; only a property must
            // state one. The kind is queued with the id because gamedb.json must hold the article
            // as that same kind.
            articleUses_.push_back({item, item.integer("articleId", 1), type});
            if (type == kPropertyArticle) item.integer("count", 1);
        }
    }

    // The packs of one file, joined to the world's; a pack type names one pack of
    // all files.
    void readPacks(const Node& file, const Json::Value& document, std::set<int>& types) {
        for (const Node& p : file.array("packs")) {
            const int type = p.integer("type", 1, 5);
            if (!types.insert(type).second) p.fault("type", "is used twice");
            const Node pack = p.object("pack");
            pack.integer("id", 1);
            pack.integer("size", 0);
            if (p.has("unlockCost")) p.integer("unlockCost", 0);
            ownedItems(p, "equipments", kEquipmentArticle);
            ownedItems(p, "properties", kPropertyArticle);
        }
        // The guard keeps the loop off a document of the wrong shape, which the node calls above
        // have already dealt with. On a constant object jsoncpp's operator[] answers null for a
        // missing member, so the second test covers an absent list.
        if (!document.isObject() || !document["packs"].isArray()) return;
        for (const Json::Value& pack : document["packs"]) world_.packs.append(pack);
    }

    void readMails() {
        const Node file = root("mails.json", mails_);
        std::set<int> ids;
        for (const Node& m : file.array("mails")) {
            Mail mail;
            mail.id = m.integer("id", 1);
            unique(ids, mail.id, m);
            // A missing "to" would read as something other than "everyone"; the has() test keeps
            // it from getting this fault as well.
            if (m.text("to") != "everyone" && m.has("to")) m.fault("to", "must be \"everyone\"");
            m.text("title");
            m.textOrEmpty("content");
            m.textOrEmpty("senderName");
            mail.email = without(m.value(), {"to", "sent"});
            // The text time is replaced by a number of milliseconds under another name. A mail
            // without "sent" gets no createTime here, unlike the mails of mail.json, where the
            // time is required.
            if (m.has("sent")) mail.email["createTime"] = Json::Int64(sentMillis(m));
            world_.mails.push_back(mail);
        }
    }

    void readPayment() {
        const Node file = root("payment.json", payment_);
        const Node topup = file.object("topupOptions");
        topup.integer("status");
        topup.textOrEmpty("note");
        const Node gateways = topup.object("options");
        // One set for the options of all gateways, so an option id is unique across the whole file
        // and not just within its gateway.
        std::set<int> optionIds;
        for (const std::string& gateway : gateways.value().getMemberNames()) {
            for (const Node& o : gateways.array(gateway.c_str())) {
                unique(optionIds, o.integer("id", 1), o);
                o.integer("gameId", 1);
                o.text("paymentGateway");
                o.text("paymentMethod");
                o.text("currency");
                o.integer("amount", 1);
                o.integer("money", 0);
                o.integer("moneyToken", 0);
            }
        }
        world_.topupOptions = topup.value();
        const Node pages = file.object("orderPages");
        for (const std::string& method : pages.value().getMemberNames()) {
            // The members of "orderPages" are free names: each payment method is the key under
            // which its page text is stored.
            world_.orderPages[method] = pages.text(method.c_str());
        }
        std::set<int> promotionIds;
        for (const Node& p : file.array("promotions")) {
            unique(promotionIds, p.integer("id", 1), p);
            p.integer("optionId", 1);
            p.text("title");
            p.integer("remainTime", 1);
            for (const Node& a : p.array("awards")) {
                a.integer("targetType", 1);
                a.integer("targetId", 0);
                a.object("amount").integer("baseValue", 0);
            }
        }
        world_.topupPromotions = payment_["promotions"];
        std::set<int64_t> orderIds;
        for (const Node& o : file.array("storeOrders")) {
            StoreOrder order;
            // Order ids may pass the range of int, so the value is tested as a 64-bit number
            // directly. A missing id is null, fails isInt64 and gets the same fault as a text or a
            // 0.
            const Json::Value& id = o.value()["orderId"];
            if (!id.isInt64() || id.asInt64() <= 0) {
                o.fault("orderId", "must be a whole number above 0");
            } else {
                order.orderId = id.asInt64();
                if (!orderIds.insert(order.orderId).second) o.fault("orderId", "is used twice");
            }
            order.uin = o.text("uin");
            order.outcome = o.text("outcome");
            // Only a confirmed order needs a role and an amount of gold. For "used" and "refused"
            // the two are not read, and any other word is a fault.
            if (order.outcome == "confirmed") {
                order.role = o.integer("role", 1);
                if (order.role > 0 && !findBy(world_.roles, order.role)) o.fault("role", "names no role of roles.json");
                order.gold = o.integer("gold", 1);
            } else if (order.outcome != "used" && order.outcome != "refused") {
                o.fault("outcome", "must be \"confirmed\", \"used\" or \"refused\"");
            }
            world_.storeOrders.push_back(order);
        }
    }

    void readClans() {
        const Node file = root("clans.json", clans_);
        // The page size already in the world serves as the default, so the file may leave it out.
        world_.clanPageSize = file.integerOr("pageSize", world_.clanPageSize, 1);
        // Role ids and folk ids form one number space, because members, ranks and applications
        // give a bare id without saying which kind it is. A folk with a role's id would make them
        // ambiguous.
        std::set<int> figures;
        for (const RoleSeed& role : world_.roles) figures.insert(role.id);
        if (file.has("folk")) {
            for (const Node& f : file.array("folk")) {
                RoleSeed folk;
                folk.id = f.integer("id", 1);
                if (!figures.insert(folk.id).second) f.fault("id", "is a role's or another folk's id");
                folk.name = f.text("name");
                folk.profession = f.integer("profession", 1);
                folk.image = f.text("image");
                folk.level = f.integer("level", 1);
                world_.clanFolk.push_back(folk);
            }
        }
        std::set<int> roleIds;
        for (const Node& r : file.array("roles")) {
            const int id = r.integer("id", 1);
            unique(roleIds, id, r);
            r.text("name");
            r.integer("rights", 0);
        }
        // Rank numbers given to members are keys into this list, so all of 1 to 5 must be there.
        // Further clan roles with higher ids are allowed.
        for (int id = 1; id <= 5; ++id) {
            if (!roleIds.count(id)) file.fault("roles", "must hold the clan roles 1 (leader) to 5");
        }
        std::set<int> ids;
        // Collected over all clans. It catches a figure listed twice in one clan as well as one
        // listed in two, and World::clanOf relies on that when it returns the first clan it finds.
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
            // The owner must be listed among the members too. Code that only searches the member
            // list, such as World::clanOf, then finds the owner's clan as well.
            if (std::find(clan.members.begin(), clan.members.end(), clan.owner) == clan.members.end()) {
                c.fault("owner", "must be one of the members");
            }
            for (int member : clan.members) {
                if (!figures.count(member)) c.fault("members", std::to_string(member) + " names no role or folk");
                if (!members.insert(member).second) {
                    c.fault("members", std::to_string(member) + " belongs to a clan already");
                }
            }
            if (c.has("ranks")) {
                const Node ranks = c.object("ranks");
                for (const std::string& key : ranks.value().getMemberNames()) {
                    // Ranks are keyed by the member's id as text: "12": 3 gives member 12 the rank
                    // 3. atoi answers 0 for a key that does not begin with a number, and the
                    // member search below then refuses it.
                    const int member = std::atoi(key.c_str());
                    // Rank 1 is the leader and belongs to the owner, so it cannot be handed out
                    // here; the owner is likewise refused as a key.
                    const int rank = ranks.integer(key.c_str(), 2, 5);
                    if (member == clan.owner || std::find(clan.members.begin(), clan.members.end(), member) ==
                                                    clan.members.end()) {
                        ranks.fault(key, "names no member but the owner");
                    }
                    clan.ranks[member] = rank;
                }
            }
            world_.clans.push_back(clan);
        }
        if (file.has("applications")) {
            std::set<int> applicationIds;
            // Stands after the clans, because an applicant must not be in the `members` set, which
            // is complete only once every clan has been read.
            for (const Node& a : file.array("applications")) {
                ClanApplication application;
                application.id = a.integer("id", 1);
                unique(applicationIds, application.id, a);
                application.clan = a.integer("clan", 1);
                application.actor = a.integer("actor", 1);
                if (!ids.count(application.clan)) a.fault("clan", "names no clan");
                if (!figures.count(application.actor)) a.fault("actor", "names no role or folk");
                if (members.count(application.actor)) a.fault("actor", "belongs to a clan already");
                world_.clanApplications.push_back(application);
            }
        }
        // The clan roles are taken from the document as written. The test for an object replaces
        // an unusable document by an empty list.
        world_.clanRoles = clans_.isObject() ? clans_["roles"] : Json::Value(Json::arrayValue);
    }

    void readInitial() {
        const Node file = root("initial.json", initial_);
        const Node constants = file.object("constants");
        // What the initial call fills from the session and the role.
        for (const char* own : {"sessionId", "userId", "serverId", "actor", "fightGroup", "professions",
                                "completedTaskIds", "actorList", "myTask", "task", "unreadEmails", "onlineRewardRemainTime"}) {
            // These keys are filled per session and role. A constant of the same name would
            // compete with that value, so it is a fault and not quietly overridden.
            if (constants.has(own)) constants.fault(own, "comes from the session and the role: it must not be given");
        }
        // Each realm goes through readRealm, so a realm here must have the name and the number of
        // places it has in professions.json, roles.json and taskawards.json.
        for (const Node& realm : constants.array("realms")) readRealm(realm);
        world_.constants = constants.value();
    }

    // ---- what a role meets in play

    void readGathering() {
        const Node file = root("gathering.json", gathering_);
        std::set<int> ids;
        for (const Node& a : file.array("articles")) {
            const size_t before = mark();
            MapArticle article;
            article.id = a.integer("id", 1);
            unique(ids, article.id, a);
            article.map = a.text("map");
            article.name = a.text("name");
            article.image = a.text("image");
            article.x = a.integer("x", 0);
            article.y = a.integer("y", 0);
            article.articleId = a.integer("articleId", 1);
            article.count = a.integer("count", 1);
            // What is gathered goes into the bag as a property, so the article must be one in
            // gamedb.json. The article's cell is queued as well, but only when the record is
            // sound.
            articleUses_.push_back({a, article.articleId, kPropertyArticle});
            world_.mapArticles.push_back(article);
            if (sound(before)) cells_.push_back({a, article.map, article.x, article.y});
        }
    }

    // Reads instances.json, events.json and countries.json. The events come before the schedule,
    // since an occurrence is matched against them on the spot.
    void readInstancesAndEvents() {
        const Node instances = root("instances.json", instances_);
        std::set<std::string> codes;
        for (const Node& i : instances.array("instances")) {
            Instance instance{i.text("serialCode"), i.text("name")};
            if (!codes.insert(instance.serialCode).second) i.fault("serialCode", "is used twice");
            world_.instances.push_back(instance);
        }
        std::set<std::string> pointCodes;
        world_.transmissionPoints = Json::Value(Json::arrayValue);
        for (const Node& p : instances.array("transmissionPoints")) {
            const size_t before = mark();
            if (!pointCodes.insert(p.text("mapSerialCode")).second) p.fault("mapSerialCode", "is used twice");
            p.text("mapSerialName");
            p.integer("mapType", 0);
            p.integer("minActorLevel", 1);
            p.integer("amount", 0);
            const std::string map = p.text("mapId");
            const int x = p.integer("x", 0);
            const int y = p.integer("y", 0);
            // Either list may be absent: the point then drops nothing, or has no mercenaries.
            for (const Node& d : p.has("droppings") ? p.array("droppings") : std::vector<Node>()) {
                // Here "id" is the article's id, and the range admits just the two article kinds,
                // so the dropping is checked against the table that fits its own type.
                articleUses_.push_back({d, d.integer("id", 1), d.integer("articleType", kEquipmentArticle, kPropertyArticle)});
            }
            for (const Node& m : p.has("mercenaries") ? p.array("mercenaries") : std::vector<Node>()) m.integer("id", 1);
            if (sound(before)) cells_.push_back({p, map, x, y});
            world_.transmissionPoints.append(p.value());
        }

        const Node events = root("events.json", events_);
        std::set<std::string> eventCodes;
        for (const Node& e : events.array("events")) {
            // The definition starts as null and stays so for an event that only has commands. That
            // null is what the schedule below uses to tell a timed event from a plain one.
            GameEvent event{e.text("code"), e.object("commands").value(), Json::Value()};
            if (!eventCodes.insert(event.code).second) e.fault("code", "is used twice");
            if (e.has("definition")) {
                const Node definition = e.object("definition");
                definition.integer("id", 1);
                definition.text("name");
                definition.integer("maxTimes", 0);
                definition.integer("minActorLevel", 0);
                if (definition.integer("enterPeriod", 1) < 1) definition.fault("enterPeriod", "must be positive");
                event.definition = definition.value();
                // The code is copied into the definition, so the definition can be used alone and
                // still say which event it belongs to.
                event.definition["code"] = event.code;
            }
            world_.events.push_back(event);
        }
        for (const Node& o : events.array("schedule")) {
            EventOccurrence occurrence;
            occurrence.code = o.text("code");
            // An event counts only if it has a definition. A code that exists without one gets the
            // same fault as an unknown code.
            const auto timed = std::find_if(world_.events.begin(), world_.events.end(), [&](const GameEvent& e) {
                return e.code == occurrence.code && !e.definition.isNull();
            });
            if (timed == world_.events.end()) o.fault("code", "is no event with a definition");
            // The range is one day to either side, 24 * 60 = 1440 minutes. startMillis below adds
            // a part of less than one minute, 0 to 59999.
            occurrence.startMinutes = o.integer("startMinutes", -1440, 1440);
            occurrence.startMillis = o.integerOr("startMillis", 0, 0, 59999);
            occurrence.enterCount = o.integer("enterCount", 0);
            occurrence.eventStatus = o.integer("eventStatus", 0);
            occurrence.goldCost = o.integer("goldCost", 0);
            world_.eventSchedule.push_back(occurrence);
        }
        std::set<int> ids;
        std::set<std::string> typed;
        for (const Node& c : events.array("checkCodes")) {
            CheckCode code;
            code.id = c.integer("id", 1);
            unique(ids, code.id, c);
            code.code = c.text("code");
            if (!typed.insert(code.code).second) c.fault("code", "is used twice");
            code.articleId = c.integer("articleId", 1);
            code.count = c.integer("count", 1);
            articleUses_.push_back({c, code.articleId, kPropertyArticle});
            world_.checkCodes.push_back(code);
        }

        const Node countries = root("countries.json", countries_);
        std::set<int> countryIds;
        for (const Node& c : countries.array("countries")) {
            Country country{c.integer("id", 1), c.text("name"), c.textOrEmpty("description")};
            unique(countryIds, country.id, c);
            world_.countries.push_back(country);
        }
    }

    void readPlayers() {
        const Node file = root("players.json", players_);
        world_.bystanders = file.integers("bystanders", 1);
        world_.novices = file.integers("novices", 1);
        for (const char* list : {"bystanders", "novices"}) {
            // The list's name is turned into a string before comparing, since == on two char
            // pointers would compare addresses. Both lists may name only roles that readRoles has
            // stored.
            for (int id : std::string(list) == "novices" ? world_.novices : world_.bystanders) {
                if (!findBy(world_.roles, id)) file.fault(list, std::to_string(id) + " names no role of roles.json");
            }
        }
        world_.skipPlaybackPrice = file.integer("skipPlaybackPrice", 0);
    }

    void readTaskAwards() {
        const Node file = root("taskawards.json", taskAwards_);
        for (const Node& a : file.array("awards")) {
            const int task = a.integer("task", 1);
            if (!findBy(world_.tasks, task)) a.fault("task", "names no task of tasks.json");
            // A task has at most one set of awards: emplace keeps the first. The stakes are read
            // before that is known, so the articles of a repeated entry are still queued and
            // checked.
            if (!world_.taskAwards.emplace(task, stakes(a, "awards")).second) a.fault("task", "is listed twice");
            if (a.has("realm")) {
                const Node realm = a.object("realm");
                readRealm(realm);
                // Optional: a task without a realm has no entry in taskRealms, so look it up with
                // find or count and do not take a missing one for an empty realm.
                world_.taskRealms[task] = realm.value();
            }
        }
    }

    void readArena() {
        const Node file = root("arena.json", arena_);
        Arena& arena = world_.arena;
        arena.dailyChallengeMax = file.integer("dailyChallengeMax", 0);
        arena.challengeCost = file.integer("challengeCost", 0);
        arena.newcomerCredit = file.integer("newcomerCredit", 0);
        std::set<int> ranked;
        for (const Node& s : file.array("standings")) {
            ArenaStanding standing;
            standing.role = s.integer("role", 1);
            standing.ranking = s.integer("ranking", 1);
            standing.credit = s.integer("credit", 0);
            if (!findBy(world_.roles, standing.role)) s.fault("role", "names no role of roles.json");
            // Places must differ so that the order made by the sort below is definite. Gaps are
            // allowed: rankings 1, 2 and 5 pass.
            if (!ranked.insert(standing.ranking).second) s.fault("ranking", "is held twice");
            arena.standings.push_back(standing);
        }
        // Ordered by place, whatever order the file has, so walking the list from the front goes
        // from the best place down.
        std::sort(arena.standings.begin(), arena.standings.end(),
                  [](const ArenaStanding& a, const ArenaStanding& b) { return a.ranking < b.ranking; });
        std::set<int> awardIds;
        std::set<std::string> awardTypes;
        for (const Node& a : file.array("awards")) {
            unique(awardIds, a.integer("id", 1), a);
            const std::string type = a.text("awardType");
            if (type != "DAILY_CHALLENGE_CREDIT_RANKING" && type != "DAILY_RANKING" && type != "WEEKLY_RANKING") {
                a.fault("awardType", "is no award of the arena");
            }
            // Each of the three award types may appear once, so a search by type has a single
            // answer. The award ids are checked apart from that.
            if (!awardTypes.insert(type).second) a.fault("awardType", "is listed twice");
            a.integer("awardHonor", 0);
            a.integer("credit", 0);
            a.integer("ranking", 1);
        }
        arena.awards = arena_["awards"];
        for (const Node& m : file.array("news")) {
            m.integer("area", 1);
            m.integer("contentType", 1);
            m.text("actorName");
            m.text("msg");
        }
        arena.news = arena_["news"];
    }

    void readDice() {
        // A local document is enough here: the games and throws are copied out, and no node of
        // this file is kept for the later checks.
        Json::Value document;
        const Node file = root("dice.json", document);
        Json::Value games(Json::objectValue);
        for (const Node& g : file.array("games")) {
            const int id = g.integer("id", 1);
            if (games.isMember(std::to_string(id))) g.fault("id", "is used twice");
            g.text("name");
            g.integer("cost", 0);
            const int currency = g.integer("costCurrency", 1);
            if (currency != 1 && currency != 2 && currency != 3) g.fault("costCurrency", "is no money, gold or token");
            g.integer("freeTimes", 0);
            // The list of rounds is taken out and put back as an object keyed by round number.
            // Game 2 with round 1 ends up as games["2"]["rounds"]["1"], found by key without a
            // search.
            Json::Value game = without(g.value(), {"rounds"});
            Json::Value rounds(Json::objectValue);
            for (const Node& r : g.array("rounds")) {
                const int round = r.integer("round", 1, 3);
                if (rounds.isMember(std::to_string(round))) r.fault("round", "is listed twice");
                r.integer("rewardCurrency", 5, 6);
                r.integer("rewardAmount", 0);
                r.integer("rebateRate", 0, 100);
                Json::Value record = r.value();
                // Each round repeats the id of its game, so a round record taken out alone still
                // says where it belongs.
                record["diceGameId"] = id;
                rounds[std::to_string(round)] = record;
            }
            game["rounds"] = rounds;
            games[std::to_string(id)] = game;
        }
        Json::Value throws(Json::arrayValue);
        for (const Node& t : file.array("throws")) {
            const std::vector<int> faces = t.integers("faces", 1, 6);
            // A throw is three faces of 1 to 6, such as 2, 5, 5. The throws stay in file order,
            // and at least one must exist.
            if (faces.size() != 3) t.fault("faces", "are not three dice");
            throws.append(t.value()["faces"]);
        }
        if (throws.empty()) file.fault("throws", "names no throw");
        world_.dice["games"] = games;
        world_.dice["throws"] = throws;
    }

    // ---- the local databases

    void readLocalDatabases() {
        // Walks the schemas, not the files, so a table the schema knows is there even if the world
        // file leaves it out. The first schema is the game database and the other the battle
        // database.
        const std::vector<DatabaseSchema>& schemas = localDatabases();
        for (size_t i = 0; i < schemas.size(); ++i) {
            const DatabaseSchema& schema = schemas[i];
            LocalDatabase& database = i == 0 ? world_.gameDb : world_.battleDb;
            database.schema = &schema;
            Json::Value& document = i == 0 ? gameDb_ : battleDb_;
            const Node file = root(schema.worldFile, document);
            database.tables = Json::Value(Json::objectValue);
            // The tables stay an empty object for such a document, and the loop goes on with the
            // next database.
            if (!document.isObject()) continue;
            // Without this pass a misspelt table would go unnoticed, because the loop below asks
            // only for tables the schema names.
            for (const std::string& name : document.getMemberNames()) {
                if (!tableOf(schema, name)) file.fault(name, std::string("is no table of ") + schema.file);
            }
            for (const TableSchema& table : schema.tables) {
                Json::Value& rows = database.tables[table.name];
                // Set before the has() test, so a table that is absent from the file is an empty
                // array, the same as one with no rows.
                rows = Json::Value(Json::arrayValue);
                if (!file.has(table.name)) continue;
                std::set<std::string> keys;
                for (const Node& row : file.array(table.name)) {
                    const Json::Value kept = readRow(table, row);
                    if (kept.isNull()) continue;
                    // Rows are looked up by their key; a second row of a key would
                    // never be read (the upgrade materials list several of one piece).
                    const bool keyed = std::string(table.name) != "sys_equipment_upgrade_material";
                    // The first column of a table is its key. Turned to JSON text, the number 5
                    // and the text "5" stay different because the text keeps its quotes, so one
                    // set serves tables with either kind of key.
                    const std::string key = kept[table.columns.front().name].toStyledString();
                    if (keyed && !keys.insert(key).second) {
                        row.fault(table.columns.front().name, "is used twice");
                        continue;
                    }
                    rows.append(kept);
                }
            }
        }
    }

    static const TableSchema* tableOf(const DatabaseSchema& schema, const std::string& name) {
        for (const TableSchema& table : schema.tables) {
            if (name == table.name) return &table;
        }
        return nullptr;
    }

    // The row as the file will hold it: a fault for each member that is no column
    // of the table or not of its column's kind, which is left out. None without
    // its key.
    static Json::Value readRow(const TableSchema& table, const Node& row) {
        // A row that is no object has no members to walk; the null returned here makes the caller
        // pass over it.
        if (!row.value().isObject()) {
            row.fault("", "must be an object of columns");
            return Json::Value();
        }
        Json::Value kept(Json::objectValue);
        for (const std::string& name : row.value().getMemberNames()) {
            const Column* column = nullptr;
            for (const Column& c : table.columns) {
                if (name == c.name) column = &c;
            }
            const Json::Value& value = row.value()[name];
            // Each bad member is reported and left out, and the rest of the row is kept, so a row
            // with three bad columns shows all three in one run. isIntegral also accepts a number
            // written as 3.0, since it has no fraction.
            if (!column) {
                row.fault(name, std::string("is no column of ") + table.name);
            } else if (column->kind == ColumnKind::kInteger ? !value.isIntegral() : !value.isString()) {
                row.fault(name, column->kind == ColumnKind::kInteger ? "must be an integer" : "must be a text");
            } else {
                kept[name] = value;
            }
        }
        if (!kept.isMember(table.columns.front().name)) {
            // A key of the wrong kind was reported in the loop above and is not in `kept` either.
            // Asking the row itself keeps "missing" for a key that really is absent.
            if (!row.has(table.columns.front().name)) row.fault(table.columns.front().name, "missing");
            return Json::Value();
        }
        return kept;
    }

    // What the world sends and the client looks up: articles by id (of the kind
    // the use needs), the battles' skill, the fighters' models.
    void checkLocalReferences() {
        const LocalDatabase& game = world_.gameDb;
        const LocalDatabase& battle = world_.battleDb;
        // An article passes only with two rows: one in sys_article whose article_type is the
        // needed kind, and one with the same id in that kind's own table. A property id used as a
        // worn piece fails even though the article exists.
        for (const ArticleUse& use : articleUses_) {
            const Json::Value* article = world_.article(use.id);
            const bool equipment = use.type == kEquipmentArticle;
            const char* table = equipment ? "sys_equipment" : "sys_property";
            if (!article) {
                use.where.fault("articleId", std::to_string(use.id) + " has no sys_article row in gamedb.json");
            } else if ((*article)["article_type"].asInt() != use.type || !game.row(table, use.id)) {
                use.where.fault("articleId", std::to_string(use.id) + " is no " + (equipment ? "equipment" : "property") +
                                                 " of gamedb.json (article_type " + std::to_string(use.type) +
                                                 " and a " + table + " row)");
            }
        }
        for (const SlotUse& use : slotUses_) {
            const Json::Value* row = game.row("sys_equipment", use.articleId);
            // A piece without a sys_equipment row is skipped here: wornPiece queues it as an
            // article use too, and the loop above has reported it already.
            if (row && !world_.fitsSlot(use.articleId, use.position)) {
                use.where.fault("position", "slot " + std::to_string(use.position) + " takes no piece of position " +
                                                std::to_string((*row)["position"].asInt()) + " (article " +
                                                std::to_string(use.articleId) + ")");
            }
            // Level 0 is a piece that was never enhanced and needs no row; each higher level must
            // have one.
            if (use.enhancementLevel > 0 && !game.row("sys_equipment_enhancement", use.enhancementLevel)) {
                use.where.fault("enhancementLevel", std::to_string(use.enhancementLevel) +
                                                        " has no sys_equipment_enhancement row in gamedb.json");
            }
        }
        const Node battleFile(faults_, "battledb.json", battleDb_, "");
        // The fights name this one skill in code, so the table must hold it whatever else it
        // holds.
        if (!battle.row("bd_skill", kStrikeSkill)) {
            battleFile.fault("bd_skill", std::string("has no row of the battles' skill \"") + kStrikeSkill + "\"");
        }
        for (const Json::Value& skill : battle.rows("bd_skill")) {
            for (const char* key : {"attacker_sfx", "target_sfx", "taker_sfx"}) {
                const std::string effect = skill[key].asString();
                // A skill may leave out an effect: jsoncpp turns a missing or null member into an
                // empty text, and that is passed over. A name that is given must have its bd_sfx
                // row.
                if (!effect.empty() && !battle.row("bd_sfx", effect)) {
                    battleFile.fault("bd_skill", skill["code"].asString() + "." + key + " \"" + effect +
                                                     "\" has no bd_sfx row");
                }
            }
        }
        const Node professionFile(faults_, "professions.json", professions_, "");
        for (size_t i = 0; i < world_.professions.size(); ++i) {
            // A profession's fighter model is derived from its id and not written in
            // professions.json, so the fault is laid on the id.
            const std::string model = professionModel(world_.professions[i].id);
            if (!battle.row("bd_role_action", model)) {
                professionFile.fault("professions[" + std::to_string(i) + "].id",
                                     "its fighter model \"" + model + "\" has no bd_role_action row in battledb.json");
            }
        }
        const Node monsterFile(faults_, "monsters.json", monsters_, "");
        for (size_t g = 0; g < world_.monsterGroups.size(); ++g) {
            const Json::Value& monsters = world_.monsterGroups[g].monsters;
            for (Json::ArrayIndex m = 0; m < monsters.size(); ++m) {
                const std::string model = monsters[m].get("resource", "").asString();
                if (!battle.row("bd_role_action", model)) {
                    // No node was kept for a single monster, so its path is built by hand from the
                    // indexes, for example groups[2].monsters[0].resource. Both lists are in file
                    // order, so the indexes match the file.
                    monsterFile.fault("groups[" + std::to_string(g) + "].monsters[" + std::to_string(m) + "].resource",
                                      "\"" + model + "\" has no bd_role_action row in battledb.json");
                }
            }
        }
    }

    // ---- the main screen

    void readHud() {
        const Node file = root("hud.json", hud_);
        const Node notice = file.object("eventNotice");
        notice.integer("id", 1);
        notice.text("name");
        notice.text("icon");
        // The smallest and largest value are both 1, so this is the only notice type the world may
        // give.
        notice.integer("type", 1, 1);
        notice.integer("countDown", -1);
        world_.eventNotice = notice.value();
        const Node reward = file.object("onlineReward");
        // A 64-bit constant, so the products below are computed in 64 bits: 90 seconds give 90000,
        // and a large int of seconds does not overflow. The interval must be at least one second,
        // while the first reward may come at once.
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
    // A place still written as "column,row" text. It keeps the name of the field it came from, so
    // the fault lands on that field once the text has been parsed.
    struct Location {
        Node where;
        const char* key;
        std::string map;
        std::string text;
    };

    // Two levels of strictness: the map must always exist, but the cell is tested only if the
    // map's description was read. `what` is the field of `where` that gets the fault.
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
        // For these uses the map is the one the thing stands on, so a fault is put on "x". Targets
        // below name a map of their own, and the fault goes to that field: "to" for a link, "map"
        // for a role.
        for (const CellUse& use : cells_) checkCell(use.where, use.map, use.x, use.y, "x");
        for (const CellUse& use : targets_) {
            checkCell(use.where, use.map, use.x, use.y, use.where.has("to") ? "to" : "map");
        }
        for (const Location& location : locations_) {
            int x = -1, y = -1;
            char tail = 0;
            // The extra %c catches trailing text. "12,7" converts two values and passes as column
            // 12, row 7; "12,7b" converts three and "12" only one, and both are refused.
            if (std::sscanf(location.text.c_str(), "%d,%d%c", &x, &y, &tail) != 2) {
                location.where.fault(location.key, "must be \"column,row\"");
            } else {
                checkCell(location.where, location.map, x, y, location.key);
            }
        }
        for (size_t i = 0; i < world_.maps.size(); ++i) {
            const GameMap& map = world_.maps[i];
            for (size_t n = 0; n < map.npcs.size(); ++n) {
                // The id is looked up only when it is above 0, so a number that was out of range
                // is not also called an unknown NPC.
                if (map.npcs[n].npc > 0 && !world_.npc(map.npcs[n].npc)) {
                    mapNodes_[i].fault("npcs[" + std::to_string(n) + "].npc", "names no NPC of npcs.json");
                }
            }
            for (int group : map.monsterGroups) {
                const MonsterGroup* found = world_.monsterGroup(group);
                if (!found) {
                    mapNodes_[i].fault("monsterGroups", std::to_string(group) + " names no monster group");
                } else if (found->map != map.id) {
                    // Map and group name each other and must agree. A group that says it stands on
                    // map A cannot be listed by map B, even if the group itself exists.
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
            // The index leads into three parallel lists: the task, its node and whether it was
            // sound. An unsound task is passed over because its ids may be unusable.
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
            // Country 0 stands for none and is the default when a role gives no country, so only
            // other numbers are looked up.
            if (role.country != 0 && !findBy(world_.countries, role.country)) {
                roleNodes_[i].fault("country", "names no country of countries.json");
            }
        }
    }

    void readShops() {
        const Node file = root("shops.json", shops_);
        std::set<int> npcs;
        // Good ids are shared by all NPC shops, not counted per shop, because World::shopGood
        // searches the shops by good id alone and stops at the first match.
        std::set<int> goodIds;
        for (const Node& n : file.array("npcShops")) {
            NpcShop shop;
            shop.npc = n.integer("npc", 1);
            // One shop per NPC, since World::npcShop finds a shop by its NPC and would never reach
            // a second.
            if (!npcs.insert(shop.npc).second) n.fault("npc", "has a shop already");
            if (!world_.npc(shop.npc)) n.fault("npc", "names no NPC of npcs.json");
            for (const Node& g : n.array("goods")) {
                ShopGood good;
                good.id = g.integer("id", 1);
                unique(goodIds, good.id, g);
                good.articleId = g.integer("articleId", 1);
                good.articleType = g.integer("articleType", 1, 2);
                // Type 1 is a piece of equipment and 2 a property. The mall and the market use the
                // same two numbers and queue their articles in the same way.
                articleUses_.push_back({g, good.articleId, good.articleType == 1 ? kEquipmentArticle : kPropertyArticle});
                good.itemType = g.integer("itemType", 1, 5);
                good.listPrice = g.integer("listPrice", 0);
                good.packType = g.integer("packType", 1, 5);
                shop.goods.push_back(good);
            }
            world_.npcShops.push_back(shop);
        }
        // Mall goods have their own id space: a mall good and an NPC's good may share a number, as
        // mallGood and shopGood search different lists.
        std::set<int> mallIds;
        for (const Node& m : file.array("mall")) {
            MallGood good;
            good.id = m.integer("id", 1);
            unique(mallIds, good.id, m);
            good.articleId = m.integer("articleId", 1);
            good.articleType = m.integer("articleType", 1, 2);
            articleUses_.push_back({m, good.articleId, good.articleType == 1 ? kEquipmentArticle : kPropertyArticle});
            good.itemType = m.integer("itemType", 1, 5);
            // A second test on top of the range 1 to 5, as 3 and 4 lie inside it and are still not
            // allowed in the mall.
            if (good.itemType != 1 && good.itemType != 2 && good.itemType != 5) m.fault("itemType", "must be 1, 2 or 5");
            good.currency = m.integer("currency", 1, 6);
            good.listPrice = m.integer("listPrice", 0);
            good.onsalePrice = m.integer("onsalePrice", 0);
            good.packType = m.integer("packType", 1, 5);
            good.remainTime = m.integerOr("remainTime", 0, 0);
            good.stockAmount = m.integer("stockAmount", 0);
            good.soldAmount = m.integerOr("soldAmount", 0, 0);
            good.stockType = m.integerOr("stockType", 0, 0);
            world_.mall.push_back(good);
        }
    }

    // Each reward is kept in two forms: the fields the server works with, and a ready JSON body
    // built from them. The VIP levels and the roles' VIP records come from the same file.
    void readRewards() {
        const Node file = root("rewards.json", rewards_);
        std::set<int> ids;
        std::set<std::string> codes;
        for (const Node& r : file.array("rewards")) {
            TopupReward reward;
            const int id = r.integer("id", 1);
            unique(ids, id, r);
            reward.code = r.text("code");
            if (!codes.insert(reward.code).second) r.fault("code", "is used twice");
            reward.achievedAmount = r.integer("achievedAmount", 0);
            for (const Node& record : r.array("records")) {
                // The records are ids written as text, so a bare number is a fault here.
                if (!record.value().isString() || record.value().asString().empty()) {
                    record.fault("", "must be a record id as text");
                } else {
                    reward.records.push_back(record.value().asString());
                }
            }
            reward.gives = stakes(r, "gives");
            Json::Value body;
            body["id"] = id;
            body["code"] = reward.code;
            body["processor"] = "topup";
            body["description"] = r.text("description");
            body["confirmation"] = r.textOrEmpty("confirmation");
            body["requiredAmount"] = r.integer("requiredAmount", 0);
            body["startTime"] = 0;
            body["endTime"] = 0;
            body["properties"] = Json::Value(Json::objectValue);
            // A reference into `body`, so the prizes appended below land in it directly. The body
            // must therefore be complete before it is copied into reward.reward.
            Json::Value& prizes = body["prizes"];
            prizes = Json::Value(Json::arrayValue);
            for (const auto& article : reward.gives.articles) {
                Json::Value prize;
                // Prizes are numbered from 1 in their order. A gift of article 7 three times and
                // article 9 once gives prize 1 with targetId 7 and amount 3, and prize 2 with
                // targetId 9 and amount 1.
                prize["id"] = static_cast<int>(prizes.size()) + 1;
                prize["targetType"] = kPropertyArticle;
                prize["targetId"] = article.first;
                prize["amount"]["baseValue"] = article.second;
                prize["article"]["id"] = article.first;
                prizes.append(prize);
            }
            reward.reward = body;
            world_.topupRewards.push_back(reward);
        }
        const Node vip = file.object("vip");
        const Node levels = vip.object("levels");
        // The levels are keyed by name in the file, but the records refer to them by number. This
        // map is that second index, and it lets one number stand for one level only.
        std::map<int, Json::Value> byLevel;
        for (const std::string& name : levels.value().getMemberNames()) {
            const Node level = levels.object(name.c_str());
            const int number = level.integer("level", 0);
            level.text("name");
            if (!byLevel.emplace(number, level.value()).second) level.fault("level", "is used twice");
        }
        world_.vips = levels.value();
        for (const Node& r : vip.array("records")) {
            const int actor = r.integer("actorId", 1);
            if (!findBy(world_.roles, actor)) r.fault("actorId", "names no role of roles.json");
            const auto level = byLevel.find(r.integer("level", 0));
            if (level == byLevel.end()) {
                r.fault("level", "names no VIP level");
                continue;
            }
            // The level number is replaced by the whole level object. A record with level 3 gets,
            // under "vip", a copy of the entry whose "level" is 3, so the record can be used
            // without another lookup.
            Json::Value record = without(r.value(), {"level"});
            record["vip"] = level->second;
            if (!world_.vipRecords.emplace(actor, record).second) r.fault("actorId", "has a VIP record already");
        }
    }

    void readMarket() {
        const Node file = root("market.json", market_);
        world_.marketPageSize = file.integer("pageSize", 1);
        world_.marketOfferLimit = file.integer("offerLimit", 1);
        std::set<int> ids;
        // One reader for both lists, so their ids fall into the same set and an own offer cannot
        // reuse the id of somebody else's.
        auto read = [&](const Node& o, bool own) {
            MarketOffer offer;
            offer.id = o.integer("id", 1);
            unique(ids, offer.id, o);
            // Own offers have no seller in the file. For the others the seller must be a role, and
            // its name is copied from roles.json instead of being written a second time.
            if (!own) {
                offer.sellerId = o.integer("sellerId", 1);
                const RoleSeed* seller = findBy(world_.roles, offer.sellerId);
                if (!seller) o.fault("sellerId", "names no role of roles.json");
                offer.sellerName = seller ? seller->name : std::string();
            }
            offer.articleType = o.integer("articleType", 1, 2);
            offer.articleId = o.integer("articleId", 1);
            // The article is queued under the kind the offer states, so an offer of equipment
            // whose id is a property fails in checkLocalReferences.
            articleUses_.push_back({o, offer.articleId, offer.articleType == 1 ? kEquipmentArticle : kPropertyArticle});
            offer.level = o.integerOr("level", 0, 0);
            offer.price = o.integer("price", 1);
            offer.currency = o.integer("currency", 1, 6);
            return offer;
        };
        for (const Node& o : file.array("offers")) world_.marketOffers.push_back(read(o, false));
        for (const Node& o : file.array("ownOffers")) world_.ownMarketOffers.push_back(read(o, true));
    }

    void readDaily() {
        const Node file = root("daily.json", daily_);
        std::set<std::string> codes;
        for (const Node& a : file.array("activities")) {
            DailyActivity activity;
            activity.code = a.text("code");
            if (!codes.insert(activity.code).second) a.fault("code", "is listed twice");
            // 0 means the activity is bound to no task, and only another number is looked up.
            // Tasks must have been read by now.
            activity.task = a.integerOr("task", 0, 0);
            if (activity.task != 0 && !findBy(world_.tasks, activity.task)) a.fault("task", "names no task of tasks.json");
            activity.status = a.integerOr("status", 1, 1, 3);
            activity.currentCount = a.integerOr("currentCount", 0, 0);
            activity.maxCount = a.integerOr("maxCount", 0, 0);
            activity.remainTime = a.integerOr("remainTime", 0);
            // Starts as an empty array, so an activity without sub-activities holds a list of none
            // and not a null.
            activity.activities = Json::Value(Json::arrayValue);
            if (a.has("activities")) {
                for (const Node& t : a.array("activities")) {
                    t.text("activityCode");
                    t.integer("requiredAmount", 1);
                    t.integer("finishedAmount", 0);
                    activity.activities.append(t.value());
                }
            }
            world_.dailyActivities.push_back(activity);
        }
    }

    // ---- the credit events

    // What `stakes` give as AcquisitionVO records: experience, money and gold (the
    // attribute targets battles give), then each article as a property.
    static Json::Value acquisitionsOf(const BattleStakes& stakes) {
        constexpr int kAttributeTarget = 3;
        Json::Value list(Json::arrayValue);
        // Ids are given by position from 1, and the size is read before the append. Experience
        // 100, gold 5 and article 7 twice give three records: target 1 with 100, target 4 with 5,
        // then article 7 with 2.
        const auto add = [&list](int type, int id, int64_t amount) {
            Json::Value gain;
            gain["id"] = static_cast<int>(list.size()) + 1;
            gain["targetType"] = type;
            gain["targetId"] = id;
            gain["amount"]["baseValue"] = Json::Int64(amount);
            if (type == kPropertyArticle) gain["article"]["id"] = id;
            list.append(gain);
        };
        // A zero amount makes no record, so the list is empty when the stakes give nothing.
        // prizesByNumber depends on that to find empty prizes.
        if (stakes.exp > 0) add(kAttributeTarget, 1, stakes.exp);
        if (stakes.money > 0) add(kAttributeTarget, 6, stakes.money);
        if (stakes.gold > 0) add(kAttributeTarget, 4, stakes.gold);
        for (const auto& article : stakes.articles) add(kPropertyArticle, article.first, article.second);
        return list;
    }

    // A dictionary of prizes by decimal key ("300", "1"), each resolved to its list.
    Json::Value prizesByNumber(const Node& event, const char* key) {
        Json::Value resolved(Json::objectValue);
        const Node prizes = event.object(key);
        for (const std::string& name : prizes.value().getMemberNames()) {
            // At most nine digits, so the largest key is 999999999 and still fits an int; a tenth
            // digit could overflow one. A sign, a blank or a decimal point fails the digit test.
            if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos || name.size() > 9) {
                prizes.fault(name, "is no decimal number");
                continue;
            }
            // The key itself names the member that holds the stakes: "300" is read like any
            // "awards" object, and its articles are queued for the gamedb.json check along the
            // way.
            resolved[name] = acquisitionsOf(stakes(prizes, name.c_str()));
            if (resolved[name].empty()) prizes.fault(name, "gives nothing");
        }
        return resolved;
    }

    // The file is parsed straight into world_.challenges and completed in place, so the prize
    // lists and history stand beside the fields as written.
    void readChallenges() {
        const Node file = root("challenges.json", world_.challenges);
        file.integer("historyPageSize", 1);
        std::set<int> ids;
        std::set<std::string> codes;
        unsigned index = 0;
        for (const Node& e : file.array("events")) {
            // `index` counts along with the loop, so `out` is the stored form of the event that
            // `e` reads. It must go up once per event, or the results would be written to a
            // neighbour.
            Json::Value& out = world_.challenges["events"][index++];
            unique(ids, e.integer("id", 1), e);
            if (!codes.insert(e.text("code")).second) e.fault("code", "is listed twice");
            e.text("name");
            e.textOrEmpty("image");
            e.textOrEmpty("info");
            e.flag("active");
            e.integer("remainSeconds", 0);
            e.integer("credit", 0);
            for (const Node& a : e.array("activities")) {
                a.text("code");
                a.text("description");
                a.integer("credit", 0);
            }
            // Beside the prizes as written: the article checks keep pointing into those.
            out["creditPrizeLists"] = prizesByNumber(e, "creditPrizes");
            out["rankingPrizeLists"] = prizesByNumber(e, "rankingPrizes");
            Json::Value& history = out["history"];
            history = Json::Value(Json::arrayValue);
            for (const Node& p : e.array("periods")) {
                Json::Value period;
                period["eventId"] = e.value()["id"];
                period["startTime"] = Json::Int64(localMillis(p.text("start")));
                period["endTime"] = Json::Int64(localMillis(p.text("end")));
                if (period["startTime"].asInt64() < 0) p.fault("start", "is no \"YYYY-MM-DD HH:MM\" time");
                // This also catches an end that is no time: localMillis gives -1 for it, which is
                // below any valid start. When both are unreadable, only the start is reported.
                if (period["endTime"].asInt64() < period["startTime"].asInt64()) p.fault("end", "is before the start");
                Json::Value& list = period["list"];
                list = Json::Value(Json::arrayValue);
                for (const Node& w : p.array("winners")) {
                    if (!w.value().isString() || w.value().asString().empty()) w.fault("", "must be a name");
                    Json::Value winner;
                    // Winners are numbered from 1 in the order they are written, so the id doubles
                    // as the place in the list.
                    winner["id"] = static_cast<int>(list.size()) + 1;
                    winner["name"] = w.value();
                    list.append(winner);
                }
                history.append(period);
            }
            std::set<int> contributors;
            for (const Node& c : e.array("contributions")) {
                const int member = c.integer("member", 1);
                // A contributor may be a role or one of the clan folk, which is why readClans has
                // to run before this.
                const bool known = findBy(world_.roles, member) ||
                                   std::any_of(world_.clanFolk.begin(), world_.clanFolk.end(),
                                               [member](const RoleSeed& folk) { return folk.id == member; });
                if (!known) c.fault("member", "names no role and none of the clan folk");
                if (!contributors.insert(member).second) c.fault("member", "is listed twice");
                c.integer("credit", 0);
            }
        }
    }

    void readMeditation() {
        const Node file = root("meditation.json", meditation_);
        // Holds the number of seats for each place, so the seats below can be checked against
        // their place without searching the file again.
        std::map<int, int> seatsOf;  // place id -> amount
        for (const Node& p : file.array("places")) {
            const int id = p.integer("id", 1);
            if (!seatsOf.emplace(id, p.integer("amount", 0, 50)).second) p.fault("id", "is used twice");
            p.integer("actorLevel", 1);
            p.integer("expStep", 0);
        }
        std::set<std::pair<int, int>> taken;
        std::set<int> seated;
        for (const Node& s : file.array("seats")) {
            const int place = s.integer("place", 1);
            const int position = s.integer("position", 0);
            const int role = s.integer("role", 1);
            s.integer("seatedFor", 0);
            const auto found = seatsOf.find(place);
            if (found == seatsOf.end()) {
                // Positions count from 0: a place with 8 seats has the positions 0 to 7, and 8 is
                // beyond it. An unknown place has no count to compare with and gets its own fault.
                s.fault("place", "names no place of the file");
            } else if (position >= found->second) {
                s.fault("position", "lies beyond the place's seats");
            }
            // Two separate rules: a position of a place holds one role, and a role holds one seat
            // in the whole file.
            if (!taken.emplace(place, position).second) s.fault("position", "is taken twice");
            if (!findBy(world_.roles, role)) s.fault("role", "names no role of roles.json");
            if (!seated.insert(role).second) s.fault("role", "holds two seats");
        }
        world_.meditation = file.value();
    }

    // ---- achievements.json, signin.json, onlineevents.json

    void readActivityBoards() {
        readAchievements();
        readSignIn();
        readOnlineEvents();
    }

    // A 64-bit count of `node` at least 0.
    static void count64(const Node& node, const char* key) {
        // Needed for amounts beyond the range of int. The object test comes first because reading
        // a member of some other kind of value is an error in jsoncpp.
        const bool counted = node.value().isObject() && node.value()[key].isInt64() && node.value()[key].asInt64() >= 0;
        if (!counted) node.fault(key, "must be a whole number of 0 or more");
    }

    void readAchievements() {
        const Node file = root("achievements.json", achievements_);
        std::set<int> categoryIds;
        std::set<int> achievementIds;
        for (const Node& category : file.array("categories")) {
            unique(categoryIds, category.integer("id", 1), category);
            category.text("name");
            for (const Node& sub : category.array("subCategories")) {
                // Categories and subcategories share one set, so a subcategory cannot have the id
                // of any category, its own parent included.
                unique(categoryIds, sub.integer("id", 1), sub);
                sub.text("name");
                // A subcategory may be empty; leaving the list out is no fault, while each
                // achievement that is listed has to be complete.
                if (!sub.has("achievements")) continue;
                for (const Node& a : sub.array("achievements")) {
                    unique(achievementIds, a.integer("id", 1), a);
                    a.text("name");
                    a.text("description");
                    a.text("image");
                    count64(a, "requireAmount");
                    a.integer("credit", 0);
                    if (a.has("prize")) a.object("prize").text("name");
                    const Node progress = a.object("progress");
                    count64(progress, "achieveAmount");
                    progress.integer("status", 0, 1);
                    if (!a.has("byRole")) continue;
                    const Node byRole = a.object("byRole");
                    // The keys are role ids as text, each with a progress of its own beside the
                    // common one. atoi turns the key into a number, and a key that names no role
                    // is reported.
                    for (const std::string& id : byRole.value().getMemberNames()) {
                        if (!findBy(world_.roles, std::atoi(id.c_str()))) byRole.fault(id, "names no role of roles.json");
                        const Node own = byRole.object(id.c_str());
                        count64(own, "achieveAmount");
                        own.integer("status", 0, 1);
                    }
                }
            }
        }
        world_.achievements = achievements_["categories"];
    }

    void readSignIn() {
        constexpr int kDays = 20;
        const Node file = root("signin.json", signIn_);
        SignInCalendar& calendar = world_.signIn;
        // At most 19 of the 20 days, so at least one day is still left to sign in for.
        calendar.signedAtStart = file.integer("signedAtStart", 0, kDays - 1);
        for (const Node& day : file.array("days")) {
            Json::Value reward;
            // The id is the day's number, taken from how many days are stored already; the first
            // gets 1. The file's order is therefore the calendar's order.
            reward["id"] = static_cast<int>(calendar.days.size()) + 1;
            // Signing in puts articles into the bag as properties (2); 3 is an attribute.
            reward["targetType"] = day.integer("targetType", 2, 3);
            reward["targetId"] = day.integer("targetId", 1);
            reward["amount"]["baseValue"] = day.integer("amount", 1);
            // The same reward in the form the server can hand out. A day with targetType 3,
            // targetId 4 and amount 50 becomes 50 gold, and one with targetType 2 becomes an
            // article with its count.
            BattleStakes gain;
            const int type = reward["targetType"].asInt();
            const int id = reward["targetId"].asInt();
            const int amount = reward["amount"]["baseValue"].asInt();
            if (type == 3) {
                if (id == 1) gain.exp = amount;
                else if (id == 4) gain.gold = amount;
                else if (id == 6) gain.money = amount;
                else day.fault("targetId", "names no experience (1), gold (4) or money (6)");
            } else {
                gain.articles.emplace_back(id, amount);
                articleUses_.push_back({day, id, kPropertyArticle});
            }
            calendar.days.push_back(reward);
            // `days` and `gains` grow together, and entry i of both is day i + 1. Pushing to only
            // one of them would pay out another day's reward.
            calendar.gains.push_back(gain);
        }
        if (calendar.days.size() != kDays && signIn_.isObject()) file.fault("days", "must hold twenty days");
    }

    void readOnlineEvents() {
        const Node file = root("onlineevents.json", onlineEvents_);
        std::set<int> ids;
        for (const Node& e : file.array("events")) {
            OnlineEvent event;
            unique(ids, e.integer("id", 1), e);
            e.text("name");
            e.integer("index", 0);
            event.picture = e.text("picture");
            if (!isPlainPicture(event.picture)) e.fault("picture", "must be a plain .png file name");
            // An event is served unless the file says "served": false; the flag is read only when
            // it is there.
            event.served = !e.has("served") || e.flag("served");
            const Node info = e.object("info");
            // The member names are free, and each holds a text that may be empty.
            for (const std::string& channels : info.value().getMemberNames()) info.textOrEmpty(channels.c_str());
            event.record = without(e.value(), {"picture", "served", "info"});
            // The object goes out as JSON text inside the record, not as a nested object, so a
            // reader of the record has to parse "info" once more.
            event.record["info"] = writeJson(info.value());
            world_.onlineEvents.push_back(event);
        }
    }

    void readChat() {
        const Node file = root("chat.json", chat_);
        world_.chat.worldPauseSeconds = file.integer("worldPauseSeconds", 0);
        for (const Node& w : file.array("blockedWords")) {
            std::string word = w.text("word");
            // The words are stored in lower case, so "Gold" becomes "gold"; a line must be lowered
            // in the same way before it is searched. tolower needs the cast because a negative
            // char is not a valid argument.
            for (char& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            world_.chat.blockedWords.push_back(word);
        }
    }

    // Covers what some roles are given on top of the bag: worn pieces, articles, a bank, a
    // mercenary, titles and potions. The fields are checked here and the whole document is handed
    // on as written.
    void readRoleActions() {
        const Node file = root("roleactions.json", roleActions_);
        for (int id : file.integers("roles", 1)) {
            if (!findBy(world_.roles, id)) file.fault("roles", "names no role of roles.json");
        }
        // A slot holds one piece, so a position may appear once. wornPiece then queues the check
        // that the piece belongs in that slot.
        std::set<int> slots;
        for (const Node& w : file.array("worn")) {
            const int position = w.integer("position", 1, kLastTalismanSlot);
            if (!slots.insert(position).second) w.fault("position", "is worn twice");
            wornPiece(w, position);
        }
        ownedItems(file, "equipments", kEquipmentArticle);
        ownedItems(file, "properties", kPropertyArticle);
        const Node bank = file.object("bank");
        bank.object("pack").integer("size", 0);
        bank.object("pack").integer("cost", 0);
        ownedItems(bank, "equipments", kEquipmentArticle);
        ownedItems(bank, "properties", kPropertyArticle);
        const Node mercenary = file.object("mercenary");
        mercenary.text("name");
        mercenary.integer("level", 1);
        for (const Node& w : mercenary.array("worn")) wornPiece(w, w.integer("position", 1, kLastTalismanSlot));
        std::set<int> titleIds;
        for (const Node& t : file.array("titles")) {
            unique(titleIds, t.integer("id", 1), t);
            t.text("name");
        }
        const Node refill = file.object("refill");
        // The potions are plain article ids and not article objects, so they are queued by hand,
        // with the "refill" node as the place of the fault.
        articleUses_.push_back({refill, refill.integer("hpPotion", 1), kPropertyArticle});
        articleUses_.push_back({refill, refill.integer("mpPotion", 1), kPropertyArticle});
        const Node extract = file.object("extract");
        articleUses_.push_back({extract, extract.integer("articleId", 1), kPropertyArticle});
        extract.integer("count", 1);
        world_.roleActions = roleActions_;
    }

    void readSkills() {
        const Node file = root("skills.json", skills_);
        std::set<int> ids;
        for (const Node& slot : file.array("skills")) {
            unique(ids, slot.integer("id", 1), slot);
            const std::vector<Node> levels = slot.array("levels");
            if (levels.empty()) slot.fault("levels", "is empty");
            // The number of levels learned so far: 0 for none, and at most as many as are listed.
            // With three levels, 3 means the skill is fully learned and 4 is out of range.
            slot.integer("learned", 0, static_cast<int>(levels.size()));
            for (const Node& level : levels) {
                level.text("code");
                level.integer("level", 1);
                level.integer("type", 0, 3);
                level.integer("minActorLevel", 0);
                level.integer("studyCost", 0);
            }
        }
        world_.skills = skills_;
    }

    void readGrowth() {
        const Node file = root("growth.json", growth_);
        const Node kit = file.object("kit");
        for (const Node& w : kit.array("worn")) {
            // The growth kit may fill talisman slots only, a narrower range than the worn lists of
            // the other files.
            wornPiece(w, w.integer("position", kFirstTalismanSlot, kLastTalismanSlot));
        }
        for (const Node& e : kit.array("equipments")) articleUses_.push_back({e, e.integer("articleId", 1), kEquipmentArticle});
        kit.object("materialPack").integer("size", 1);
        for (const char* key : {"materials", "properties", "bank"}) {
            for (const Node& p : kit.array(key)) {
                articleUses_.push_back({p, p.integer("articleId", 1), kPropertyArticle});
                p.integer("count", 1);
            }
        }
        std::set<int> formulas;
        for (const Node& f : file.array("formulas")) {
            unique(formulas, f.integer("formula", 1), f);
            // A formula is itself a property article, so its own id is checked like its product's.
            // The number is taken from the raw value, since integer() on the line above has
            // already judged the field.
            articleUses_.push_back({f, f.value()["formula"].asInt(), kPropertyArticle});
            articleUses_.push_back({f, f.integer("product", 1), kPropertyArticle});
            f.integer("formulaId", 1);
            f.integer("amount", 1);
            f.integer("moneyCost", 0);
            if (f.array("materials").size() > 8) f.fault("materials", "asks for more than eight materials");
            for (const Node& m : f.array("materials")) {
                articleUses_.push_back({m, m.integer("materialId", 1), kPropertyArticle});
                m.integer("amount", 1);
            }
        }
        const Node cultivation = file.object("cultivation");
        cultivation.integer("cooldownPerRaise", 0);
        cultivation.integer("finishCost", 0);
        // The expected level counts from 0 and goes up with every row, so row i must be level i.
        // The levels can then be used as indexes, and the highest is the number of rows less 1.
        int level = 0;
        for (const Node& row : cultivation.array("rows")) {
            if (row.integer("level", 0) != level++) row.fault("level", "does not follow the row before");
            row.integer("value", 0);
            row.integer("moneyCost", 0);
            row.integer("honorCost", 0);
            row.integer("nectarCost", 0);
            row.integer("nextActorRealm", 1);
        }
        if (cultivation.array("rows").empty()) cultivation.fault("rows", "names no row");
        // The cultivation rows stay in growth_ as well: readSeasoned asks that document how high a
        // role may be cultivated.
        world_.growth = growth_;
    }

    void readEnhance() {
        const Node file = root("enhance.json", enhance_);
        std::set<std::string> labels;
        for (const Node& line : file.array("enchantLines")) {
            line.integer("type", 1);
            line.integer("value", 0);
            line.integer("grade", 1);
            // The label is what a worn piece uses to name its enchant line, as readEnchantLines
            // shows, so two lines must not share one.
            unique(labels, line.text("label"), line);
        }
        if (file.array("enchantLines").empty()) file.fault("enchantLines", "names no line");
        file.integer("linesPerPiece", 1);
        const std::vector<int> costs = file.integers("lockCosts", 0);
        // The costs are indexed by the number of locked lines, from none upward: entries 0, 1 and
        // 2 price no lock, one lock and two locks. Fewer than three entries leave two locks
        // without a price.
        if (costs.size() < 3) file.fault("lockCosts", "prices no two locks");
        world_.enhance = enhance_;
    }

    void readMercenaries() {
        const Node file = root("mercenaries.json", mercenaries_);
        file.integer("sacrificeMost", 1);
        for (int id : file.integers("roles", 1)) {
            if (!findBy(world_.roles, id)) file.fault("roles", "names no role of roles.json");
        }
        // The stock has the same form as the seasoned role's party and goes through the same
        // reader.
        for (const Node& m : file.array("stock")) readMercenarySeed(m);
        world_.mercenaries = mercenaries_;
    }

    // A mercenary as the roles are given it (an ActorMercenaryVO's fields, its
    // monster's among them) with the pieces it wears.
    void readMercenarySeed(const Node& m) {
        m.text("name");
        m.integer("level", 1);
        const int grade = m.integer("grade", 1, 5);
        m.text("feCode");
        m.integer("neidan", 0);
        m.integer("upNeidan", -1);
        m.object("race").integer("id", 1);
        m.textOrEmpty("description");
        // Slots are counted per mercenary, so two mercenaries may wear pieces in the same
        // position.
        std::set<int> slots;
        for (const Node& w : m.array("worn")) {
            const int position = w.integer("position", 1, kLastTalismanSlot);
            if (!slots.insert(position).second) w.fault("position", "is worn twice");
            // The sixth slot opens for a mercenary of the highest grade only.
            if (position == kLockedMercenarySlot && grade != kHighestMercenaryGrade) {
                w.fault("position", "is locked below grade 5");
            }
            wornPiece(w, position);
        }
    }

    // A worn piece: an equipment that fits its slot, enhanced (optionally) to a
    // level the enhancement table has.
    void wornPiece(const Node& piece, int position) {
        // Only queues. Whether the article is equipment, fits the position and has a known
        // enhancement level is decided in checkLocalReferences, when gamedb.json has been read.
        const int articleId = piece.integer("articleId", 1);
        articleUses_.push_back({piece, articleId, kEquipmentArticle});
        slotUses_.push_back({piece, articleId, position, piece.integerOr("enhancementLevel", 0, 0)});
    }

    void readInn() {
        const Node file = root("inn.json", inn_);
        file.integer("mercenaryLimit", 1);
        std::set<int> ids;
        for (const Node& draw : file.array("draws")) {
            // The range 1 to 4, the uniqueness and the count of four at the end together prove
            // that each of the draws 1, 2, 3 and 4 is there exactly once.
            unique(ids, draw.integer("id", 1, 4), draw);
            draw.text("name");
            draw.textOrEmpty("description");
            draw.integer("dailyFreeLimit", 0);
            draw.integer("intervalFreeTimes", 0);
            draw.integer("cdTime", 0);
            draw.integer("drawCost", 0);
            draw.integer("repeatTimes", 1);
            const Node start = draw.object("start");
            start.integer("intervalFreeCount", 0);
            start.integer("dailyFreeCount", 0);
            start.integer("cdRemains");
            const std::vector<Node> pool = draw.array("mercenaries");
            if (pool.empty()) draw.fault("mercenaries", "offers no mercenary");
            for (const Node& mercenary : pool) {
                mercenary.integer("id", 1);
                const Node monster = mercenary.object("monster");
                monster.text("name");
                monster.integer("grade", 1);
            }
        }
        if (ids.size() != 4) file.fault("draws", "are not the four draws 1 to 4");
        world_.inn = inn_;
    }

    void readEvolution() {
        const Node file = root("evolution.json", evolution_);
        std::set<int> ids;
        std::set<std::string> evolvers;
        for (const Node& r : file.array("recipes")) {
            unique(ids, r.integer("id", 1), r);
            unique(evolvers, r.text("evolverCode"), r);
            r.integer("type", 1);
            r.object("target").object("monster").text("code");
            const Node victims = r.object("victims");
            for (const std::string& key : victims.value().getMemberNames()) {
                for (const Node& v : victims.array(key.c_str())) {
                    const int type = v.integer("victimType", 1, 3);
                    // The victims are grouped under their type as text, and each victim repeats
                    // the type as a number. Under "3" every victim must say 3, or the two would
                    // contradict each other.
                    if (std::to_string(type) != key) v.fault("victimType", "differs from its slot key");
                    v.integer("amount", 1);
                    v.text("victimDesc");
                    for (const Node& o : v.array("options")) {
                        if (!o.value().isString()) o.fault("", "is no text");
                        // For types 2 and 3 the options are article ids written as text: under "3"
                        // the option "1204" must be an equipment, under "2" a property. Options of
                        // type 1 are not articles and are only checked to be text.
                        if (type != 1 && o.value().isString()) {
                            articleUses_.push_back({o, std::atoi(o.value().asCString()),
                                                    type == 3 ? kEquipmentArticle : kPropertyArticle});
                        }
                    }
                }
            }
        }
        world_.evolution = evolution_;
    }

    void readFightGroups() {
        const Node file = root("fightgroups.json", fightGroups_);
        file.integer("maxMembers", 2);
        file.integer("listSize", 1);
        file.integer("cost", 0);
        file.integer("costStep", 0);
        file.integer("fitness", 0);
        std::set<int> ids;
        for (const Node& c : file.array("candidates")) {
            const int id = c.integer("actorId", 1);
            unique(ids, id, c);
            // The candidates are extra figures who are no roles. An id that also names a role
            // could not tell the two apart, so it is a fault.
            if (findBy(world_.roles, id)) c.fault("actorId", "is a role of roles.json");
            c.text("name");
            c.text("image");
            c.integer("level", 1);
            c.integer("mercenarys", 0);
            c.integer("invites", 0);
            // Professions were read long before, so the lookup can be made at once and needs no
            // pending check.
            if (!world_.profession(c.integer("profession", 1))) c.fault("profession", "names no profession");
        }
        world_.fightGroups = fightGroups_;
    }

    // ---- seasoned.json: the seasoned role's kit

    void readSeasoned() {
        const Node file = root("seasoned.json", seasoned_);
        const int roleId = file.integer("role", 1);
        // May be null when the role is unknown. The rest of the file is still checked, so each
        // later use of the pointer has to allow for that.
        const RoleSeed* role = findBy(world_.roles, roleId);
        if (!role && file.has("role")) file.fault("role", "names no role of roles.json");
        std::set<int> slots;
        for (const Node& w : file.array("worn")) {
            const int position = w.integer("position", 1, kLastTalismanSlot);
            if (!slots.insert(position).second) w.fault("position", "is worn twice");
            wornPiece(w, position);
            // The label check needs the lines of enhance.json, so readEnhance has to come before
            // this reader.
            if (w.has("enchantAttributes")) readEnchantLines(w);
        }
        std::set<int> types;
        for (const Node& p : file.array("packs")) {
            const int type = p.integer("type", 1, 5);
            if (!types.insert(type).second) p.fault("type", "is listed twice");
            // The kit fills packs that exist already; packTypes_ holds the types found in bag.json
            // and warehouse.json.
            if (!packTypes_.count(type)) p.fault("type", "names no pack of bag.json or warehouse.json");
            if (p.has("equipments")) ownedItems(p, "equipments", kEquipmentArticle);
            if (p.has("properties")) ownedItems(p, "properties", kPropertyArticle);
        }
        const std::vector<Node> party = file.array("party");
        int followers = 0;
        for (const Node& m : party) {
            readMercenarySeed(m);
            if (m.has("follows") && m.flag("follows")) ++followers;
        }
        // The role's realm decides how many mercenaries fit. For an unknown role the most any
        // realm can open is used, so a party that may be valid is not blamed.
        const int places = role ? world_.partySize(*role) : kPartyPlaces;
        if (static_cast<int>(party.size()) > places) {
            file.fault("party", "holds more mercenaries than the " + std::to_string(places) +
                                    " places of the role's realm");
        }
        if (followers > 1) file.fault("party", "has more than one mercenary that follows");
        std::set<int> held;
        for (const Node& t : file.array("tasks")) {
            const int task = t.integer("task", 1);
            if (!findBy(world_.tasks, task)) t.fault("task", "names no task of tasks.json");
            if (!held.insert(task).second) t.fault("task", "is listed twice");
            // 1 under way, 3 its goals reached (to be handed in).
            const int status = t.integer("status", 1, 3);
            // The range admits 1 to 3, so the 2 in the middle has to be taken out by itself.
            if (status == 2) t.fault("status", "is an NPC's offer, no task the role holds");
        }
        for (int task : file.integers("completedTasks", 1)) {
            const std::string id = std::to_string(task);
            if (!findBy(world_.tasks, task)) file.fault("completedTasks", id + " names no task of tasks.json");
            // A task is either held or done. The held ones are gathered first, so this finds an id
            // that stands in both lists.
            if (held.count(task)) file.fault("completedTasks", id + " is held too");
        }
        std::vector<int> members;
        if (file.has("fightGroup")) {
            members = file.object("fightGroup").integers("members", 1);
            std::set<int> distinct;
            for (int member : members) {
                const std::string id = std::to_string(member);
                const RoleSeed* other = findBy(world_.roles, member);
                // A member must be an existing role, not the seasoned role itself, and on the same
                // server. The server is compared only when the seasoned role is known.
                if (!other || member == roleId || (role && other->server != role->server)) {
                    file.fault("fightGroup.members", id + " names no other role of the role's server");
                }
                if (!distinct.insert(member).second) file.fault("fightGroup.members", id + " is listed twice");
            }
            // The limit belongs to another file. If it is not a number there, that file has its
            // own fault and no comparison is made here.
            const Json::Value& most = fightGroups_["maxMembers"];
            if (most.isInt() && static_cast<int>(members.size()) > most.asInt()) {
                file.fault("fightGroup.members",
                           "are more than fightgroups.json's maxMembers " + std::to_string(most.asInt()));
            }
        }
        std::set<int> titles;
        for (const Node& t : file.array("titles")) {
            unique(titles, t.integer("id", 1), t);
            t.text("name");
        }
        if (file.has("shownTitle") && !titles.count(file.integer("shownTitle", 1))) {
            file.fault("shownTitle", "names none of the titles");
        }
        if (file.has("cultivation")) {
            const Node cultivation = file.object("cultivation");
            // The rows are levels counted from 0, so eleven rows give 10 as the highest level.
            // Without rows this is -1, and the max below then allows level 0 only.
            const int last = static_cast<int>(growth_["cultivation"]["rows"].size()) - 1;
            for (const std::string& type : cultivation.value().getMemberNames()) {
                if (type != "ATTACK" && type != "DEFENCE" && type != "HP" && type != "MP") {
                    cultivation.fault(type, "is no attribute (ATTACK, DEFENCE, HP or MP)");
                } else {
                    cultivation.integer(type.c_str(), 0, std::max(last, 0));
                }
            }
        }
        if (file.has("chatLines")) {
            // The group members read above are passed on, because a line in the group channel may
            // come only from one of them.
            for (const Node& line : file.array("chatLines")) readEarlierLine(line, role, members);
        }
        world_.seasoned = seasoned_;
    }

    // A chat line said to the seasoned role before its player comes: on one of the
    // channels the role is heard on, by a figure of the world (a role of its server
    // or one of the clan folk) who may speak there.
    void readEarlierLine(const Node& line, const RoleSeed* role, const std::vector<int>& groupMembers) {
        const std::string type = line.text("channelType");
        static const std::set<std::string> kHeard{"world", "country", "clan", "group", "private"};
        // An empty type is left to the text() call above and gets no second fault for being an
        // unknown channel.
        if (!type.empty() && !kHeard.count(type)) {
            line.fault("channelType", "\"" + type + "\" is none of world, country, clan, group and private");
        }
        line.text("channelName");
        const std::string message = line.text("message");
        if (message.size() > kMaxChatLineBytes) line.fault("message", "is over 300 bytes");
        line.integer("minutesAgo", 0);
        const int senderId = line.integer("senderId", 1);
        // Looked up among the roles and, a few lines on, among the clan folk. The two share no
        // ids, since readClans refuses a folk with a role's id.
        const RoleSeed* sender = findBy(world_.roles, senderId);
        // A sender or a role whose own seed is at fault was named there already.
        if (sender && !world_.server(sender->server)) return;
        // A role on another server cannot be heard here, so it is treated as if it did not exist
        // and ends in the same fault as an unknown id.
        if (sender && role && sender->server != role->server) sender = nullptr;
        const bool folk = findBy(world_.clanFolk, senderId) != nullptr;
        if ((!sender && !folk) || (role && senderId == role->id)) {
            line.fault("senderId", std::to_string(senderId) + " names no other role of the role's server nor clan folk");
            return;
        }
        // The rules of the channels compare the sender with the seasoned role, so without that
        // role there is nothing left to check. For "world" and "private" the test above is already
        // enough.
        if (!role) return;
        const Clan* clan = world_.clanOf(role->id);
        const std::string who = std::to_string(senderId);
        if (type == "country") {
            // A country that does not exist is reported by checkReferences on the role itself, so
            // the line is not blamed for it. Clan folk have no role behind them and can never
            // speak in this channel.
            if (role->country && !findBy(world_.countries, role->country)) return;
            if (!role->country || !sender || sender->country != role->country) {
                line.fault("senderId", who + " is no role of the role's country");
            }
        } else if (type == "clan") {
            // Works for folk as well as roles, since clan members are plain ids of either kind. A
            // role without a clan can have no lines in this channel.
            if (!clan || std::find(clan->members.begin(), clan->members.end(), senderId) == clan->members.end()) {
                line.fault("senderId", who + " is no member of the role's clan");
            }
        } else if (type == "group") {
            if (std::find(groupMembers.begin(), groupMembers.end(), senderId) == groupMembers.end()) {
                line.fault("senderId", who + " is no member of the role's fight group");
            }
        }
    }

    // A worn piece's enchant lines: each one of enhance.json's, by its label.
    void readEnchantLines(const Node& piece) {
        for (const Node& line : piece.array("enchantAttributes")) {
            const std::string label = line.text("label");
            bool known = false;
            // The check goes by label alone: the worn line's other fields are not compared with
            // the offer in enhance.json.
            for (const Json::Value& offered : enhance_["enchantLines"]) known = known || offered["label"] == label;
            if (!known && !label.empty()) line.fault("label", "\"" + label + "\" is no enchant line of enhance.json");
        }
    }

    void readMentors() {
        const Node file = root("mentors.json", mentors_);
        // The ids and the pairs span both lists, so somebody who graduated under a master cannot
        // be that master's current apprentice too.
        std::set<int> ids;
        std::set<std::pair<int, int>> pairs;
        const auto role = [&](const Node& n, const char* key) {
            const int id = n.integer(key, 1);
            if (!findBy(world_.roles, id)) n.fault(key, "names no role of roles.json");
            return id;
        };
        // Gives back the milliseconds even after a fault, so the caller stores -1. That does no
        // harm, as a load with faults hands out no world.
        const auto time = [&](const Node& n, const char* key) {
            const int64_t millis = localMillis(n.text(key));
            if (millis < 0) n.fault(key, "is no \"YYYY-MM-DD HH:MM\" time");
            return millis;
        };
        for (const char* list : {"apprenticeships", "graduates"}) {
            // A reference into the document itself: the text times are replaced by numbers in
            // place, and the rest of each entry stays as written.
            Json::Value& out = mentors_[list];
            unsigned index = 0;
            for (const Node& b : file.array(list)) {
                unique(ids, b.integer("id", 1), b);
                const int master = role(b, "master");
                const int apprentice = role(b, "apprentice");
                if (master == apprentice) b.fault("apprentice", "is the master");
                if (!pairs.insert({master, apprentice}).second) b.fault("apprentice", "is this master's twice");
                b.integer("status", 1);
                // The text is read before it is overwritten, so each time field may be converted
                // only once. `index` follows the loop and keeps the entry written the same as the
                // entry read.
                out[index]["startTime"] = Json::Int64(time(b, "startTime"));
                if (b.has("endTime")) out[index]["endTime"] = Json::Int64(time(b, "endTime"));
                ++index;
            }
        }
        file.integer("expelExploit", 0);
        // The pair has a direction: 1 following 2 and 2 following 1 are two entries and may both
        // stand, but the same pair may not be listed twice.
        std::set<std::pair<int, int>> follows;
        for (const Node& f : file.array("follows")) {
            const int follower = role(f, "follower");
            const int followed = role(f, "followed");
            if (follower == followed) f.fault("followed", "is the follower");
            if (!follows.insert({follower, followed}).second) f.fault("followed", "is followed twice");
        }
        file.integer("followLimit", 1);
        file.integer("fansPageSize", 1);
        world_.mentors = mentors_;
    }

    // "YYYY-MM-DD HH:MM" in local time, as milliseconds since the epoch; -1 when
    // the text is no such time.
    static int64_t localMillis(const std::string& text) {
        // Starts with every field zero, so the seconds, which the text does not give, count as 0.
        std::tm when{};
        char end = 0;
        // Exactly five conversions are wanted. The sixth, a single character, succeeds only if
        // something follows the minutes, and then the text is refused.
        if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &when.tm_year, &when.tm_mon, &when.tm_mday,
                        &when.tm_hour, &when.tm_min, &end) != 5) {
            return -1;
        }
        if (when.tm_mon < 1 || when.tm_mon > 12 || when.tm_mday < 1 || when.tm_mday > 31 || when.tm_hour > 23 ||
            when.tm_min > 59) {
            return -1;
        }
        // A tm counts years from 1900 and months from 0: the year 2000 becomes 100 and month 3
        // becomes 2. The range test above therefore has to come first, while the month is still 1
        // to 12.
        when.tm_year -= 1900;
        when.tm_mon -= 1;
        // A negative value lets mktime work out whether summer time applies on that day. With 0, a
        // time in summer would come out shifted where clocks change.
        when.tm_isdst = -1;
        const std::time_t seconds = std::mktime(&when);
        // mktime reports failure as -1, which must not be multiplied: -1000 would no longer match
        // the documented answer. The cast comes before the product so that it is computed in 64
        // bits.
        return seconds == -1 ? -1 : static_cast<int64_t>(seconds) * 1000;
    }

    // A mail's "sent" time; a fault (and 0) when it is none.
    static int64_t sentMillis(const Node& m) {
        const int64_t sent = localMillis(m.text("sent"));
        // A time before 1970 is negative and is refused together with unreadable text.
        if (sent >= 0) return sent;
        m.fault("sent", "is no \"YYYY-MM-DD HH:MM\" time");
        return 0;
    }

    void readMail() {
        const Node file = root("mail.json", mail_);
        world_.mailPageSize = file.integer("pageSize", 1);
        world_.gameMaster = file.text("gameMaster");
        std::set<int> ids;
        // The ids of mails.json are entered first, as both files fill the same list and a mail's
        // id must be unique in the whole of it.
        for (const Mail& known : world_.mails) ids.insert(known.id);
        for (const Node& m : file.array("mails")) {
            Mail mail;
            mail.id = m.integer("id", 1);
            unique(ids, mail.id, m);
            m.integer("type", 1);
            m.text("title");
            m.textOrEmpty("content");
            m.integer("senderId", 0);
            m.text("senderName");
            // The time and the attachments are taken out of the record: the first comes back as
            // createTime in milliseconds, the second is kept beside it as stakes.
            mail.email = without(m.value(), {"sent", "attachments"});
            mail.email["createTime"] = Json::Int64(sentMillis(m));
            // Remembers that the field was there, which the stakes alone cannot tell: an empty
            // "attachments" object reads the same as none.
            mail.attachment = m.has("attachments");
            mail.attachments = stakes(m, "attachments");
            world_.mails.push_back(mail);
        }
        const Node flowers = file.object("flowers");
        world_.flowerMessage = flowers.text("message");
        std::set<int> options;
        for (const Node& o : flowers.array("offers")) {
            FlowerOffer offer;
            offer.optionId = o.integer("optionId", 0);
            unique(options, offer.optionId, o);
            offer.cost = o.integer("cost", 0);
            offer.sfx = o.text("sfx");
            world_.flowerOffers.push_back(offer);
        }
    }

    std::string dir_;
    // Shared by all readers, and its length is what mark() and sound() compare, so entries may
    // only be added while loading.
    Faults faults_;
    World world_;
    Json::Value game_, accounts_, servers_, professions_, roles_, maps_, npcs_, tasks_, monsters_, bag_, warehouse_, mails_,
        clans_, payment_, initial_, shops_, hud_, rewards_, market_, chat_, roleActions_, skills_, mail_, enhance_,
        mentors_, mercenaries_, inn_, growth_, achievements_, signIn_, onlineEvents_, evolution_;
    // Each list runs parallel to the world's list of the same things, and its index is used to
    // place late faults. Push to both or to neither.
    std::vector<Node> mapNodes_, npcNodes_, taskNodes_, roleNodes_;
    std::vector<bool> taskSound_, roleSound_;
    // `cells_` are places where something stands on its own map; `targets_` are places somebody
    // arrives at, a link's far end or a role's start. The difference decides which field gets the
    // fault.
    std::vector<CellUse> cells_, targets_;
    std::vector<Location> locations_;
    // The ids of maps whose description was read without trouble; for any other map checkCell
    // accepts every cell.
    std::set<std::string> describedMaps_;
    struct ArticleUse {
        Node where;
        int id;
        int type;  // kEquipmentArticle or kPropertyArticle
    };
    // Filled by every reader that names an article and worked off in one pass, so article checks
    // do not depend on when gamedb.json is read.
    std::vector<ArticleUse> articleUses_;
    struct RealmSeen {
        std::string name;
        int places;
        std::string file;
    };
    std::map<int, RealmSeen> realms_;  // by id, as first read
    // A piece worn in a slot, checked against its definition's position and the
    // enhancement table.
    struct SlotUse {
        Node where;
        int articleId;
        int position;
        int enhancementLevel;
    };
    // Each entry has a partner in articleUses_, pushed by the same call of wornPiece, and the slot
    // check counts on that partner to report an unknown article.
    std::vector<SlotUse> slotUses_;
    std::set<int> packTypes_;  // the pack types of bag.json and warehouse.json
    Json::Value seasoned_;
    Json::Value daily_, meditation_, fightGroups_;
    Json::Value gameDb_, battleDb_, gathering_, instances_, events_, countries_, players_, taskAwards_, arena_;
};

}  // namespace

// The loader is a temporary and ends with this statement; the world is moved out of it and nothing
// refers back to its documents through this call.
World World::load(const std::string& dir) {
    return Loader(dir).load();
}

// This and the following lookups return a pointer into the world's own list, or null when the id
// is unknown. It stays valid only while that list is not changed.
const GameServer* World::server(int id) const { return findBy(servers, id); }
const Profession* World::profession(int id) const { return findBy(professions, id); }
const GameMap* World::map(const std::string& id) const { return findBy(maps, id); }
const Npc* World::npc(int id) const { return findBy(npcs, id); }
const Task* World::task(int id) const { return findBy(tasks, id); }
const MonsterGroup* World::monsterGroup(int id) const { return findBy(monsterGroups, id); }

// Used while loading on each worn piece. An article that is no equipment has no row and so fits no
// slot.
bool World::fitsSlot(int articleId, int position) const {
    const Json::Value* row = gameDb.row("sys_equipment", articleId);
    const int slot = row ? (*row)["position"].asInt() : 0;
    // A talisman fits any slot of the talisman range, while any other piece fits only the slot
    // whose number equals its position. Testing for at least 1 keeps a piece with position 0 out
    // of everything.
    return slot == kTalismanPosition ? position >= kFirstTalismanSlot && position <= kLastTalismanSlot
                                     : slot >= 1 && slot == position;
}

// Merges the starting fields of a role: the profession's actor first, the role's own on top. With
// hp 100 and mp 50 from the profession and only hp 80 from the role, the result is hp 80 and mp
// 50.
Json::Value World::actorOf(const RoleSeed& role) const {
    const Profession* p = profession(role.profession);
    Json::Value actor = p ? p->actor : Json::Value(Json::objectValue);
    if (role.actor.isObject()) {
        // Whole fields are replaced, not merged deeper: an object given by the role takes the
        // place of the profession's object of that name.
        for (const std::string& field : role.actor.getMemberNames()) actor[field] = role.actor[field];
    }
    return actor;
}

int World::partySize(const RoleSeed& role) const {
    // The role's own realm wins over the one in its profession's actor. The result is copied,
    // since actorOf returns a temporary that a reference into it would outlive.
    const Json::Value realm = role.realm.isObject() ? role.realm : actorOf(role)["realm"];
    // With no realm in either place the value is null, which jsoncpp reads as 0, so such a role
    // has no places for mercenaries.
    return realm["mercenarySize"].asInt();
}

int World::propertyType(int articleId) const {
    const Json::Value* property = gameDb.row("sys_property", articleId);
    // 0 means the article is no property, so compare the answer with a definite type and do not
    // take 0 for one.
    return property ? (*property)["type"].asInt() : 0;
}

// Order ids are 64-bit and stand in a field other than `id`, so findBy cannot serve here.
// readPayment refuses a repeated id, so the first match is the only one.
const StoreOrder* World::storeOrder(int64_t orderId) const {
    for (const StoreOrder& order : storeOrders) {
        if (order.orderId == orderId) return &order;
    }
    return nullptr;
}

// An NPC without a shop gives null, which is the common case and no error.
const NpcShop* World::npcShop(int npcId) const {
    for (const NpcShop& shop : npcShops) {
        if (shop.npc == npcId) return &shop;
    }
    return nullptr;
}

const ShopGood* World::shopGood(int id, int articleType) const {
    for (const NpcShop& shop : npcShops) {
        for (const ShopGood& good : shop.goods) {
            // The search ends at the first good with this id, whether or not its type fits. As ids
            // are unique over all shops, a wrong type means the request does not match the good,
            // and the answer is null.
            if (good.id == id) return good.articleType == articleType ? &good : nullptr;
        }
    }
    return nullptr;
}

const MallGood* World::mallGood(int id) const { return findBy(mall, id); }

// Rewards are found by code and not by number; readRewards makes sure that no two share one.
const TopupReward* World::topupReward(const std::string& code) const {
    for (const TopupReward& reward : topupRewards) {
        if (reward.code == code) return &reward;
    }
    return nullptr;
}

// Takes the id of a role or of clan folk alike, since the member lists mix both. A figure in no
// clan gives null.
const Clan* World::clanOf(int roleId) const {
    for (const Clan& clan : clans) {
        if (std::find(clan.members.begin(), clan.members.end(), roleId) != clan.members.end()) return &clan;
    }
    return nullptr;
}

}  // namespace standin
