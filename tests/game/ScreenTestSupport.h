#pragma once
// What the tests of the screen frames share: a fixture whose frame cache holds the
// pictures the frames are built from, records read from JSON texts, and a leading
// actor held from its text or of a chosen realm and level.

#include <string>

#include "JsonText.h"
#include "Models/JsonObject.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "game/util/GameData.h"
#include "support/EngineFixture.h"
#include "support/Frames.h"

namespace screen_test {

class ScreenFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        testing_support::addScreenFrames();
    }

    // A record of that class read from a JSON text.
    template <class Record>
    static Record* record(const std::string& json) {
        return Record::createWithJsonValue(game_test::parsed(json));
    }
    // Holds initial data whose leading actor is read from the JSON text.
    static LeadingActorVO* holdActor(const std::string& json) {
        InitialBean* bean = JsonObject::createEmpty<InitialBean>();
        LeadingActorVO* actor = record<LeadingActorVO>(json);
        bean->setActor(actor);
        GameData::getInstance()->setInitialBean(bean);
        return actor;
    }
    // Makes the player's own character one of that realm id and level.
    static LeadingActorVO* setLeadingActor(int realmId, int level) {
        return holdActor("{\"realm\": {\"id\": " + std::to_string(realmId) + "}, \"level\": {\"level\": " +
                         std::to_string(level) + "}}");
    }
};

using testing_support::worldCentre;

}  // namespace screen_test
