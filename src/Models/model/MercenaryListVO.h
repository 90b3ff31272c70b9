/*
 * Declares the recruit list and its offers as two JSON records, the list holding the offers and
 * each offer wrapping a mercenary definition with its cost.
 */
#pragma once
// The player's recruit list and its offers.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// The key `monsters` holds offers rather than monster bodies: a monster is reached through an
// offer's `mercenary` and that definition's own `monster`.
#define MERCENARY_LIST_VO_FIELDS(F)                   \
    F(Int, ActorId, "actorId")                        \
    F(Records<MercenaryMatrix>, Monsters, "monsters") \
    F(Int, FreshRemains, "freshRemains")              \
    F(Int, TreatRemains, "treatRemains")              \
    F(Int, FreeRefreshMax, "freeRefreshMax")          \
    F(Int, RemainFreeTimes, "remainFreeTimes")

class MercenaryListVO : public JsonObject {
    JSON_RECORD(MercenaryListVO, JsonObject, MERCENARY_LIST_VO_FIELDS)
};

// One offer of the recruit list; the cost keeps 64 bits.
#define MERCENARY_MATRIX_FIELDS(F)                 \
    F(Int, Id, "id")                               \
    F(Record<MercenaryVO>, Mercenary, "mercenary") \
    F(Bool, Novice, "novice")                      \
    F(Int64, Cost, "cost")

class MercenaryMatrix : public JsonObject {
    JSON_RECORD(MercenaryMatrix, JsonObject, MERCENARY_MATRIX_FIELDS)
};
