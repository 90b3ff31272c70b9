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
//   roles.json        the roles that exist at start (a role's realm, country and own
//                     starting fields optional), and the role each account played last
//   maps.json         maps: name, kind, description file, NPCs, exits, monster groups
//   npcs.json         NPCs with their dialogs and the tasks they give
//   tasks.json        tasks: who gives them, who takes them back, what they ask
//   monsters.json     monster groups: where they stand, who is in them (with what
//                     they fight with) and what a battle against them wins or loses
//   bag.json          the packs every role carries, with their items
//   warehouse.json    the further packs every role holds, the bank (type 5) among
//                     them, with their items; a pack's `unlockCost` is the price
//                     of each unlock after the one its definition names
//   enhance.json      the enchant lines refining hands out, and the lock costs
//   inn.json          the inn's four draws (free counts, count-downs, prices and
//                     the mercenaries each brings), the party size and how many
//                     mercenaries a role may hold
//   mails.json        the mail in every role's inbox (its local sending time optional)
//   mail.json         more of every role's inbox (player and system mails, some with
//                     attachments, each with its local sending time), the inbox's
//                     page size, the game master's receiver name and the flower offers
//   clans.json        clans with their members and ranks, the clan roles, the
//                     clan folk and the pending applications
//   shops.json        the goods of the NPCs' shops and the mall's offers
//   market.json       the player market: other players' offers and those every
//                     role has on sale from the start, the page size and the
//                     most offers a role may have
//   initial.json      the constants of the game server's initial call
//   gamedb.json       the rows of the client's "game.db" (server/LocalData.h)
//   battledb.json     the rows of the client's "battle.db"
//   gathering.json    the articles that lie on maps to be gathered
//   instances.json    the instances whose entries a role may buy, and the
//                     transmission points of the instance screen
//   events.json       the events' answers and definitions, the timed events'
//                     schedule, the check codes and their awards
//   countries.json    the countries a role may join
//   players.json      the roles that stand on their maps without a session (to be
//                     met and fought), the novices, and the price of skipping a playback
//   taskawards.json   what handing in a task gives, and the realm it raises the role to
//   hud.json          the main screen's timed event notice and the online-time reward
//   rewards.json      the top-up rewards with the records every role may claim, the
//                     VIP levels and each role's VIP record
//   arena.json        the arena: its standings, daily challenges and price, the
//                     awards every role may collect once, and the news lines
//   daily.json        the daily activities of every role: their kind, their task and
//                     the status it starts at, counts and the online-time count-down
//   mentors.json      the masters and apprentices, graduates and follows the world
//                     starts with, what expelling costs, the follow limit and the
//                     fans' page size
//   chat.json         what the chat refuses: the pause between two world lines
//                     of a role, and the words no line may carry
//   skills.json       the skill slots every role starts with: each skill's levels
//                     (SkillVO), the level learned and whether it is on fight
//   challenges.json   the credit events: activities, point and rank prizes, the
//                     time left from the servers' start, every role's points,
//                     past periods and the clan members' contributions
//   meditation.json   the meditation places (level brackets) with their seats and
//                     experience per 10 seconds, and the seats roles hold from the start
//   growth.json       the kit of talismans, talisman food, a formula and stacks to
//                     split, the formulas, and the cultivation rows with their costs
//   dice.json         the dice games (DiceGameConfig records with their rounds) and
//                     the throws the server makes in turn
//   achievements.json the achievement tree, each achievement with the progress every
//                     role has on it and that of the roles it names
//   signin.json       the monthly sign-in calendar: the twenty days' rewards and the
//                     days every role has signed when it first asks
//   onlineevents.json the online events of the notice board, with their pictures
//                     (those the resource server serves, and one it does not)
//   fightgroups.json  the most members of a fight group, the offline candidates,
//                     how many a list shows, and the price and fitness of a refresh
//   seasoned.json     the kit of the world's seasoned role: worn equipment and
//                     talismans in every slot, its packs' items, its party of
//                     mercenaries, its tasks, fight group, titles and cultivation,
//                     the chat lines said to it before its player comes
//
// Every article id, skill code and fighter model that the servers send has its
// row in those files.
//
// Record bodies that the servers pass on as they are (dialogs, monsters, clan
// levels, constants) keep their JSON; the fields the servers act on are read out.

#include <json/value.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "server/LocalData.h"
#include "server/MapDescription.h"

namespace standin {

// The skill every fighter of the stand-in's battles strikes with.
constexpr const char* kStrikeSkill = "ATTACK";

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
    // The fitness of a role's level (what a fitness purchase fills up to).
    int levelFitness = 0;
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
    // The realm the role has risen to (a Realm record); null: its profession's.
    Json::Value realm;
    // The country it belongs to (0: none).
    int country = 0;
    // The leading actor's fields the role has of its own (its purse, hit points,
    // rank, exploit, ...), over those its profession starts it with; null: none.
    Json::Value actor;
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
// A top-up reward as every role has it at start: its RewardVO (its prizes are what
// a claim gives), the records a role may claim (ids as text) and the amount
// achieved.
struct TopupReward {
    std::string code;
    Json::Value reward;  // RewardVO, "prizes" filled from `gives`
    std::vector<std::string> records;
    int achievedAmount = 0;
    BattleStakes gives;
};

// A role's place on the arena's board.
struct ArenaStanding {
    int role = 0;
    int ranking = 0;
    int credit = 0;
};

// The arena: the standings by ranking (roles not listed stand below them with
// `newcomerCredit`), the free challenges of a day and the price of one more (in
// token, then gold), the awards (ArenaActorAward records) that every role may
// collect once, and the dashboard's news (ArenaRollingMessageVO records).
struct Arena {
    std::vector<ArenaStanding> standings;
    int newcomerCredit = 0;
    int dailyChallengeMax = 0;
    int64_t challengeCost = 0;
    Json::Value awards;
    Json::Value news;
};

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

// An article lying on a map for whoever gathers it first (once per role).
struct MapArticle {
    int id = 0;
    std::string map;
    std::string name;
    std::string image;
    int x = 0;
    int y = 0;
    int articleId = 0;  // a property
    int count = 0;
};

// A daily activity every role has (server/game/DailyTasks.cpp): its kind, the task
// behind it (0: none) at the status a role starts it at, its counts, the
// online-time count-down (milliseconds) and its activity targets (ActorTaskActivityVO
// fields without ids).
struct DailyActivity {
    std::string code;
    int task = 0;
    int status = 1;
    int currentCount = 0;
    int maxCount = 0;
    int64_t remainTime = 0;
    Json::Value activities;
};

// An instance whose entry a role buys with gold, by the serial code of its map.
struct Instance {
    std::string serialCode;
    std::string name;
};

// An event's answers to its commands ("data", "enter", ...), passed on as they
// are, and its definition (an EventVO) when it is a timed event of the schedule.
struct GameEvent {
    std::string code;
    Json::Value commands;    // {command: answer}
    Json::Value definition;  // null for an event outside the schedule
};

// One entry window of a timed event, placed against the time the dashboard is
// asked: it starts `startMinutes` after the current minute began (before it when
// negative), plus `startMillis`.
struct EventOccurrence {
    std::string code;  // a timed event's code
    int startMinutes = 0;
    int startMillis = 0;
    int enterCount = 0;
    int eventStatus = 0;
    int goldCost = 0;
};

// A code a player types to receive an article, once per role.
struct CheckCode {
    int id = 0;
    std::string code;
    int articleId = 0;  // a property
    int count = 0;
};

struct Country {
    int id = 0;
    std::string name;
    std::string description;
};

// What the chat server refuses: a role's world line sooner than `worldPauseSeconds`
// after its last one, and a line holding one of the blocked words (in any case).
struct ChatRules {
    int worldPauseSeconds = 0;
    std::vector<std::string> blockedWords;  // lower case
};

struct Mail {
    int id = 0;
    Json::Value email;  // the EmailVO fields
    bool attachment = false;
    BattleStakes attachments;  // what taking the attachments gives
};

// A flower offer: the option id the client sends, its cost in gold and the
// bulletin's "sfx" code that shows the flowers.
struct FlowerOffer {
    int optionId = 0;
    int64_t cost = 0;
    std::string sfx;
};

// A payment the 91 store reports, as its confirmation finds it: "confirmed" credits
// `gold` to `role` once (a second confirmation is refused as used), "used" is one
// the store has settled already, "refused" one it does not accept.
struct StoreOrder {
    int64_t orderId = 0;
    std::string uin;
    std::string outcome;
    int role = 0;
    int64_t gold = 0;
};

// A clan: its members (roles or clan folk) in joining order, its owner (the
// shaikh, clan role 1) and the clan role of each member other than the owner
// (absent: role 4, a plain member).
struct Clan {
    int id = 0;
    std::string name;
    std::string description;
    int owner = 0;
    std::vector<int> members;
    std::map<int, int> ranks;
    std::map<int, int> memberships;  // member -> membership id, given by the servers
    int exp = 0;
    Json::Value level;
};

// A pending application to join a clan, by a role or one of the clan folk.
struct ClanApplication {
    int id = 0;
    int clan = 0;
    int actor = 0;
};

// A good of an NPC's shop: the entry id the client buys by, the article (by the
// local database's id) and the kind it is bought as (1 equipment, 2 property),
// the shop tab's item type, the price in money and the pack type the article
// goes into (as the client's database gives it).
struct ShopGood {
    int id = 0;
    int articleId = 0;
    int articleType = 0;
    int itemType = 0;
    int listPrice = 0;
    int packType = 0;
};

struct NpcShop {
    int npc = 0;
    std::vector<ShopGood> goods;
};

// An offer of the mall: item type 1 (special offers, with their stock and time
// left), 2 or 5; priced in one currency code (1 money, 2 gold, 3 token, 4 honour,
// 5 brew, 6 nectar), charged at the offer price.
struct MallGood {
    int id = 0;
    int articleId = 0;
    int articleType = 0;
    int itemType = 0;
    int currency = 0;
    int listPrice = 0;
    int onsalePrice = 0;
    int packType = 0;
    int64_t remainTime = 0;  // milliseconds; 0 for no time limit
    int soldAmount = 0;      // sold before the servers started
    int stockAmount = 0;
    int stockType = 0;
};

// An offer of the player market: an article (by the local database's id) at a
// price in one currency code, by a seller (a role of roles.json; 0 in the offers
// every role has on sale from the start, which are the role's own).
struct MarketOffer {
    int id = 0;
    int sellerId = 0;
    std::string sellerName;
    int articleId = 0;
    int articleType = 0;
    int level = 0;
    int price = 0;
    int currency = 0;
};

// The monthly sign-in calendar (server/game/CheckIn.cpp): each day's reward as the
// client lays it out (AcquisitionVO) and as signing in gives it, and the days a
// role has signed this month when it first asks.
struct SignInCalendar {
    std::vector<Json::Value> days;
    std::vector<BattleStakes> gains;
    int signedAtStart = 0;
};

// An online event (AperiodicityEventVO without its address) and the picture file
// its address names; `served` tells whether the resource server has it.
struct OnlineEvent {
    Json::Value record;
    std::string picture;
    bool served = false;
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
    // payment.json: the top-up options by gateway (a TopupOptionBoard), the page an
    // order of a payment method opens (by method; none for the store methods), the
    // game server's promotions (TopupOptionPromotionVO, "remainTime" counted from
    // the servers' start) and the 91 store's payments.
    Json::Value topupOptions;
    std::map<std::string, std::string> orderPages;
    Json::Value topupPromotions;
    std::vector<StoreOrder> storeOrders;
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
    // Clan members and applicants who are nobody's role: figures that fill the
    // clans (ids of their own, apart from the roles').
    std::vector<RoleSeed> clanFolk;
    std::vector<ClanApplication> clanApplications;
    int clanPageSize = 10;
    Json::Value constants;  // InitialBean fields
    LocalDatabase gameDb;
    LocalDatabase battleDb;
    std::vector<MapArticle> mapArticles;
    std::vector<Instance> instances;
    Json::Value transmissionPoints;  // array of MapTransmissionPointVO, the instance screen's list
    std::vector<GameEvent> events;
    std::vector<EventOccurrence> eventSchedule;
    std::vector<CheckCode> checkCodes;
    std::vector<Country> countries;
    std::vector<int> bystanders;  // roles standing on their maps from the start
    std::vector<int> novices;     // roles guided as novices through their first session
    std::map<int, BattleStakes> taskAwards;  // task id -> what handing it in gives
    std::map<int, Json::Value> taskRealms;   // task id -> the Realm handing it in raises the role to
    int64_t skipPlaybackPrice = 0;  // gold
    Arena arena;
    std::vector<NpcShop> npcShops;
    std::vector<MallGood> mall;
    Json::Value eventNotice;  // an EventNoticeVO
    OnlineReward onlineReward;
    std::vector<TopupReward> topupRewards;
    Json::Value vips;                     // level name -> VIP, the initial call's "vips"
    std::map<int, Json::Value> vipRecords;  // role -> ActorVIPRecordVO, "vip" resolved
    std::vector<MarketOffer> marketOffers;
    std::vector<MarketOffer> ownMarketOffers;
    int marketPageSize = 10;
    int marketOfferLimit = 0;
    ChatRules chat;
    std::vector<DailyActivity> dailyActivities;
    // roleactions.json: the kit of worn and packed items, bank, mercenary and titles
    // that the roles it lists start with (server/game/RoleActions.cpp).
    Json::Value roleActions;
    // skills.json: the skill slots every role starts with (server/game/Skills.cpp).
    Json::Value skills;
    // meditation.json: "places" (id, actorLevel, amount, expStep) and "seats" (place,
    // position, role, seatedFor in milliseconds) (server/game/Meditation.cpp).
    Json::Value meditation;
    // enhance.json: the enchant lines a refine hands out in turn, the lines of a
    // piece and the lock costs by number of locked lines (server/game/Enhance.cpp).
    Json::Value enhance;
    // inn.json: the draws as InnMercenaryDrawConfigVO with the role's state at
    // start (server/game/MercenaryInn.cpp).
    Json::Value inn;
    // growth.json: the growth kit, the formulas and the cultivation rows
    // (server/game/Trumps.cpp, Forge.cpp, Cultivation.cpp).
    Json::Value growth;
    // mentors.json, times resolved to milliseconds since the epoch (server/game/Mentors.cpp).
    Json::Value mentors;
    // mercenaries.json: the party size, the stock that the roles it lists start
    // with (server/game/Mercenaries.cpp).
    Json::Value mercenaries;
    // evolution.json: the recipes of high-grade (type 1) and god-grade (type 2)
    // evolution, each a MercenaryEvolutionConfig (server/game/Evolution.cpp).
    Json::Value evolution;
    // challenges.json, each event's prizes resolved to AcquisitionVO lists by key
    // ("creditPrizeLists", "rankingPrizeLists") and its periods to
    // CreditEventWinnerListVO records ("history"; server/game/Challenges.cpp).
    Json::Value challenges;
    // dice.json: the games by id (text) and the throws, three faces each (server/game/Dice.cpp).
    Json::Value dice;
    // achievements.json: the top-level categories (server/game/Achievements.cpp).
    Json::Value achievements;
    SignInCalendar signIn;
    std::vector<OnlineEvent> onlineEvents;
    // fightgroups.json: the most members of a fight group besides its leader and the offline candidates with
    // the price of a refresh of their list (server/game/FightGroups.cpp).
    Json::Value fightGroups;
    // seasoned.json: the seasoned role ("role") and its kit (server/game/Seasoned.cpp).
    Json::Value seasoned;
    int mailPageSize = 10;
    std::string gameMaster;  // the receiver name of mail to the game master
    std::vector<FlowerOffer> flowerOffers;
    std::string flowerMessage;  // the bulletin's text; "{giver}" and "{receiver}" replaced

    int gameId() const { return game["id"].asInt(); }
    const GameServer* server(int id) const;
    const Profession* profession(int id) const;
    const GameMap* map(const std::string& id) const;
    const Npc* npc(int id) const;
    const Task* task(int id) const;
    const MonsterGroup* monsterGroup(int id) const;
    // The clan of a role as the world file sets it out (the servers' own changes
    // are State::clanOf).
    const Clan* clanOf(int roleId) const;
    // The property type of an article ("sys_property"), 0 when it is no property.
    int propertyType(int articleId) const;
    // Whether the equipment `articleId` goes into slot `position`: a piece of its
    // own position (1 to 6), a talisman (position 10) into one of the slots 11 to 14.
    bool fitsSlot(int articleId, int position) const;
    // The leading actor's fields a role starts with: its profession's, with the
    // role's own over them.
    Json::Value actorOf(const RoleSeed& role) const;
    // How many mercenaries a role may take along: the places its realm opens (the
    // realm's "mercenarySize"), the realm being the role's own or, without one, its
    // profession's starting realm. The role bar locks the places beyond.
    int partySize(const RoleSeed& role) const;
    // The "sys_article" row of an article; none when the world has none.
    const Json::Value* article(int id) const { return gameDb.row("sys_article", id); }
    const StoreOrder* storeOrder(int64_t orderId) const;
    const NpcShop* npcShop(int npcId) const;
    // The good of that entry id and kind in any NPC's shop; none when there is none.
    const ShopGood* shopGood(int id, int articleType) const;
    const MallGood* mallGood(int id) const;
    const TopupReward* topupReward(const std::string& code) const;
};

}  // namespace standin
