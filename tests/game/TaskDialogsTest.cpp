// The realm notice and the accept dialog's replies without a server: what the
// notice shows by realm id and when it shows nothing, its sure button, and an
// accept that is refused or never answered (the dialog still closes, D25).

#include <gtest/gtest.h>

#include <string>

#include "Models/model/GameServiceVO.h"
#include "Models/model/Realm.h"
#include "Models/model/TaskVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "game/JsonText.h"
#include "game/controller/AcceptTaskController.h"
#include "game/controller/RealmUpgradeController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "session/ZQAI.h"
#include "support/EngineFixture.h"
#include "support/Frames.h"
#include "support/ScreenMessages.h"

namespace {

// The tests post NFN_REALM_UPGRADED as the game would: GameUtil receives it, the notice opens
// through the ViewManager, and the test reads the view and the audio journal. The accept dialog is
// driven by calling its reply handlers directly, so no server takes part.
class TaskDialogsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        testing_support::addScreenFrames();
        writeFile("root/sound/levelup.mp3", "sound");
        engine::Files::getInstance()->setResourceRoot(writablePath() + "root");
        GameData::getInstance()->setSoundEffectFlag(true);
        runScene(engine::Scene::create());
        // TearDown takes this registration back. Both sides are singletons, so an observer left
        // behind would meet the next test's registration, and the count of exactly one sound per
        // notice depends on there being one.
        engine::NotificationCenter::getInstance()->addObserver(
            GameUtil::getInstance(), OBSERVER_FN(GameUtil::realmUpgradedNotification), "NFN_REALM_UPGRADED");
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeObserver(GameUtil::getInstance(), "NFN_REALM_UPGRADED");
        EngineFixture::TearDown();
    }
    RealmUpgradeController* notice() { return ViewManager::getInstance()->getRealmUpgradeController(); }
    // The journal keeps growing over the test, so callers take the count before an action and
    // compare the difference, not the total.
    unsigned levelUpSounds() {
        unsigned played = 0;
        for (const std::string& line : engine::Audio::getInstance()->getJournal()) {
            played += line.find("levelup") != std::string::npos;
        }
        return played;
    }
};

TEST_F(TaskDialogsTest, TheNoticeNamesTheRealmAndShowsItsTextByRealmId) {
    struct Case {
        int id;
        const char* textKey;
    };
    // Ids 2 and 8 are the two ends of the range with a text, 1 and 9 their neighbours outside it.
    // A null textKey means that the notice still opens with its title but with an empty text.
    for (const Case& c : {Case{1, nullptr}, Case{2, "VC_REALMUPGRADE_002"}, Case{8, "VC_REALMUPGRADE_008"},
                          Case{9, nullptr}, Case{11, nullptr}}) {
        SCOPED_TRACE(c.id);
        const unsigned sounds = levelUpSounds();
        Realm* realm = Realm::createWithJsonValue(
            game_test::parsed(R"({"id":)" + std::to_string(c.id) + R"(,"name":"Realm)" + std::to_string(c.id) + "\"}"));
        engine::NotificationCenter::getInstance()->postNotification("NFN_REALM_UPGRADED", realm);
        stepFrames(30);
        RealmUpgradeView* view = notice()->getView();
        ASSERT_NE(view->getParent(), nullptr);
        EXPECT_EQ(view->getRealmUpgradeTL()->getString(), LOC_TEXT("VC_REALMUPGRADE_001") + "Realm" + std::to_string(c.id));
        // Both sides are booleans: the text must be empty exactly when the case has no key. The
        // wording itself is not compared.
        EXPECT_EQ(view->getTextScrollView()->getText().empty(), c.textKey == nullptr);
        EXPECT_EQ(levelUpSounds(), sounds + 1);
        tap(testing_support::worldCentre(view->getSureBtn()));
        // Closing takes some frames after the tap, so the parent is read after 60 of them.
        stepFrames(60);
        EXPECT_EQ(view->getParent(), nullptr) << "the sure button closes it";
        EXPECT_EQ(notice()->getRealm(), nullptr) << "leaving forgets the realm";
    }
}

TEST_F(TaskDialogsTest, ANotificationWithoutARealmShowsNothingAndPlaysNothing) {
    const unsigned sounds = levelUpSounds();
    // A string object is not a Realm, and null is no object at all. The handler has to turn both
    // away before it opens the notice or plays the sound.
    engine::NotificationCenter::getInstance()->postNotification("NFN_REALM_UPGRADED", engine::String::create("8"));
    engine::NotificationCenter::getInstance()->postNotification("NFN_REALM_UPGRADED", nullptr);
    stepFrames(10);
    // The cached getter may return null, which the next check accepts: no controller at all also
    // means that nothing was shown.
    RealmUpgradeController* cached = ViewManager::getInstance()->cachedRealmUpgradeController();
    EXPECT_TRUE(!cached || !cached->getView()->getParent());
    EXPECT_EQ(levelUpSounds(), sounds);
}

TEST_F(TaskDialogsTest, AnAcceptRefusedOrNeverAnsweredClosesTheDialogAndSaysWhy) {
    AcceptTaskController* accept = ViewManager::getInstance()->getAcceptTaskController();
    struct Case {
        const char* name;
        bool fault;
    };
    for (const Case& c : {Case{"refused", false}, Case{"transport fault", true}}) {
        SCOPED_TRACE(c.name);
        accept->setTaskType(2);
        // Type and task are set before the dialog is shown, and again for each case, since the
        // first case has closed the dialog.
        accept->setTask(TaskVO::createWithJsonValue(game_test::parsed(R"({"id":305,"descTarget":"x"})")));
        showDialog(accept->getView(), true);
        stepFrames(30);
        // The hook counter runs on over both cases, so one exit is measured as a difference of 1.
        const unsigned exits = ZQAI::getAI()->hookCalls("ai_Exit");
        if (c.fault) {
            accept->acceptTaskFault(engine::String::create("timed out"));
        } else {
            accept->acceptTaskResult(GameServiceVO::createWithJsonValue(game_test::parsed(R"({"status":8002})")));
        }
        stepFrames(60);
        EXPECT_EQ(accept->getView()->getParent(), nullptr);
        EXPECT_EQ(ZQAI::getAI()->hookCalls("ai_Exit"), exits + 1);
        EXPECT_FALSE(testing_support::shownMessage().empty()) << "a message says why";
        // Message, alerts and result message are cleared before the next case. A leftover would
        // make its check for a non-empty message pass without a new message. Alerts can be
        // stacked, hence the loop.
        ce::removeMsg();
        while (runningScene()->getChildByTag(ce::kAlertTag)) ce::removeAlert();
        if (engine::Node* result = runningScene()->getChildByTag(ce::kResultMsgTag)) result->removeFromParent();
    }
}

}  // namespace
