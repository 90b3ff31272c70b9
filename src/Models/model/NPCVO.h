#pragma once
// A non-player character with its dialog topics and the tasks it offers and takes
// back.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `mapName` names the map the NPC stands on; `welcomeMsg` is its greeting.
// `bitmap` has bit n set for each function type n the NPC offers.
#define NPC_VO_FIELDS(F)                                      \
    F(Int, Id, "id")                                          \
    F(Text, Name, "name")                                     \
    F(Text, MapName, "mapName")                               \
    F(Text, Description, "description")                       \
    F(Text, Image, "image")                                   \
    F(Text, Portrait, "portrait")                             \
    F(Text, Resource, "resource")                             \
    F(Text, WelcomeMsg, "welcomeMsg")                         \
    F(Bits, Bitmap, "bitmap")                                 \
    F(Int, Type, "type")                                      \
    F(Record<Country>, Country, "country")                    \
    F(Records<DialogLineVO>, Dialogs, "dialogs")              \
    F(Records<NPCTaskVO>, AcceptableTasks, "acceptableTasks") \
    F(Records<NPCTaskVO>, HandinTasks, "handinTasks")

class NPCVO : public JsonObject {
    JSON_RECORD(NPCVO, JsonObject, NPC_VO_FIELDS)
};
