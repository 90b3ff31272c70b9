#pragma once
// One meditation seat taken by a player. While the meditation screen is open and
// the player meditates (status 1), the screen moves `spanTime` (milliseconds) and
// `exp` on.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ACTOR_MEDITATION_RECORD_VO_FIELDS(F)             \
    F(Int64, Id, "id")                                   \
    F(Int, ActorId, "actorId")                           \
    F(Text, ActorName, "actorName")                      \
    F(Text, ActorImage, "actorImage")                    \
    F(Int, ActorLevel, "actorLevel")                     \
    F(Text, ActorProfession, "actorProfession")          \
    F(Int, PlaceId, "placeId")                           \
    F(Int64, StartTime, "startTime")                     \
    F(Int64, EndTime, "endTime")                         \
    F(Int, Status, "status")                             \
    F(Int, GrabberId, "grabberId")                       \
    F(Text, GrabberName, "grabberName")                  \
    F(Int, GrabberLevel, "grabberLevel")                 \
    F(Text, GrabberProfession, "grabberProfession")      \
    F(Int, Position, "position")                         \
    F(Int64, SpanTime, "spanTime")                       \
    F(Int, ExpStep, "expStep")                           \
    F(Int, Exp, "exp")

class ActorMeditationRecordVO : public JsonObject {
    JSON_RECORD(ActorMeditationRecordVO, JsonObject, ACTOR_MEDITATION_RECORD_VO_FIELDS)
};
