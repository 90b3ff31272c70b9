#pragma once
// The building panel and the world map on the game scene, against the game
// server stood in for on loopback: every picture the two windows show as a small
// drawn frame (so that a screenshot shows where each one lands), the city sheets
// "CityItem<type>" with their building picture and banners, and the texts of
// their exchanges.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapPictures.h"
#include "MapSceneFixture.h"
#include "game/controller/MainUIController.h"
#include "game/util/ViewManager.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/PictureTestSupport.h"
#include "platform/GameLocalize.h"
#include "session/ZQAI.h"

namespace map_testing {

using engine::Rgba;

class BuildingPanelFixture : public MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        for (int type : {0, 2, 3, 4, 5, 10, 14, 15, 22}) {
            frame("fun" + std::to_string(type) + ".png", 30, 30, Rgba(40, 110 + 5 * type, 200, 255));
        }
        for (const char* item : {"accept1.png", "accept2.png", "qbxl1.png", "qbxl2.png", "lqrw1.png", "lqrw2.png",
                                 "jrgj1.png", "jrgj2.png", "lk1.png", "lk2.png"}) {
            frame(item, 70, 24, Rgba(150, 110, 40, 255));
        }
        frame("tm_return_btn.png", 36, 36, Rgba(200, 60, 60, 255));
        frame("tile_unknown.png", 36, 36, Rgba(120, 70, 40, 255));
        picture_test::addPictureFrame(writablePath(), "tile_fg_000.png",
                                      picture_test::picture(39, 39, Rgba(0, 0, 0, 0), Rgba(0, 230, 255, 255), 2));
        frame("npc_elder.png", 36, 36, Rgba(90, 160, 90, 255));
        frame("town_a.png", 40, 30, Rgba(200, 180, 60, 255));
        frame("town_b.png", 40, 30, Rgba(200, 120, 60, 255));
        // Sheets of the building pictures and banners: picture types 1, 3, 12, 20.
        for (int type : {1, 3, 12, 20}) writeCitySheet(type);
        writeFile("data/LANGUAGE_sc",
                  R"({"M_GAMECITYMAP_001": "Only my own disciples.", "M_GAMECITYMAP_004": "Take the task?",
                      "M_GAMECITYMAP_005": "You serve us already.", "M_GAMECITYMAP_006": "Join %s?",
                      "M_GAMECITYMAP_007": "You serve another land.", "M_GAMECITYMAP_008": "Not in a group.",
                      "M_GAMECITYMAP_011": "Come back at level 10.", "M_GAMECITYMAP_012": "Welcome to %s.",
                      "M_GAMECITYMAP_013": "It did not work.", "M_GAMECITYMAP_014": "Not yet.",
                      "M_WORLDMAPLAYER_001": "No world map here.", "S_ABORTED_CONNECTION": "Cut. ",
                      "M_MULTILAYERSCENE_005": "auto-fight %s", "M_ZQPUBLICCTRL_001": "The map cannot be entered."})");
        GameLocalize::getInstance()->init();
    }

    // The game scene as the map fixture starts it, with the main screen's display
    // hidden: its task panel, at the top left, lies over the panel's first NPC in
    // these layouts and would take the taps meant for it.
    MultiLayerScene* startScene() {
        MultiLayerScene* scene = MapSceneFixture::startScene();
        if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) {
            main->setViewVisible(MainUIController::kHideNpcDialog, false);
        }
        return scene;
    }

    // A drawn frame of one colour with a darker edge.
    void frame(const std::string& name, int width, int height, Rgba fill) {
        addColourFrame(writablePath(), name, width, height, fill);
    }

    // "CityItem<type>.plist" with the building picture "CityItem<type>.jpg" and the
    // banners of the building types that show that picture type. The game's
    // sheets are textures of their own format, which the stand-in engine keeps
    // undrawn; `drawn` makes it a PNG instead (for the screenshot), which the
    // game never unloads.
    void writeCitySheet(int type, bool drawn = false) {
        const std::string name = "CityItem" + std::to_string(type);
        std::vector<int> banners = {type};
        if (type == 12) banners = {12, 13, 90};
        if (type == 20) banners = {20, 21};
        std::string frames = "<key>" + name + ".jpg</key><dict><key>frame</key><string>{{0,0},{400,200}}</string></dict>";
        int x = 0;
        for (int banner : banners) {
            frames += "<key>city" + std::to_string(banner) + ".png</key><dict><key>frame</key><string>{{" +
                      std::to_string(x) + ",200},{120,30}}</string></dict>";
            x += 120;
        }
        writeFile(name + ".plist", R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
                                   "<key>frames</key><dict>" + frames + "</dict><key>metadata</key><dict>"
                                   "<key>format</key><integer>2</integer><key>size</key><string>{400,230}</string>"
                                   "<key>textureFileName</key><string>" +
                                   name + (drawn ? ".png" : ".pvr.ccz") + "</string></dict></dict></plist>");
        if (!drawn) return;
        ASSERT_TRUE(testing_support::writePngFile(
            writablePath() + name + ".png",
            picture_test::picture(400, 230, Rgba(60, 50 + 10 * (type % 5), 90, 255), Rgba(230, 220, 200, 255), 3)));
    }

    static bool hasFrame(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name) != nullptr;
    }

    // A map NPC of the hub's map: `id`, its position text, its function mask.
    static std::string npc(int id, const std::string& position, int bitmap, const std::string& more = "") {
        return R"({"id":)" + std::to_string(id) + R"(,"position":")" + position + R"(","npc":{"id":)" +
               std::to_string(100 + id) + R"(,"mapName":"Elder )" + std::to_string(id) +
               R"(","image":"npc_elder.png","welcomeMsg":"Be welcome.","bitmap":)" + std::to_string(bitmap) +
               more + "}}";
    }
    // The hub's map "town" with these NPCs.
    static void setTownNpcs(const std::vector<std::string>& npcs) {
        std::string list;
        for (const std::string& one : npcs) list += (list.empty() ? "" : ",") + one;
        setMapInfo(R"({"mapId":"town","baseMapId":"town","serialCode":"T1","open":true,"npcs":[)" + list + "]}");
    }
};

}  // namespace map_testing
