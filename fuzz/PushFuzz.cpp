// Arbitrary bytes as the body of a push on each of the hub's four topics (the
// map's positions, the map's notices, the player's notices and the fights others
// start), handed to their handlers as the message channel hands them over, with
// the game scene standing on a small map with players, exits, NPCs, monster
// groups and articles. Bodies come from the server: nothing may crash, leak, read
// out of bounds or hit undefined behaviour, whatever cells, ids, statuses, keys
// and counts they carry. The first byte picks the topic; the rest is the body.
// The scene is built once. After an input that left it other than it was built,
// what pushes change most, the map's contents, is built again on the layer that
// stands; only when that does not bring the scene back is the whole scene built
// again. The hub's records are fresh copies for every input.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "FuzzSupport.h"
#include "Models/JsonAdapter.h"
#include "Models/JsonValue.h"
#include "Models/model/InitialBean.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/util/GameData.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "session/ZQPublicCtrl.h"
#include "session/ZQTipsView.h"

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

// The records the town starts from, parsed once; each input gets fresh copies, so
// that what a push changed in them is gone for the next one.
struct Town {
    Json::Value map = parsed(
        R"({"mapId":"town","baseMapId":"town","open":true,"serialCode":"DTS","fightLimit":4,"fightCount":1,)"
        R"("links":[{"id":4,"sourceX":2,"sourceY":2}],"npcs":[{"id":1,"position":"5,5","npc":{"id":11}}],)"
        R"("articles":[{"id":31,"location":"4,4"}],"monsters":[{"id":21,"location":"3,8"},{"id":22}]})");
    Json::Value players = parsed(R"([{"actorId":7,"x":3,"y":3,"actor":{"id":7,"image":"hero",)"
                                 R"("showMercenary":{"resource":"wolf","grade":4}}}])");
    Json::Value bean = parsed(R"({"actor":{"id":1,"name":"Nezha","mercenaries":[{"id":57}]}})");
};

const Town& town() {
    static const Town records;
    return records;
}

// The hub's map, its players and the session's actor as the town starts.
void resetRecords() {
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    hub->setCurrentMapID("town");
    hub->setMapInfo(MapInfoVO::createWithJsonValue(town().map));
    hub->setMapRoleList(JsonObject::getJsonArrayWithJsonValues<MapPositionVO>(town().players));
    GameData::getInstance()->setInitialBean(InitialBean::createWithJsonValue(town().bean));
}

// Steps frames until nothing is in flight, at most a second's worth: what the
// scene asked on its way in (the main screen's tasks) is answered first.
void settle() {
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(0);
    for (int i = 0; i < 60 && engine::HttpClient::getInstance()->getPendingCount() > 0; ++i) {
        director->mainLoop(1.0f / 60);
    }
}

// The game scene built on the town afresh.
void enterTown() {
    resetRecords();
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = MultiLayerScene::scene();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    settle();
}

// The map's contents (exits, players, NPCs, monster groups, articles) built again
// from fresh records on the map layer that stands, its grids and background kept.
void rebuildContents() {
    resetRecords();
    MultiLayerScene* scene = MultiLayerScene::instance();
    if (!scene || !scene->getGameLayer()) return;
    GameLayer* layer = scene->getGameLayer();
    layer->doReLoadMapInfo();
    layer->doCreateMapItemByMapInfo();
    engine::Director::getInstance()->mainLoop(0);
}

// The announcements a notice put over the scene (a level up, a task done), which
// stay there until one of their type replaces them.
void removeAnnouncements() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    std::vector<engine::Node*> announcements;
    for (engine::Node* child : engine::each<engine::Node>(scene->getChildren())) {
        if (dynamic_cast<ZQTipsView*>(child)) announcements.push_back(child);
    }
    for (engine::Node* announcement : announcements) announcement->removeFromParent();
}

// What an input may leave for the next one to meet: the map layer's whole tree,
// node by node with what it runs, and what stands over it (a battle layer, a
// dialog, a tip: the children of the scene and of the game scene's layer, by
// class, tag and visibility; their texts follow the hub's records, which every
// input gets afresh). The main screen is left out: its own timers move it,
// whatever the input.
void describeInto(engine::Node* node, const engine::ActionManager* actions, std::string& out) {
    out += node->description();
    out += " actions=" + std::to_string(actions->numberOfRunningActionsInTarget(node)) + "\n";
    for (unsigned i = 0; i < node->getChildrenCount(); ++i) describeInto(node->getChildAtIndex(i), actions, out);
}

void listChildren(engine::Node* node, std::string& out) {
    for (unsigned i = 0; i < node->getChildrenCount(); ++i) {
        engine::Node* child = node->getChildAtIndex(i);
        out += std::string(typeid(*child).name()) + " tag=" + std::to_string(child->getTag()) +
               (child->isVisible() ? " shown\n" : " hidden\n");
    }
}

std::string mapState() {
    std::string state;
    MultiLayerScene* scene = MultiLayerScene::instance();
    if (scene && scene->getGameLayer()) {
        describeInto(scene->getGameLayer(), engine::Director::getInstance()->getActionManager(), state);
    }
    return state;
}

std::string overState() {
    std::string state;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) listChildren(scene, state);
    if (MultiLayerScene* layer = MultiLayerScene::instance()) listChildren(layer, state);
    return state;
}

struct SceneState {
    std::string map;
    std::string over;
};

const SceneState& builtState() {
    static const SceneState state{mapState(), overState()};
    return state;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    writeTown(fuzz_support::folder());
    engine::GlView* view = engine::GlView::getInstance();
    view->setFrameSize(960, 640);
    engine::Director::getInstance()->setOpenGLView(view);
    engine::LogSink::setEcho(false);
    // What the scene and the pushes' handlers ask a server (the main screen's
    // tasks, a map change, a battle) is refused at once, one a frame: no transfer
    // or clock sets the pace, and every input meets the same replies.
    engine::HttpClient::getInstance()->setLocalServer(
        [](const engine::HttpRequest&) { return engine::HttpClient::LocalReply{503, ""}; });
    engine::PoolScope pool;
    enterTown();
    builtState();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Json::Value body;
    if (!json::parse(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), body)) return 0;
    engine::LogSink::clear();
    engine::AssertState::reset();
    engine::PoolScope pool;
    resetRecords();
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
    hub->doEndBattleWithSession();
    // Only what the input changed is built again.
    if (overState() != builtState().over) {
        removeAnnouncements();
        if (overState() != builtState().over) enterTown();
    }
    if (mapState() != builtState().map) {
        rebuildContents();
        if (mapState() != builtState().map) enterTown();
    }
    fuzz_support::forgetLog();
    return 0;
}
