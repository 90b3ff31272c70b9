#pragma once
// The cultivation state of one figure: the step reached in each of the four
// attributes. The player's state adds the cooldown before the next step (64-bit
// milliseconds); a mercenary's state has none.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define FIGURE_CULTIVATION_VO_FIELDS(F)              \
    F(Int, FigureId, "figureId")                     \
    F(Record<CultivationVO>, Attack, "attack")       \
    F(Record<CultivationVO>, Defence, "defence")     \
    F(Record<CultivationVO>, HP, "hp")               \
    F(Record<CultivationVO>, MP, "mp")

// Only built as one of its two kinds.
class FigureCultivationVO : public JsonObject {
    JSON_RECORD_NO_CREATE(FigureCultivationVO, JsonObject, FIGURE_CULTIVATION_VO_FIELDS)
};

#define ACTOR_CULTIVATION_VO_FIELDS(F) F(Int64, Cooldown, "cooldown")

class ActorCultivationVO : public FigureCultivationVO {
    JSON_RECORD(ActorCultivationVO, FigureCultivationVO, ACTOR_CULTIVATION_VO_FIELDS)
};

class ActorMercenaryCultivationVO : public FigureCultivationVO {
    JSON_RECORD(ActorMercenaryCultivationVO, FigureCultivationVO, JSON_NO_FIELDS)
};
