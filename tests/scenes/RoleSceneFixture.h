#pragma once
// What the tests of role selection and the loading scene share, on top of the
// login's fixture: the game's design space of 480 x 320 points, the two sheets of
// the role scenes (frames only: their textures are not there), the name, tip and
// game configuration files, an account session made from JSON, and the game server
// stood in for under "/game" of the one loopback server (the master server is under
// "/master"). Master and game commands are told apart by their "cmd".

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LoginSceneFixture.h"
#include "Models/model/MSGameUserInitDataVO.h"
#include "Models/model/MSPlayerVO.h"
#include "ces/CEButton/CEButton.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/GlView.h"
#include "game/JsonText.h"
#include "platform/VisibleRect.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "services/GameService.h"
#include "session/ZQPublicCtrl.h"

namespace role_testing {

using testing_support::StandInReply;

constexpr const char* kMasterPath = "/master/session/main";
constexpr const char* kGamePath = "/game/session/jsoncontr";
constexpr float kDesignWidth = 480;
constexpr float kDesignHeight = 320;

struct Frame {
    std::string name;
    int width;
    int height;
};

// A sheet's frame list on the texture "<name>.pvr.ccz" as the game's sheets have
// them, laid out in one row. The texture is a GPU format the engine does not
// decode: drawn, the frames show as boxes with their names.
inline std::string sheetPlist(const std::string& name, const std::vector<Frame>& frames) {
    std::string text = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>)";
    int x = 0;
    for (const Frame& frame : frames) {
        text += engine::formatString(
            "<key>%s</key><dict><key>frame</key><string>{{%d,0},{%d,%d}}</string><key>offset</key>"
            "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{%d,%d}</string></dict>",
            frame.name.c_str(), x, frame.width, frame.height, frame.width, frame.height);
        x += frame.width;
    }
    return text + engine::formatString(
                      "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key>"
                      "<string>%s.pvr.ccz</string><key>size</key><string>{%d,320}</string></dict></dict></plist>",
                      name.c_str(), x);
}

inline std::string arrayPlist(const std::vector<std::string>& texts) {
    std::string text = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><array>)";
    for (const std::string& entry : texts) text += "<string>" + entry + "</string>";
    return text + "</array></plist>";
}

// A master-server reply: accepted with `message`, or refused with `code`.
inline std::string accepted(const std::string& message) { return R"({"ok":true,"message":)" + message + "}"; }
inline std::string refused(int code) {
    return R"({"ok":false,"error":{"errorCode":)" + std::to_string(code) + R"(,"errorMessage":"no"}})";
}
// A game-server reply of `status` with `result`.
inline std::string gameReply(int status, const std::string& result = "null") {
    return R"({"status":)" + std::to_string(status) + R"(,"resultData":)" + result + "}";
}

class RoleSceneFixture : public login_testing::LoginSceneFixture {
protected:
    void SetUp() override {
        LoginSceneFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(kDesignWidth, kDesignHeight,
                                                               engine::kResolutionNoBorder);
        VisibleRect::reset();
        writeFile("packaged/myRole.plist", sheetPlist("myRole", myRoleFrames()));
        writeFile("packaged/zqcs_roles.plist", sheetPlist("zqcs_roles", roleFrames()));
        writeFile("packaged/data/name.plist", arrayPlist({"Li", "Wang", "Zhao"}));
        writeFile("packaged/data/name1.plist", arrayPlist({"Feng", "Yun", "Lei", "Dian"}));
        writeFile("packaged/data/tip.plist", arrayPlist({"tip one", "tip two", "tip three"}));
        ASSERT_TRUE(testing_support::writePng(writablePath() + "packaged/load0.png", 480, 320));
        ces_test::addFrame("input_bg_001.png", 60, 25);
        ces_test::addFrame("button_002s_normal.png", 80, 30);
        // The meditation page of a game entry stands in the screen frames.
        testing_support::addScreenFrames();
    }

    void TearDown() override {
        LoginSceneFixture::TearDown();
        GameService::destroyInstance();
    }

    // The game server's address of the roles' servers.
    std::string gameServer() const { return server_.url("/game"); }

    // A role on a server of `status` (its address the stand-in's game server);
    // `extra` joins the role's members (",\"image\":\"3\"").
    std::string role(int id, const std::string& name, int status = 1, const std::string& extra = "") const {
        return engine::formatString(
            R"({"id":%d,"name":"%s","level":%d,"image":"%d","property":{"profession":"%d"},)"
            R"("server":{"id":%d,"name":"Kunlun %d","status":%d,"url":"%s"}%s})",
            id, name.c_str(), 10 + id, 1 + id % 6, 1 + id % 5, 100 + id, id, status, gameServer().c_str(),
            extra.c_str());
    }

    // The account session: its roles (JSON texts) and the one played last.
    static std::string accountJson(const std::vector<std::string>& roles, int lastPlayerId) {
        std::string players;
        for (const std::string& r : roles) players += (players.empty() ? "" : ",") + r;
        return engine::formatString(
            R"({"gameId":1042,"lastPlayerId":%d,"gameUser":{"id":9,"sourceId":4,"sessionId":"ms-77"},)"
            R"("players":[%s]})",
            lastPlayerId, players.c_str());
    }
    static MSGameUserInitDataVO* setAccount(const std::string& json) {
        MSGameUserInitDataVO* account = MSGameUserInitDataVO::createWithJsonValue(game_test::parsed(json));
        GameData::getInstance()->setGameUserData(account);
        return account;
    }

    // Runs role selection at once. A role scene that is replaced by another unloads
    // the sheets they share as it goes, so the one running goes first.
    void openRoleSelection(const std::string& info) {
        runScene(engine::Scene::create());
        runScene(ZQCreateRoleScene::ZQscene(info));
    }

    void replyMaster(const std::string& cmd, StandInReply reply) { server_.replyWhen(kMasterPath, "cmd", cmd, reply); }
    void replyGame(const std::string& cmd, StandInReply reply) { server_.replyWhen(kGamePath, "cmd", cmd, reply); }

    std::vector<testing_support::ReceivedRequest> requestsWith(const std::string& path, const std::string& cmd) const {
        std::vector<testing_support::ReceivedRequest> found;
        for (const testing_support::ReceivedRequest& request : server_.requests()) {
            if (request.path == path && request.field("cmd") == cmd) found.push_back(request);
        }
        return found;
    }
    size_t masterCalls(const std::string& cmd) const { return requestsWith(kMasterPath, cmd).size(); }
    size_t gameCalls(const std::string& cmd) const { return requestsWith(kGamePath, cmd).size(); }

    // Steps `seconds` of frames, for entrances and fades.
    void stepSeconds(float seconds) { stepFrames(static_cast<int>(seconds / testing_support::kFrame + 0.5f)); }

    void tapButton(ce::CEButton* button) {
        ASSERT_NE(button, nullptr);
        tap(ces_test::worldCentre(button->getItem()));
    }

    // The info or failure message on the running scene shows the text of `key`.
    bool messageShows(const std::string& key) const { return resultMessageShows(key); }

private:
    static std::vector<Frame> myRoleFrames() {
        std::vector<Frame> frames = {
            {"bb1.png", 480, 320},          {"b1.png", 480, 40},          {"loginviewbg.png", 440, 260},
            {"mlogin_button1.png", 80, 30}, {"mlogin_button2.png", 80, 30}, {"serverSelect.png", 150, 40},
            {"serverSelected.png", 150, 40}, {"serverbg.png", 150, 40},    {"HroleBg.png", 72, 72},
            {"move-l.png", 20, 30},         {"move-r.png", 20, 30},       {"zq_name_sz.png", 30, 30},
            {"chat_input_bg_9scale.png", 30, 25}, {"selectButTest.png", 30, 25},
        };
        for (int i = 1; i <= 5; ++i) frames.push_back({engine::formatString("select-occ-o%d.png", i), 80, 80});
        for (int i = 1; i <= 6; ++i) frames.push_back({engine::formatString("Hrole%d.png", i), 40, 40});
        return frames;
    }
    static std::vector<Frame> roleFrames() {
        std::vector<Frame> frames = {{"role_bg_1.png", 40, 40},
                                     {"role_bg_2.png", 120, 46},
                                     {"role_bg_3.png", 120, 46},
                                     {"role_header_bg.png", 44, 44},
                                     {"bgt.png", 200, 60}};
        for (int portrait = 1; portrait <= 6; ++portrait) {
            for (int frame = 0; frame < 8; ++frame) {
                frames.push_back({engine::formatString("zqcs_role%d_%d.png", portrait, frame), 120, 200});
            }
        }
        return frames;
    }
};

}  // namespace role_testing
