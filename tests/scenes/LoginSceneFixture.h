#pragma once
// What the login tests share: the packaged resources written per test (the
// configuration pointing at one stand-in server on loopback, the localization, the
// login pictures), the login sheet and particle list of the fixtures, the download
// folder as the launch makes it, a device with a network and a MAC address, and
// zips made at test time for the resource server to serve.
//
// The one stand-in server answers every path: "/status/servers_status.html",
// "/res/versions.html" and the packages under "/res/", "/user/siteuser/user" and
// "/master/session/main".

#include <gtest/gtest.h>

#include <json/value.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ces/CEButtonTestSupport.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/menu/Menu.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "game/util/GameData.h"
#include "platform/GameLocalize.h"
#include "scenes/login/CheckUpdataView.h"
#include "scenes/login/ZQAssetsManager.h"
#include "services/MasterService.h"
#include "services/SimpleService.h"
#include "services/UserService.h"
#include "support/EngineFixture.h"
#include "support/FrameSteps.h"
#include "support/StandInServer.h"
#include "support/TestImages.h"
#include "support/TestZip.h"

namespace login_testing {

using testing_support::StandInReply;
using testing_support::ZipEntry;

// Frames stepped at most while waiting on the network: at least that many
// milliseconds of real time.
constexpr int kMaxFrames = 20000;
constexpr const char* kMac = "00:11:22:33:44:55";

// The package every login starts with, by its localized name.
inline std::string gamePackage() { return LOC_RES("game", ""); }
inline std::string packageFile(const std::string& name) { return DOWNLOAD_RES_NAME(name, ".zip"); }

inline const char* gameConfig() {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>public</key>
    <array><string>shared_a</string><string>shared_b</string><dict/><string>after_a_dict</string></array>
    <key>download</key>
    <dict><key>xiqi</key><string>map_xiqi</string></dict>
</dict>
</plist>
)";
}

// A good "game" package: the configuration and one more file.
inline std::string goodPackage(const std::string& readme = "new") {
    return testing_support::makeZip(
        {ZipEntry::file("data/GameConfig.plist", gameConfig()), ZipEntry::file("readme.txt", readme)});
}

class LoginSceneFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const std::string root = writablePath() + "packaged/";
        writeFile("packaged/data/cfg.plist", testing_support::loopbackConfiguration(server_, "1.4"));
        writeFile("packaged/data/LANGUAGE_sc", localization());
        for (const auto& picture : pictures()) {
            ASSERT_TRUE(testing_support::writePng(root + picture.first, picture.second.first, picture.second.second));
        }
        engine::Files* files = engine::Files::getInstance();
        files->setResourceRoot(root);
        files->addSearchPath(std::string(TEST_FIXTURE_DIR) + "/scenes/login");
        // The download folder, as the launch makes it.
        documentPath_ = writablePath() + "vadazu";
        ASSERT_TRUE(engine::createDirectory(documentPath_, 0700));
        files->addSearchPath(documentPath_);
        GameData::getInstance()->setDocumentPath(documentPath_);
        GameData::getInstance()->loadConfiguration();
        // This fixture's texts, also when an earlier test of the process loaded others.
        GameLocalize::getInstance()->init();

        for (const char* frame : {"bg_rect_002_9scale.png", "bg_rect_004.png", "hud_loading.png", "hud_loading2.png",
                                  "hud_suc.png", "hud_fail.png", "hud_info.png", "maska.png"}) {
            ces_test::addFrame(frame, 30, 30);
        }
        ces_test::addFrame("button_001s_normal.png", 60, 30);
        testing_support::addLoginPanelFrames();

        engine::Device* device = engine::Device::getInstance();
        device->setNetworkType(1);
        device->setMacAddress(kMac);
        device->setDescription("stand-in phone");
        ZQAssetsManager::setConnectTimeout(2);
        ZQAssetsManager::setStallTimeout(2);

        server_.reply("/status/servers_status.html", StandInReply::ok("{}"));
        serveVersions(R"({"game_sc": "3"})");
        server_.reply("/res/" + packageFile(gamePackage()), StandInReply::ok(goodPackage()));
    }

    void TearDown() override {
        server_.releaseHeld();
        // A package worker still at it ends before the folders and the server go.
        testing_support::runFramesUntilReply([] { return CheckUpdataView::runningWorkers() == 0; }, kMaxFrames);
        EXPECT_EQ(CheckUpdataView::runningWorkers(), 0);
        EngineFixture::TearDown();
        SimpleService::destroyInstance();
        UserService::destroyInstance();
        MasterService::destroyInstance();
        GameData::getInstance()->setResourcesVersion("null");
    }

    // The localization file's texts; the keys without a text show as themselves.
    virtual std::map<std::string, std::string> texts() const {
        return {{"U_CHECKUPDATAVIEW_001", "%d / %d"}, {"U_CHECKUPDATAVIEW_002", "update failed, tap to retry"}};
    }

    void serveVersions(const std::string& json) { server_.reply("/res/versions.html", StandInReply::ok(json)); }

    // Requests that reached `path` so far.
    size_t requestsTo(const std::string& path) const {
        size_t count = 0;
        for (const testing_support::ReceivedRequest& request : server_.requests()) count += request.path == path;
        return count;
    }
    testing_support::ReceivedRequest lastRequestTo(const std::string& path) const {
        testing_support::ReceivedRequest last;
        for (const testing_support::ReceivedRequest& request : server_.requests()) {
            if (request.path == path) last = request;
        }
        return last;
    }

    // Steps, letting real time pass for the network, until `done` holds.
    bool waitFor(const std::function<bool()>& done) { return testing_support::runFramesUntilReply(done, kMaxFrames); }

    // The text shown by the result message (61), or "" without one.
    engine::Node* resultMessage() const { return runningScene()->getChildByTag(ce::kResultMsgTag); }
    bool resultMessageShows(const std::string& key) const {
        engine::Node* message = resultMessage();
        return message && testing_support::findByText(message, LOC_TEXT(key));
    }
    // The newest alert showing the text of `key`, or none.
    engine::Node* alertShowing(const std::string& text) const {
        engine::Node* found = nullptr;
        for (engine::Object* child : *runningScene()->getChildren()) {
            engine::Node* node = static_cast<engine::Node*>(child);
            if (node->getTag() == ce::kAlertTag && testing_support::findByText(node, text)) found = node;
        }
        return found;
    }
    // Taps button `index` of the alert.
    void tapAlertButton(engine::Node* alert, int index) {
        engine::Node* menu = testing_support::findByClass<engine::Menu>(alert);
        ASSERT_NE(menu, nullptr);
        engine::Node* button = menu->getChildByTag(index);
        ASSERT_NE(button, nullptr) << "no button " << index;
        tap(ces_test::worldCentre(button));
    }

    // What the download folder holds (links not followed), by relative path.
    std::map<std::string, std::string> downloadFolder() const {
        namespace fs = std::filesystem;
        std::map<std::string, std::string> tree;
        for (auto it = fs::recursive_directory_iterator(documentPath_); it != fs::recursive_directory_iterator();
             ++it) {
            std::string content = "folder";
            if (it->is_regular_file()) engine::readFile(it->path().string(), content);
            tree[fs::relative(it->path(), documentPath_).string()] = content;
        }
        return tree;
    }

    testing_support::StandInServer server_;
    std::string documentPath_;

private:
    std::string localization() const {
        Json::Value table(Json::objectValue);
        for (const auto& text : texts()) table[text.first] = text.second;
        return table.toStyledString();
    }

    // The login scene's and its account panel's picture files and their sizes in pixels.
    static std::map<std::string, std::pair<unsigned, unsigned>> pictures() {
        return {{"login_logo_3.png", {200, 80}},     {"login_startbut_bg.png", {240, 60}},
                {"login_info_bg.png", {960, 60}},    {"login_but_S01.png", {160, 50}},
                {"login_but_S02.png", {160, 50}},    {"loginviewbg.png", {320, 200}}};
    }
};

}  // namespace login_testing
