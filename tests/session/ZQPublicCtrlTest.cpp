// The hub's session start against the master server stood in for on loopback, and
// the remembered login.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Models/model/MSPlayerVO.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/event/NotificationCenter.h"
#include "support/PostCounter.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/KeyStore.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "game/util/GameData.h"
#include "platform/GameLocalize.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "scenes/login/ZQLoadingScene.h"
#include "services/AccountServerFixture.h"
#include "services/MasterService.h"
#include "session/ZQPublicCtrl.h"

using account_server_testing::AccountServerFixture;
using testing_support::findByClass;
using testing_support::findByText;
using testing_support::PostCounter;
using testing_support::StandInReply;

namespace {

const char* const kToken = "login-token-7";
const char* const kMac = "00:11:22:33:44:55";

// An account whose last role (id 3) is on a server of `status`.
std::string accountReply(int lastPlayerId, int status) {
    // The players array starts with a null entry and holds a role without a server, so the lookup
    // of the last role has to pass over both. Only id 3 has a server; a lastPlayerId of 99 matches
    // nobody.
    return R"({"ok":true,"message":{"gameId":1042,"lastPlayerId":)" + std::to_string(lastPlayerId) +
           R"(,"players":[null,{"id":4,"name":"Nezha"},{"id":3,"name":"Yang Jian","server":{"id":12,"status":)" +
           std::to_string(status) + R"(,"url":"http://game12.example"}}]}})";
}

// SetUp gives the device and the login token known values, which the first test later finds again
// as fields of the request.
class ZQPublicCtrlTest : public AccountServerFixture {
protected:
    void SetUp() override {
        AccountServerFixture::SetUp();
        engine::Device::getInstance()->setMacAddress(kMac);
        engine::Device::getInstance()->setDescription("stand-in phone");
        GameData::getInstance()->setLoginToken(kToken);
    }
    void TearDown() override {
        // GameData is a singleton that outlives the test, so the player and account stored by a
        // session start are cleared before the base class tears down.
        GameData::getInstance()->setCurrentPlayer(nullptr);
        GameData::getInstance()->setGameUserData(nullptr);
        AccountServerFixture::TearDown();
    }
    // The hub's session start goes through MasterService, so that is the instance this fixture has
    // to destroy.
    void destroyServices() override { MasterService::destroyInstance(); }

    ZQPublicCtrl* hub() const { return ZQPublicCtrl::getInstance(); }

    // Starts the session and steps until the reply has been handled.
    void startSession() {
        // The reply counts as handled once no request is parked in the service, and the wait is
        // bounded by kMaxFrames. A failed ASSERT here leaves only this helper; the calling test
        // goes on.
        hub()->doRequestInitGameData();
        ASSERT_TRUE(testing_support::runFramesUntilReply(
            [] { return MasterService::getInstance()->getParkedCount() == 0; }, service_testing::kMaxFrames));
    }

    bool failureShown() const {
        // The message is looked for under the running scene, so a change of scene would also make
        // this false. A missing message node gives false before any text is searched.
        engine::Node* message = runningScene()->getChildByTag(ce::kResultMsgTag);
        return message && findByText(message, LOC_TEXT("M_ZQPUBLICCTRL_005"));
    }
};

// The loading scene needs three things at once: goto type -1, a player whose id equals
// lastPlayerId, and server status 1. Each of the other rows breaks exactly one of them and ends in
// role selection.
TEST_F(ZQPublicCtrlTest, SessionStartOpensTheLoadingSceneOnlyForAnOpenLastRoleAfterTheStartButton) {
    struct Case {
        const char* name;
        int gotoType;
        int lastPlayerId;
        int serverStatus;
        bool loading;
        int gotoTypeAfter;
    };
    const Case cases[] = {
        {"start button, last role on an open server", -1, 3, 1, true, -1},
        {"start button, last role on a closed server", -1, 3, 2, false, -1},
        {"start button, no player has the last id", -1, 99, 1, false, -1},
        {"role plate, last role on an open server", 9, 3, 1, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runScene(engine::Scene::create());
        // Earlier rows leave role 3 as the current player. Without this reset the row with id 99,
        // which expects none, would see that leftover.
        GameData::getInstance()->setCurrentPlayer(nullptr);
        hub()->setGotoType(c.gotoType);
        server_.reply("/master/session/main", StandInReply::ok(accountReply(c.lastPlayerId, c.serverStatus)));
        // Created inside the loop and before the start, so that it counts the posts of this row
        // alone.
        PostCounter removed("RemoveMessageView");
        startSession();
        EXPECT_EQ(removed.posts, 1);
        // The fade makes the new scene the running one at once.
        step();
        ZQLoadingScene* loading = findByClass<ZQLoadingScene>(runningScene());
        ZQCreateRoleScene* roles = findByClass<ZQCreateRoleScene>(runningScene());
        // Both lookups are checked so that exactly one of the two scenes is present in every row.
        EXPECT_EQ(loading != nullptr, c.loading);
        EXPECT_EQ(roles != nullptr, !c.loading);
        if (loading) {
            EXPECT_EQ(loading->getLoadingType(), 0);
            EXPECT_EQ(loading->getLoadingMap(), "Default");
        }
        if (roles) {
            EXPECT_EQ(roles->getInfo(), "");
        }
        // The role plate's 9 is used up by the session start and falls back to -1; rows that begin
        // with -1 keep it.
        EXPECT_EQ(hub()->getGotoType(), c.gotoTypeAfter);
        MSPlayerVO* current = GameData::getInstance()->getCurrentPlayer();
        // Choosing the current player does not depend on the server's status or on the goto type:
        // role 3 is set even when its server is closed, and the game server address comes from
        // that role's server.
        if (c.lastPlayerId == 3) {
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->getId(), 3);
            EXPECT_EQ(GameData::getInstance()->getGameServerUrl(), "http://game12.example");
        } else {
            EXPECT_EQ(current, nullptr);
        }
        // The account itself is kept in every row, even when no player matches the last id.
        EXPECT_NE(GameData::getInstance()->getGameUserData(), nullptr);
    }
    // These fields do not vary with the rows, so checking the last request once after the loop is
    // enough.
    const testing_support::ReceivedRequest request = lastRequest();
    EXPECT_EQ(request.field("cmd"), "initData");
    EXPECT_EQ(request.field("stoken"), kToken);
    EXPECT_EQ(request.field("src"), "1");
    EXPECT_EQ(request.field("g"), "1042");
    EXPECT_EQ(request.field("channel"), "loopback");
    EXPECT_EQ(request.field("mac"), kMac);
    EXPECT_EQ(request.field("dt"), "stand-in phone");
}

// Unlike the role plate row with players, where 9 falls back to -1, an empty player list leaves
// the goto type at 9 although role selection opens just the same.
TEST_F(ZQPublicCtrlTest, RolePlateWithoutPlayersKeepsItsGotoType) {
    hub()->setGotoType(9);
    server_.reply("/master/session/main", StandInReply::ok(R"({"ok":true,"message":{"gameId":1042,"players":[]}})"));
    startSession();
    step();
    EXPECT_NE(findByClass<ZQCreateRoleScene>(runningScene()), nullptr);
    EXPECT_EQ(hub()->getGotoType(), 9);
}

// Three different failures must end alike: same scene, the failure text shown, one
// ResetMessageView and no current player. They differ in the log line and in whether
// RemoveMessageView is posted.
TEST_F(ZQPublicCtrlTest, RefusalsRepliesWithoutAccountAndFaultsGiveTheStartBack) {
    struct Case {
        const char* name;
        StandInReply reply;
        const char* logLine;
    };
    // A refusal is logged as its code and message, "[8005] - banned". An ok reply without the
    // message object is treated as a failure as well and logged with code 0.
    const Case cases[] = {
        {"refused", StandInReply::ok(R"({"ok":false,"error":{"errorCode":8005,"errorMessage":"banned"}})"),
         "[8005] - banned"},
        {"accepted without the account", StandInReply::ok(R"({"ok":true})"), "[0] - no account data"},
        {"transport fault", StandInReply::withStatus(500), "initGameFault"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = engine::Scene::create();
        runScene(scene);
        // Cleared for each row so that the line found below was written by this session start.
        engine::LogSink::clear();
        server_.reply("/master/session/main", c.reply);
        PostCounter removed("RemoveMessageView");
        PostCounter reset("ResetMessageView");
        startSession();
        // A scene change would only be visible after some frames, so the scene is compared after
        // 70 of them.
        stepFrames(70);  // past any fade
        EXPECT_EQ(runningScene(), scene) << "the login scene stays";
        EXPECT_TRUE(engine::LogSink::contains(c.logLine));
        EXPECT_TRUE(failureShown());
        EXPECT_EQ(reset.posts, 1);
        // RemoveMessageView is posted once when a reply with a readable body came back, refused or
        // not, and not at all on a transport fault.
        EXPECT_EQ(removed.posts, std::string(c.name) == "transport fault" ? 0 : 1);
        EXPECT_EQ(GameData::getInstance()->getCurrentPlayer(), nullptr);
    }
}

// Covers the whole life of a remembered password: stored unreadable, read back intact, different
// on each save, and read as an empty string once the text or the key has changed.
TEST_F(ZQPublicCtrlTest, RememberedPasswordIsSealedUnderAPrivateKeyAndReadBackOnlyWhole) {
    engine::Settings* settings = engine::Settings::getInstance();
    hub()->doSaveLoginInfo("yang@example.org", "secret-Pass 1", false);
    const std::string stored = settings->getStringForKey("DefaultUserPassword");
    EXPECT_EQ(settings->getStringForKey("DefaultUserName"), "yang@example.org");
    // The default passed here is true, so false can only come from a value that was really saved.
    EXPECT_FALSE(settings->getBoolForKey("DefaultUserType", true));
    EXPECT_EQ(stored.find("secret"), std::string::npos);
    // The sealed text has to stay on one line in the settings.
    EXPECT_EQ(stored.find('\n'), std::string::npos);
    EXPECT_EQ(hub()->decryptPassword(stored), "secret-Pass 1");

    // The key lives apart from the settings, readable by the user alone; the
    // settings file on disk holds neither the password nor the key.
    const std::string keyFile = engine::KeyStore::keyPath("login");
    EXPECT_EQ(testing_support::permissions(keyFile), 0600u);
    std::string onDisk;
    ASSERT_TRUE(engine::readFile(settings->getFilePath(), onDisk));
    // Searching for "secret", the start of the password, also catches a partly readable copy.
    EXPECT_EQ(onDisk.find("secret"), std::string::npos);

    // Two saves of one password give two texts: a fresh nonce each time.
    hub()->doSaveLoginInfo("yang@example.org", "secret-Pass 1", false);
    EXPECT_NE(settings->getStringForKey("DefaultUserPassword"), stored);

    std::string tampered = stored;
    // An 'A' becomes 'B' and any other character becomes 'A', so the text is certain to change
    // while its length and alphabet stay valid. It is therefore the content that must be found
    // altered, not the encoding.
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
    // Altered, empty, wrongly encoded and cut in half: each must give an empty string, never part
    // of a password.
    for (const std::string& unreadable : {tampered, std::string(), std::string("not base64 at all"),
                                          stored.substr(0, stored.size() / 2)}) {
        EXPECT_EQ(hub()->decryptPassword(unreadable), "") << unreadable;
    }
    // Another key (the device's data restored elsewhere) reads nothing back.
    ASSERT_TRUE(engine::writeFileAtomically(keyFile, std::string(32, 'k'), 0600));
    // The text is the untouched one that was read back earlier, so only the replaced key file can
    // explain the empty result. It also shows that the new file takes effect at once. This step
    // comes last because nothing saved before it can be read afterwards.
    EXPECT_EQ(hub()->decryptPassword(stored), "");
}

// The guest flag is stored as true, and the password goes through the same sealing as that of a
// named account.
TEST_F(ZQPublicCtrlTest, GuestAccountIsRememberedAsAGuest) {
    hub()->doSaveLoginInfo("5f2b", "b1c2", true);
    engine::Settings* settings = engine::Settings::getInstance();
    EXPECT_TRUE(settings->getBoolForKey("DefaultUserType"));
    EXPECT_EQ(hub()->decryptPassword(settings->getStringForKey("DefaultUserPassword")), "b1c2");
}

}  // namespace
