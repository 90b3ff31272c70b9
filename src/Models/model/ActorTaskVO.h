#pragma once
// A task that the player has accepted, with the progress on each of its goals and
// the NPC to report to.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `status` 3: the goals are reached; 2 or lower: in progress. The goal records
// are keyed by the JSON member name.
#define ACTOR_TASK_VO_FIELDS(F)                                 \
    F(Int, Id, "id")                                            \
    F(Int, ActorId, "actorId")                                  \
    F(Record<TaskVO>, Task, "task")                             \
    F(Int, Status, "status")                                    \
    F(Int64, AcceptTime, "acceptTime")                          \
    F(Int64, FinishedTime, "finishedTime")                      \
    F(Int, Remains, "remains")                                  \
    F(RecordMap<ActorTaskMonsterVO>, Monsters, "monsters")      \
    F(RecordMap<ActorTaskArticleVO>, Articles, "articles")      \
    F(RecordMap<ActorTaskActivityVO>, Activities, "activities") \
    F(Record<ActorTaskNPCVO>, Npc, "npc")

class ActorTaskVO : public JsonObject {
    JSON_RECORD(ActorTaskVO, JsonObject, ACTOR_TASK_VO_FIELDS)
};

// Progress on a monster goal, with teleport points towards it.
#define ACTOR_TASK_MONSTER_VO_FIELDS(F)      \
    F(Int, Id, "id")                         \
    F(Int, ActorTaskId, "actorTaskId")       \
    F(Int, MonsterId, "monsterId")           \
    F(Text, MonsterName, "monsterName")      \
    F(Text, MapInfo, "mapInfo")              \
    F(Int, RequiredAmount, "requiredAmount") \
    F(Int, FinishedAmount, "finishedAmount") \
    F(Int, BelongTo, "belongTo")             \
    F(Records<MapTransmissionPointVO>, TransmissionPoints, "transmissionPoints")

class ActorTaskMonsterVO : public JsonObject {
    JSON_RECORD(ActorTaskMonsterVO, JsonObject, ACTOR_TASK_MONSTER_VO_FIELDS)
};

// Progress on an item goal, with teleport points towards it.
#define ACTOR_TASK_ARTICLE_VO_FIELDS(F)      \
    F(Int, Id, "id")                         \
    F(Int, ActorTaskId, "actorTaskId")       \
    F(Int, ArticleId, "articleId")           \
    F(Text, ArticleName, "articleName")      \
    F(Text, MapInfo, "mapInfo")              \
    F(Int, RequiredAmount, "requiredAmount") \
    F(Int, FinishedAmount, "finishedAmount") \
    F(Records<MapTransmissionPointVO>, TransmissionPoints, "transmissionPoints")

class ActorTaskArticleVO : public JsonObject {
    JSON_RECORD(ActorTaskArticleVO, JsonObject, ACTOR_TASK_ARTICLE_VO_FIELDS)
};

// Progress on an activity goal.
#define ACTOR_TASK_ACTIVITY_VO_FIELDS(F)     \
    F(Int, Id, "id")                         \
    F(Int, ActorTaskId, "actorTaskId")       \
    F(Text, ActivityCode, "activityCode")    \
    F(Int, TargetId, "targetId")             \
    F(Int, RequiredAmount, "requiredAmount") \
    F(Int, FinishedAmount, "finishedAmount")

class ActorTaskActivityVO : public JsonObject {
    JSON_RECORD(ActorTaskActivityVO, JsonObject, ACTOR_TASK_ACTIVITY_VO_FIELDS)
};

// The NPC to report to, and where it stands.
#define ACTOR_TASK_NPC_VO_FIELDS(F)    \
    F(Int, Id, "id")                   \
    F(Int, ActorTaskId, "actorTaskId") \
    F(Record<NPCVO>, Npc, "npc")       \
    F(Record<MapPositionBean>, Location, "location")

class ActorTaskNPCVO : public JsonObject {
    JSON_RECORD(ActorTaskNPCVO, JsonObject, ACTOR_TASK_NPC_VO_FIELDS)
};
