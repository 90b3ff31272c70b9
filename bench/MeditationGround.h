#pragma once
// A meditation ground of 50 seats shown for the benchmarks: the initial data's one
// place (from level 1, 50 seats) for a player of level 30, the ground's page in a
// holder off the stage (so that it counts as shown) and its seat list answered
// with 49 other players and, when `seated`, the player's own seat. The list's
// request goes nowhere: no game server is set.

#include <json/value.h>

#include <string>

#include "BenchScene.h"
#include "Models/model/ActorMeditationRecordVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "TownFile.h"
#include "engine/base/Array.h"
#include "engine/scene/Node.h"
#include "game/controller/MeditationController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"

namespace bench_support {

constexpr int kGroundSeats = 50;
constexpr int kPlayerId = 1;

// Frames without pictures for what the ground is made of.
inline void addGroundFrames() {
    for (const char* name :
         {"bg_rect_001.png", "bg_rect_004.png", "bg_rect_001_9scale.png", "bg_rect_002.png", "button_002s_normal.png",
          "button_001_normal.png", "button_close_001_normal.png", "meditation_seat.png", "meditation_aureole.png",
          "meditation_role_1.png", "meditation_role_2.png"}) {
        addFrame(name, 48, 24);
    }
}

// The JSON of a seated record of `actorId` at `position`.
inline std::string meditationRecord(int actorId, int position) {
    return R"({"id":)" + std::to_string(700 + position) + R"(,"actorId":)" + std::to_string(actorId) +
           R"(,"actorName":"Sitter )" + std::to_string(position) +
           R"(","actorImage":"2","actorLevel":31,"actorProfession":"Monk","placeId":1,"startTime":1700000000000,)"
           R"("status":1,"position":)" +
           std::to_string(position) + R"(,"spanTime":60000,"expStep":25,"exp":150})";
}

// The initial data's fields the ground reads.
inline std::string meditationPlaces() {
    return R"("meditationPlaces":{"1":{"actorLevel":1,"amount":)" + std::to_string(kGroundSeats) + "}}";
}

// Shows the ground in `holder`; the controller.
inline MeditationController* showGround(engine::Node* holder, bool seated) {
    LeadingActorVO* actor = GameData::getInstance()->getLeadingActor();
    if (seated)
        actor->setMeditation(ActorMeditationRecordVO::createWithJsonValue(parsed(meditationRecord(kPlayerId, 0))));
    MeditationController* ground = ViewManager::getInstance()->getMeditationController();
    if (!ground) return nullptr;
    holder->addChild(ground->getView());
    ground->onViewEnter(nullptr);
    engine::Array* seats = engine::Array::create();
    if (seated) seats->addObject(actor->getMeditation());
    for (int position = seated ? 1 : 0; position < kGroundSeats - (seated ? 0 : 1); ++position) {
        seats->addObject(
            ActorMeditationRecordVO::createWithJsonValue(parsed(meditationRecord(100 + position, position))));
    }
    GameServiceVO* reply = GameServiceVO::createWithJsonValue(parsed(R"({"status":0})"));
    reply->setResultData(seats);
    ground->doMeditationPlaceResult(reply);
    return ground;
}

}  // namespace bench_support
