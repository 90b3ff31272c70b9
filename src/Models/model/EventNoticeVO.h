#pragma once
// News of an activity for the main screen, pushed on "event" and answered to
// "eventNotice". Type 1 is the activity notice that the game keeps and shows; a
// pushed notice of any other type only carries the credit event's count-down.
// `countDown` is in milliseconds.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define EVENT_NOTICE_VO_FIELDS(F)    \
    F(Int, Id, "id")                 \
    F(Text, Name, "name")            \
    F(Text, Icon, "icon")            \
    F(Int, Type, "type")             \
    F(Int64, CountDown, "countDown")

class EventNoticeVO : public JsonObject {
    JSON_RECORD(EventNoticeVO, JsonObject, EVENT_NOTICE_VO_FIELDS)
};
