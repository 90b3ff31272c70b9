#pragma once
// What changes while the stand-in servers run: accounts made by guest logins,
// roles made by the master server, where every role stands, the logins and
// sessions of the three servers, and the push channel's subscriptions and queued
// messages. One mutex guards all of it: a command takes it for its whole run, so
// that the world changes only by whole commands, and the long poll waits on it.
//
// Who sends a command is never a field of the request: it is the session its
// token opened. Tokens are random and travel only in request bodies.

#include <json/value.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/World.h"

namespace standin {

using Clock = std::chrono::steady_clock;

// A role as it stands now: what the world gave it (or its creation), where it
// stands, what it carries and has taken on.
struct Role : RoleSeed {
    int64_t createTime = 0;      // milliseconds since the epoch
    int64_t lastLoginTime = 0;
    Json::Value packs;           // pack id (text) -> ActorPackVO
    std::map<int, int> tasks;    // task id -> actor task status
    std::set<int> readMails;
    // The inbox beyond the world's mail: mail other players sent (newest first),
    // and the inbox ids deleted and whose attachments were taken.
    std::vector<Mail> receivedMails;
    std::set<int> deletedMails;
    std::set<int> pickedMails;
    bool onMap = false;          // a game session stands it on `map`
    // What battles change: the figure's hit and magic points, its experience and
    // purse (from the profession's starting values), and the battle the server
    // still counts it in until the client ends it (0 for none).
    int hp = 0;
    int mp = 0;
    // The fitness instances cost, and the fitness purchases made today.
    int fitness = 0;
    int fitnessPurchases = 0;
    int64_t exp = 0;
    int64_t money = 0;
    int64_t gold = 0;
    // The other currencies, which the mall charges in.
    int64_t token = 0;
    int64_t honor = 0;
    int64_t brew = 0;
    int64_t nectar = 0;
    int openFight = 0;
    // The treasure dig: digs made, and whether the chest was found (the treasure
    // map is then used up).
    int treasureDigs = 0;
    bool treasureFound = false;
    // What a role met in play: the map articles it gathered, the check codes it
    // used, the instance entries it bought (by serial code), and whether the
    // treasure map was given. (Its country, which joining one changes, is the seed's.)
    std::set<int> gathered;
    std::set<int> usedCheckCodes;
    std::map<std::string, int> instanceEntries;
    bool hasTreasureMap = false;
    // Tasks: the wins against each monster group while a task asks for them, and
    // the tasks handed in.
    std::map<int, int> groupWins;
    std::set<int> completedTasks;
    // A novice is guided through its first game session; sessions counts them.
    bool novice = false;
    int sessions = 0;
    // The main screen: who invited the role into a fight group (type 2), applied
    // to be its apprentice (type 3) or invited it into a clan (type 1); the
    // leader of the group it joined and its apprentices; when its online reward is
    // due (0 until its first session).
    std::set<int> fightGroupInviters;
    std::set<int> apprenticeApplicants;
    std::set<int> clanInviters;
    int fightGroupLeader = 0;
    std::set<int> apprentices;
    // The roles it follows (its fans are the roles that follow it).
    std::set<int> follows;
    Clock::time_point onlineRewardDue{};
    // The top-up reward records claimed, by reward code.
    std::map<std::string, std::set<std::string>> claimedRewards;
    // The arena: today's challenges and the awards collected (by award id).
    int arenaChallenges = 0;
    std::set<int> arenaAwardsTaken;
    // The dice games: plays used by game id, the throws made, and the game under
    // way (0: none) with the round it waits for and what its start cost.
    std::map<int, int> dicePlays;
    size_t diceThrows = 0;
    int diceGame = 0;
    int diceRound = 0;
    int64_t dicePaid = 0;
    // The chat: when the role's last world line went out (none yet while unset),
    // and the lines others said to it before the servers started (ChatMessageVO
    // without its "channelId", which the role's channel of that type gives), which
    // each of its sessions hears as it first listens to their channel's topic.
    bool spokeOnWorld = false;
    Clock::time_point lastWorldLine{};
    std::vector<Json::Value> earlierLines;
    // What the character actions change besides the packs: the worn equipment (slot
    // text -> ActorEquipmentVO), the mercenaries taken along (ActorMercenaryVO, each
    // with its own "mountedEquipments"), the titles held (ActorTitle) and the id of
    // the one shown (0: none).
    Json::Value worn = Json::Value(Json::objectValue);
    Json::Value mercenaries = Json::Value(Json::arrayValue);
    Json::Value titles = Json::Value(Json::arrayValue);
    int shownTitle = 0;
    // The skill slots by skills.json id: the level learned (0: none) and whether the
    // slot is on fight; given from skills.json on the first skill command.
    struct SkillSlot {
        int learned = 0;
        bool onFight = false;
    };
    std::map<int, SkillSlot> skills;
    bool skillsGiven = false;
    // The daily activities as the role has them (code -> DailyActivityVO without its
    // task), given at its first dashboard, and when the online-time count-down
    // stood at its "remainTime".
    Json::Value daily;
    Clock::time_point dailySince{};
    // The role's ActorMeditationRecordVO while it holds a meditation seat or one taken
    // from it that it has not checked out (null otherwise), kept by the meditation
    // commands; the seats of a place are the seated records of its roles.
    Json::Value meditation;
    // The leading actor's cultivation (ActorCultivationVO) once given; its
    // "cooldown" as it stood at "cooldownAt" (milliseconds since the epoch).
    Json::Value cultivation;
    // The role's ClanMemberVO while it belongs to a clan (null otherwise), kept by
    // the clan commands as its clan changes.
    Json::Value clanMemberShip;
    // The mercenaries in stock (ActorMercenaryVO, status 2) and the id of the party
    // mercenary that follows the role on the map (0: none).
    Json::Value stockedMercenaries = Json::Value(Json::arrayValue);
    int showMercenary = 0;
    // The inn: the role's state of each draw by draw id (text), given from inn.json
    // at its first inn command ("intervalFreeCount", "dailyFreeCount", the free
    // count-down's end "cdUntil" in milliseconds since the epoch, "drawn").
    Json::Value innDraws;
    // The monthly sign-in (server/game/CheckIn.cpp): the days signed this month (-1
    // until the role first asks) and the local date of the last one (YYYYMMDD).
    int signInDays = -1;
    int lastSignInDate = 0;
};

// A fight group as the group commands keep it (server/game/FightGroups.cpp): its
// id (the id of the role that formed it, which its roles' `fightGroupLeader`
// names), its leader and its members in their order. An offline group's members
// are offline candidates of fightgroups.json, not roles.
struct FightGroup {
    int id = 0;
    std::string name;
    int leader = 0;
    std::vector<int> members;
    bool offline = false;
};

struct LiveAccount {
    Account account;
    std::vector<int> roles;  // in creation order
    int lastPlayed = 0;
    std::string masterSession;  // the msid of its master-server session; empty when none
    int64_t createTime = 0;
};

struct GameSession {
    std::string token;
    int role = 0;
    Clock::time_point lastHeard;
    std::set<std::string> topics;
    // The topics the session was given the lines said on before it listened (once
    // a session: listening again after leaving a topic brings them no second time).
    std::set<std::string> caughtUp;
    std::deque<Json::Value> queued;
    unsigned long poll = 0;  // the number of the newest poll; an older one gives way
};

class State {
public:
    State(const World& world, std::function<Clock::time_point()> now, Clock::duration sessionIdle);

    const World& world() const { return world_; }
    std::mutex& mutex() { return mutex_; }
    std::condition_variable& changed() { return changed_; }
    Clock::time_point now() const { return now_(); }
    int64_t epochMillis() const;

    // ---- accounts and logins (user server)
    LiveAccount* accountByEmail(const std::string& email);
    LiveAccount* accountByGuest(const std::string& guest);
    LiveAccount* account(int id);
    // A new account; its id is given here.
    LiveAccount& addAccount(Account account);
    // A new login token for `account`; the token names the account until the
    // next login of the same account.
    std::string openLogin(int account);
    LiveAccount* accountOfLogin(const std::string& loginToken);

    // ---- master-server sessions
    std::string openMasterSession(LiveAccount& account);
    LiveAccount* accountOfMasterSession(const std::string& msid);

    // ---- roles
    Role* role(int id);
    // The role of that name on `server`; none when there is none.
    Role* roleNamed(int server, const std::string& name);
    bool nameTaken(int server, const std::string& name) const;
    Role& addRole(LiveAccount& account, int server, const std::string& name, int profession, int sex,
                  const std::string& image);
    // Deletes a role of `account`, ending its game session; false when it has none
    // of that id.
    bool deleteRole(LiveAccount& account, int id);
    std::vector<const Role*> rolesOnMap(const std::string& map, int server) const;
    // Every role of a game server, by id.
    std::vector<const Role*> rolesOfServer(int server) const;

    // ---- game sessions
    // Opens a session for `role`; an earlier session of the role ends (its token
    // is no longer known).
    GameSession& openGameSession(Role& role);
    // The live session of `token`, heard of now; none for an unknown or expired one.
    GameSession* gameSession(const std::string& token);
    // Ends the session: its role leaves its map, its queue is dropped.
    void endGameSession(const std::string& token);
    // Ends the sessions not heard of within the idle time.
    void expireSessions();
    // The session of `token` as it stands, without counting this as hearing of it.
    GameSession* findSession(const std::string& token);
    size_t gameSessionCount() const { return sessions_.size(); }

    // ---- the push channel
    // Who hears a message: the sessions listening to its topic, of roles on
    // `server` (0: any), but not `except`'s own. `actor` (when not 0) goes out as
    // the message's "actor" property, which the client checks against its own.
    struct Audience {
        int server = 0;
        int except = 0;
        int actor = 0;
    };
    // Queues a message on `topic` for its audience and wakes the waiting polls;
    // whether any session was given it.
    bool publish(const std::string& topic, const Json::Value& body, const Audience& audience);
    // Queues a message on `topic` for one session and wakes its poll.
    void deliver(GameSession& session, const std::string& topic, const Json::Value& body);
    // Whether a session of role `role` may listen to `topic`: topics that carry an
    // actor id are the role's own only.
    bool mayListen(const Role& role, const std::string& topic) const;

    // ---- map movements, each published to the map's topic
    void enterMap(Role& role, const std::string& map, int x, int y);
    void leaveMap(Role& role);
    void moveOnMap(Role& role, int x, int y);

    // ---- payments
    // When the servers started: the promotions count their remaining time from it.
    Clock::time_point started() const { return started_; }
    // Marks the store order confirmed; false when it was confirmed before.
    bool confirmStoreOrder(int64_t orderId) { return confirmedStoreOrders_.insert(orderId).second; }

    // The mail sent to the game master (EmailVO records, in arrival order).
    std::vector<Json::Value>& gameMasterMails() { return gameMasterMails_; }

    // ---- clans: the world's clans as the clan commands change them
    std::vector<Clan>& clans() { return clans_; }
    Clan* clan(int id);
    // The clan `figure` (a role or one of the clan folk) belongs to; none when none.
    Clan* clanOf(int figure);
    const Clan* clanOf(int figure) const;
    // A role, else one of the world's clan folk; none for an unknown id.
    const RoleSeed* clanFigure(int id);
    std::vector<ClanApplication>& clanApplications() { return clanApplications_; }
    // Adds `figure` to the clan with a new membership id, as a plain member.
    void joinClan(Clan& clan, int figure);
    void leaveClan(Clan& clan, int figure);
    // Writes the membership record of every role of the clan anew.
    void refreshClanMemberships(const Clan& clan);

    // The fight groups by id, and the paid refreshes of each role's offline
    // candidate list (server/game/FightGroups.cpp).
    std::map<int, FightGroup>& fightGroups() { return fightGroups_; }
    std::map<int, int>& offlineRefreshes() { return offlineRefreshes_; }

    // Ids for records made at run time.
    int nextId() { return nextId_++; }

    // Pieces of a mall offer sold since the servers started, to all roles.
    int& mallSold(int offerId) { return mallSold_[offerId]; }

    // The player market's offers as they stand (TradeItemVO by offer id, listed in
    // id order); server/game/Market.cpp seeds and keeps them.
    std::map<int, Json::Value>& marketOffers() { return marketOffers_; }
    // The roles whose offers from the start have joined the market.
    std::set<int>& marketRoles() { return marketRoles_; }
    bool& marketSeeded() { return marketSeeded_; }

private:
    // The message of the push channel that carries `body` on `topic`.
    Json::Value pushMessage(const std::string& topic, const Json::Value& body, int actor);

    const World& world_;
    std::function<Clock::time_point()> now_;
    Clock::duration sessionIdle_;
    std::mutex mutex_;
    std::condition_variable changed_;

    std::map<int, LiveAccount> accounts_;
    std::map<int, Role> roles_;
    std::map<std::string, int> logins_;          // login token -> account
    std::map<std::string, int> masterSessions_;  // msid -> account
    std::map<std::string, GameSession> sessions_;
    Clock::time_point started_;
    std::set<int64_t> confirmedStoreOrders_;
    std::map<int, int> mallSold_;
    std::map<int, Json::Value> marketOffers_;
    std::set<int> marketRoles_;
    std::vector<Json::Value> gameMasterMails_;
    bool marketSeeded_ = false;
    std::vector<Clan> clans_;
    std::vector<ClanApplication> clanApplications_;
    std::map<int, FightGroup> fightGroups_;
    std::map<int, int> offlineRefreshes_;
    int64_t nextMessage_ = 1;
    int nextId_ = 10000;
};

// A random token of 32 hexadecimal digits.
std::string randomToken();

}  // namespace standin
