/*
 * Builds the live accounts, roles and clans from the world's seeds, then serves logins, game
 * sessions, map movements and a push channel on top of them. Records refer to one another by
 * integer id: a token leads to an account or a session, a session to its role, and the lookups
 * give null when a link is gone. Map movements become messages through publish(), which queues
 * them on the listening sessions and notifies changed_. Sessions expire when one is next looked
 * up, with no timer here. None of the State methods here locks the mutex, so the caller must
 * already hold it.
 */
#include "server/State.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "server/GameCommand.h"
#include "server/Records.h"

namespace standin {

namespace {

// "<prefix><number>" for topics that name an actor: the number, or -1 when the
// topic is of another kind.
long actorOfTopic(const std::string& topic, const char* prefix, char end) {
    // Two different failures leave here: -1 means the prefix does not match, so another kind may
    // be tried, while -2 means the prefix matches but no proper number follows. With prefix
    // "notice." and end '-', "notice.12-a" gives 12, "notice.x-a" gives -2 and "fight.12" gives
    // -1.
    const size_t length = std::char_traits<char>::length(prefix);
    if (topic.compare(0, length, prefix) != 0) return -1;
    // An end of 0 reads the number up to the end of the topic. A given end character that does not
    // occur has the same effect, since npos takes the whole rest.
    const size_t stop = end ? topic.find(end, length) : topic.size();
    const std::string digits = topic.substr(length, stop == std::string::npos ? std::string::npos : stop - length);
    // At most nine digits pass, so the value fits even a 32-bit long and std::stol cannot throw
    // for range or format.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return -2;
    return std::stol(digits);
}

// Gives the topic both whole and split at its dots: "chat.clan.7" yields the parts "chat", "clan"
// and "7". The part after the last dot is appended before the loop ends, so a topic without dots
// yields one part.
Json::Value topicRecord(const std::string& topic) {
    Json::Value record;
    record["stTopic"] = topic;
    Json::Value& parts = record["ATopic"];
    parts = Json::Value(Json::arrayValue);
    size_t start = 0;
    for (;;) {
        const size_t dot = topic.find('.', start);
        parts.append(topic.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return record;
}

// A role's figure and purse as its profession (and its own starting fields) start them.
void startFigure(const World& world, Role& role) {
    // The figure is looked up from the role itself, so its seed fields, the profession among them,
    // must be filled in before this call. A value the record lacks starts at 0.
    const Json::Value actor = world.actorOf(role);
    role.hp = actor.get("hp", 0).asInt();
    role.mp = actor.get("mp", 0).asInt();
    role.fitness = actor.get("fitness", 0).asInt();
    role.exp = actor.get("exp", 0).asInt64();
    role.money = actor.get("money", 0).asInt64();
    role.gold = actor.get("gold", 0).asInt64();
    role.token = actor.get("token", 0).asInt64();
    role.honor = actor.get("honor", 0).asInt64();
    role.brew = actor.get("brew", 0).asInt64();
    role.nectar = actor.get("nectar", 0).asInt64();
}

}  // namespace

// The generator is shared by all callers and changes with each draw, so it has a mutex of its own,
// apart from the State's. Two 64-bit draws of 16 digits each, plus the closing null, fill the 33
// characters.
std::string randomToken() {
    static std::mutex mutex;
    static std::random_device device;
    static std::mt19937_64 generator(device());
    std::lock_guard<std::mutex> lock(mutex);
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(generator()),
                  static_cast<unsigned long long>(generator()));
    return text;
}

// started_ is declared after now_ in the class, so the clock is in place when it is first read
// here. The order of the body matters too: roles must exist before kits are handed out, and
// run-time ids are set clear of the world's before clan memberships draw theirs.
State::State(const World& world, std::function<Clock::time_point()> now, Clock::duration sessionIdle)
    : world_(world), now_(std::move(now)), sessionIdle_(sessionIdle), started_(now_()) {
    const int64_t started = epochMillis();
    for (const Account& account : world.accounts) {
        LiveAccount& live = accounts_[account.id];
        live.account = account;
        live.createTime = started;
        auto last = world.lastPlayed.find(account.id);
        if (last != world.lastPlayed.end()) live.lastPlayed = last->second;
    }
    for (const RoleSeed& seed : world.roles) {
        Role& role = roles_[seed.id];
        // Copies just the seed part; the live fields keep their defaults until the next lines fill
        // them.
        static_cast<RoleSeed&>(role) = seed;
        role.createTime = started;
        startFigure(world, role);
        role.packs = records::startingPacks(world, role.id, *this);
        accounts_[seed.account].roles.push_back(seed.id);
    }
    // The world is const, so a missing list reads as null and the loop does nothing. Ids that name
    // no seeded role are passed over.
    for (const Json::Value& id : world.roleActions["roles"]) {
        auto kept = roles_.find(id.asInt());
        if (kept != roles_.end()) giveRoleActionsKit(*this, kept->second);
    }
    seedMentors(*this);
    for (const Json::Value& id : world.mercenaries["roles"]) {
        auto kept = roles_.find(id.asInt());
        if (kept != roles_.end()) giveStockedMercenaries(*this, kept->second);
    }
    seedMeditation(*this);
    if (Role* seasoned = role(world.seasoned["role"].asInt())) giveSeasonedKit(*this, *seasoned);
    // Bystanders stand where the world puts them, for players to meet.
    for (int id : world.bystanders) roles_[id].onMap = true;
    // Indexing with [] would create a blank role for an unknown id, so the ids listed here must
    // belong to seeded roles.
    for (int id : world.novices) roles_[id].novice = true;
    // One counter numbers accounts, roles, clan memberships and more, so it must start above every
    // id gathered here. With a highest id of 12000 the next is at least 12001; with 500 it stays
    // at 10000 or above, because std::max never moves it back.
    int highest = 0;
    for (const auto& entry : accounts_) highest = std::max(highest, entry.first);
    for (const auto& entry : roles_) highest = std::max(highest, entry.first);
    for (const RoleSeed& folk : world.clanFolk) highest = std::max(highest, folk.id);
    for (const Clan& clan : world.clans) highest = std::max(highest, clan.id);
    for (const ClanApplication& application : world.clanApplications) highest = std::max(highest, application.id);
    nextId_ = std::max(nextId_, highest + 1);
    clans_ = world.clans;
    clanApplications_ = world.clanApplications;
    // Every member gets its membership id before the clan's records are written from them.
    for (Clan& clan : clans_) {
        for (int member : clan.members) clan.memberships[member] = nextId();
        refreshClanMemberships(clan);
    }
}

// ---- clans

Clan* State::clan(int id) {
    // The pointer leads into a vector, so it must not be kept across a change that adds or removes
    // clans.
    for (Clan& clan : clans_) {
        if (clan.id == id) return &clan;
    }
    return nullptr;
}

Clan* State::clanOf(int figure) {
    // Shares the search of the const overload; the cast takes off only the const that this call
    // put on.
    return const_cast<Clan*>(static_cast<const State*>(this)->clanOf(figure));
}

const Clan* State::clanOf(int figure) const {
    // The first clan that lists the figure wins, so the callers of joinClan() have to keep a
    // figure in one clan at a time.
    for (const Clan& clan : clans_) {
        if (std::find(clan.members.begin(), clan.members.end(), figure) != clan.members.end()) return &clan;
    }
    return nullptr;
}

const RoleSeed* State::clanFigure(int id) {
    // A live role comes before clan folk, and it is returned as its seed part, so the caller sees
    // its present values and not those it started with.
    if (const Role* found = role(id)) return found;
    for (const RoleSeed& folk : world_.clanFolk) {
        if (folk.id == id) return &folk;
    }
    return nullptr;
}

void State::joinClan(Clan& clan, int figure) {
    // No check for an existing membership is made: a second call would list the figure twice and
    // replace its membership id.
    clan.members.push_back(figure);
    clan.memberships[figure] = nextId();
    refreshClanMemberships(clan);
}

void State::leaveClan(Clan& clan, int figure) {
    // The figure must belong to this clan, for its role's membership record is cleared whichever
    // clan wrote it.
    clan.members.erase(std::remove(clan.members.begin(), clan.members.end(), figure), clan.members.end());
    clan.ranks.erase(figure);
    clan.memberships.erase(figure);
    // The refresh below visits remaining members only, so the record of the one who left has to be
    // cleared here. Clan folk have no live role and are skipped.
    if (Role* left = role(figure)) left->clanMemberShip = Json::Value();
    refreshClanMemberships(clan);
}

void State::refreshClanMemberships(const Clan& clan) {
    for (int member : clan.members) {
        if (Role* r = role(member)) r->clanMemberShip = records::clanMember(*this, clan, *r);
    }
}

int64_t State::epochMillis() const {
    // Reads the wall clock directly, for times shown as dates. Idle times are measured with now(),
    // the steady clock handed to the constructor, and the two must not be mixed.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// ---- accounts and logins

LiveAccount* State::accountByEmail(const std::string& email) {
    for (auto& entry : accounts_) {
        if (!entry.second.account.isGuest() && entry.second.account.email == email) return &entry.second;
    }
    return nullptr;
}

LiveAccount* State::accountByGuest(const std::string& guest) {
    for (auto& entry : accounts_) {
        if (entry.second.account.isGuest() && entry.second.account.guest == guest) return &entry.second;
    }
    return nullptr;
}

LiveAccount* State::account(int id) {
    auto found = accounts_.find(id);
    return found == accounts_.end() ? nullptr : &found->second;
}

LiveAccount& State::addAccount(Account account) {
    // Overwrites any id the caller filled in, and comes first because the default name contains
    // it, as in "Guest 10001".
    account.id = nextId();
    if (account.name.empty()) account.name = (account.isGuest() ? "Guest " : "Player ") + std::to_string(account.id);
    LiveAccount& live = accounts_[account.id];
    live.account = std::move(account);
    live.createTime = epochMillis();
    return live;
}

std::string State::openLogin(int account) {
    // Drops the account's earlier tokens first, so at most one login token leads to an account.
    for (auto it = logins_.begin(); it != logins_.end();) {
        it = it->second == account ? logins_.erase(it) : std::next(it);
    }
    const std::string token = randomToken();
    logins_[token] = account;
    return token;
}

LiveAccount* State::accountOfLogin(const std::string& loginToken) {
    auto found = logins_.find(loginToken);
    return found == logins_.end() ? nullptr : account(found->second);
}

// ---- master-server sessions

std::string State::openMasterSession(LiveAccount& account) {
    // The account remembers its current msid, so the old session is removed by key without a
    // search.
    if (!account.masterSession.empty()) masterSessions_.erase(account.masterSession);
    account.masterSession = randomToken();
    masterSessions_[account.masterSession] = account.account.id;
    return account.masterSession;
}

LiveAccount* State::accountOfMasterSession(const std::string& msid) {
    auto found = masterSessions_.find(msid);
    return found == masterSessions_.end() ? nullptr : account(found->second);
}

// ---- roles

Role* State::role(int id) {
    auto found = roles_.find(id);
    return found == roles_.end() ? nullptr : &found->second;
}

Role* State::roleNamed(int server, const std::string& name) {
    for (auto& entry : roles_) {
        if (entry.second.server == server && entry.second.name == name) return &entry.second;
    }
    return nullptr;
}

bool State::nameTaken(int server, const std::string& name) const {
    for (const auto& entry : roles_) {
        if (entry.second.server == server && entry.second.name == name) return true;
    }
    return false;
}

Role& State::addRole(LiveAccount& account, int server, const std::string& name, int profession, int sex,
                     const std::string& image) {
    // The name is not checked for being taken; nameTaken() answers that beforehand. The role
    // starts off the map, and enterMap() is what makes it visible.
    const int id = nextId();
    Role& role = roles_[id];
    role.id = id;
    role.account = account.account.id;
    role.server = server;
    role.name = name;
    role.profession = profession;
    role.sex = sex;
    role.image = image;
    role.level = 1;
    role.map = world_.defaultMap;
    // When the default map is unknown, the role keeps its default position.
    if (const GameMap* map = world_.map(role.map)) {
        role.x = map->description.startColumn;
        role.y = map->description.startRow;
    }
    role.createTime = epochMillis();
    startFigure(world_, role);
    role.packs = records::startingPacks(world_, id, *this);
    account.roles.push_back(id);
    return role;
}

bool State::deleteRole(LiveAccount& account, int id) {
    auto owned = std::find(account.roles.begin(), account.roles.end(), id);
    if (owned == account.roles.end()) return false;
    // Tokens are collected first because endGameSession() erases from the map being walked. The
    // sessions end before the role is erased, since leaving the map needs the role to tell the
    // others.
    std::vector<std::string> tokens;
    for (const auto& entry : sessions_) {
        if (entry.second.role == id) tokens.push_back(entry.first);
    }
    for (const std::string& token : tokens) endGameSession(token);
    account.roles.erase(owned);
    if (account.lastPlayed == id) account.lastPlayed = 0;
    roles_.erase(id);
    return true;
}

std::vector<const Role*> State::rolesOnMap(const std::string& map, int server) const {
    std::vector<const Role*> found;
    // Presence is the onMap flag and not a session, so bystanders are found too. The pointers hold
    // until the role is deleted.
    for (const auto& entry : roles_) {
        if (entry.second.onMap && entry.second.map == map && entry.second.server == server) found.push_back(&entry.second);
    }
    return found;
}

std::vector<const Role*> State::rolesOfServer(int server) const {
    std::vector<const Role*> found;
    for (const auto& entry : roles_) {
        if (entry.second.server == server) found.push_back(&entry.second);
    }
    return found;
}

// ---- game sessions

GameSession& State::openGameSession(Role& role) {
    for (auto it = sessions_.begin(); it != sessions_.end();) {
        if (it->second.role == role.id) {
            // Erased directly and not through endGameSession(), so a role that logs in again stays
            // on its map and no leave message goes out.
            it = sessions_.erase(it);
        } else {
            ++it;
        }
    }
    const std::string token = randomToken();
    GameSession& session = sessions_[token];
    session.token = token;
    session.role = role.id;
    session.lastHeard = now();
    role.lastLoginTime = epochMillis();
    ++role.sessions;
    changed_.notify_all();  // a poll of the ended session gives way
    return session;
}

GameSession* State::gameSession(const std::string& token) {
    // Expiring comes before the lookup, so a token idle for too long is refused and not revived by
    // the new lastHeard. The sweep covers all sessions, so one player's request can take other
    // idle roles off their maps.
    expireSessions();
    auto found = sessions_.find(token);
    if (found == sessions_.end()) return nullptr;
    found->second.lastHeard = now();
    return &found->second;
}

GameSession* State::findSession(const std::string& token) {
    auto found = sessions_.find(token);
    return found == sessions_.end() ? nullptr : &found->second;
}

void State::endGameSession(const std::string& token) {
    auto found = sessions_.find(token);
    if (found == sessions_.end()) return;
    // The role id is copied out because erasing makes the iterator invalid. The notice at the end
    // goes out even if nobody hears the role leave, so that a poll waiting on this session wakes.
    const int roleId = found->second.role;
    sessions_.erase(found);
    if (Role* r = role(roleId)) leaveMap(*r);
    changed_.notify_all();
}

void State::expireSessions() {
    const Clock::time_point cutoff = now() - sessionIdle_;
    std::vector<std::string> expired;
    for (const auto& entry : sessions_) {
        // Being exactly at the limit still counts as alive: with an idle time of 60 s, a session
        // last heard at 100 s survives a check at 160 s and ends at one just after.
        if (entry.second.lastHeard < cutoff) expired.push_back(entry.first);
    }
    for (const std::string& token : expired) endGameSession(token);
}

// ---- the push channel

Json::Value State::pushMessage(const std::string& topic, const Json::Value& body, int actor) {
    Json::Value message;
    // Numbers rise across all topics and sessions, and one is used up even when no session takes
    // the message, so gaps are normal for a listener.
    message["id"] = Json::Int64(nextMessage_++);
    message["topic"] = topicRecord(topic);
    if (actor) message["properties"]["actor"] = actor;
    message["body"] = body;
    return message;
}

bool State::publish(const std::string& topic, const Json::Value& body, const Audience& audience) {
    // Built once, so every listener receives the same message id.
    const Json::Value message = pushMessage(topic, body, audience.actor);
    bool queued = false;
    for (auto& entry : sessions_) {
        const Role* listener = role(entry.second.role);
        if (!listener || listener->id == audience.except) continue;
        if (audience.server && listener->server != audience.server) continue;
        // Topics match as whole strings; there are no wildcards.
        if (entry.second.topics.count(topic)) {
            entry.second.queued.push_back(message);
            queued = true;
        }
    }
    if (queued) changed_.notify_all();
    return queued;
}

void State::deliver(GameSession& session, const std::string& topic, const Json::Value& body) {
    // The session's topics are not consulted, unlike in publish(), so the caller decides whether
    // this session should get the message.
    session.queued.push_back(pushMessage(topic, body, 0));
    changed_.notify_all();
}

bool State::mayListen(const Role& role, const std::string& topic) const {
    // Topics that name an actor carry what only that actor's player may read.
    static const struct {
        const char* prefix;
        char end;
    } kOwn[] = {{"notice.", '-'}, {"fight.", 0}, {"chat.private.", 0}, {"battle.start-", 0}};
    // The first matching prefix decides. For role 12, "fight.12" is allowed and "fight.13"
    // refused; "fight.1a" gives -2, which equals no role's id, so a malformed topic is refused
    // here and does not reach the open rule at the end.
    for (const auto& own : kOwn) {
        const long id = actorOfTopic(topic, own.prefix, own.end);
        if (id == -1) continue;
        return id == role.id;
    }
    // A clan's chat is heard by its members only: a poll still carrying the topic
    // of a clan just left does not take it up again.
    const long clanId = actorOfTopic(topic, "chat.clan.", 0);
    if (clanId != -1) {
        const Clan* clan = clanOf(role.id);
        return clan && clan->id == clanId;
    }
    // A meditation topic is shared by the roles of one level bracket.
    if (topic.rfind(kMeditationTopic, 0) == 0) return topic == meditationTopic(world_, role);
    // Any other topic, such as a map's, is open to every role; the length limit bounds what a
    // session can store per topic.
    return !topic.empty() && topic.size() <= 128;
}

// ---- map movements

void State::enterMap(Role& role, const std::string& map, int x, int y) {
    // Leaving must come before role.map is overwritten, because the leave message goes to the old
    // map's topic.
    if (role.onMap && role.map != map) leaveMap(role);
    // Read after the possible leave, which clears onMap. Going from map a to map b therefore
    // announces a leave on a and an enter on b, while entering a again announces a move.
    const bool moved = role.onMap;
    role.map = map;
    role.x = x;
    role.y = y;
    role.onMap = true;
    publish("map." + map, records::mapPosition(world_, role, moved ? records::kMove : records::kEnter),
            {role.server, role.id, 0});
}

void State::leaveMap(Role& role) {
    // Makes a repeated leave harmless: the others are told once.
    if (!role.onMap) return;
    role.onMap = false;
    publish("map." + role.map, records::mapPosition(world_, role, records::kLeave), {role.server, role.id, 0});
}

void State::moveOnMap(Role& role, int x, int y) {
    // Takes the role to be standing on role.map already; a change of map goes through enterMap().
    // The new position is stored first because the published record is built from the role.
    role.x = x;
    role.y = y;
    publish("map." + role.map, records::mapPosition(world_, role, records::kMove), {role.server, role.id, 0});
}

}  // namespace standin
