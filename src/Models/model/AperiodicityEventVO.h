#pragma once
// The announcement of an online event that runs at irregular times. Its position
// keeps the accessor names getindex / setindex that its readers use.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define APERIODICITY_EVENT_VO_FIELDS(F) \
    F(Int, Id, "id")                    \
    F(Text, Name, "name")               \
    F(Text, Image, "image")             \
    F(Text, Info, "info")               \
    F(Int, index, "index")

class AperiodicityEventVO : public JsonObject {
    JSON_RECORD(AperiodicityEventVO, JsonObject, APERIODICITY_EVENT_VO_FIELDS)
};
