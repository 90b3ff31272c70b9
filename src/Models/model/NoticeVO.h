#pragma once
// A state change of the leading actor and the things around it, pushed on the
// topic "notice.%d" with the actor's id. A notice has no kind: it carries any
// subset of its keys, and every property that is present is one change.
//
// Present means: a record or a non-empty list or dictionary; for the money and the
// apprentice status a value other than −1, which is also what they hold when the
// body lacks the key (a missing key leaves them unchanged rather than setting 0);
// for the other numbers the values that the receiver acts on (fitness, follower,
// mail: 1 or more; experience and recovery: above 0); skipping the playback: true.

#include <string>
#include <vector>

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `additions`: key "0" is the leading actor, any other key the id of one of its
// mercenaries. `recover` is a product of the Recovery flags. The first text of
// `completedTaskIds`, cut at its first ";", is the completed task's id.
#define NOTICE_VO_FIELDS(F)                                          \
    F(ChangedInt64, ActorMoney, "actorMoney")                      \
    F(Record<LeadingActorVO>, Actor, "actor")                        \
    F(Text, BuddyName, "buddyName")                                  \
    F(Record<ClanMemberVO>, ClanMemberShip, "clanMemberShip")        \
    F(Texts, CompletedTaskIds, "completedTaskIds")                   \
    F(Texts, CompletedDailyTaskIds, "completedDailyTaskIds")         \
    F(Texts, FailedTaskIds, "failedTaskIds")                         \
    F(Texts, XinAcceptedTaskIds, "xinAcceptedTaskIds")               \
    F(Bool, HasAcceptableTask, "hasAcceptableTask")                  \
    F(Records<ActorTaskVO>, Tasks, "tasks")                          \
    F(Text, DisplayImage, "displayImage")                            \
    F(Int64, UpdateExp, "updateExp")                                 \
    F(Record<FightGroupVO>, FightGroup, "fightGroup")                \
    F(Record<ActorPosition>, TransmitTo, "transmitTo")               \
    F(Record<InvitationMessage>, InvitationMessage, "invitationMessage") \
    F(Record<PackArticleChangesVO>, ArticleChanges, "articleChanges") \
    F(Int, Fitness, "fitness")                                       \
    F(Bool, SkipFightPlayback, "skipFightPlayback")                  \
    F(Records<ActorPackVO>, Packs, "packs")                          \
    F(Texts, TaskMonsters, "taskMonsters")                           \
    F(Texts, TaskArticles, "taskArticles")                           \
    F(RecordMap<FigureAddition>, Additions, "additions")             \
    F(ChangedInt, ApprenticeStatus, "apprenticeStatus")            \
    F(Record<MapInfoVO>, MapInfo, "mapInfo")                         \
    F(Record<Realm>, Realm, "realm")                                 \
    F(Record<Rank>, Rank, "rank")                                    \
    F(Record<ActorAchievementVO>, Achievement, "achievement")        \
    F(Texts, Suggestions, "suggestions")                             \
    F(Int, ShowMercenary, "showMercenary")                           \
    F(Int, Email, "email")                                           \
    F(Int, Recover, "recover")

class NoticeVO : public JsonObject {
    JSON_RECORD(NoticeVO, JsonObject, NOTICE_VO_FIELDS)

    // The changes that the receiver acts on, in the order in which it applies them
    // (so a whole actor comes before the money that overrides its amount).
    enum class Change {
        Actor,
        CompletedTaskIds,
        MapInfo,
        TransmitTo,
        ShowMercenary,
        FightGroup,
        InvitationMessage,
        Email,
        Recover,
        ApprenticeStatus,
        Fitness,
        UpdateExp,
        ActorMoney,
        Additions,
        ArticleChanges,
        Packs,
        TaskArticles,
        TaskMonsters,
        SkipFightPlayback,
        Rank,
        ClanMemberShip,
        Achievement,
        Suggestions,
    };

    // What `recover` restores to full: a multiple of the flag restores that part.
    enum class Recovery { ActorHp = 2, ActorMp = 3, MercenariesHp = 5, MercenariesMp = 7 };

    static constexpr long long kUnchanged = ::field::ChangedInt64::kNoChange;

    // The present changes of this notice, in the order of Change.
    std::vector<Change> changes() const;
    bool restores(Recovery part) const;
    // The id of the task just completed; empty when none is listed.
    std::string completedTaskId() const;
};
