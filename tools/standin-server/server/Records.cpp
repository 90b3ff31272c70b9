/*
 * Turns the world's definitions and the live state of roles, clans and mails into the JSON records
 * the clients read. Larger records are put together from smaller ones: a map holds its NPCs, an
 * NPC its tasks, a task its award articles. Most functions only read what they are given and
 * return a fresh value, so the world's own records stay unaltered; the makers of packs and items
 * also draw new ids from the state. Where an id has no entry in the world, the member or list
 * element is usually left out, so callers need not check first.
 */
#include "server/Records.h"

namespace standin {

namespace records {

namespace {

// Cell (12, 7) becomes "12,7".
std::string cellText(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

}  // namespace

Json::Value profession(const Profession& p) {
    Json::Value record;
    record["id"] = p.id;
    record["name"] = p.name;
    record["description"] = p.description;
    record["property"] = p.property;
    return record;
}

// The address comes from the caller, so all servers listed in one answer carry the same one.
Json::Value server(const World& world, const GameServer& server, const std::string& url) {
    Json::Value record;
    record["id"] = server.id;
    record["code"] = server.code;
    record["name"] = server.name;
    record["url"] = url;
    record["language"] = server.language;
    record["status"] = server.status;
    record["recommend"] = server.recommend;
    record["source"] = world.source;
    record["game"] = world.game;
    return record;
}

// The role as the master server lists it. When the world lacks the role's server, "server" is left
// out and the language is empty, while "serverId" is written in any case.
Json::Value player(const World& world, const Role& role, const std::string& url) {
    Json::Value record;
    record["id"] = role.id;
    record["sex"] = role.sex;
    record["level"] = role.level;
    if (const GameServer* home = world.server(role.server)) record["server"] = server(world, *home, url);
    record["serverId"] = role.server;
    record["name"] = role.name;
    record["image"] = role.image;
    record["avatar"] = role.image;
    record["language"] = world.server(role.server) ? world.server(role.server)->language : "";
    record["banned"] = false;
    // Sent as text here, while leadingActor writes the profession id as a number.
    record["property"]["profession"] = std::to_string(role.profession);
    record["createTime"] = Json::Int64(role.createTime);
    record["lastLoginTime"] = Json::Int64(role.lastLoginTime);
    return record;
}

// The account id goes out twice, as a number and as text. "sessionId" is the master session at the
// moment of the call, so a session opened later is not in the record.
Json::Value gameUser(const World& world, const LiveAccount& account) {
    Json::Value record;
    record["id"] = account.account.id;
    record["sourceId"] = world.source["id"];
    record["userId"] = std::to_string(account.account.id);
    record["name"] = account.account.name;
    record["sessionId"] = account.masterSession;
    record["channel"] = world.channel;
    record["createTime"] = Json::Int64(account.createTime);
    record["banned"] = false;
    return record;
}

// The short record of a role, as mapPosition embeds it. Its hp and mp are the world's values for
// the role, equal to the maxima; the role's current ones are sent by leadingActor. With an unknown
// profession these members are missing.
Json::Value actor(const World& world, const Role& role) {
    Json::Value record;
    record["id"] = role.id;
    record["name"] = role.name;
    record["image"] = role.image;
    record["level"] = role.level;
    record["gender"] = role.sex;
    record["online"] = true;
    if (const Profession* p = world.profession(role.profession)) {
        const Json::Value start = world.actorOf(role);
        record["profession"] = profession(*p);
        record["hp"] = start["hp"];
        record["hpMax"] = start["hp"];
        record["mp"] = start["mp"];
        record["mpMax"] = start["mp"];
    }
    // Anything but an object means that the role is in no clan.
    if (role.clanMemberShip.isObject()) record["clanName"] = role.clanMemberShip["clanName"];
    return record;
}

Json::Value treasureMap(const World& world, const Role& role) {
    Json::Value record;
    record["count"] = role.treasureDigs;
    record["freeTimes"] = world.treasure.freeTimes;
    return record;
}

// The full record of a role. It begins as world.actorOf(role) and is then overwritten member by
// member, so the order of the assignments decides which value the client gets.
Json::Value leadingActor(const World& world, const Role& role) {
    const Profession* p = world.profession(role.profession);
    Json::Value record = world.actorOf(role);
    record["id"] = role.id;
    record["name"] = role.name;
    record["gender"] = role.sex;
    if (!role.realm.isNull()) record["realm"] = role.realm;
    record["image"] = role.image;
    record["originalImage"] = role.image;
    record["lastLoginTime"] = Json::Int64(role.lastLoginTime);
    if (p) record["profession"] = profession(*p);
    Json::Value& level = record["level"];
    level["level"] = role.level;
    level["professionId"] = role.profession;
    // Copied while the record still holds the values from actorOf; the role's current ones replace
    // those further down. With 100 from actorOf and a role at 40, the level says 100 and the
    // record 40. Moving this below the replacement would lose the maximum.
    level["hp"] = record["hp"];
    level["mp"] = record["mp"];
    if (p) {
        level["fitness"] = p->levelFitness;
        // What the role fights with, as the battles take it.
        level["minMagic"] = level["maxMagic"] = p->attack;
        level["speed"] = p->speed;
    }
    // As battles left them; the level keeps the profession's maxima.
    record["hp"] = role.hp;
    record["mp"] = role.mp;
    record["fitness"] = role.fitness;
    record["exp"] = Json::Int64(role.exp);
    record["money"] = Json::Int64(role.money);
    record["gold"] = Json::Int64(role.gold);
    // The client runs its guide for a novice; a novice role is one in its first session.
    if (role.novice) record["novice"] = role.sessions <= 1 ? 1 : 0;
    // The member is absent, not null, for a role without the map.
    if (role.hasTreasureMap) record["actorTreasuerMap"] = treasureMap(world, role);
    // The account the role belongs to: its orders are made out to it.
    record["user"]["id"] = role.account;
    record["token"] = Json::Int64(role.token);
    record["honor"] = Json::Int64(role.honor);
    record["brew"] = Json::Int64(role.brew);
    record["nectar"] = Json::Int64(role.nectar);
    Json::Value& position = record["position"];
    position["actorId"] = role.id;
    position["mapId"] = role.map;
    position["baseMapId"] = role.map;
    position["x"] = role.x;
    position["y"] = role.y;
    record["packs"] = role.packs;
    record["mountedEquipments"] = role.worn;
    record["mercenaries"] = role.mercenaries;
    record["mercenarySize"] = world.partySize(role);
    record["showMercenary"] = role.showMercenary;
    for (const Json::Value& title : role.titles) {
        // A shownTitle of 0 means that none is shown. If no title has the id, no "title" is set by
        // this loop.
        if (role.shownTitle != 0 && title["id"].asInt() == role.shownTitle) record["title"] = title;
    }
    Json::Value& tasks = record["tasks"];
    tasks = Json::Value(Json::arrayValue);
    for (const auto& entry : role.tasks) {
        // role.tasks maps a task id to its status. An id the world does not know is passed over.
        if (const Task* task = world.task(entry.first)) tasks.append(actorTask(world, role, *task, entry.second));
    }
    if (role.clanMemberShip.isObject()) record["clanMemberShip"] = role.clanMemberShip;
    if (role.cultivation.isObject()) record["cultivation"] = role.cultivation;
    for (const Country& country : world.countries) {
        if (country.id != role.country) continue;
        record["country"]["id"] = country.id;
        record["country"]["name"] = country.name;
        record["country"]["description"] = country.description;
    }
    return record;
}

// Where a role stands, together with its short record. The action is passed through from the
// caller unchanged.
Json::Value mapPosition(const World& world, const Role& role, int action) {
    Json::Value record;
    record["mapId"] = role.map;
    record["baseMapId"] = role.map;
    if (const GameMap* map = world.map(role.map)) record["mapType"] = map->type;
    record["x"] = role.x;
    record["y"] = role.y;
    record["actorId"] = role.id;
    record["action"] = action;
    record["actor"] = actor(world, role);
    return record;
}

// When the target map is not in the world, "targetMapInfo" is left out, but the target cell is
// still written.
Json::Value mapLink(const World& world, const GameMap& map, const MapLink& link) {
    Json::Value l;
    l["id"] = link.id;
    l["name"] = link.name;
    l["type"] = 1;
    l["sourceMapId"] = map.id;
    l["sourceX"] = link.x;
    l["sourceY"] = link.y;
    if (const GameMap* target = world.map(link.to)) {
        l["targetMapInfo"]["mapId"] = target->id;
        l["targetMapInfo"]["baseMapId"] = target->id;
        l["targetMapInfo"]["name"] = target->name;
        l["targetMapInfo"]["type"] = target->type;
        // Every map of the small world is open to everybody.
        l["targetMapInfo"]["open"] = true;
    }
    l["targetX"] = link.toX;
    l["targetY"] = link.toY;
    return l;
}

Json::Value mapArticle(const MapArticle& article) {
    Json::Value record;
    record["id"] = article.id;
    record["mapId"] = article.map;
    record["name"] = article.name;
    record["image"] = article.image;
    // The cell is sent both as one text and as two numbers.
    record["location"] = cellText(article.x, article.y);
    record["ptX"] = article.x;
    record["ptY"] = article.y;
    record["status"] = 0;
    Json::Value bean;
    bean["articleId"] = article.articleId;
    bean["count"] = article.count;
    // Appending to a missing member makes it an array, here with this one element.
    record["articles"].append(bean);
    return record;
}

// The map as one role sees it: the NPCs' task lists and the articles on the ground depend on the
// role, so a record made for one role does not suit another.
Json::Value mapInfo(const World& world, const GameMap& map, const Role& role) {
    Json::Value record;
    record["mapId"] = map.id;
    record["baseMapId"] = map.id;
    record["name"] = map.name;
    record["type"] = map.type;
    record["open"] = true;
    record["statik"] = true;
    record["shared"] = true;
    Json::Value& links = record["links"];
    links = Json::Value(Json::arrayValue);
    for (const MapLink& link : map.links) links.append(mapLink(world, map, link));
    Json::Value& npcs = record["npcs"];
    npcs = Json::Value(Json::arrayValue);
    for (const MapNpc& place : map.npcs) {
        const Npc* found = world.npc(place.npc);
        if (!found) continue;
        Json::Value n;
        // The id of the placement; the NPC's own record sits under "npc". One NPC may stand in
        // several places under different placement ids.
        n["id"] = place.id;
        n["mapId"] = map.id;
        n["npc"] = npc(world, *found, role);
        n["position"] = cellText(place.x, place.y);
        n["flip"] = place.flip;
        n["displayOnSmallMap"] = true;
        npcs.append(n);
    }
    Json::Value& articles = record["articles"];
    articles = Json::Value(Json::arrayValue);
    for (const MapArticle& article : world.mapArticles) {
        // An article the role has gathered no longer appears for that role, while others still see
        // it.
        if (article.map == map.id && !role.gathered.count(article.id)) articles.append(mapArticle(article));
    }
    Json::Value& monsters = record["monsters"];
    monsters = Json::Value(Json::arrayValue);
    for (int id : map.monsterGroups) {
        if (const MonsterGroup* group = world.monsterGroup(id)) monsters.append(monsterGroup(world, *group));
    }
    return record;
}

// Works on a copy of the NPC's record and adds the two task lists as they stand for this role.
Json::Value npc(const World& world, const Npc& npc, const Role& role) {
    Json::Value record = npc.record;
    if (!record.isMember("mapName")) record["mapName"] = record["name"];
    // Both references stay valid while other members are added, since a JSON object keeps its
    // members in a map whose entries do not move.
    Json::Value& acceptable = record["acceptableTasks"];
    Json::Value& handin = record["handinTasks"];
    acceptable = Json::Value(Json::arrayValue);
    handin = Json::Value(Json::arrayValue);
    for (int id : npc.tasks) {
        const Task* task = world.task(id);
        // Offered only when the role neither holds the task nor has completed it.
        if (task && !role.tasks.count(id) && !role.completedTasks.count(id)) {
            acceptable.append(npcTask(world, *task, npc.id, kTaskAcceptable));
        }
    }
    // Runs over all tasks of the world instead of npc.tasks, because a task may be handed in at an
    // NPC that does not offer it. Held tasks are listed whatever their status, and the status goes
    // along.
    for (const Task& task : world.tasks) {
        auto held = role.tasks.find(task.id);
        if (task.handinNpc == npc.id && held != role.tasks.end()) {
            handin.append(npcTask(world, task, npc.id, held->second));
        }
    }
    return record;
}

// Returns null for an article the world does not know. The row's "small_icon" and "article_type"
// are renamed on the way.
Json::Value articleBasic(const World& world, int articleId) {
    const Json::Value* row = world.article(articleId);
    if (!row) return Json::Value();
    Json::Value basic;
    basic["id"] = articleId;
    basic["name"] = (*row)["name"];
    basic["description"] = (*row)["description"];
    basic["articleType"] = (*row)["article_type"];
    basic["singularity"] = (*row)["singularity"];
    basic["icon"] = (*row)["small_icon"];
    // Only articles of type 2 carry this further type.
    if (basic["articleType"].asInt() == 2) basic["type"] = world.propertyType(articleId);
    return basic;
}

// Copies the task's record and fills in the articles of its awards, so the client needs no second
// request for their names and icons.
Json::Value task(const World& world, const Task& task) {
    Json::Value record = task.record;
    for (const char* list : {"fixedAwards", "profAwards", "optAwards", "randomAwards"}) {
        // Indexing the copy adds a null member for a list that is missing, so the reply names all
        // four lists in any case.
        if (!record[list].isArray()) continue;
        for (Json::Value& award : record[list]) {
            const int type = award["targetType"].asInt();
            // For these two target types the target id is an article id; other awards are left as
            // they are.
            if (type == 1 || type == 2) award["article"] = articleBasic(world, award["targetId"].asInt());
        }
    }
    return record;
}

Json::Value npcTask(const World& world, const Task& task, int npcId, int status) {
    Json::Value record;
    record["id"] = task.id;
    record["npcId"] = npcId;
    for (const GameMap& map : world.maps) {
        for (const MapNpc& place : map.npcs) {
            // The search does not stop at the first hit: an NPC standing on two maps gets the
            // later one. With no placement the member is missing.
            if (place.npc == npcId) record["npcLocation"] = map.id;
        }
    }
    // The qualifier is needed: the parameter "task" hides the function of the same name.
    record["task"] = records::task(world, task);
    record["status"] = status;
    return record;
}

// A task the role holds, with its goals. Wanted items take precedence; the monster group is looked
// at only when there are none, and a task with neither gets no goal members.
Json::Value actorTask(const World& world, const Role& role, const Task& task, int status) {
    Json::Value record;
    record["id"] = task.id;
    record["actorId"] = role.id;
    record["task"] = records::task(world, task);
    record["status"] = status;
    // A task asking for items counts them from the bag: it is reached when handed in.
    const Json::Value& articles = task.record["articles"];
    if (articles.isObject() && !articles.empty()) {
        for (const std::string& key : articles.getMemberNames()) {
            for (const Json::Value& wanted : articles[key]) {
                const int id = wanted["article"]["id"].asInt();
                // Goals are keyed by the article id as text, so a second entry for the same
                // article overwrites the first.
                Json::Value& goal = record["articles"][std::to_string(id)];
                goal["id"] = id;
                goal["actorTaskId"] = task.id;
                goal["articleId"] = id;
                goal["articleName"] = wanted["article"]["name"];
                goal["requiredAmount"] = wanted["requiredAmount"];
                // There is no count in between: a task asking for 5 shows 0 until its status is
                // finished, then 5.
                goal["finishedAmount"] = status == kTaskFinished ? wanted["requiredAmount"].asInt() : 0;
            }
        }
    } else if (const MonsterGroup* group = world.monsterGroup(task.monsterGroup)) {
        // Keyed by the group's id. As with items, the amount is either 0 or the full number.
        Json::Value& goal = record["monsters"][std::to_string(group->id)];
        goal["id"] = group->id;
        goal["actorTaskId"] = task.id;
        goal["monsterId"] = group->id;
        goal["monsterName"] = group->name;
        goal["mapInfo"] = group->map;
        goal["requiredAmount"] = task.requiredAmount;
        goal["finishedAmount"] = status == kTaskFinished ? task.requiredAmount : 0;
    }
    return record;
}

Json::Value monsterGroup(const World& world, const MonsterGroup& group) {
    Json::Value record;
    record["id"] = group.id;
    record["mapId"] = group.map;
    record["name"] = group.name;
    record["image"] = group.image;
    record["location"] = group.location;
    record["monsters"] = group.monsters;
    record["status"] = 1;
    record["displayOnSmallMap"] = true;
    return record;
}

namespace {

// Empty when the state knows no figure with the owner's id.
std::string shaikhName(State& state, const Clan& clan) {
    const RoleSeed* owner = state.clanFigure(clan.owner);
    return owner ? owner->name : std::string();
}

}  // namespace

// The owner has rank 1 even if the rank table says otherwise; a member without an entry there gets
// 4. The result is matched against the ids of the world's clan roles in clanMember.
int clanRank(const Clan& clan, int member) {
    if (member == clan.owner) return 1;
    auto rank = clan.ranks.find(member);
    return rank == clan.ranks.end() ? 4 : rank->second;
}

Json::Value clan(State& state, const Clan& clan) {
    Json::Value record;
    record["id"] = clan.id;
    record["name"] = clan.name;
    record["description"] = clan.description;
    record["level"] = clan.level;
    record["exp"] = clan.exp;
    record["ownerId"] = clan.owner;
    // Counted from the member list at each call, so there is no stored number to keep in step.
    record["memberCount"] = static_cast<int>(clan.members.size());
    record["shaikhName"] = shaikhName(state, clan);
    return record;
}

Json::Value clanMember(State& state, const Clan& clan, const RoleSeed& member) {
    Json::Value record;
    auto membership = clan.memberships.find(member.id);
    // The id of the membership, not of the member, which goes into "actorId"; 0 when no membership
    // is recorded.
    record["id"] = membership == clan.memberships.end() ? 0 : membership->second;
    record["clanId"] = clan.id;
    record["clanName"] = clan.name;
    record["clanDesc"] = clan.description;
    record["actorId"] = member.id;
    record["actorName"] = member.name;
    record["actorImage"] = member.image;
    record["actorLevel"] = member.level;
    record["actorProfession"] = member.profession;
    record["status"] = 1;
    const int roleId = clanRank(clan, member.id);
    for (const Json::Value& role : state.world().clanRoles) {
        // The whole role record is embedded. If no clan role has the rank as its id, "role" is
        // missing.
        if (role["id"].asInt() == roleId) record["role"] = role;
    }
    record["shaikhName"] = shaikhName(state, clan);
    return record;
}

Json::Value inboxLine(const Mail& mail, const Role& role) {
    Json::Value record;
    record["id"] = mail.id;
    record["email"] = mail.email;
    // Kept with the role, not in the mail, so the same mail can be read for one role and unread
    // for another.
    record["status"] = role.readMails.count(mail.id) ? 2 : 1;  // read, unread
    return record;
}

// Extends the list line with the receiver and the attachment. As with reading, whether it was
// picked up is looked up in the role.
Json::Value inbox(const Mail& mail, const Role& role) {
    Json::Value record = inboxLine(mail, role);
    record["receiverId"] = role.id;
    record["receiverName"] = role.name;
    record["attachment"] = mail.attachment;
    record["picked"] = role.pickedMails.count(mail.id) > 0;
    return record;
}

// Presents a whole list as a single page. The page size equals the number of items, 3 for 3, and
// is 10 for an empty list, so it is never 0.
Json::Value page(const Json::Value& items) {
    Json::Value record;
    record["items"] = items;
    record["totalCount"] = items.size();
    record["pageCount"] = 1;
    record["currentPage"] = 1;
    record["startIndex"] = 0;
    record["pageSize"] = items.size() > 0 ? items.size() : 10;
    return record;
}

// Cuts one page out of a list, with pages counted from 1. For 23 items and a size of 10 there are
// (23 + 9) / 10 = 3 pages, and page 3 begins at index 20 and shows three items.
Json::Value pageOf(const Json::Value& items, int pageNum, int pageSize) {
    // A size below 1 becomes 1, which also keeps the division below from dividing by zero.
    const int size = pageSize > 0 ? pageSize : 1;
    const int total = static_cast<int>(items.size());
    const int pageCount = total > 0 ? (total + size - 1) / size : 1;
    // Numbers below 1 mean the first page. There is no upper limit: page 4 of 3 comes back empty
    // and still names itself page 4.
    const int current = pageNum < 1 ? 1 : pageNum;
    // Begins with the record of an empty list for its shape; the counts in it are all replaced
    // below.
    Json::Value record = page(Json::Value(Json::arrayValue));
    Json::Value& shown = record["items"];
    for (int i = (current - 1) * size; i < total && i < current * size; ++i) shown.append(items[i]);
    record["totalCount"] = total;
    record["pageCount"] = pageCount;
    record["currentPage"] = current;
    record["startIndex"] = (current - 1) * size;
    record["pageSize"] = size;
    return record;
}

// Makes a new role's packs from the world's seeds. The result is an object keyed by pack id, the
// form in which Role keeps its packs.
Json::Value startingPacks(const World& world, int roleId, State& state) {
    Json::Value packs(Json::objectValue);
    for (const Json::Value& seed : world.packs) {
        // Drawn before the items are made, because each of them carries the id of its pack.
        const int packId = state.nextId();
        Json::Value pack;
        pack["id"] = packId;
        pack["actorId"] = roleId;
        pack["type"] = seed["type"];
        pack["pack"] = seed["pack"];
        for (const char* kind : {"equipments", "properties"}) {
            Json::Value& items = pack[kind];
            // An empty object, so that a kind without items is not sent as null.
            items = Json::Value(Json::objectValue);
            for (const Json::Value& item : seed[kind]) {
                const Json::Value owned = ownedItem(state, roleId, packId, item);
                // The key is the id that ownedItem has just given, so key and item always agree.
                items[std::to_string(owned["id"].asInt())] = owned;
            }
        }
        packs[std::to_string(packId)] = pack;
    }
    return packs;
}

// Copies the seed and replaces its id with a new one, so two items made from the same seed can be
// told apart. The seed itself stays unchanged.
Json::Value ownedItem(State& state, int roleId, int packId, const Json::Value& seed) {
    Json::Value item = seed;
    item["id"] = state.nextId();
    item["actorId"] = roleId;
    item["actorPackId"] = packId;
    return item;
}

// Gives the key instead of the pack, so that the caller can change the pack in place. With several
// packs of the type the first key in text order wins, where "10" comes before "9"; an empty result
// means there is none.
std::string packKeyOfType(const Role& role, int type) {
    for (const std::string& key : role.packs.getMemberNames()) {
        if (role.packs[key]["type"].asInt() == type) return key;
    }
    return std::string();
}

}  // namespace records

}  // namespace standin
