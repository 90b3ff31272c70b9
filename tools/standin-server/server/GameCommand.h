#pragma once
// What a game-server command is handed, and the tables that list the commands.
//
// Each feature keeps its commands in a file of its own under server/game/ and
// lists them in one `CommandTable`; `gameCommandTables()` (GameAnswers.cpp) names
// every table once, so adding a feature's commands touches one line there.
// A command reads and checks every field it needs before it changes anything.

#include <string>
#include <vector>

#include "server/Form.h"
#include "server/Protocol.h"
#include "server/State.h"

namespace standin {

struct GameContext {
    State& state;
    FieldReader& in;
    const std::string& gameUrl;
    Role* role = nullptr;  // the session's role
    GameSession* session = nullptr;

    const World& world() const { return state.world(); }
};

struct GameCommand {
    const char* name;
    GameReply (*answer)(GameContext&);
};

using CommandTable = std::vector<GameCommand>;

// The reply to a request whose fields are missing or of the wrong kind.
inline GameReply badFields(const GameContext& c) {
    return GameReply::refused(status::kBadRequest, c.in.fault());
}

// The reply to a request the world does not allow.
inline GameReply refused(const std::string& why) {
    return GameReply::refused(status::kRefused, why);
}

// Every table of commands that need a session (the initial call opens one).
const std::vector<const CommandTable*>& gameCommandTables();

// The features' tables, one a line (server/game/<Feature>.cpp).
extern const CommandTable kPlayersCommands;
extern const CommandTable kMapActionsCommands;
extern const CommandTable kEventsCommands;
extern const CommandTable kTasksCommands;
extern const CommandTable kPaymentCommands;
extern const CommandTable kShopsCommands;
extern const CommandTable kHudCommands;

// The main screen's fields of the initial call for `role` (server/game/Hud.cpp).
void addHudFields(State& state, Role& role, Json::Value& bean);
extern const CommandTable kRewardsCommands;
extern const CommandTable kArenaCommands;
extern const CommandTable kMarketCommands;
extern const CommandTable kChatCommands;
// The chat lines said to `role` on `topic` before the servers started (its
// `earlierLines` of that topic's channel), queued for `session` (server/game/Chat.cpp).
void hearEarlierLines(State& state, GameSession& session, const Role& role, const std::string& topic);
extern const CommandTable kRoleActionsCommands;

// Gives `role` the kit of roleactions.json: worn and packed items, the bank when it
// has none, a mercenary and titles (server/game/RoleActions.cpp).
void giveRoleActionsKit(State& state, Role& role);
// Gives `role` a title (an ActorTitle's "title" record), granted now.
void giveTitle(State& state, Role& role, const Json::Value& title);
extern const CommandTable kMailCommands;

// The unread mails of the role's inbox, for the initial call (server/game/Mail.cpp).
int unreadMailCount(const World& world, const Role& role);
extern const CommandTable kWarehouseCommands;
extern const CommandTable kSkillsCommands;
extern const CommandTable kDailyTasksCommands;
extern const CommandTable kEnhanceCommands;
extern const CommandTable kMentorsCommands;

// Gives the roles the masters, apprentices and follows of mentors.json (server/game/Mentors.cpp).
void seedMentors(State& state);
extern const CommandTable kClansCommands;
extern const CommandTable kEquipmentUpgradeCommands;
extern const CommandTable kInstancesCommands;
extern const CommandTable kMercenariesCommands;
extern const CommandTable kEvolutionCommands;

// Gives `role` the stock of mercenaries.json (server/game/Mercenaries.cpp).
void giveStockedMercenaries(State& state, Role& role);
// A mercenary of `role` (ActorMercenaryVO) made from a seed of the stock's form, in
// the party (status 1) or in stock (status 2), with the pieces the seed wears.
Json::Value mercenaryOfSeed(State& state, const Role& role, const Json::Value& seed, int status);
extern const CommandTable kMercenaryDetailCommands;
extern const CommandTable kChallengesCommands;
extern const CommandTable kMercenaryInnCommands;
extern const CommandTable kMeditationCommands;

// The meditation grounds (server/game/Meditation.cpp): the seats meditation.json
// gives the roles; the topic of the role's level bracket ("meditation.<lowest
// level>", "meditation.0" below every bracket); the initial call's places and the
// role's own record.
constexpr const char* kMeditationTopic = "meditation.";
void seedMeditation(State& state);
std::string meditationTopic(const World& world, const Role& role);
void addMeditationFields(State& state, const Role& role, Json::Value& bean);
extern const CommandTable kTrumpsCommands;

// Gives `role` the growth kit of growth.json: talismans worn and spare, talisman
// food, a formula, stacks to split and the cultivation of its party
// (server/game/Trumps.cpp).
void giveGrowthKit(State& state, Role& role);
extern const CommandTable kCultivationCommands;

// Gives `role` and its mercenaries their cultivation at the first row, the role's
// own attributes at the rows `levels` names by type ({"ATTACK": 2, ...})
// (server/game/Cultivation.cpp).
void giveCultivation(State& state, Role& role, const Json::Value& levels = Json::Value());
extern const CommandTable kForgeCommands;
extern const CommandTable kDiceCommands;
extern const CommandTable kAchievementsCommands;
extern const CommandTable kCheckInCommands;
extern const CommandTable kOnlineEventsCommands;
extern const CommandTable kFightGroupsCommands;

// Gives the world's seasoned role the kit of seasoned.json (server/game/Seasoned.cpp).
void giveSeasonedKit(State& state, Role& role);

// The fight group `roleId` leads or is a member of; none (server/game/FightGroups.cpp).
FightGroup* fightGroupOfRole(State& state, int roleId);
// A group of players that `leader` leads with `members` (roles) in their order.
void formFightGroup(State& state, const Role& leader, const std::vector<int>& members);
// The role's group as a FightGroupVO, null without one.
Json::Value fightGroupRecord(State& state, const Role& role);
// The session's role joins `leader`'s group (formed when he has none), which is
// pushed to its other players; the group as a FightGroupVO.
Json::Value joinFightGroup(GameContext& c, const Role& leader);


}  // namespace standin
