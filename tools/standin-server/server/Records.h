#pragma once
// The records the replies and pushes carry, made from the world and a role's
// state in the JSON form the client reads (its record classes' keys).

#include <json/value.h>

#include <string>

#include "server/State.h"
#include "server/World.h"

namespace standin {

namespace records {

// Statuses of a role's task, as the client reads them.
constexpr int kTaskAcceptable = 2;  // an NPC offers it (the NPC shows the task icon)
constexpr int kTaskInProgress = 1;  // accepted, goals not reached
constexpr int kTaskFinished = 3;    // goals reached, to be handed in

// Map-position actions.
constexpr int kEnter = 1;
constexpr int kMove = 2;
constexpr int kLeave = 3;

// Profession.
Json::Value profession(const Profession& profession);
// MSServerVO; `url` is the game server's base address.
Json::Value server(const World& world, const GameServer& server, const std::string& url);
// MSPlayerVO of a role.
Json::Value player(const World& world, const Role& role, const std::string& url);
// MSGameUserVO of an account.
Json::Value gameUser(const World& world, const LiveAccount& account);

// ActorVO: a role as other players see it.
Json::Value actor(const World& world, const Role& role);
// LeadingActorVO: the role as its own player sees it.
Json::Value leadingActor(const World& world, const Role& role);
// The role's opened treasure map as the dig reads it (ActorTreasureMapVO): digs
// made and digs free.
Json::Value treasureMap(const World& world, const Role& role);
// MapPositionVO of a role's move on its map.
Json::Value mapPosition(const World& world, const Role& role, int action);
// An exit of `map` (MapLinkVO) with its target's short description.
Json::Value mapLink(const World& world, const GameMap& map, const MapLink& link);
// MapInfoVO of a map as `role` sees it (the NPCs' tasks follow the role's).
Json::Value mapInfo(const World& world, const GameMap& map, const Role& role);
// An article lying on a map (MapArticleVO).
Json::Value mapArticle(const MapArticle& article);
// NPCVO with the tasks it offers `role` and takes back from it.
Json::Value npc(const World& world, const Npc& npc, const Role& role);
// TaskVO of a task: its record with the short form (ArticleBasicVO) of the item of
// every item award.
Json::Value task(const World& world, const Task& task);
// ArticleBasicVO of an article of the local database; null when it has no row.
Json::Value articleBasic(const World& world, int articleId);
// NPCTaskVO of one task at one NPC.
Json::Value npcTask(const World& world, const Task& task, int npcId, int status);
// ActorTaskVO of a task the role has accepted.
Json::Value actorTask(const World& world, const Role& role, const Task& task, int status);
// MapMonsterVO of a monster group.
Json::Value monsterGroup(const World& world, const MonsterGroup& group);
// ClanVO of a clan as it stands, and the ClanMemberVO of one of its members (a
// role or one of the clan folk) with the member's clan role.
Json::Value clan(State& state, const Clan& clan);
Json::Value clanMember(State& state, const Clan& clan, const RoleSeed& member);
// The clan role a member holds: 1 the owner, else its rank (4 when none is set).
int clanRank(const Clan& clan, int member);
// EmailInboxLineVO and EmailInboxVO of one mail in a role's inbox.
Json::Value inboxLine(const Mail& mail, const Role& role);
Json::Value inbox(const Mail& mail, const Role& role);
// A page (PaginationSupport) of `items`, all on page 1.
Json::Value page(const Json::Value& items);
// Page `pageNum` (from 1; below 1 counts as 1) of `items`, `pageSize` a page; a
// page beyond the last lists nothing.
Json::Value pageOf(const Json::Value& items, int pageNum, int pageSize);

// The packs of a new role: the world's bag with ids of this role's own.
Json::Value startingPacks(const World& world, int roleId, State& state);
// An item of the role's pack `packId` (ActorEquipmentVO or ActorPropertyVO): the
// fields of `seed` with an id of its own.
Json::Value ownedItem(State& state, int roleId, int packId, const Json::Value& seed);
// The key of the role's pack of `type` in Role::packs; empty when it has none.
std::string packKeyOfType(const Role& role, int type);

}  // namespace records

}  // namespace standin
