#pragma once
// The result of fighting for another player's meditation seat: the battle to play
// back and the seat after the fight.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define GRABER_MEDITATION_POSITION_RESULT_FIELDS(F)      \
    F(Record<BattleReportVO>, FightReport, "fightReport") \
    F(Record<ActorMeditationRecordVO>, Record, "record")

class GraberMeditationPositionResult : public JsonObject {
    JSON_RECORD(GraberMeditationPositionResult, JsonObject, GRABER_MEDITATION_POSITION_RESULT_FIELDS)
};
