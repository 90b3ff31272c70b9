#pragma once
// The master server's answer to the client version check: the newest client
// version, the oldest one still allowed to play (texts "major.minor.patch"), the
// channel and where to download a new client.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define VERSION_FIELDS(F)                      \
    F(Int, Id, "id")                           \
    F(Text, CurrentVersion, "currentVersion")  \
    F(Text, MinVersion, "minVersion")          \
    F(Text, Channel, "channel")                \
    F(Text, DownloadUrl, "downloadUrl")

class Version : public JsonObject {
    JSON_RECORD(Version, JsonObject, VERSION_FIELDS)
};
