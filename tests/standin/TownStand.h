#pragma once
// The client standing in the world's town as a run leaves it, for the tests and
// benchmarks that draw it: the world's guest Cato the leading actor on his cell,
// Dora beside him, and the town's map record (the servers' "mapInfo" record) on
// the hub.

#include <json/value.h>

#include "Models/JsonObject.h"
#include "Models/model/InitialBean.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "game/util/GameData.h"
#include "session/ZQPublicCtrl.h"

namespace standin_testing {

inline void standInTown(const Json::Value& mapRecord) {
    Json::Value bean, players;
    JsonObject::JsonToValue(R"({"actor":{"id":103,"name":"Cato","originalImage":"2","showMercenary":0}})", bean);
    JsonObject::JsonToValue(R"([{"actorId":104,"x":17,"y":26,"actor":{"id":104,"name":"Dora","image":"3"}}])",
                            players);
    GameData::getInstance()->setInitialBean(InitialBean::createWithJsonValue(bean));
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    hub->setCurrentMapID("chaoge");
    hub->setStPtx(16);
    hub->setStPty(24);
    hub->setMapInfo(MapInfoVO::createWithJsonValue(mapRecord));
    hub->setMapRoleList(JsonObject::getJsonArrayWithJsonValues<MapPositionVO>(players));
}

}  // namespace standin_testing
