#pragma once
// The leading actor's prompt texts; kept with the actor, shown by no screen.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define ONLINE_PROMPT_FIELDS(F)              \
    F(Int, Level, "level")                   \
    F(Text, Routine, "routine")              \
    F(Text, Functionality, "functionality")  \
    F(Text, Elite, "elite")                  \
    F(Text, Cave, "cave")                    \
    F(Text, Event, "event")

class OnlinePrompt : public JsonObject {
    JSON_RECORD(OnlinePrompt, JsonObject, ONLINE_PROMPT_FIELDS)
};
