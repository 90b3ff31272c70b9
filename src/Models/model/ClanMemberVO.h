#pragma once
// A clan membership with its role: a member of a member list, or the player's own
// membership.
//
// Member commands address a member by its membership id (`id`, not the player's
// id) and a role by its role code (the role's `id`: 1 the leader, a smaller code a
// higher position).

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `rights` is a bit set of what the holder may do.
#define CLAN_ROLE_FIELDS(F)                 \
    F(Int, Id, "id")                        \
    F(Text, Name, "name")                   \
    F(Text, Description, "description")     \
    F(Int, Rights, "rights")                \
    F(Int, Rank, "rank")

class ClanRole : public JsonObject {
    JSON_RECORD(ClanRole, JsonObject, CLAN_ROLE_FIELDS)

    // The rights that the screens test.
    enum Right {
        kSeeApplications = 4,
        kExpel = 16,
        kAppoint = 64,
    };

    bool hasRight(Right right) const { return (getRights() & right) != 0; }
};

#define CLAN_MEMBER_VO_FIELDS(F)                  \
    F(Int, Id, "id")                              \
    F(Int, ClanId, "clanId")                      \
    F(Text, ClanName, "clanName")                 \
    F(Text, ClanDesc, "clanDesc")                 \
    F(Text, ShaikhName, "shaikhName")             \
    F(Int, ActorId, "actorId")                    \
    F(Text, ActorName, "actorName")               \
    F(Text, ActorImage, "actorImage")             \
    F(Int, ActorLevel, "actorLevel")              \
    F(Int, ActorProfession, "actorProfession")    \
    F(Record<ClanRole>, Role, "role")             \
    F(Int, ApproverId, "approverId")              \
    F(Int64, ApproveTime, "approveTime")          \
    F(Int, Status, "status")

class ClanMemberVO : public JsonObject {
    JSON_RECORD(ClanMemberVO, JsonObject, CLAN_MEMBER_VO_FIELDS)
};
