#pragma once
// A country that players and NPCs belong to. The player's choice of country is
// sent back as this record's styled text.

#include "Models/JsonRecord.h"
#include "Models/model/ModelForward.h"

#define COUNTRY_FIELDS(F)     \
    F(Int, Id, "id")          \
    F(Text, Name, "name")     \
    F(Text, Description, "description")

class Country : public JsonObject {
    JSON_RECORD(Country, JsonObject, COUNTRY_FIELDS)

    // "id", "name" and "description", as an object.
    Json::Value proxyForJson() override;
};
