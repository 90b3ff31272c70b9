#pragma once
// A battle report: the game server's account of a whole battle, which the client
// only plays back. It is the result of the battle commands and the body of the
// pushed battle-start message. Reading it makes the whole tree (fights, fighters,
// rounds, states, actions, effects) and looks up the battle database's
// presentation records it names (BattleLookups: each one once per report). None of
// these records is ever sent: each writes itself as JSON null.
//
// `type` 3 and 4 are group battles. `defeatHome`: closing the battle sends the
// player to the home city. `changes`, `actor` and `mercenaries`: what the battle
// changed for the player and the player's figures as they stand after it.
// Amounts of `awards` and `losses` are 64-bit (AcquisitionValueBean).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define BATTLE_REPORT_VO_FIELDS(F)                               \
    F(Int, BattleId, "battleId")                                 \
    F(Int, Type, "type")                                         \
    F(Int, SubType, "subType")                                   \
    F(Bool, Victory, "victory")                                  \
    F(Bool, DefeatHome, "defeatHome")                            \
    F(RecordsWhenPresent<FightResultVO>, Fights, "fights")       \
    F(RecordsWhenPresent<AcquisitionVO>, Awards, "awards")       \
    F(RecordsWhenPresent<AcquisitionVO>, Losses, "losses")       \
    F(Record<ActorAcquisitionVO>, Changes, "changes")            \
    F(Record<FigureVO>, Actor, "actor")                          \
    F(RecordsWhenPresent<FigureVO>, Mercenaries, "mercenaries")

class BattleReportVO : public JsonObject {
    JSON_RECORD(BattleReportVO, JsonObject, BATTLE_REPORT_VO_FIELDS)
};
