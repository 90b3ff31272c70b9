#pragma once
// A task definition with its goals and awards, and the records it is made of.

#include "Models/JsonRecord.h"
#include "Models/model/AcquisitionVO.h"
#include "Models/model/ModelForward.h"

// `type` is the task's category (3 to 6 are listed by the task panel, 4 is the
// main task). `descTarget` is the goal text; `path` the auto-walk command towards
// the goal. `monsters` and `articles` hold the goals as lists under each member
// name. The awards come in four lists; the random ones are weighted by
// `awardRule`, the optional ones are chosen from when claiming.
#define TASK_VO_FIELDS(F)                                  \
    F(Int, Id, "id")                                       \
    F(Text, Name, "name")                                  \
    F(Text, SerialCode, "serialCode")                      \
    F(Text, Description, "description")                    \
    F(Int, Level, "level")                                 \
    F(Int, MinActorLevel, "minActorLevel")                 \
    F(Int, Type, "type")                                   \
    F(Text, Depends, "depends")                            \
    F(Text, Precondition, "precondition")                  \
    F(Text, Postcondition, "postcondition")                \
    F(Text, Award, "award")                                \
    F(Text, Consume, "consume")                            \
    F(Text, Capture, "capture")                            \
    F(Bool, AutoAssign, "autoAssign")                      \
    F(Bool, AutoAward, "autoAward")                        \
    F(Bool, Mandatory, "mandatory")                        \
    F(Text, DescTarget, "descTarget")                      \
    F(Text, DescPosition, "descPosition")                  \
    F(Text, DescAward, "descAward")                        \
    F(Records<DialogLineVO>, Dialogs, "dialogs")           \
    F(Records<TaskAwardVO>, FixedAwards, "fixedAwards")    \
    F(Records<TaskAwardVO>, RandomAwards, "randomAwards")  \
    F(Records<TaskAwardVO>, OptAwards, "optAwards")        \
    F(Records<TaskAwardVO>, ProfAwards, "profAwards")      \
    F(Record<RandomTaskAwardRule>, AwardRule, "awardRule") \
    F(Text, AcceptProcess, "acceptProcess")                \
    F(Text, CompleteProcess, "completeProcess")            \
    F(Text, FailProcess, "failProcess")                    \
    F(Int, Timing, "timing")                               \
    F(Text, Path, "path")                                  \
    F(Text, Tips, "tips")                                  \
    F(RecordListMap<TaskMonsterVO>, Monsters, "monsters")  \
    F(RecordListMap<TaskArticleVO>, Articles, "articles")

class TaskVO : public JsonObject {
    JSON_RECORD(TaskVO, JsonObject, TASK_VO_FIELDS)
};

// A monster goal of a definition.
#define TASK_MONSTER_VO_FIELDS(F)                \
    F(Int, Id, "id")                             \
    F(Int, TaskId, "taskId")                     \
    F(Record<MonsterInfoVO>, Monster, "monster") \
    F(Int, Group, "group")                       \
    F(Int, RequiredAmount, "requiredAmount")     \
    F(Int, BelongTo, "belongTo")                 \
    F(Text, MapInfo, "mapInfo")

class TaskMonsterVO : public JsonObject {
    JSON_RECORD(TaskMonsterVO, JsonObject, TASK_MONSTER_VO_FIELDS)
};

// An item goal of a definition.
#define TASK_ARTICLE_VO_FIELDS(F)                \
    F(Int, Id, "id")                             \
    F(Int, TaskId, "taskId")                     \
    F(Record<ArticleInfoVO>, Article, "article") \
    F(Int, Group, "group")                       \
    F(Int, RequiredAmount, "requiredAmount")     \
    F(Text, MapInfo, "mapInfo")

class TaskArticleVO : public JsonObject {
    JSON_RECORD(TaskArticleVO, JsonObject, TASK_ARTICLE_VO_FIELDS)
};

// One award of a task: an acquisition (read first, with its article replaced by
// the local short form for article targets) with the task's own two keys.
#define TASK_AWARD_VO_FIELDS(F) \
    F(Int, TaskId, "taskId")    \
    F(Int, AwardType, "awardType")

class TaskAwardVO : public AcquisitionVO {
    JSON_RECORD(TaskAwardVO, AcquisitionVO, TASK_AWARD_VO_FIELDS)
};

// The weighting of a task's random awards; `ruleTable` holds every member's value
// as text.
#define RANDOM_TASK_AWARD_RULE_FIELDS(F) \
    F(Int, RuleId, "ruleId")             \
    F(TextMap, RuleTable, "ruleTable")   \
    F(Int, TotalWeight, "totalWeight")

class RandomTaskAwardRule : public JsonObject {
    JSON_RECORD(RandomTaskAwardRule, JsonObject, RANDOM_TASK_AWARD_RULE_FIELDS)
};

// A summary of task rewards; amounts of money keep 64 bits. No reply builds one.
#define TASK_AWARDS_VO_FIELDS(F)                    \
    F(Int, Exp, "exp")                              \
    F(Int, Exploit, "exploit")                      \
    F(Int64, Money, "money")                        \
    F(Int64, Gold, "gold")                          \
    F(Int64, Token, "token")                        \
    F(Record<Rank>, Rank, "rank")                   \
    F(Record<Realm>, Realm, "realm")                \
    F(RecordMap<TaskAwardVO>, Articles, "articles") \
    F(Record<LeadingActorVO>, Actor, "actor")

class TaskAwardsVO : public JsonObject {
    JSON_RECORD_NO_CREATE(TaskAwardsVO, JsonObject, TASK_AWARDS_VO_FIELDS)
};
