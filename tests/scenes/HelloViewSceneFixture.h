#pragma once
// The login scene's tests share this: the scene run against the stand-in server
// (the user server accepting with a token, the master server giving an account
// whose last role stands on an open server), the guest pair of the device's MAC,
// and the remembered account and role in the stored settings.

#include <gtest/gtest.h>

#include <string>

#include "LoginSceneFixture.h"
#include "ces/CEButton/CEButton.h"
#include "engine/platform/Settings.h"
#include "game/util/GameData.h"
#include "scenes/login/HelloViewScene.h"
#include "scenes/login/LoginTile.h"

namespace login_testing {

using testing_support::findByClass;
using testing_support::StandInReply;

// The guest account the user server knows the device of kMac by: the MD5 of the
// 17 bytes of the address, and its characters 6 to 20.
inline const char* const kGuestName = "4a7074688ea4a32cd257f7c672d56365";
inline const char* const kGuestPassword = "4688ea4a32cd257";
inline const char* const kToken = "token-of-the-login";

inline const char* const kUserPath = "/user/siteuser/user";
inline const char* const kMasterPath = "/master/session/main";

inline std::string loginAccepted(const std::string& token) { return R"({"ok":true,"message":")" + token + R"("})"; }
// An account whose last role stands on an open server.
inline const char* const kAccountWithRole =
    R"({"ok":true,"message":{"gameId":1042,"lastPlayerId":3,)"
    R"("players":[{"id":3,"name":"Nezha","server":{"id":12,"status":1,"url":"http://game12.example"}}]}})";

class HelloViewSceneFixture : public LoginSceneFixture {
protected:
    void SetUp() override {
        LoginSceneFixture::SetUp();
        server_.reply(kUserPath, StandInReply::ok(loginAccepted(kToken)));
        server_.reply(kMasterPath, StandInReply::ok(kAccountWithRole));
    }
    void TearDown() override {
        GameData* data = GameData::getInstance();
        data->setCurrentPlayer(nullptr);
        data->setGameUserData(nullptr);
        data->setCAInGameFlag(false);
        LoginSceneFixture::TearDown();
    }

    HelloViewScene* startScene() {
        runScene(HelloViewScene::scene());
        return layer();
    }
    HelloViewScene* layer() const { return findByClass<HelloViewScene>(runningScene()); }

    // Runs the scene until its start is unlocked after the update.
    HelloViewScene* startAndWaitForTheStart() {
        HelloViewScene* scene = startScene();
        EXPECT_NE(scene, nullptr);
        EXPECT_TRUE(waitFor([this] { return layer() && layer()->mayStart(); })) << "the start never unlocked";
        return layer();
    }

    void tapStart() { tap(ces_test::worldCentre(layer()->getStartButton()->getItem())); }
    void tapItem(engine::Node* item) { tap(ces_test::worldCentre(item)); }

    // Waits until the user server has had `count` requests.
    void waitForLogins(size_t count) {
        ASSERT_TRUE(waitFor([&] { return requestsTo(kUserPath) >= count; }));
    }

    static void remember(const std::string& name, const std::string& storedPassword, bool guest) {
        engine::Settings* settings = engine::Settings::getInstance();
        settings->setStringForKey("DefaultUserName", name);
        settings->setStringForKey("DefaultUserPassword", storedPassword);
        settings->setBoolForKey("DefaultUserType", guest);
    }
    static void rememberRole(const std::string& role, const std::string& server) {
        engine::Settings* settings = engine::Settings::getInstance();
        settings->setStringForKey("DefaultRoleType", role);
        settings->setStringForKey("DefaultRoleServer", server);
    }
    static std::string setting(const char* key) { return engine::Settings::getInstance()->getStringForKey(key); }

    bool panelShown() const { return findByClass<LoginTile>(runningScene()) != nullptr; }
};

}  // namespace login_testing
