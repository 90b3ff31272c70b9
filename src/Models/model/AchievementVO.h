#pragma once
// Achievements: the category tree, the definitions, and the player's progress on
// each.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// A node of the category tree; `subCategories` are read by this same record, as
// deep as the JSON goes. `achievements` is the player's progress on the
// category's achievements.
#define ACHIEVEMENT_CATEGORY_VO_FIELDS(F)                             \
    F(Int, Id, "id")                                                  \
    F(Text, Name, "name")                                             \
    F(Int, Level, "level")                                            \
    F(Records<AchievementCategoryVO>, SubCategories, "subCategories") \
    F(Records<ActorAchievementVO>, Achievements, "achievements")

class AchievementCategoryVO : public JsonObject {
    JSON_RECORD(AchievementCategoryVO, JsonObject, ACHIEVEMENT_CATEGORY_VO_FIELDS)
};

// `image` names the icon; `requireAmount` is the progress target; `credit` the
// achievement points; `prize` the title awarded.
#define ACHIEVEMENT_VO_FIELDS(F)             \
    F(Int, Id, "id")                         \
    F(Int, CategoryId, "categoryId")         \
    F(Text, Name, "name")                    \
    F(Text, Description, "description")      \
    F(Text, Image, "image")                  \
    F(Int, Index, "index")                   \
    F(Int64, RequireAmount, "requireAmount") \
    F(Int, Credit, "credit")                 \
    F(Record<Title>, Prize, "prize")

class AchievementVO : public JsonObject {
    JSON_RECORD(AchievementVO, JsonObject, ACHIEVEMENT_VO_FIELDS)
};

// `status` 1: achieved.
#define ACTOR_ACHIEVEMENT_VO_FIELDS(F)                   \
    F(Int, Id, "id")                                     \
    F(Int, ActorId, "actorId")                           \
    F(Record<AchievementVO>, Achievement, "achievement") \
    F(Int64, AchieveAmount, "achieveAmount")             \
    F(Int, Status, "status")                             \
    F(Int64, AchieveTime, "achieveTime")

class ActorAchievementVO : public JsonObject {
    JSON_RECORD(ActorAchievementVO, JsonObject, ACTOR_ACHIEVEMENT_VO_FIELDS)
};
