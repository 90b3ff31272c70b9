// The login scene as a player meets it, against one stand-in server on loopback:
// the start-up road through the server-status notice, "versions.html" and the
// "game" package, the remembered account on screen, the start button's three
// logins, the role plate, the account items, and the failures that give the start
// back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HelloViewSceneFixture.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Values.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprite/Animation.h"
#include "engine/sprite/AnimationCache.h"
#include "engine/sprite/Sprite.h"
#include "scenes/login/HelloViewScene.h"
#include "scenes/login/LoginTile.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "scenes/login/ZQLoadingScene.h"
#include "session/ZQPublicCtrl.h"

using login_testing::gamePackage;
using login_testing::goodPackage;
using login_testing::kMac;
using login_testing::LoginSceneFixture;
using login_testing::packageFile;
using testing_support::findByClass;
using testing_support::ReceivedRequest;
using testing_support::StandInReply;
using testing_support::ZipEntry;

namespace {

using HelloViewSceneTest = login_testing::HelloViewSceneFixture;
using login_testing::kGuestName;
using login_testing::kGuestPassword;
using login_testing::kToken;
using login_testing::kUserPath;
using login_testing::kMasterPath;
using login_testing::loginAccepted;
using login_testing::kAccountWithRole;

// ---- the start-up road and the logins ---------------------------------------------

TEST_F(HelloViewSceneTest, AFreshDeviceUpdatesAndLogsInAsTheGuestOfItsMac) {
    engine::LogSink::clear();
    HelloViewScene* scene = startScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(HelloViewScene::instance(), scene);
    EXPECT_FALSE(scene->getStartButton()->isVisible()) << "hidden until the update is done";
    EXPECT_TRUE(scene->getRegisterItem()->isVisible());
    EXPECT_TRUE(scene->getAlreadyAccountItem()->isVisible());
    EXPECT_FALSE(scene->getBindItem()->isVisible());
    EXPECT_FALSE(scene->getChangeAccountItem()->isVisible());

    ASSERT_TRUE(waitFor([this] { return layer()->mayStart(); }));
    EXPECT_TRUE(layer()->getStartButton()->isVisible());
    EXPECT_TRUE(layer()->getStartPlate()->isVisible());
    EXPECT_EQ(requestsTo("/status/servers_status.html"), 1u);
    EXPECT_EQ(requestsTo("/res/versions.html"), 1u);
    EXPECT_EQ(setting(packageFile(gamePackage()).c_str()), "3");
    EXPECT_EQ(GameData::getInstance()->getUpdataResc(), 888);

    tapStart();
    waitForLogins(1);
    const ReceivedRequest login = lastRequestTo(kUserPath);
    EXPECT_EQ(login.field("cmd"), "guest");
    EXPECT_EQ(login.field("guest"), kGuestName);
    EXPECT_EQ(login.field("password"), kGuestPassword);
    EXPECT_EQ(login.field("mac"), kMac);

    // The token opens the account session; its last role is entered directly.
    ASSERT_TRUE(waitFor([this] { return findByClass<ZQLoadingScene>(runningScene()) != nullptr; }));
    EXPECT_EQ(lastRequestTo(kMasterPath).field("stoken"), kToken);
    EXPECT_EQ(GameData::getInstance()->getLoginToken(), kToken);
    EXPECT_EQ(setting("DefaultUserName"), kGuestName);
    EXPECT_TRUE(engine::Settings::getInstance()->getBoolForKey("DefaultUserType"));
    EXPECT_EQ(ZQPublicCtrl::getInstance()->decryptPassword(setting("DefaultUserPassword")), kGuestPassword);
    for (const char* secret : {kMac, kGuestPassword, kToken}) {
        EXPECT_FALSE(engine::LogSink::contains(secret)) << secret << " is in the log";
    }
}

TEST_F(HelloViewSceneTest, RememberedAccountsLogInWithTheirOwnPair) {
    struct Case {
        const char* name;
        bool guest;
        const char* userName;
        const char* typedPassword;  // what the stored form holds
        const char* sentPassword;
    };
    const Case cases[] = {
        // A guest's password is recomputed from its name, whatever is stored.
        {"remembered guest", true, kGuestName, "something else", kGuestPassword},
        {"own account", false, "yang@example.org", "pass word&1", "pass word&1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZQPublicCtrl::getInstance()->doSaveLoginInfo(c.userName, c.typedPassword, c.guest);
        const size_t before = requestsTo(kUserPath);
        startAndWaitForTheStart();
        EXPECT_EQ(layer()->getBindItem()->isVisible(), c.guest);
        EXPECT_EQ(layer()->getChangeAccountItem()->isVisible(), !c.guest);
        tapStart();
        waitForLogins(before + 1);
        const ReceivedRequest login = lastRequestTo(kUserPath);
        EXPECT_EQ(login.field("cmd"), "login");
        EXPECT_EQ(login.field("email"), c.userName);
        EXPECT_EQ(login.field("password"), c.sentPassword);
        ASSERT_TRUE(waitFor([this] { return findByClass<ZQLoadingScene>(runningScene()) != nullptr; }));
        EXPECT_EQ(engine::Settings::getInstance()->getBoolForKey("DefaultUserType"), c.guest) << "kept as it was";
        EXPECT_EQ(ZQPublicCtrl::getInstance()->decryptPassword(setting("DefaultUserPassword")), c.sentPassword);
    }
}

TEST_F(HelloViewSceneTest, ASecondTapOnStartBeforeTheReplyDoesNothing) {
    server_.reply(kUserPath, StandInReply::ok(loginAccepted(kToken)).heldUntilReleased());
    startAndWaitForTheStart();
    tapStart();
    ASSERT_TRUE(waitFor([this] { return server_.unansweredCount() == 1; }));
    tapStart();
    stepFrames(20);
    server_.releaseHeld();
    ASSERT_TRUE(waitFor([this] { return findByClass<ZQLoadingScene>(runningScene()) != nullptr; }));
    EXPECT_EQ(requestsTo(kUserPath), 1u);
}

TEST_F(HelloViewSceneTest, TheRolePlateLogsInForRoleSelection) {
    ZQPublicCtrl::getInstance()->doSaveLoginInfo("yang@example.org", "pw-123456", false);
    rememberRole("Nezha", "Kunlun");
    startAndWaitForTheStart();
    EXPECT_EQ(layer()->getRoleLabel()->getString(), "L_HELLOVIEWSCENE_010: Nezha");
    EXPECT_EQ(layer()->getServerLabel()->getString(), "L_HELLOVIEWSCENE_004 <Kunlun>");
    tapItem(layer()->getRolePlate());
    waitForLogins(1);
    EXPECT_EQ(lastRequestTo(kUserPath).field("email"), "yang@example.org");
    // The account's last role is open, but the plate asked for role selection.
    ASSERT_TRUE(waitFor([this] { return findByClass<ZQCreateRoleScene>(runningScene()) != nullptr; }));
    EXPECT_EQ(ZQPublicCtrl::getInstance()->getGotoType(), -1);
}

TEST_F(HelloViewSceneTest, WhatIsRememberedIsShown) {
    struct Case {
        const char* name;
        const char* userName;
        const char* password;
        bool guest;
        const char* role;
        const char* server;
        const char* accountText;
        std::vector<bool> items;  // register, bind, change account, already have one
    };
    const Case cases[] = {
        {"nothing", "", "", false, "", "", "L_HELLOVIEWSCENE_001", {true, false, false, true}},
        {"own account", "yang@example.org", "x", false, "Nezha", "Kunlun", "yang@example.org",
         {true, false, true, false}},
        {"guest", kGuestName, "x", true, "", "", "L_HELLOVIEWSCENE_001", {false, true, false, true}},
        // A password without a name shows as an account of the stored kind.
        {"password only", "", "x", false, "Nezha", "", "", {true, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remember(c.userName, c.password, c.guest);
        rememberRole(c.role, c.server);
        HelloViewScene* scene = startScene();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getAccountLabel()->getString(), c.accountText);
        const std::vector<bool> items = {scene->getRegisterItem()->isVisible(), scene->getBindItem()->isVisible(),
                                         scene->getChangeAccountItem()->isVisible(),
                                         scene->getAlreadyAccountItem()->isVisible()};
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(scene->getRoleLabel()->isVisible(), *c.role != 0);
        EXPECT_EQ(scene->getServerLabel()->isVisible(), *c.server != 0);
        // The items stand to the right of the account label, on its line.
        const float right = scene->getAccountLabel()->getContentSize().width;
        EXPECT_FLOAT_EQ(scene->getRegisterItem()->getPosition().x, right + 5);
        EXPECT_FLOAT_EQ(scene->getChangeAccountItem()->getPosition().x, right + 80);
    }
}

TEST_F(HelloViewSceneTest, TheRolePlateWithoutAServerDoesNothing) {
    ZQPublicCtrl::getInstance()->doSaveLoginInfo("yang@example.org", "pw-123456", false);
    rememberRole("Nezha", "");
    startAndWaitForTheStart();
    tapItem(layer()->getRolePlate());
    stepFrames(30);
    EXPECT_EQ(requestsTo(kUserPath), 0u);
    EXPECT_TRUE(layer()->mayStart());
}

// ---- the account items -------------------------------------------------------------

TEST_F(HelloViewSceneTest, AccountItemsOpenThePanelInTheirModeOnlyOnceTheStartIsUnlocked) {
    remember("yang@example.org", "x", false);
    HelloViewScene* scene = startScene();
    tapItem(scene->getRegisterItem());
    EXPECT_FALSE(panelShown()) << "locked until the update is done";

    startAndWaitForTheStart();
    struct Case {
        engine::MenuItem* (HelloViewScene::*item)() const;
        int mode;
    };
    const Case cases[] = {{&HelloViewScene::getRegisterItem, 1}, {&HelloViewScene::getChangeAccountItem, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        tapItem((layer()->*c.item)());
        EXPECT_TRUE(panelShown());
        EXPECT_EQ(layer()->getLoginTile()->getZOrder(), 2);
        EXPECT_EQ(layer()->getLoginTile()->getPanelMode(), c.mode);
        layer()->Cancel();
        EXPECT_FALSE(panelShown());
    }
}

TEST_F(HelloViewSceneTest, ChangeOfAccountAskedForInRoleSelectionOpensThePanelAfterTheUpdate) {
    GameData::getInstance()->setCAInGameFlag(true);
    startAndWaitForTheStart();
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(GameData::getInstance()->getCAInGameFlag());
}

// ---- after the update ----------------------------------------------------------------

TEST_F(HelloViewSceneTest, TheUpdateRebuildsTheSharedSheetsAndAnimations) {
    engine::AnimationCache* animations = engine::AnimationCache::getInstance();
    animations->addAnimation(engine::Animation::create(), "a_task");
    startAndWaitForTheStart();
    EXPECT_EQ(animations->animationByName("a_task"), nullptr) << "removed, not rebuilt";
    for (const char* name : {"cs", "fbcs", "jyfbcs", "jzcs", "follow", "follow4", "awp", "v2gf", "v3gf", "v4gf",
                             "touchGo", "Xrole1.png", "Xrole6.png"}) {
        EXPECT_NE(animations->animationByName(name), nullptr) << name;
    }
    // The walk over the shared sheets stops at the first entry that is no text.
    engine::Array* shared = ZQPublicCtrl::getInstance()->getPublicSource();
    ASSERT_EQ(shared->count(), 2u);
    EXPECT_EQ(static_cast<engine::String*>(shared->objectAtIndex(1))->str(), "shared_b");
    engine::Dictionary* downloads = ZQPublicCtrl::getInstance()->getDialogNpcImage();
    ASSERT_NE(downloads, nullptr);
    EXPECT_EQ(downloads->valueForKey("xiqi")->str(), "map_xiqi");
}

TEST_F(HelloViewSceneTest, AMissingConfigurationForcesOneNewDownloadThenLocksTheStart) {
    // Installed and announced alike, so only the forced download fetches it.
    engine::Settings::getInstance()->setStringForKey(packageFile(gamePackage()), "3");
    server_.reply("/res/" + packageFile(gamePackage()),
                  StandInReply::ok(testing_support::makeZip({ZipEntry::file("readme.txt", "no configuration")})));
    startScene();
    ASSERT_TRUE(waitFor([this] { return resultMessageShows("L_HELLOVIEWSCENE_012"); }));
    ASSERT_TRUE(waitFor([this] { return alertShowing("L_HELLOVIEWSCENE_011\n") != nullptr; }));
    EXPECT_EQ(requestsTo("/res/" + packageFile(gamePackage())), 1u);
    EXPECT_EQ(setting(packageFile(gamePackage()).c_str()), "3");
    stepFrames(40);
    EXPECT_FALSE(layer()->mayStart());
    EXPECT_TRUE(layer()->getStartButton()->isVisible());
    tapStart();
    stepFrames(10);
    EXPECT_EQ(requestsTo(kUserPath), 0u);
}

// ---- the notice, the versions and the network --------------------------------------

TEST_F(HelloViewSceneTest, TheServerStatusNoticeOpensOnlyItsWebAddress) {
    struct Case {
        const char* name;
        StandInReply page;
        const char* alertText;  // none: no notice
        bool twoButtons;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"notice with a page", StandInReply::ok(R"({"1042":{"msg":"Down at nine","detailUrl":"https://ex.org/n"}})"),
         "Down at nine", true, {"https://ex.org/n"}},
        {"notice with another scheme",
         StandInReply::ok(R"j({"1042":{"msg":"Down at ten","detailUrl":"javascript:alert(1)"}})j"), "Down at ten",
         true, {}},
        {"notice alone", StandInReply::ok(R"({"1042":{"msg":"Welcome"}})"), "Welcome", false, {}},
        {"another game's notice", StandInReply::ok(R"({"7":{"msg":"Not for us"}})"), nullptr, false, {}},
        {"no JSON", StandInReply::ok("<html>"), nullptr, false, {}},
        {"no page", StandInReply::withStatus(404), nullptr, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Device::destroyInstance();
        engine::Device::getInstance()->setNetworkType(1);
        server_.reply("/status/servers_status.html", c.page);
        const size_t versions = requestsTo("/res/versions.html");
        startScene();
        // The notice does not hold the start-up up.
        ASSERT_TRUE(waitFor([&] { return requestsTo("/res/versions.html") > versions; }));
        engine::Node* alert = c.alertText ? alertShowing(c.alertText) : nullptr;
        EXPECT_EQ(alert != nullptr, c.alertText != nullptr);
        if (alert) {
            engine::Node* second = findByClass<engine::Menu>(alert)->getChildByTag(1);
            EXPECT_EQ(second != nullptr, c.twoButtons);
            tapAlertButton(alert, c.twoButtons ? 1 : 0);
        }
        EXPECT_EQ(engine::Device::getInstance()->getOpenedUrls(), c.opened);
        ASSERT_TRUE(waitFor([this] { return layer()->mayStart(); }));
    }
}

TEST_F(HelloViewSceneTest, AFailedVersionsFileIsOfferedAgain) {
    server_.reply("/res/versions.html", StandInReply::withStatus(500));
    startScene();
    ASSERT_TRUE(waitFor([this] { return alertShowing("L_HELLOVIEWSCENE_014") != nullptr; }));
    EXPECT_FALSE(layer()->getStartButton()->isVisible());
    EXPECT_TRUE(engine::LogSink::contains("Get versions fault: "));

    serveVersions(R"({"game_sc": "3"})");
    tapAlertButton(alertShowing("L_HELLOVIEWSCENE_014"), 1);
    ASSERT_TRUE(waitFor([this] { return layer()->mayStart(); }));
    EXPECT_EQ(requestsTo("/res/versions.html"), 2u);
}

TEST_F(HelloViewSceneTest, WithoutANetworkTheStartStaysLockedAndEveryButtonSaysSo) {
    engine::Device::getInstance()->setNetworkType(0);
    HelloViewScene* scene = startScene();
    EXPECT_EQ(HelloViewScene::instance(), nullptr);
    EXPECT_NE(alertShowing("L_HELLOVIEWSCENE_013"), nullptr);
    EXPECT_TRUE(scene->getStartButton()->isVisible());
    // A tap before the update has finished only says so too.
    tapAlertButton(alertShowing("L_HELLOVIEWSCENE_013"), 0);
    ASSERT_FALSE(scene->mayStart());
    tapStart();
    ASSERT_NE(alertShowing("L_HELLOVIEWSCENE_013"), nullptr);
    // The requests still go out (and here the server answers).
    ASSERT_TRUE(waitFor([this] { return requestsTo("/res/versions.html") == 1; }));
    EXPECT_FALSE(scene->mayStart());
    tapAlertButton(alertShowing("L_HELLOVIEWSCENE_013"), 0);
    ASSERT_EQ(alertShowing("L_HELLOVIEWSCENE_013"), nullptr);
    // The update unlocks the start, but a tap without a network only says so.
    ASSERT_TRUE(waitFor([&] { return scene->mayStart(); }));
    EXPECT_TRUE(scene->getStartButton()->getItem()->isEnabled());
    tapStart();
    EXPECT_NE(alertShowing("L_HELLOVIEWSCENE_013"), nullptr);
    stepFrames(10);
    EXPECT_EQ(requestsTo(kUserPath), 0u);

    // Once the network is back, the same button logs in.
    tapAlertButton(alertShowing("L_HELLOVIEWSCENE_013"), 0);
    engine::Device::getInstance()->setNetworkType(1);
    tapStart();
    waitForLogins(1);
}

// ---- failures that give the start back -------------------------------------------

TEST_F(HelloViewSceneTest, ALoginThatCannotGoOnGivesTheStartBack) {
    struct Case {
        const char* name;
        StandInReply login;
        StandInReply account;
        const char* message;
        bool accountStored;
    };
    const Case cases[] = {
        {"accepted without a token", StandInReply::ok(loginAccepted("")), StandInReply::ok(kAccountWithRole),
         "L_LOGINTILE_015", false},
        {"transport fault", StandInReply::withStatus(502), StandInReply::ok(kAccountWithRole), "L_LOGINTILE_020",
         false},
        {"account data refused", StandInReply::ok(loginAccepted(kToken)),
         StandInReply::ok(R"({"ok":false,"error":{"errorCode":5,"errorMessage":"closed"}})"), "M_ZQPUBLICCTRL_005",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A remembered guest: a failure gives the start back without the panel.
        remember(kGuestName, "", true);
        server_.reply(kUserPath, c.login);
        server_.reply(kMasterPath, c.account);
        const size_t logins = requestsTo(kUserPath);
        startAndWaitForTheStart();
        // The scene has read the account; what the login stores shows from here.
        remember("", "", true);
        tapStart();
        waitForLogins(logins + 1);
        ASSERT_TRUE(waitFor([&] { return resultMessageShows(c.message); }));
        EXPECT_NE(layer(), nullptr) << "the login scene stays";
        EXPECT_TRUE(layer()->mayStart());
        EXPECT_TRUE(layer()->getStartButton()->getItem()->isEnabled());
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "no loading message is left";
        EXPECT_FALSE(panelShown());
        EXPECT_EQ(setting("DefaultUserName") == kGuestName, c.accountStored);
    }
}

TEST_F(HelloViewSceneTest, AFailedLoginOfAnOwnAccountOpensThePanel) {
    ZQPublicCtrl::getInstance()->doSaveLoginInfo("yang@example.org", "pw-123456", false);
    server_.reply(kUserPath, StandInReply::ok(R"({"ok":false,"error":{"errorCode":8002}})"));
    startAndWaitForTheStart();
    tapStart();
    ASSERT_TRUE(waitFor([this] { return panelShown(); }));
    EXPECT_TRUE(layer()->mayStart());
}

}  // namespace
