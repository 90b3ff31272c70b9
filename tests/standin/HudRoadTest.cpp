// The main screen's display on the town map against the stand-in world: the task
// panel loads the role's own tasks and the smith's offers and walks or hands in
// from a touched row, the tracked task follows the server's status, another
// player's invitations reach the bell through the long poll and are accepted,
// and the event notice and the online reward come from the world.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Models/model/ActorBean.h"
#include "Models/model/EventNoticeVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/Realm.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/JsonText.h"
#include "game/controller/AcceptTaskController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/TaskInfoObj.h"
#include "game/util/GameData.h"
#include "game/util/ViewManager.h"
#include "game/view/MainUIBtn.h"
#include "game/view/MainUICells.h"
#include "game/view/MainUIGroup.h"
#include "game/view/MainUISmallBtn.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/MessageManager.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/Frames.h"

using standin_testing::ClientRoadFixture;
using standin_testing::ScriptedPlayer;

namespace {

const char* const kClientMac = "02:00:00:00:00:45";

class HudRoadTest : public ClientRoadFixture {
protected:
    // The design size is set before VisibleRect is reset, and the frames are registered before a
    // screen opens. A fatal failure in SetUp skips the test's body but not TearDown, so TearDown
    // must also cope with a client that never got onto the map.
    void SetUp() override {
        ClientRoadFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        // The screens' frames, the panel's rows and the remind row's buttons, so
        // that the screens open and taps find the buttons.
        testing_support::addScreenFrames();
        testing_support::addFrame("fg_item_002.png", 115, 28);
        testing_support::addFrame("icon_remind_bell.png", 24, 24);
        testing_support::addFrame("icon_m_bg_normal.png", 40, 40);
        role = enterAsNewGuest(kClientMac, "Hedda");
        ASSERT_NE(role, 0);
        ASSERT_NE(standOnMap("chaoge"), nullptr);
    }
    // The walker and GameData are singletons that outlive the test, so a walk or a fight group
    // left in them would reach the next one. An empty scene takes the town's place before the base
    // fixture ends its part.
    void TearDown() override {
        ZQAI::getAI()->ai_doStartByCode("");
        GameData::getInstance()->setFightGroup(nullptr);
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    // The town with the display over it, its task panel loaded.
    void enterTown() {
        // A fatal assertion inside a helper leaves the helper alone, not the test that called it.
        // That is why callers wrap enterTown, reloadTasks, hearNotices and takePushes in
        // ASSERT_NO_FATAL_FAILURE.
        runScene(MultiLayerScene::scene());
        ASSERT_TRUE(testing_support::runWhileLoading());
    }
    // Nothing here checks for null, and panel(), reloadTasks() and rowNames() all go through it,
    // so a test has to enter the town before it uses them.
    MainUIController* main() const { return ViewManager::getInstance()->cachedMainUIController(); }
    MainUIGroup* panel() const { return main()->getView()->getGroupView(); }
    // Returns after the loading has ended, so the rows read next belong to the answer or to its
    // failure and not to a list still on its way.
    void reloadTasks() {
        main()->doGetTaskList();
        ASSERT_TRUE(testing_support::runWhileLoading());
    }
    // Reads the controller's items and not the table's cells, so the names come in list order
    // whether or not a row is in view.
    std::vector<std::string> rowNames() const {
        std::vector<std::string> names;
        for (engine::Object* row : *main()->getTaskItem()) names.push_back(static_cast<TaskInfoObj*>(row)->getTaskName());
        return names;
    }
    // Maps a task's id to its status and replaces the whole set, so a task left out is no longer
    // held. Called before enterTown it shapes the first list; called later it goes unnoticed until
    // the client asks again.
    void holdTasks(const std::map<int, int>& tasks) {
        server->inspect([&](standin::State& state) { state.role(role)->tasks = tasks; });
    }
    LeadingActorVO* actor() const { return GameData::getInstance()->getLeadingActor(); }
    // The client listens to its notices, as entering the game subscribes them.
    void hearNotices() {
        // Waits for the channel that carries the role's id, for example "notice.7" for role 7.
        // Tests call this before another player sends anything, so that the push finds a listener.
        ZQPublicCtrl::getInstance()->doAddNoticeAndFightSubscribe();
        untilListening("notice." + std::to_string(role));
    }
    // Until every push queued for the client was handled: the server's queue empty
    // and the client polling again after the reply that carried the last of them.
    void takePushes() {
        const std::string token = GameService::getInstance()->getToken();
        // The number of the poll at which the queue was seen empty. An empty queue alone proves
        // too little, because the reply with the last push may still be on its way. If the queue
        // was empty at poll 7, the wait below ends at poll 8, which the client sends after it has
        // dealt with the reply to 7.
        unsigned long poll = 0;
        ASSERT_TRUE(waitFor([&] {
            bool taken = false;
            // The session is looked up again at each try and only plain values are carried out of
            // the lambda, so no pointer into the server's state is kept. Without a session, taken
            // stays false and the wait goes on until it fails.
            server->inspect([&](standin::State& state) {
                const standin::GameSession* session = state.findSession(token);
                taken = session && session->queued.empty();
                if (session) poll = session->poll;
            });
            return taken;
        }));
        ASSERT_TRUE(waitFor([&] {
            // Starts at 0 at each try, so a missing session can never count as a later poll.
            unsigned long now = 0;
            server->inspect([&](standin::State& state) {
                if (const standin::GameSession* session = state.findSession(token)) now = session->poll;
            });
            return now > poll;
        }));
        stepFrames(30);
    }
    // Replaces the realm of the client's actor with one built from JSON: ofRealm(2) parses
    // {"id":2}. The server's role keeps the realm it had.
    void ofRealm(int id) { actor()->setRealm(Realm::createWithJsonValue(game_test::parsed(R"({"id":)" + std::to_string(id) + "}"))); }

    // The guest's id as the server gave it; 0 means that entering failed, and SetUp stops there.
    int role = 0;
};

// Every task of the world that the panel lists (types 3 to 6), held at once: each
// name fits its row, right of where it starts.
TEST_F(HudRoadTest, EveryTaskNameOfTheWorldFitsItsRow) {
    // The smith's offers are held here as well. A held task is not offered again, so the list has
    // these eight rows and no more.
    holdTasks({{302, 1}, {303, 1}, {304, 1}, {305, 1}, {306, 1}, {307, 1}, {318, 1}, {319, 1}});
    ASSERT_NO_FATAL_FAILURE(enterTown());
    ce::CETableView* table = panel()->getTableView();
    const unsigned rows = main()->numberOfCellsInTableView(table);
    ASSERT_EQ(rows, 8u);
    // The cells are asked of the controller as the table's data source, so rows outside the
    // visible part are measured too.
    for (unsigned i = 0; i < rows; ++i) {
        auto* cell = dynamic_cast<TaskInfoCell*>(main()->tableCellAtIndex(table, i));
        ASSERT_NE(cell, nullptr);
        const ce::CELabelTTFStroke* name = cell->getPlayerNameTL();
        SCOPED_TRACE(name->getString());
        // The label's start plus its width is its right edge. A name that starts at 20 and is 90
        // wide needs a background of at least 110.
        EXPECT_LE(name->getPositionX() + name->getContentSize().width, cell->getBgImage()->getContentSize().width);
    }
}

TEST_F(HudRoadTest, ThePanelListsTheTrackedTaskTheOffersThenTheOtherKindsAndWalksFromATouchedRow) {
    // Status 1 is in progress and 3 is ready to hand in. 305 is not held, so it can come in as the
    // smith's offer, which makes four rows from three held tasks.
    holdTasks({{302, 1}, {303, 3}, {304, 1}});
    ASSERT_NO_FATAL_FAILURE(enterTown());
    // Type 4, the smith's offer (type 6; his others are held), type 5, type 3.
    EXPECT_EQ(rowNames(), (std::vector<std::string>{"Elder's Errand", "Golem's Shadow", "Wolf Pelts",
                                                    "Daily Patrol"}));
    // The controller keeps two tasks apart: getMyTask is the tracked one, and getTask wraps the
    // offer, whose own task is one getTask further in.
    ASSERT_NE(main()->getMyTask(), nullptr);
    EXPECT_EQ(main()->getMyTask()->getId(), 302);
    ASSERT_NE(main()->getTask(), nullptr);
    EXPECT_EQ(main()->getTask()->getTask()->getId(), 305);
    ce::CETableView* table = panel()->getTableView();
    EXPECT_EQ(main()->numberOfCellsInTableView(table), 4u);
    // The two buttons tell the panel's modes apart: the more button shows with the tasks, the
    // group button with the team.
    EXPECT_TRUE(panel()->getTaskMoreBtn()->isVisible());
    EXPECT_FALSE(panel()->getGroupManageBtn()->isVisible());

    struct Case {
        const char* what;
        unsigned row;
        const char* step;  // "" when no walk starts
        bool handIn;
    };
    // Row 3 is 303, the only held task with status 3, so its touch opens a dialog where the others
    // walk.
    const Case cases[] = {
        {"the tracked task in progress walks its path", 0, "map:chaoge|npc:201,1", false},
        {"an offer walks to its NPC", 1, "map:chaoge|npc:202,1", false},
        {"a task ready to hand in opens the hand-in dialog", 3, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Done before each touch, so that the steps compared below come from this row and not from
        // the one before it.
        ZQAI::getAI()->ai_doStartByCode("");
        ASSERT_TRUE(testing_support::runWhileLoading());
        auto* cell = dynamic_cast<TaskInfoCell*>(table->cellAtIndex(c.row));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getPlayerNameTL()->getString(), rowNames()[c.row]);
        tap(testing_support::worldCentre(cell));
        if (*c.step) {
            EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), c.step);
        } else {
            EXPECT_EQ(ZQAI::getAI()->ai_CurrentStepType(), ZQAI::kIdle) << "no walk starts";
        }
        // The controller may not exist until the dialog was first wanted, so for the walking rows
        // a null counts as closed.
        AcceptTaskController* accept = ViewManager::getInstance()->cachedAcceptTaskController();
        EXPECT_EQ(accept && isOpen(accept), c.handIn);
        if (c.handIn) {
            // The same dialog serves accepting and handing in; the selected flag and the id 303
            // show that it was opened for the hand-in.
            EXPECT_TRUE(accept->getIsSelected());
            EXPECT_EQ(accept->getTask()->getId(), 303);
            // The dialog has to go before the list is touched again further down.
            closeDialog(accept->getView(), false);
        }
    }
    // The id was left by the touch of row 1, the offer, and has to outlast the hand-in touched
    // after it.
    EXPECT_EQ(ZQAI::getAI()->getAcceptTaskId(), 305);

    // On the event map a touch only folds the list away.
    ZQPublicCtrl::getInstance()->getMapInfo()->setSerialCode("DTS");
    // The list must be unfolded to begin with, otherwise the folded state checked at the end would
    // prove nothing.
    ASSERT_TRUE(panel()->getTogButton3()->isSelected());
    // Starts the offer's walk on purpose and then touches row 0, whose own walk leads to
    // npc:201,1. If the steps still name npc:202,1 afterwards, the touch started nothing.
    ZQAI::getAI()->ai_doStartByCode("map:chaoge|npc:202,1");
    ASSERT_TRUE(testing_support::runWhileLoading());
    tap(testing_support::worldCentre(table->cellAtIndex(0)));
    EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), "map:chaoge|npc:202,1") << "the row's own walk did not start";
    EXPECT_FALSE(panel()->getTogButton3()->isSelected());
}

TEST_F(HudRoadTest, ALostTaskRequestShowsNoMessageOfItsOwnAndEndsTheWait) {
    holdTasks({{302, 1}, {303, 3}, {304, 1}});
    ASSERT_NO_FATAL_FAILURE(enterTown());
    const std::vector<std::string> all = rowNames();
    ASSERT_EQ(all.size(), 4u);
    struct Case {
        const char* what;
        const char* command;
        std::vector<std::string> rows;
    };
    // One reload makes two requests, the own tasks and then the offers, and the rows are built
    // when the second is answered. Losing the first therefore still gives four rows, while losing
    // the second leaves none, although the own tasks did arrive.
    const Case cases[] = {
        // The chain goes on to the offers; the own tasks of the last list stay.
        {"the own tasks lost", "myTasks", all},
        // The rows were let go of when the list was asked for.
        {"the offers lost", "acceptableTasks", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The town of this test has no description file: the map's failure message goes.
        clearMessages();
        // Has to be armed before the reload. It takes one request of that command, so the reload
        // after the loop gets its answers again.
        server->loseNext(c.command);
        ASSERT_NO_FATAL_FAILURE(reloadTasks());
        // Without this wait the checks for a missing message could pass simply because the failure
        // had not been handled yet.
        ASSERT_TRUE(waitFor([] { return GameService::getInstance()->getParkedCount() == 0; }));
        stepFrames(4);
        EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr) << "the wait ended";
        EXPECT_EQ(runningScene()->getChildByTag(ce::kResultMsgTag), nullptr) << "no message";
        EXPECT_EQ(rowNames(), c.rows);
        EXPECT_EQ(main()->numberOfCellsInTableView(panel()->getTableView()), c.rows.size());
    }
    ASSERT_NO_FATAL_FAILURE(reloadTasks());
    EXPECT_EQ(rowNames(), all) << "the next list is whole again";
}

TEST_F(HudRoadTest, TheTrackedTaskReloadsTheListOnlyWhenTheServerSaysItIsDone) {
    holdTasks({{302, 1}});
    ASSERT_NO_FATAL_FAILURE(enterTown());
    ASSERT_NE(main()->getMyTask(), nullptr);
    struct Case {
        int serverStatus;
        unsigned reloads;
    };
    // Status 2 must leave the list alone; status 3 must reload it once and call the completion
    // hook once.
    for (const Case& c : {Case{2, 0}, Case{3, 1}}) {
        SCOPED_TRACE(c.serverStatus);
        holdTasks({{302, c.serverStatus}});
        // Both counters may already have run while the town was entered, so the test compares
        // differences: after status 3, each is one higher than before.
        const unsigned before = main()->getTaskListReloads();
        const unsigned completions = ZQAI::getAI()->hookCalls("maskCall_GameMapLoad");
        main()->doCheckTaskSynchronous();
        // The status request has to end first, because its answer decides whether a list is
        // loaded. Waiting for the loading alone could return before the reload had begun.
        ASSERT_TRUE(waitFor([&] { return GameService::getInstance()->getParkedCount() == 0; }));
        ASSERT_TRUE(testing_support::runWhileLoading());
        EXPECT_EQ(main()->getTaskListReloads(), before + c.reloads);
        EXPECT_EQ(ZQAI::getAI()->hookCalls("maskCall_GameMapLoad"), completions + c.reloads);
    }
}

TEST_F(HudRoadTest, TheTeamToggleWaitsForRealmTwo) {
    ASSERT_NO_FATAL_FAILURE(enterTown());
    ofRealm(1);
    // The refused touch has to leave the toggle unselected as well, or the button would show a
    // mode that the panel is not in.
    tap(testing_support::worldCentre(panel()->getTogButton2()));
    EXPECT_EQ(main()->getPanelMode(), MainUIController::kPanelTasks);
    EXPECT_FALSE(panel()->getTogButton2()->isSelected());
    // The realm is the one thing that differs from the first touch, so the change of mode is owed
    // to it.
    ofRealm(2);
    tap(testing_support::worldCentre(panel()->getTogButton2()));
    EXPECT_EQ(main()->getPanelMode(), MainUIController::kPanelTeam);
    EXPECT_TRUE(panel()->getGroupManageBtn()->isVisible());
}

TEST_F(HudRoadTest, AnotherPlayersInvitationsReachTheBellAndAreAccepted) {
    ASSERT_NO_FATAL_FAILURE(enterTown());
    ofRealm(2);
    // Subscribed before the other player enters, so that no invitation is sent while nobody
    // listens.
    ASSERT_NO_FATAL_FAILURE(hearNotices());
    // The second player sends commands straight to the server and has no client of its own, so
    // what the screen shows belongs to the guest.
    ScriptedPlayer cato(*server);
    ASSERT_TRUE(cato.enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));

    struct Case {
        const char* command;
        const char* field;
    };
    // Both commands name the guest as the one asked, but under different fields: "inviteeId=7" for
    // the group and "masterId=7" for the apprentice, if the role is 7.
    const Case cases[] = {{"inviteFightGroup", "inviteeId"}, {"applyApprentice", "masterId"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Sent twice: queued once.
        for (int i = 0; i < 2; ++i) {
            // Both sends must be answered with status 0. The single entry found later is then a
            // duplicate dropped, not a second command refused.
            ASSERT_EQ(cato.command(c.command, std::string(c.field) + "=" + std::to_string(role))["status"].asInt(), 0);
        }
        MainUISmallBtn* bell = main()->getView()->getBellSmallBtn();
        // Both pushes must be in before the count is read; read too early, 1 could just mean that
        // the second had not arrived.
        ASSERT_NO_FATAL_FAILURE(takePushes());
        EXPECT_EQ(main()->getInvitationMessage()->count(), 1u);
        EXPECT_TRUE(bell->isVisible());
        tap(testing_support::worldCentre(bell));
        ASSERT_NE(runningScene()->getChildByTag(ce::kAlertTag), nullptr);
        // Button 1 is the accepting one. The answer takes the invitation off the list, and the
        // bell hides once the list is empty, so the next case starts from nothing.
        tapAlertButton(1);
        ASSERT_TRUE(testing_support::runWhileLoading());
        EXPECT_EQ(main()->getInvitationMessage()->count(), 0u);
        EXPECT_FALSE(bell->isVisible());
    }
    FightGroupVO* group = GameData::getInstance()->getFightGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getLeader()->getId(), standin_testing::kWorldGuestRole);
    // No toggle was touched: joining the group switched the panel to the team by itself.
    EXPECT_EQ(main()->getPanelMode(), MainUIController::kPanelTeam);
    EXPECT_EQ(main()->getTeamItem()->count(), 2u) << "the leader, then the member";
    EXPECT_EQ(actor()->getApprenticeStatus(), 1);
    bool apprenticed = false;
    // The guest is the master here, so the other player must stand among the apprentices of the
    // guest's role on the server too.
    server->inspect([&](standin::State& state) {
        apprenticed = state.role(role)->apprentices.count(standin_testing::kWorldGuestRole) == 1;
    });
    EXPECT_TRUE(apprenticed);
}

TEST_F(HudRoadTest, ALostAcceptanceDropsItsInvitationAndSaysTheConnectionWasCut) {
    ASSERT_NO_FATAL_FAILURE(enterTown());
    ofRealm(2);
    ASSERT_NO_FATAL_FAILURE(hearNotices());
    ScriptedPlayer cato(*server);
    ASSERT_TRUE(cato.enterGame(standin_testing::kWorldGuestMac, standin_testing::kWorldGuestRole));
    MainUISmallBtn* bell = main()->getView()->getBellSmallBtn();
    // Cato's invitation of that command reaches the bell.
    auto invited = [&](const char* command, const char* field) {
        return [&, command, field] {
            ASSERT_EQ(cato.command(command, std::string(field) + "=" + std::to_string(role))["status"].asInt(), 0);
            ASSERT_NO_FATAL_FAILURE(takePushes());
            // Exactly one, which also shows that no earlier invitation was left behind by a lost
            // answer.
            ASSERT_EQ(main()->getInvitationMessage()->count(), 1u);
        };
    };
    // The bell touched, its alert accepted.
    auto accept = [&] {
        tap(testing_support::worldCentre(bell));
        tapAlertButton(1);
    };
    auto dropped = [&] {
        EXPECT_EQ(main()->getInvitationMessage()->count(), 0u) << "the answered invitation goes";
        EXPECT_FALSE(bell->isVisible());
    };
    // Each entry names the command to be lost, the step that prepares it, the step that sends it,
    // the check afterwards and the message expected. The invitation is sent in the preparing step
    // because an answer uses it up even when it is lost.
    expectEachTransportFault({
        {"joining a fight group", "acceptInvitation", invited("inviteFightGroup", "inviteeId"), accept,
         [&] {
             dropped();
             EXPECT_EQ(GameData::getInstance()->getFightGroup(), nullptr);
         },
         "S_ABORTED_CONNECTION"},
        {"taking an apprentice", "acceptApprenticeApplication", invited("applyApprentice", "masterId"), accept,
         [&] {
             dropped();
             EXPECT_NE(actor()->getApprenticeStatus(), 1);
             // The client's status could be right by accident, so the server is asked too: the
             // lost acceptance must not have made an apprentice there.
             server->inspect([&](standin::State& state) {
                 EXPECT_EQ(state.role(role)->apprentices.count(standin_testing::kWorldGuestRole), 0u);
             });
         },
         "S_ABORTED_CONNECTION"},
    }, nullptr);
}


TEST_F(HudRoadTest, TheEventNoticeAndTheOnlineRewardComeFromTheWorld) {
    ASSERT_NO_FATAL_FAILURE(enterTown());
    main()->checkEventNoticeStatus();
    ASSERT_TRUE(waitFor([] { return GameData::getInstance()->getEventNotice() != nullptr; }));
    // Called by hand, so that the button's title is written now and the test need not wait for the
    // timer.
    main()->timerHandler();
    MainUIView* view = main()->getView();
    EXPECT_EQ(view->getActivityBtn()->getBtnTitle()->getString(), "01:01");

    InitialBean* bean = GameData::getInstance()->getInitialBean();
    ASSERT_EQ(bean->getOnlineRewardRemainTime(), 0) << "due at once in this world";
    // Taken before the touch, because the reward is checked as a difference of 50.
    const int64_t money = actor()->getMoney();
    tap(testing_support::worldCentre(view->getCheckInBtn()));
    ASSERT_TRUE(waitFor([&] { return bean->getOnlineRewardRemainTime() > 0; }));
    // The time is in milliseconds: 3661000 is 3600 + 60 + 1 seconds, which the title below shows
    // as "01:01:01".
    EXPECT_EQ(bean->getOnlineRewardRemainTime(), 3661000);
    EXPECT_EQ(actor()->getMoney(), money + 50);
    EXPECT_NE(runningScene()->getChildByTag(ce::kAlertTag), nullptr) << "what was received";
    main()->timerHandler();
    EXPECT_EQ(view->getCheckInBtn()->getBtnTitle()->getString(), "01:01:01");
    EXPECT_FALSE(view->getCheckInBtn()->getHaveRotatingParticle());

    // Asked again before it is due: the server refuses with 8080.
    ce::removeAlert();
    // Goes past the button to send the request although the reward is not due. The remaining time
    // has to stay as it was, since a refusal must not start the countdown again.
    main()->pickOnlineReward();
    ASSERT_TRUE(waitFor([] { return GameService::getInstance()->getParkedCount() == 0; }));
    EXPECT_EQ(bean->getOnlineRewardRemainTime(), 3661000);
    engine::Node* message = runningScene()->getChildByTag(ce::kResultMsgTag);
    // The message node is tested first, so that a missing message fails the check and the search
    // never gets a null node.
    EXPECT_TRUE(message && testing_support::findByText(message, LOC_TEXT("VC_MAINUI_021")));
}

TEST_F(HudRoadTest, ALostEventNoticeOrOnlineRewardShowsTheNetworkErrorAndKeepsTheTimers) {
    ASSERT_NO_FATAL_FAILURE(enterTown());
    InitialBean* bean = GameData::getInstance()->getInitialBean();
    // Read once before the faults, so the sum after any of them is held against the same starting
    // amount.
    const int64_t money = actor()->getMoney();
    expectEachTransportFault({
        {"the event notice", "eventNotice", nullptr, [this] { main()->checkEventNoticeStatus(); },
         [] { EXPECT_EQ(GameData::getInstance()->getEventNotice(), nullptr); }},
        {"the online reward", "pickOnlineReward", nullptr,
         [this] { tap(testing_support::worldCentre(main()->getView()->getCheckInBtn())); },
         [this, bean, money] {
             // Still 0, so the player can touch the button again once the connection is back.
             EXPECT_EQ(bean->getOnlineRewardRemainTime(), 0) << "still due";
             EXPECT_EQ(actor()->getMoney(), money);
             EXPECT_EQ(runningScene()->getChildByTag(ce::kAlertTag), nullptr) << "nothing received";
         }},
    }, nullptr);
}

}  // namespace
