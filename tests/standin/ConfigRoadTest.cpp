// The settings dialog against the stand-in servers: the third entry by the account
// type (binding a guest, changing an own account), the music and sound switches,
// the download of all resources, help and forum by game id, and changing the role,
// which signs out and leaves at once with the session token cleared, also when the
// sign-out is refused.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEToggleBtn.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Log.h"
#include "engine/menu/Menu.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/controller/ConfigController.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/control/DialogView.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "scenes/login/CheckUpdataView.h"
#include "scenes/login/HelloViewScene.h"
#include "scenes/login/LoginTile.h"
#include "scenes/login/ZQCreateRoleScene.h"
#include "server/StandinServer.h"
#include "services/GameService.h"
#include "standin/StandinTesting.h"
#include "support/PngFiles.h"

using standin_testing::ClientRoadFixture;

namespace {

const char* const kClientMac = "02:00:00:00:00:73";

// Goes through the cached accessor, while open() fetches the controller with
// getConfigController(); the tests therefore call this after open().
ConfigController* config() { return ViewManager::getInstance()->cachedConfigController(); }

// Drives the dialog by touch: open() puts it on the running scene, the tap helpers press at a
// node's centre and step frames, and the checks read the client's singletons or the server's
// state. Each test starts with a new guest already in the game, so a session token exists before
// the dialog is opened.
class ConfigRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        // The design size comes before VisibleRect::reset(), so that whatever is measured after
        // the reset is measured against 480 by 320.
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        // A zero id means the guest did not get in. A fatal failure in SetUp makes gtest skip the
        // test body, so no test runs without a role; TearDown still runs.
        role = enterAsNewGuest(kClientMac, "Mira");
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
    }
    void TearDown() override {
        // The alert and the test's scene go first, so that the base fixture takes its servers and
        // services down with no dialog left on the running scene.
        ce::removeAlert();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    // The dialog as the main menu's settings entry opens it.
    ConfigView* open(bool guest) {
        // The account type is stored before the controller is fetched, because the text and the
        // action of the third entry depend on it. The value stays in the settings, so a second
        // open() in the same test has to pass its own.
        engine::Settings::getInstance()->setBoolForKey("DefaultUserType", guest);
        ConfigView* view = viewOf(ViewManager::getInstance()->getConfigController());
        showDialog(view, true);
        stepFrames(30);
        return view;
    }
    // Presses by position, not by calling the handler, so the entry must be on the scene and not
    // covered by an alert; that is why the tests close an alert before they tap the next entry.
    void tapEntry(engine::Node* entry) {
        tap(testing_support::worldCentre(entry));
        stepFrames(5);
    }
    // The index is the button's tag in the alert's menu: for the download question 0 declines and
    // 1 accepts. The assertions end this helper alone; the calling test runs on, and its own
    // checks then fail too.
    void tapAlertButton(int index) {
        auto* alert = testing_support::findByClass<ce::CEAlertPrompt>(runningScene());
        ASSERT_NE(alert, nullptr) << "no alert";
        engine::Menu* menu = testing_support::findByClass<engine::Menu>(alert);
        ASSERT_NE(menu, nullptr);
        engine::Node* button = menu->getChildByTag(index);
        ASSERT_NE(button, nullptr) << "no button " << index;
        tap(testing_support::worldCentre(button));
        stepFrames(5);
    }
    // False both when no alert is up and when the alert shows another text, so a failure here does
    // not tell the two apart.
    bool alertShows(const std::string& key) {
        auto* alert = testing_support::findByClass<ce::CEAlertPrompt>(runningScene());
        return alert && testing_support::findByText(alert, LOC_TEXT(key));
    }
    // The client's configuration with another game id.
    void useGameId(int id) {
        // The value is found by its key, not by a fixed place: the first string element after
        // GAME_ID. With "<string>6</string>" there, value is the offset of the 6, one character
        // long, and id 7 replaces just that character. The served configuration must contain the
        // key.
        std::string text = server->clientConfiguration();
        const size_t value = text.find("<string>", text.find("<key>GAME_ID</key>")) + std::string("<string>").size();
        text.replace(value, text.find("</string>", value) - value, std::to_string(id));
        writeFile("config/data/cfg.plist", text);
        // The resource root points at the written copy just while the configuration is loaded,
        // then goes back; otherwise later lookups of pictures and texts would search the config
        // folder.
        engine::Files* files = engine::Files::getInstance();
        const std::string root = files->getResourceRoot();
        files->setResourceRoot(writablePath() + "config");
        GameData::getInstance()->loadConfiguration();
        files->setResourceRoot(root);
        // Proves that the edited file was the one read. As this is a fatal assertion inside a
        // helper, callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(GameData::getInstance()->getGameId(), id);
    }
    // Answers for this moment. A sign-out reaches the server some time after the tap, so a test
    // that expects the session to end polls this through waitFor.
    bool sessionAtServer(const std::string& token) {
        bool held = false;
        server->inspect([&](standin::State& state) { held = state.findSession(token) != nullptr; });
        return held;
    }
    // The predicate may be handed a null scene while scenes change, so it has to cope with one: a
    // dynamic_cast of null gives null, and a search below the scene needs its own check.
    void waitForScene(const std::function<bool(engine::Scene*)>& isIt) {
        EXPECT_TRUE(waitFor([&] { return isIt(engine::Director::getInstance()->getRunningScene()); }));
    }

    int role = 0;
};

TEST_F(ConfigRoadTest, AGuestBindsTheAccountAnOwnAccountChangesIt) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    ConfigView* view = open(true);
    EXPECT_NE(testing_support::findByText(view->getChangeIDBtn(), LOC_TEXT("VC_CONFIG_001")), nullptr);
    stepFrames(1);
    testing_support::keepFrame("settings.png");
    tapEntry(view->getChangeIDBtn());
    LoginTile* tile = config()->getLoginTile();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getParent(), runningScene());
    EXPECT_EQ(view->getParent(), nullptr) << "the dialog goes at once";
    // Cancelling takes the login tile off the scene, so the second half of the test opens its
    // dialog with no tile over it.
    config()->Cancel();
    EXPECT_EQ(testing_support::findByClass<LoginTile>(runningScene()), nullptr);

    // An own account: the first scene with its change-account panel, signed out.
    view = open(false);
    EXPECT_NE(testing_support::findByText(view->getChangeIDBtn(), LOC_TEXT("VC_CONFIG_002")), nullptr);
    // Copied into a string before the tap, because the tap empties the client's token and the
    // server can be asked about the session by the old value alone.
    const std::string token = GameService::getInstance()->getToken();
    tapEntry(view->getChangeIDBtn());
    EXPECT_STREQ(GameService::getInstance()->getToken(), "") << "cleared at once";
    EXPECT_TRUE(GameData::getInstance()->getCAInGameFlag());
    waitForScene([](engine::Scene* scene) { return scene && testing_support::findByClass<HelloViewScene>(scene); });
    // The client forgets the token within the tap's frames, but the server drops the session when
    // the request arrives, hence the wait here and none above.
    EXPECT_TRUE(waitFor([&] { return !sessionAtServer(token); }));
}

TEST_F(ConfigRoadTest, EachSwitchIsStoredAndFollowed) {
    // The map music the switch brings back ("city" while no map is current).
    writeFile("music/sound/city.mp3", "ID3");
    engine::Files* files = engine::Files::getInstance();
    files->setSearchPaths({"hd", writablePath() + "music"});
    ConfigView* view = open(false);
    engine::Settings* settings = engine::Settings::getInstance();
    engine::Audio* audio = engine::Audio::getInstance();
    // Both flags are set directly and refreshView() brings the toggles in line, so the first tap
    // of each switch turns it off whatever an earlier test stored.
    GameData::getInstance()->setBackgroundMusicFlag(true);
    GameData::getInstance()->setSoundEffectFlag(true);
    config()->refreshView();
    ASSERT_TRUE(view->getMusicToggle()->isSelected());
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    // The order matters: a tap flips the switch, so each "off" row must come before its "on" row.
    // The followed functions check that the player or the table view obeys, beyond the stored
    // value.
    const struct {
        const char* what;
        ce::CEToggleBtn* toggle;
        const char* key;
        bool on;
        std::function<bool()> followed;
    } cases[] = {
        {"music off", view->getMusicToggle(), "BackgroundMusic", false, [audio] { return !audio->isBackgroundMusicPlaying(); }},
        {"music on", view->getMusicToggle(), "BackgroundMusic", true, [audio] { return audio->isBackgroundMusicPlaying(); }},
        {"sound off", view->getSoundToggle(), "SoundEffect", false, [] { return !ce::CETableView::playSoundEffect; }},
        {"sound on", view->getSoundToggle(), "SoundEffect", true, [] { return ce::CETableView::playSoundEffect; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tapEntry(c.toggle);
        EXPECT_EQ(c.toggle->isSelected(), c.on);
        // The default passed is the opposite of what is expected, so a key that was never written
        // fails: for "music off" a missing key would read true.
        EXPECT_EQ(settings->getBoolForKey(c.key, !c.on), c.on);
        EXPECT_TRUE(c.followed());
    }
}

TEST_F(ConfigRoadTest, TheDownloadAsksFirstAndTheForumAndHelpFollowTheGame) {
    ConfigView* view = open(false);
    tapEntry(view->getDownloadResBtn());
    ASSERT_TRUE(alertShows("VC_CONFIG_006"));
    tapAlertButton(0);
    EXPECT_NE(view->getParent(), nullptr) << "declined: the dialog stays";
    EXPECT_EQ(testing_support::findByClass<CheckUpdataView>(runningScene()), nullptr);

    // The forum's path has a segment for game 6 and none for game 7, and the help text differs
    // too. The dialog stays open across both rows, so the game id must be read at the tap, not
    // when the dialog was made.
    const struct {
        int gameId;
        const char* help;
        std::string forum;
    } games[] = {
        {6, "VC_CONFIG_005", server->url("/6/forum.php?FORUMLIST=1&MOBILE=2")},
        {7, "VC_CONFIG_003", server->url("/forum.php?FORUMLIST=1&MOBILE=2")},
    };
    for (const auto& g : games) {
        SCOPED_TRACE(g.gameId);
        ASSERT_NO_FATAL_FAILURE(useGameId(g.gameId));
        tapEntry(view->getHelpBtn());
        EXPECT_TRUE(alertShows(g.help));
        tapAlertButton(0);
        tapEntry(view->getForumBtn());
        ASSERT_FALSE(engine::Device::getInstance()->getOpenedWebViews().empty());
        // The device keeps the pages opened so far, so the newest is compared; the second game
        // finds the first game's page still listed.
        EXPECT_EQ(engine::Device::getInstance()->getOpenedWebViews().back(), g.forum);
    }

    tapEntry(view->getDownloadResBtn());
    tapAlertButton(1);
    auto* overlay = testing_support::findByClass<CheckUpdataView>(runningScene());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getZOrder(), 20);
    // The overlay is up within the tap's own five frames; the dialog is given thirty more to leave
    // the scene.
    stepFrames(30);
    EXPECT_EQ(view->getParent(), nullptr) << "accepted: the dialog closes";
}

TEST_F(ConfigRoadTest, ChangingTheRoleLeavesAtOnceWhateverTheSignOutSays) {
    const struct {
        const char* what;
        bool endedBefore;  // the server no longer knows the session: the sign-out is refused
        bool lost;         // the sign-out meets a transport fault
    } cases[] = {{"signed out", false, false}, {"sign-out refused", true, false}, {"sign-out lost", false, true}};
    int guests = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case uses the session from SetUp and ends it, so the later ones enter again.
        // The counter is raised before the name is built, which gives Tomas1 and Tomas2 and keeps
        // both guests distinct from the fixture's.
        if (c.endedBefore || c.lost) {
            // A new session for the second case.
            const std::string mac = "02:00:00:00:00:7" + std::to_string(4 + guests++);
            ASSERT_NE(enterAsNewGuest(mac, "Tomas" + std::to_string(guests)), 0);
            ASSERT_TRUE(useRunResources());
            // The case before ended on the role scene. An empty scene in its place means that the
            // wait below can be met by this case's tap alone.
            runScene(engine::Scene::create());
            stepFrames(2);
        }
        ConfigView* view = open(false);
        const std::string token = GameService::getInstance()->getToken();
        ASSERT_FALSE(token.empty());
        // Both faults are prepared after the token is read and before the tap: one removes the
        // session at the server, the other loses the next sign-out on its way.
        if (c.endedBefore) server->inspect([&](standin::State& state) { state.endGameSession(token); });
        if (c.lost) server->loseNext("signout");
        // Cleared for each case, since "logout failed" from the refused case would otherwise still
        // be found in the lost one.
        engine::LogSink::clear();
        tapEntry(view->getChangeRoleBtn());
        EXPECT_STREQ(GameService::getInstance()->getToken(), "");
        waitForScene([](engine::Scene* scene) { return dynamic_cast<ZQCreateRoleScene*>(scene) != nullptr; });
        // Leaving does not wait for the sign-out, so its outcome is awaited here; the server, the
        // log and the token are checked once nothing is parked.
        EXPECT_TRUE(waitFor([] { return GameService::getInstance()->getParkedCount() == 0; }));
        EXPECT_EQ(sessionAtServer(token), c.lost) << "a lost sign-out leaves the session to end by itself";
        // A refusal is an answer and is logged as a failed logout; a lost request has no answer
        // and shows up as a NetworkError instead.
        EXPECT_EQ(engine::LogSink::contains("logout failed"), c.endedBefore);
        EXPECT_STREQ(GameService::getInstance()->getToken(), "");
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "no wait left";
        if (c.lost) EXPECT_TRUE(engine::LogSink::contains("NetworkError")) << "the fault was handled";
    }
}

}  // namespace
