#pragma once
// Battles of a role against a monster group or another player's figure, fought
// out by the stand-in game server from the fighters alone, so that the client has
// a report to play. Every blow is the skill `kStrikeSkill`.
//
// One fight. The role (its profession's attack and speed, its hit points as the
// last battle left them) stands on cell (6, 3); the group's monsters (each its own
// hit points, attack and speed) stand on column 2 and then 1, from row 3 outwards.
// Each round lists every fighter's state, then every living fighter in order of
// speed (the role first among equals, then the group's order) strikes the first
// living fighter of the other side for its attack; a fighter at 0 hit points dies.
// The fight ends when a side has fallen, or after 20 rounds, which counts as lost.
//
// A won battle gives the group's awards, a lost one costs its losses (never more
// than the role has): experience, money and gold change by their amounts and the
// awarded articles (properties) join the stacks of the role's first bag. A lost
// battle leaves the role healed (it is sent home when the group says so); a won
// one with the hit points the fight left. Until the client reports the fight over
// ("removeActorFightStatus"), the server counts the role in it. A won battle
// counts for the role's tasks in progress that ask for the group.

#include <json/value.h>

#include "server/State.h"
#include "server/World.h"

namespace standin {

// Fights the battle, changes `role` by its outcome and gives the BattleReportVO
// the client plays.
Json::Value fightMonsterGroup(State& state, Role& role, const MonsterGroup& group);

// Fights `role` against another player's figure `defender` (standing where a
// group's first monster stands, with its profession's values; the defender is not
// changed): a battle of the client's `type` that wins and costs nothing.
Json::Value fightRole(State& state, Role& role, const Role& defender, int type);
// The stack of `articleId` in `pack` (one of the role's), grown by `count`; a new
// stack when the pack holds none. The stack as it is now.
Json::Value addToPack(State& state, Role& role, Json::Value& pack, int articleId, int count);

// The role's pack of that type (1 the bag); none when it carries none.
Json::Value* packOfType(Role& role, int packType);
// The cells of `pack` that hold nothing.
int freeCells(const Json::Value& pack);
// Whether the role's bag has the cells for the articles `stakes` award (a stack
// of the same article takes no new cell).
bool bagHoldsAwards(Role& role, const BattleStakes& stakes);

// Gives `role` what `stakes` award (as a won battle does) and answers the change
// record (ActorAcquisitionVO) the client applies.
Json::Value giveAwards(State& state, Role& role, const BattleStakes& stakes);

}  // namespace standin
