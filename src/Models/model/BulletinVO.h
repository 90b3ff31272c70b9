#pragma once
// A system bulletin, pushed on "bulletin" to everyone and on "bulletin.%d" to one
// player. `messageType` says how the text shows: 3 scrolling, 2 as an alert, any
// other value as a system line of the chat; an empty text shows nothing.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define BULLETIN_VO_FIELDS(F)      \
    F(Text, Sfx, "sfx")            \
    F(Text, Message, "message")    \
    F(Int, MessageType, "messageType")

class BulletinVO : public JsonObject {
    JSON_RECORD(BulletinVO, JsonObject, BULLETIN_VO_FIELDS)

    // The flower effect that "sfx" names ("FLOWER1" to "FLOWER3"): 1 to 3, or 0 for
    // none.
    int flowerEffect() const;
};
