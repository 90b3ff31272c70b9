#pragma once
// What the tests of the screen frames share: a fixture whose frame cache holds the
// pictures the frames are built from, and a leading actor of a chosen realm and level.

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
    void TearDown() override {
        // The session state outlives the test.
        GameData::getInstance()->setInitialBean(nullptr);
        EngineFixture::TearDown();
    }

    // Makes the player's own character one of that realm id and level.
    static LeadingActorVO* setLeadingActor(int realmId, int level) {
        const std::string json = "{\"realm\": {\"id\": " + std::to_string(realmId) + "}, \"level\": {\"level\": " +
                                 std::to_string(level) + "}}";
        LeadingActorVO* actor = LeadingActorVO::createWithJsonValue(game_test::parsed(json));
        InitialBean* bean = JsonObject::createEmpty<InitialBean>();
        bean->setActor(actor);
        GameData::getInstance()->setInitialBean(bean);
        return actor;
    }
};

using testing_support::worldCentre;

}  // namespace screen_test
