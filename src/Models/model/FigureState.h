#pragma once
// A timed effect bound to a figure: of the player's own character (ActorState) or
// of a mercenary (MercenaryState).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define FIGURE_STATE_FIELDS(F)                   \
    F(Int, Id, "id")                             \
    F(Int, FigureId, "figureId")                 \
    F(Record<EffectState>, State, "state")

// Only built as one of its two kinds.
class FigureState : public JsonObject {
    JSON_RECORD_NO_CREATE(FigureState, JsonObject, FIGURE_STATE_FIELDS)
};

class ActorState : public FigureState {
    JSON_RECORD(ActorState, FigureState, JSON_NO_FIELDS)
};

class MercenaryState : public FigureState {
    JSON_RECORD(MercenaryState, FigureState, JSON_NO_FIELDS)

    // The figure a mercenary's state belongs to is the mercenary.
    int getMercenaryId() const { return getFigureId(); }
    void setMercenaryId(int mercenaryId) { setFigureId(mercenaryId); }
};
