#pragma once
// The player's own character: a fighting figure with the player's identity,
// currencies (64-bit, honour 32-bit), counters, bags, mercenaries, skills, tasks
// and states. The initial data holds one for the whole game; later replies and
// notices bring fresh copies.
//
// Besides the bag dictionary ("packs", keyed by bag id in decimal) the record keeps
// the key of the bag of each bag type 1 to 5 in `packKey1` to `packKey5`, which
// screens use to fetch a bag by its type. Every call of setPacks refreshes them,
// also with the dictionary already held (its entries may have changed): each bag
// of type 1 to 5 sets the key of its type, the last one met winning; a type that
// no bag carries, and every key when no dictionary is given, keeps its text.

#include <string>

#include "Models/JsonRecord.h"
#include "Models/model/FigureVO.h"
#include "Models/model/ModelForward.h"
#include "Models/model/VIP.h"

// The account behind the leading actor; `loginTime` in milliseconds.
#define GAME_USER_VO_FIELDS(F)           \
    F(Int, Id, "id")                     \
    F(Text, Username, "username")        \
    F(Int64, LoginTime, "loginTime")     \
    F(Text, LoginIP, "loginIP")

class GameUserVO : public JsonObject {
    JSON_RECORD(GameUserVO, JsonObject, GAME_USER_VO_FIELDS)
};

// `attributes` is keyed by attribute code, `skills` by the learned skill's id in
// decimal; `mercenarySize` is how many mercenaries the player may take along.
#define LEADING_ACTOR_VO_FIELDS(F)                                    \
    F(Text, Name, "name")                                             \
    F(Int, Gender, "gender")                                          \
    F(Text, Image, "image")                                           \
    F(Int64, Exp, "exp")                                              \
    F(Int, Exploit, "exploit")                                        \
    F(Int, Fitness, "fitness")                                        \
    F(Text, Resource, "resource")                                     \
    F(Int64, Money, "money")                                          \
    F(Int64, Gold, "gold")                                            \
    F(Int64, Token, "token")                                          \
    F(Int64, Brew, "brew")                                            \
    F(Int64, Nectar, "nectar")                                        \
    F(Int, Daohang, "daohang")                                        \
    F(Int64, LastLoginTime, "lastLoginTime")                          \
    F(Int64, LastUpdateTime, "lastUpdateTime")                        \
    F(Int, Novice, "novice")                                          \
    F(Int, Ros, "ros")                                                \
    F(Int, Honor, "honor")                                            \
    F(Int, FightStatus, "fightStatus")                                \
    F(Int, FightId, "fightId")                                        \
    F(Int, MercenarySize, "mercenarySize")                            \
    F(Text, OriginalImage, "originalImage")                           \
    F(Int, ApprenticeStatus, "apprenticeStatus")                      \
    F(RecordMap<ActorAttribute>, Attributes, "attributes")            \
    F(Records<ActorBonusAttribute>, BonusAttrs, "bonusAttrs")         \
    F(Records<ActorMercenaryVO>, Mercenaries, "mercenaries")          \
    F(RecordMap<ActorLearningSkill>, LearningSkills, "learningSkills") \
    F(RecordMap<ActorSkill>, Skills, "skills")                        \
    F(Record<ActorOnFightSkillsVO>, OnFightSkills, "onFightSkills")   \
    F(Records<ActorState>, States, "states")                          \
    F(Records<ActorTaskVO>, Tasks, "tasks")                           \
    F(Record<GameUserVO>, User, "user")                               \
    F(Record<ActorLevel>, Level, "level")                             \
    F(Record<ActorTitle>, Title, "title")                             \
    F(Record<Profession>, Profession, "profession")                   \
    F(Record<ActorVIPRecordVO>, VipRecord, "vipRecord")               \
    F(Record<Rank>, Rank, "rank")                                     \
    F(Record<Realm>, Realm, "realm")                                  \
    F(Record<ActorPosition>, Position, "position")                    \
    F(Record<Country>, Country, "country")                            \
    F(Record<ClanMemberVO>, ClanMemberShip, "clanMemberShip")         \
    F(Record<OnlinePrompt>, Prompt, "prompt")                         \
    F(Record<ActorMeditationRecordVO>, Meditation, "meditation")      \
    F(Record<ActorCultivationVO>, Cultivation, "cultivation")         \
    F(Record<ActorActivityRecordCounts>, ActivityCounts, "activityCounts") \
    F(Record<ActorTreasureMapVO>, ActorTreasuerMap, "actorTreasuerMap") \
    F(Int, ShowMercenary, "showMercenary")                            \
    F(RecordMap<ActorPackVO>, Packs, "packs")

// The table of the leading actor; only LeadingActorVO is ever built.
class LeadingActorFields : public FigureVO {
    JSON_RECORD_NO_CREATE(LeadingActorFields, FigureVO, LEADING_ACTOR_VO_FIELDS)
};

class LeadingActorVO : public LeadingActorFields {
public:
    static LeadingActorVO* createWithJsonValue(const Json::Value& value) {
        return JsonObject::createRecord<LeadingActorVO>(value);
    }

    // Keeps the bag dictionary and refreshes the pack keys (see above).
    void setPacks(engine::Dictionary* packs) override;

    // Hands every property, the figure's first, to `target`'s setters in table order;
    // object properties are shared. Lets a held actor take a fresh copy's values
    // while keeping its identity.
    void copyPropertiesTo(LeadingActorVO* target);

    // The bag of `packType` (1 to 5) by its key; none when no bag of that type is held.
    ActorPackVO* getPackOfType(int packType) const;

    // The allowance rules over the actor's VIP state and rank.
    int remainingAllowance(ActorVIPRecordVO::Allowance allowance) const;
    int followLimit() const;

    // In the order of the inventory's tabs (types 1, 3, 2, 4); type 5 is the warehouse.
    std::string packKey1;
    std::string packKey3;
    std::string packKey2;
    std::string packKey4;
    std::string packKey5;
};
