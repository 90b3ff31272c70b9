#pragma once
// The dialog tree of NPCs, tasks and monster groups: topics, their spoken lines,
// and what reading a topic gives back.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

// `id` is the dialog id that reading the topic is reported with, when `record` is
// set. `subLines` are the follow-up topics, as deep as the JSON goes; `monsters`
// is the one monster group to fight from this topic.
#define DIALOG_LINE_VO_FIELDS(F)                               \
    F(Int, Id, "id")                                           \
    F(Text, Topic, "topic")                                    \
    F(Text, Condition, "condition")                            \
    F(Int, Level, "level")                                     \
    F(Int, Index, "index")                                     \
    F(Bool, AutoDialog, "autoDialog")                          \
    F(Bool, Fight, "fight")                                    \
    F(Bool, Task, "task")                                      \
    F(Bool, Record, "record")                                  \
    F(Int, BelongTo, "belongTo")                               \
    F(Records<DialogLineVO>, SubLines, "subLines")             \
    F(Records<DialogDetailVO>, DialogDetails, "dialogDetails") \
    F(Record<MapMonsterVO>, Monsters, "monsters")

class DialogLineVO : public JsonObject {
    JSON_RECORD(DialogLineVO, JsonObject, DIALOG_LINE_VO_FIELDS)
};

// One spoken line of a topic. `content` may hold "{$playername$}"; with `control`
// set it is a command word for the dialog window ("accept") rather than speech.
// `speakerId` 0 is the player. The dialog window also makes lines of its own.
#define DIALOG_DETAIL_VO_FIELDS(F)     \
    F(Int, Id, "id")                   \
    F(Int, LineId, "lineId")           \
    F(Text, Content, "content")        \
    F(Int, Index, "index")             \
    F(Int, SpeakerType, "speakerType") \
    F(Int, SpeakerId, "speakerId")     \
    F(Bool, Control, "control")

class DialogDetailVO : public JsonObject {
    JSON_RECORD(DialogDetailVO, JsonObject, DIALOG_DETAIL_VO_FIELDS)

    // A new line with the same fields, not autoreleased; the zone is not used.
    engine::Object* copyWithZone(engine::Zone* zone) override;
};

// What reading a dialog gives: the leading actor after it and the topics that
// follow.
#define READ_DIALOG_VO_FIELDS(F)              \
    F(Record<LeadingActorVO>, Actor, "actor") \
    F(Records<DialogLineVO>, Dialogs, "dialogs")

class ReadDialogVO : public JsonObject {
    JSON_RECORD(ReadDialogVO, JsonObject, READ_DIALOG_VO_FIELDS)
};
