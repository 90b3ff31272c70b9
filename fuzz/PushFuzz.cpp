// Arbitrary bytes as the body of a push on each of the hub's four topics (the
// map's positions, the map's notices, the player's notices and the fights others
// start), handed to their handlers as the message channel hands them over, with
// the game scene standing on a small map with players, exits, NPCs, monster
// groups and articles. Bodies come from the server: nothing may crash, leak, read
// out of bounds or hit undefined behaviour, whatever cells, ids, statuses, keys
// and counts they carry. The first byte picks the topic; the rest is the body.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "Models/JsonAdapter.h"
#include "Models/JsonValue.h"
#include "Models/model/InitialBean.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/util/GameData.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQPublicCtrl.h"

namespace {

Json::Value parsed(const std::string& text) {
    Json::Value value;
    json::parse(text, value);
    return value;
}

// A town of 8 x 10 cells with one wall and two task-check cells.
void writeTown(const std::string& folder) {
    std::string cells;
    for (int i = 0; i < 80; ++i) cells += std::string(i ? "," : "") + (i == 21 ? "1" : i == 34 || i == 45 ? "9" : "0");
    std::ofstream(folder + "town.plist")
        << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>maparray</key><dict>)"
           R"(<key>w</key><string>544</string><key>h</key><string>176</string><key>bname</key><string>town</string>)"
           R"(<key>col</key><string>8</string><key>row</key><string>10</string><key>tw</key><string>64</string>)"
           R"(<key>th</key><string>32</string><key>sptx</key><string>1</string><key>spty</key><string>2</string>)"
           R"(<key>data</key><string>)"
        << cells << "</string></dict></dict></plist>";
}

// The map as the last input left it is built again for each input.
void enterTown() {
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    hub->setCurrentMapID("town");
    hub->setMapInfo(MapInfoVO::createWithJsonValue(parsed(
        R"({"mapId":"town","baseMapId":"town","open":true,"serialCode":"DTS","fightLimit":4,"fightCount":1,)"
        R"("links":[{"id":4,"sourceX":2,"sourceY":2}],"npcs":[{"id":1,"position":"5,5","npc":{"id":11}}],)"
        R"("articles":[{"id":31,"location":"4,4"}],"monsters":[{"id":21,"location":"3,8"},{"id":22}]})")));
    hub->setMapRoleList(JsonObject::getJsonArrayWithJsonValues<MapPositionVO>(
        parsed(R"([{"actorId":7,"x":3,"y":3,"actor":{"id":7,"image":"hero",)"
               R"("showMercenary":{"resource":"wolf","grade":4}}}])")));
    GameData::getInstance()->setInitialBean(InitialBean::createWithJsonValue(
        parsed(R"({"actor":{"id":1,"name":"Nezha","mercenaries":[{"id":57}]}})")));
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = MultiLayerScene::scene();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    director->mainLoop(0);
}

void prepare() {
    static const bool prepared = [] {
        writeTown(fuzz_support::folder());
        engine::GlView* view = engine::GlView::getInstance();
        view->setFrameSize(960, 640);
        engine::Director::getInstance()->setOpenGLView(view);
        return true;
    }();
    (void)prepared;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    prepare();
    fuzz_support::writeInput("input.json", data, size);  // only to let the last input's log go
    {
        engine::PoolScope pool;
        enterTown();
        Json::Value body;
        if (!json::parse(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), body)) return 0;
        JsonValue* message = JsonValue::create(body);
        ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
        switch (data[0] % 4) {
            case 0: hub->onMapMessageCallBack(message); break;
            case 1: hub->onNoticeMessageCallBack(message); break;
            case 2: hub->onNoticeCallBack(message); break;
            default: hub->onFightCallBack(message); break;
        }
        // What the push started runs a few frames: walks, tips, a battle layer.
        for (int i = 0; i < 4; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
        hub->doRemoveBattleLayer();
    }
    return 0;
}
