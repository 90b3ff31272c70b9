/*
 * Declares the entry as one flat record: integers and two texts, with no nested records.
 */
#pragma once
// One entry of the follow or fan list.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `id` and `buddyId` are read from separate keys, so code that needs one must not take the other
// in its place.
#define BUDDY_VO_FIELDS(F)                           \
    F(Int, Id, "id")                                 \
    F(Int, BuddyId, "buddyId")                       \
    F(Text, BuddyName, "buddyName")                  \
    F(Text, BuddyImage, "buddyImage")                \
    F(Int, BuddyLevel, "buddyLevel")                 \
    F(Int, BuddyCountry, "buddyCountry")             \
    F(Int, BuddyProfession, "buddyProfession")       \
    F(Int, Favor, "favor")                           \
    F(Int, Relationship, "relationship")             \
    F(Int, Status, "status")                         \
    F(Int, Daohang, "daohang")

class BuddyVO : public JsonObject {
    JSON_RECORD(BuddyVO, JsonObject, BUDDY_VO_FIELDS)
};
