/*
 * Declares a teleport point as a JSON record whose members all come from one field list. The list
 * is expanded by the record macro in the class here and by the matching define macro in the .cpp,
 * so both follow a single edit.
 */
#pragma once
// A teleport point to a map or an instance map, with the drops and mercenaries
// shown with it.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// Each row gives the kind of value, the name used in the accessors and the JSON key.
#define MAP_TRANSMISSION_POINT_VO_FIELDS(F)            \
    F(Text, MapSerialCode, "mapSerialCode")            \
    F(Text, MapSerialName, "mapSerialName")            \
    F(Text, MapId, "mapId")                            \
    F(Text, MapName, "mapName")                        \
    F(Int, MapType, "mapType")                         \
    F(Int, X, "x")                                     \
    F(Int, Y, "y")                                     \
    F(Text, Key, "key")                                \
    F(Int, Amount, "amount")                           \
    F(Int, MinActorLevel, "minActorLevel")             \
    F(Text, LevelRange, "levelRange")                  \
    F(Text, Boss, "boss")                              \
    F(Text, Task, "task")                              \
    F(Records<ArticleBasicVO>, Droppings, "droppings") \
    F(Records<MercenaryBasicVO>, Mercenaries, "mercenaries")

class MapTransmissionPointVO : public JsonObject {
    JSON_RECORD(MapTransmissionPointVO, JsonObject, MAP_TRANSMISSION_POINT_VO_FIELDS)
};
