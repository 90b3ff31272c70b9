#pragma once
// What the tests of the map layer and the game scene share, on top of the map
// figures' fixture: a design space of 480 x 320 points, description files written
// per test (any key left out or given another text), background sheets with or
// without rotated pieces, a session with its leading actor, and the hub's map
// description and player list from JSON.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MapFigureFixture.h"
#include "Models/model/InitialBean.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapPositionVO.h"
#include "engine/base/Array.h"
#include "engine/base/StringFormat.h"
#include "engine/platform/Files.h"
#include "engine/scene/GlView.h"
#include "game/JsonText.h"
#include "platform/VisibleRect.h"
#include "scenes/map/GameLayer.h"

namespace map_testing {

constexpr float kDesignWidth = 480;
constexpr float kDesignHeight = 320;
constexpr int kOwnActorId = 1;

// A description file: every key of "maparray" by its text; a key mapped to
// kLeftOut is not written. "data" is made from `cells` unless given.
inline const char* const kLeftOut = "<left out>";
struct MapSpec {
    std::map<std::string, std::string> keys;
    std::vector<int> cells;
    std::vector<std::string> sheets;

    // A map of columns x rows cells of 64 x 32 pixels, all ground, starting on
    // (1, 2), as wide and high as its cells.
    static MapSpec ground(int columns, int rows) {
        MapSpec spec;
        spec.keys = {{"w", std::to_string(columns * 64 + 32)}, {"h", std::to_string((rows + 1) * 16)},
                     {"bname", "town"},   {"col", std::to_string(columns)},
                     {"row", std::to_string(rows)}, {"tw", "64"}, {"th", "32"}, {"sptx", "1"}, {"spty", "2"}};
        spec.cells.assign(static_cast<size_t>(columns) * rows, 0);
        return spec;
    }
    MapSpec& with(const std::string& key, const std::string& value) {
        keys[key] = value;
        return *this;
    }
    // Sets the value of cell (column, row), column-major as the file has it.
    MapSpec& cell(int column, int row, int value) {
        cells[static_cast<size_t>(column) * std::stoi(keys.at("row")) + row] = value;
        return *this;
    }

    std::string plist() const {
        std::string text = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>maparray</key><dict>)";
        std::map<std::string, std::string> all = keys;
        if (!all.count("data")) {
            std::string data;
            for (size_t i = 0; i < cells.size(); ++i) data += (i ? "," : "") + std::to_string(cells[i]);
            all["data"] = data;
        }
        for (const auto& key : all) {
            if (key.second != kLeftOut) text += "<key>" + key.first + "</key><string>" + key.second + "</string>";
        }
        text += "</dict>";
        if (!sheets.empty()) {
            text += "<key>mapsrc</key><array>";
            for (const std::string& sheet : sheets) text += "<string>" + sheet + "</string>";
            text += "</array>";
        }
        return text + "</dict></plist>";
    }
};

// One frame of a sheet written by `sheetPlist`.
struct SheetFrame {
    std::string name;
    int x, y, width, height;
    bool rotated;
};

inline std::string sheetPlist(const std::string& name, const std::vector<SheetFrame>& frames) {
    std::string text = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>)";
    for (const SheetFrame& f : frames) {
        text += engine::formatString(
            "<key>%s</key><dict><key>frame</key><string>{{%d,%d},{%d,%d}}</string><key>offset</key>"
            "<string>{0,0}</string><key>rotated</key>%s<key>sourceSize</key><string>{%d,%d}</string></dict>",
            f.name.c_str(), f.x, f.y, f.width, f.height, f.rotated ? "<true/>" : "<false/>", f.width, f.height);
    }
    return text + "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
                  "<string>" + name + ".pvr.ccz</string><key>size</key><string>{1024,1024}</string></dict></dict></plist>";
}

class MapLayerFixture : public map_test::MapFigureTest {
protected:
    void SetUp() override {
        MapFigureTest::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                               engine::kResolutionNoBorder);
        VisibleRect::reset();
        engine::Files::getInstance()->addSearchPath(writablePath());
        setLeadingActor("");
        ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
        hub->setCurrentMapID("town");
        hub->setStPtx(-1);
        hub->setStPty(-1);
        hub->setMapRoleList(nullptr);
    }

    // The leading actor (id 1, picture "Xrolehero.png") with `members` added
    // (",\"showMercenary\":5").
    static void setLeadingActor(const std::string& members) {
        const std::string json = R"({"actor":{"id":1,"name":"Nezha","originalImage":"hero")" + members + "}}";
        GameData::getInstance()->setInitialBean(InitialBean::createWithJsonValue(game_test::parsed(json)));
    }
    static void setMapInfo(const std::string& json) {
        ZQPublicCtrl::getInstance()->setMapInfo(MapInfoVO::createWithJsonValue(game_test::parsed(json)));
    }
    static void setPlayers(const std::string& json) {
        ZQPublicCtrl::getInstance()->setMapRoleList(
            JsonObject::getJsonArrayWithJsonValues<MapPositionVO>(game_test::parsed(json)));
    }

    void writeMap(const std::string& id, const MapSpec& spec) const { writeFile(id + ".plist", spec.plist()); }

    // A new map layer on the running scene, built from the hub's current map.
    GameLayer* buildLayer() {
        GameLayer* layer = GameLayer::create();
        EXPECT_NE(layer, nullptr);
        if (layer) runningScene()->addChild(layer);
        return layer;
    }

    // The sprites of the layer's list of one class.
    template <class T>
    static std::vector<T*> listed(GameLayer* layer) {
        std::vector<T*> found;
        for (engine::Object* node : *layer->getBulidList()) {
            if (T* t = dynamic_cast<T*>(node)) found.push_back(t);
        }
        return found;
    }
};

}  // namespace map_testing
