// The task screens as a player meets them on the town map, against the stand-in
// world: the task list with its five categories, the detail page with its
// buttons, abandon and hand-in, the accept and hand-in dialog and the realm
// notice that a hand-in raises. Drawn with the resources of a run.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Models/model/ActorAcquisitionVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Realm.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CENodeScrollView.h"
#include "ces/CEScrollView/CETabScrollView.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEScrollView/CETextScrollView.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/event/NotificationCenter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/JsonText.h"
#include "game/controller/AcceptTaskController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/RealmUpgradeController.h"
#include "game/controller/TaskController.h"
#include "game/controller/TaskDetailController.h"
#include "game/controller/TaskInfoObj.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MainUIGroup.h"
#include "game/view/MainUIView.h"
#include "game/view/TaskViewCell.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/TMView.h"
#include "game/view/control/UseableArticleTips.h"
#include "game/util/LeadingActorUtil.h"
#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorPackVO.h"
#include "game/view/control/MyTabbar.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "session/ZQTipsView.h"
#include "standin/StandinTesting.h"
#include "support/FrameSteps.h"
#include "support/PngFiles.h"
#include "support/PostCounter.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;
using testing_support::worldCentre;

namespace {

// Not one of the device addresses that the shared header names for the world's own roles, so the
// guest login meets a fresh device and the road creates the role instead of finding one.
const char* const kClientMac = "02:00:00:00:00:49";
// Compared with the "type" of a pack in the servers' state, to find the pack whose size decides
// whether an award fits.
constexpr int kBagType = 1;

// The screens are looked up anew on each call, so no test keeps a controller from before it was
// made. main() asks the cached lookup instead, and the dialog test checks that result for null
// before using it.
ViewManager* screens() { return ViewManager::getInstance(); }
TaskController* list() { return screens()->getTaskController(); }
TaskDetailController* detail() { return screens()->getTaskDetailController(); }
AcceptTaskController* dialog() { return screens()->getAcceptTaskController(); }
MainUIController* main() { return screens()->cachedMainUIController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// Each test sets the role's tasks in the servers' state, lets the client load them by opening a
// screen or reloading the panel, taps, and then compares the servers' state with what the client
// shows. A change to the servers' state alone does not update the client's lists.
class TaskRoadTest : public ClientRoadFixture {
protected:
    // The base fixture has to start the servers and point the client at them before the town can
    // be entered. A failed entry ends the setup at the assertion, and gtest then skips the test
    // body but still runs TearDown.
    void SetUp() override {
        ClientRoadFixture::SetUp();
        role = enterTheTownAsNewGuest(kClientMac, "Tamsin");
        ASSERT_NE(role, 0);
        // The town's own messages are not the task screens'.
        clearMessages();
        // The game's own observer of the notice, as entering the game registers it.
        engine::NotificationCenter::getInstance()->addObserver(
            GameUtil::getInstance(), OBSERVER_FN(GameUtil::realmUpgradedNotification), "NFN_REALM_UPGRADED");
    }
    // The observer, the auto-play steps and the view stack belong to singletons that outlive the
    // fixture, so they are cleared here or the next test would inherit them. An empty scene
    // replaces the town before the base fixture ends the client's services and stops the servers.
    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeObserver(GameUtil::getInstance(), "NFN_REALM_UPGRADED");
        ZQAI::getAI()->ai_doStartByCode("");
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    // Replaces the role's whole task table, task id to status: {{305, 3}} leaves 305 finished as
    // the only held task, and status 1 means under way. The client learns of it only with its next
    // request for the tasks.
    void holdTasks(const std::map<int, int>& tasks) {
        server->inspect([&](standin::State& state) { state.role(role)->tasks = tasks; });
    }
    // Copies the table inside inspect, so the result shows what the servers hold at that moment,
    // whatever the client's lists say.
    std::map<int, int> heldTasks() {
        std::map<int, int> held;
        server->inspect([&](standin::State& state) { held = state.role(role)->tasks; });
        return held;
    }
    // Searches the whole running scene for the localized text of the key. A message left over from
    // an earlier case would match as well, which is why looping tests call clearMessages between
    // cases.
    bool showing(const std::string& key) const {
        return testing_support::findByText(runningScene(), LOC_TEXT(key)) != nullptr;
    }
    // Puts the list and the detail page side by side through the view stack, the way the game
    // shows them. A failed assertion in here leaves only this helper, and the test goes on after
    // the call.
    void openTaskScreen() {
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarTask), viewOf(list()), viewOf(detail()));
        // The list asks for the tasks once it is on the stage.
        ASSERT_TRUE(waitFor([] { return viewOf(list())->isRunning(); }));
        // Covers the follow-up too: the reply with the held tasks makes the list ask for the
        // offers, and both have to be in before the categories are complete.
        wait();
    }
    // The names in category `index` of the list.
    std::vector<std::string> category(unsigned index) {
        std::vector<std::string> names;
        engine::Array* all = list()->getAllTaskList();
        // A category that does not exist reads like an empty one. Where the difference matters,
        // the number of categories is checked separately.
        if (index >= all->count()) return names;
        for (TaskInfoObj* row : engine::each<TaskInfoObj>(static_cast<engine::Array*>(all->objectAtIndex(index)))) {
            names.push_back(row->getTaskName());
        }
        return names;
    }
    // The section is the category's index in getAllTaskList, and the row is the place within it.
    // The tap lands on the cell's centre in the world, so it takes the same touch path as a
    // player's finger.
    void tapRow(unsigned section, unsigned row) {
        ce::CETableView* table = viewOf(list())->getTabScrollView()->getSectionTable(section);
        ASSERT_NE(table, nullptr);
        engine::TableViewCell* cell = table->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        tap(worldCentre(cell));
        step();
    }
    // Shows the held task of that id on the detail page.
    void showHeld(int taskId) {
        // Categories 0 to 3 hold the player's own tasks and category 4 the offers, so the search
        // stops before 4. The place found in the data is also the table's section and row, which
        // lets tapRow open it.
        for (unsigned c = 0; c < 4; ++c) {
            auto* rows = static_cast<engine::Array*>(list()->getAllTaskList()->objectAtIndex(c));
            for (unsigned r = 0; r < rows->count(); ++r) {
                auto* own = dynamic_cast<ActorTaskVO*>(static_cast<TaskInfoObj*>(rows->objectAtIndex(r))->getTaskObject());
                if (own && own->getTask()->getId() == taskId) {
                    tapRow(c, r);
                    return;
                }
            }
        }
        // Not fatal: the test goes on with whatever the detail page showed before, so later
        // expectations may fail as a result of this one.
        ADD_FAILURE() << "task " << taskId << " not listed";
    }
    // The definition of a listed held task; none when it is not listed.
    TaskVO* heldTask(int taskId) {
        // The same search as showHeld but without a tap, so the detail page stays as it is. It
        // reads the list's data, which still answers after the view stack has been dismissed.
        for (unsigned c = 0; c < 4; ++c) {
            for (TaskInfoObj* row :
                 engine::each<TaskInfoObj>(static_cast<engine::Array*>(list()->getAllTaskList()->objectAtIndex(c)))) {
                auto* own = dynamic_cast<ActorTaskVO*>(row->getTaskObject());
                if (own && own->getTask()->getId() == taskId) return own->getTask();
            }
        }
        return nullptr;
    }
    // A hidden button still has a centre, and a tap there would reach whatever else lies at that
    // point, so visibility is checked first.
    void tapButton(ce::CEButton* button) {
        ASSERT_TRUE(button->isVisible());
        tap(worldCentre(button));
        step();
    }
    // Finds the grid of optional awards by elimination: a grid under the column that is neither
    // page's grid of fixed awards. Both pages are excluded because the helper serves the detail
    // page and the dialog alike. Null means the task offers no choice.
    GridTile* optionalGrid(engine::Node* column) {
        GridTile* found = nullptr;
        column->walk([&](engine::Node* node) {
            auto* grid = dynamic_cast<GridTile*>(node);
            if (grid && grid != detail()->getAwardArticle() && grid != dialog()->getAwardArticle()) found = grid;
        });
        return found;
    }
    // Adds up the stacks of the article over all of the role's packs, so an award counts the same
    // whether it joins an existing stack or starts a new one.
    int bagStackCount(int articleId) {
        int count = 0;
        server->inspect([&](standin::State& state) {
            for (const std::string& key : state.role(role)->packs.getMemberNames()) {
                const Json::Value& properties = state.role(role)->packs[key]["properties"];
                for (const std::string& id : properties.getMemberNames()) {
                    if (properties[id]["articleId"].asInt() == articleId) count += properties[id]["count"].asInt();
                }
            }
        });
        return count;
    }

    // The kinds of the main panel's rows of the task (1 own, 2 offered), in row order.
    std::vector<int> panelRowsOf(int taskId) {
        // A task listed both as own and as offered would give two entries, so comparing with {1}
        // proves that the panel has it as the player's own and also that it is no longer offered.
        std::vector<int> kinds;
        for (TaskInfoObj* row : engine::each<TaskInfoObj>(main()->getTaskItem())) {
            auto* own = dynamic_cast<ActorTaskVO*>(row->getTaskObject());
            auto* offer = dynamic_cast<NPCTaskVO*>(row->getTaskObject());
            // A row holds either an own task or an offer, and both wrap the definition. A row that
            // is neither gives null and is passed over.
            TaskVO* task = own ? own->getTask() : offer ? offer->getTask() : nullptr;
            if (task && task->getId() == taskId) kinds.push_back(row->getTaskType());
        }
        return kinds;
    }

    // The world's articles, as the client's local database holds them.
    standin_testing::BuiltDatabase<GameDB> articles{"game.db"};
    // Set by SetUp. The helpers that read or change the servers' state find the role by this id,
    // so they work only once the town has been entered.
    int role = 0;
};

}  // namespace

// ---- the task list

TEST_F(TaskRoadTest, TheListSortsTheHeldTasksIntoTheirCategoriesAndTheOffersLast) {
    struct Case {
        const char* name;
        std::map<int, int> held;
        // The outer index is the category and the inner order is the row order, so a task in the
        // right category but the wrong row fails too.
        std::vector<std::vector<std::string>> categories;
        int tracked;  // the main screen's tracked task, 0 none
    };
    // What the world offers a role that holds nothing. A held task drops out of the offers: with
    // 302, "Elder's Errand", held, the other three remain. "Forge Ore" and "Pilgrim's Road" are
    // not among them even when the role holds neither.
    const std::vector<std::string> smithsOffers = {"Elder's Errand", "Daily Patrol", "Wolf Pelts",
                                                   "Golem's Shadow"};
    const Case cases[] = {
        {"nothing held", {}, {{}, {}, {}, {}, smithsOffers}, 0},
        {"types 1, 2 and 7 are listed nowhere", {{301, 1}, {308, 1}, {309, 3}}, {{}, {}, {}, {}, smithsOffers}, 0},
        {"two type-4 tasks in reply order, the last one tracked",
         {{302, 1}, {307, 3}},
         {{"Elder's Errand", "Pilgrim's Road"}, {}, {}, {}, {"Daily Patrol", "Wolf Pelts", "Golem's Shadow"}},
         307},
        {"one of each listed type",
         {{303, 3}, {304, 1}, {305, 1}, {306, 1}},
         {{}, {"Golem's Shadow"}, {"Daily Patrol", "Forge Ore"}, {"Wolf Pelts"}, {"Elder's Errand"}},
         0},
    };
    // All cases run in one stay in the town, so each one also shows that nothing of the previous
    // case's lists remains.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holdTasks(c.held);
        openTaskScreen();
        // The five categories exist even when nothing is held. This has to be checked first,
        // because category() would report a missing one as empty.
        ASSERT_EQ(list()->getAllTaskList()->count(), 5u);
        for (unsigned i = 0; i < 5; ++i) EXPECT_EQ(category(i), c.categories[i]) << "category " << i;
        // The main screen and the detail page choose from opposite ends: with 302 and 307 in
        // category 0, the last one, 307, is tracked while the first one, 302, is on the page.
        ActorTaskVO* tracked = main()->getMyTask();
        EXPECT_EQ(tracked ? tracked->getTask()->getId() : 0, c.tracked);
        // The first accepted task of the first category is on the detail page.
        EXPECT_EQ(detail()->getTask() && c.tracked ? detail()->getTask()->getId() : 0, c.tracked ? 302 : 0);
        // The list has to leave the stage before the next case. Otherwise the next opening would
        // find it still running and would not wait for a fresh load.
        TMView::getInstance()->dismiss();
        stepFrames(5);
    }
}

// The held tasks lost on the way at the first opening: nothing to list of them and
// no message, but the offers are asked for and shown all the same; the next
// opening lists the held task again.
TEST_F(TaskRoadTest, TheFirstOpeningShowsTheOffersWhenTheHeldTasksAreLost) {
    holdTasks({{302, 1}});
    const std::vector<std::string> offered = {"Daily Patrol", "Wolf Pelts", "Golem's Shadow"};
    // Armed before the tap, because opening the screen is what sends the request. Only the next
    // one is lost, so the second opening further down gets its reply.
    server->loseNext("myTasks");
    // The screen is opened with the panel's own button here and not through openTaskScreen, so the
    // path a player takes to it is covered as well.
    ce::CEButton* more = main()->getView()->getGroupView()->getTaskMoreBtn();
    tapButton(more);
    ASSERT_TRUE(waitFor([] { return viewOf(list())->isRunning(); }));
    wait();
    // A lost task list stays silent. The fault must neither raise a message nor stop the request
    // for the offers that normally follows the reply.
    EXPECT_EQ(testing_support::shownMessage(), "");
    for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(category(i), std::vector<std::string>()) << "category " << i;
    EXPECT_EQ(category(4), offered);
    // The accordion shows them, and the main screen has its offered task.
    ce::CETableView* offers = viewOf(list())->getTabScrollView()->getSectionTable(4);
    // Fatal, because the cell at index 2 is fetched next and needs three rows to be there.
    ASSERT_EQ(offers->numberOfCells(), offered.size());
    auto* last = dynamic_cast<TaskViewCell*>(offers->cellAtIndex(2));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->getTaskNameTL()->getString(), "Golem's Shadow");
    ASSERT_NE(main()->getTask(), nullptr);
    EXPECT_EQ(detail()->getTask(), nullptr) << "nothing held to show";

    TMView::getInstance()->dismiss();
    stepFrames(5);
    tapButton(more);
    ASSERT_TRUE(waitFor([] { return viewOf(list())->isRunning(); }));
    wait();
    EXPECT_EQ(category(0), std::vector<std::string>{"Elder's Errand"});
    EXPECT_EQ(category(4), offered);
}

TEST_F(TaskRoadTest, AnOfferedRowClosesTheStackAndWalksToItsNpc) {
    holdTasks({});
    openTaskScreen();
    auto* offers = static_cast<engine::Array*>(list()->getAllTaskList()->objectAtIndex(4));
    ASSERT_EQ(offers->count(), 4u);
    // Row 3 is the last of the four offers, "Golem's Shadow" with id 305, the id that auto-play is
    // expected to carry after the tap.
    auto* cell = dynamic_cast<TaskViewCell*>(viewOf(list())->getTabScrollView()->getSectionTable(4)->cellAtIndex(3));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getTaskStateTL()->getString(), LOC_TEXT("V_TASK_001"));
    tapRow(4, 3);
    EXPECT_EQ(viewOf(list())->getParent(), nullptr) << "the stack is closed";
    EXPECT_EQ(ZQAI::getAI()->getAcceptTaskId(), 305);
    // Steps are joined by "|": first the map the NPC stands on, then NPC 202 itself. The task to
    // accept is kept beside the steps, not in them.
    EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), "map:chaoge|npc:202,1");
}

// ---- the detail page

TEST_F(TaskRoadTest, TheDetailShowsItsButtonsByMandatoryFlagStatusAndPath) {
    struct Case {
        const char* name;
        int task;
        int status;
        bool autoComplete, stop, award;
    };
    // A finished task shows the award button. One under way shows auto-complete only if its task
    // has a path, which 304 has and 307 lacks. The stop button depends on the mandatory flag
    // alone, so of these cases only 306 goes without it.
    const Case cases[] = {
        {"finished, not mandatory", 305, 3, false, true, true},
        {"finished, mandatory", 306, 3, false, false, true},
        {"under way, not mandatory", 304, 1, true, true, false},
        {"under way with an empty path", 307, 1, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holdTasks({{c.task, c.status}});
        openTaskScreen();
        showHeld(c.task);
        TaskDetailView* view = viewOf(detail());
        EXPECT_EQ(view->getAutoCompleteBtn()->isVisible(), c.autoComplete);
        EXPECT_EQ(view->getStopTaskBtn()->isVisible(), c.stop);
        EXPECT_EQ(view->getAwardBtn()->isVisible(), c.award);
        // Two shown buttons stand apart.
        std::vector<engine::Rect> shown;
        for (ce::CEButton* b : {view->getAutoCompleteBtn(), view->getStopTaskBtn(), view->getAwardBtn()}) {
            if (b->isVisible()) shown.push_back(b->boundingBox());
        }
        // Two buttons show in the first and third cases only. The other two cases show one, which
        // has nothing to overlap.
        if (shown.size() == 2) EXPECT_FALSE(shown[0].intersectsRect(shown[1]));
        TMView::getInstance()->dismiss();
        stepFrames(5);
    }
}

TEST_F(TaskRoadTest, AbandonClearsThePageAndReloadsOrShowsWhyNot) {
    struct Case {
        const char* name;
        int task;
        bool abandoned;
        const char* message;
    };
    const Case cases[] = {
        {"an errand under way", 304, true, "VC_STUDY_SKILL_003"},
        {"a mandatory task", 306, false, "VC_STUDY_SKILL_004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second task, 303, stays held in both cases, so the list is not empty after the
        // abandon and its reload can be told from a list that was merely cleared.
        holdTasks({{c.task, 1}, {303, 1}});
        openTaskScreen();
        showHeld(c.task);
        // A mandatory task has no visible stop button to tap. Calling the handler directly still
        // sends the request, so the servers' refusal and its message are reached.
        if (!viewOf(detail())->getStopTaskBtn()->isVisible()) detail()->doAbandonTask(nullptr);
        else tapButton(viewOf(detail())->getStopTaskBtn());
        wait();
        EXPECT_TRUE(showing(c.message)) << testing_support::shownMessage();
        EXPECT_EQ(heldTasks().count(c.task), c.abandoned ? 0u : 1u);
        // The page loses its column exactly when the task was abandoned. After a refusal the
        // column has to stay, since the task is still held.
        EXPECT_EQ(viewOf(detail())->getScrollView() == nullptr, c.abandoned);
        // Task 304 stood in category 3. Finding that category empty means the list was fetched
        // again after the reply.
        if (c.abandoned) {
            EXPECT_EQ(category(3), std::vector<std::string>()) << "the list is reloaded";
        }
        clearMessages();
        TMView::getInstance()->dismiss();
        stepFrames(5);
    }
}

TEST_F(TaskRoadTest, AHandInNeedsAnOptionalChoiceAndSendsItEvenAfterAFixedTile) {
    holdTasks({{305, 3}});
    // Counts the notice from here on, so it has to exist before the hand-in that raises the realm.
    testing_support::PostCounter realms("NFN_REALM_UPGRADED");
    openTaskScreen();
    showHeld(305);
    // Task 305 has optional awards and none is chosen yet, so the page answers by itself with a
    // message and sends no command.
    tapButton(viewOf(detail())->getAwardBtn());
    EXPECT_TRUE(showing("VC_STUDY_SKILL_005"));
    EXPECT_EQ(heldTasks().count(305), 1u) << "nothing was sent";
    clearMessages();

    GridTile* optional = optionalGrid(viewOf(detail())->getScrollView());
    ASSERT_NE(optional, nullptr);
    // Sorted by article id: the red potion (2001) before the herb (2003).
    tap(worldCentre(optional->getTile(0)));
    // A tap on a fixed award after the choice must not drop or replace it: the selection still has
    // to be there when the hand-in reads it.
    tap(worldCentre(detail()->getAwardArticle()->getTile(0)));
    ASSERT_NE(detail()->getSelectGridTileItem(), nullptr);
    EXPECT_EQ(detail()->getSelectGridTileItem()->getId(), 3055);
    // Closing and reopening shows the same task again, but the choice belongs to one showing. A
    // kept one would hand in an award the player did not pick this time.
    TMView::getInstance()->dismiss();
    stepFrames(5);
    openTaskScreen();
    showHeld(305);
    EXPECT_EQ(detail()->getSelectGridTileItem(), nullptr) << "a new showing asks for a new choice";
    tap(worldCentre(optionalGrid(viewOf(detail())->getScrollView())->getTile(0)));
    // Read just before the hand-in because the role may own potions already. The award is measured
    // as the difference, three more.
    const int potions = bagStackCount(2001);
    tapButton(viewOf(detail())->getAwardBtn());
    wait();
    EXPECT_EQ(heldTasks().count(305), 0u);
    EXPECT_EQ(bagStackCount(2001), potions + 3) << "the chosen award was given";
    // The reply to this one hand-in raises the realm, and the notice must go out once: a second
    // post would announce the same realm twice.
    EXPECT_EQ(realms.posts, 1);
    ASSERT_NE(actor()->getRealm(), nullptr);
    EXPECT_EQ(actor()->getRealm()->getId(), 2);
    RealmUpgradeController* notice = screens()->cachedRealmUpgradeController();
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(notice->getView()->getParent(), nullptr);
    EXPECT_EQ(notice->getView()->getRealmUpgradeTL()->getString(), LOC_TEXT("VC_REALMUPGRADE_001") + "Foundation");
    // 305 was the only task held, so no first task takes its place on the page once the list has
    // been reloaded.
    EXPECT_EQ(viewOf(detail())->getScrollView(), nullptr) << "the page is cleared";
}

// A hand-in loads the main panel and the list again, and the list's first task is
// on the detail page again.
TEST_F(TaskRoadTest, AHandInReloadsThePanelAndTheListAndShowsTheFirstTaskAgain) {
    holdTasks({{302, 1}, {307, 3}});
    // Loads the panel before the hand-in so that it really has a row for 307. Without that row,
    // checked below, finding none afterwards would prove nothing.
    main()->doGetTaskList();
    wait();
    openTaskScreen();
    showHeld(307);
    ASSERT_NE(detail()->getTask(), nullptr);
    ASSERT_EQ(detail()->getTask()->getId(), 307);
    ASSERT_EQ(panelRowsOf(307), (std::vector<int>{1}));
    tapButton(viewOf(detail())->getAwardBtn());
    wait();
    EXPECT_EQ(heldTasks(), (std::map<int, int>{{302, 1}}));
    EXPECT_EQ(category(0), (std::vector<std::string>{"Elder's Errand"}));
    // 302 is now the first and only task of category 0, so the reload puts it on the page that had
    // shown 307.
    ASSERT_NE(detail()->getTask(), nullptr);
    EXPECT_EQ(detail()->getTask()->getId(), 302);
    EXPECT_TRUE(panelRowsOf(307).empty()) << "the panel was loaded again";
    EXPECT_EQ(panelRowsOf(302), (std::vector<int>{1}));
}

TEST_F(TaskRoadTest, AHandInWithoutOptionalAwardsSendsNoChoiceAndAFullBagIsRefused) {
    // The refused hand-in runs first. Task 306 is set again for each pass, and the second pass
    // differs only in the size of the bag.
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "a full bag" : "room in the bag");
        holdTasks({{306, 3}});
        server->inspect([&](standin::State& state) {
            Json::Value& packs = state.role(role)->packs;
            for (const std::string& key : packs.getMemberNames()) {
                if (packs[key]["type"].asInt() != kBagType) continue;
                // Equipment and property stacks both take a place. With a size equal to the places
                // used nothing more fits, and with ten added the award does.
                const int used = packs[key]["equipments"].size() + packs[key]["properties"].size();
                packs[key]["pack"]["size"] = full ? used : used + 10;
            }
        });
        openTaskScreen();
        showHeld(306);
        // Without optional awards the page needs no choice, so the tap sends the command at once.
        EXPECT_FALSE(detail()->getHasOptAwards());
        tapButton(viewOf(detail())->getAwardBtn());
        wait();
        EXPECT_EQ(heldTasks().count(306), full ? 1u : 0u);
        // Only the refusal has this text. With room in the bag the proof is that the task is gone
        // from the servers.
        if (full) EXPECT_TRUE(showing("VC_STUDY_SKILL_002")) << testing_support::shownMessage();
        clearMessages();
        TMView::getInstance()->dismiss();
        stepFrames(5);
    }
}

TEST_F(TaskRoadTest, RefusedHandInsShowTheirOwnTexts) {
    struct Case {
        int status;
        const char* message;
    };
    // Status 8016 shares its text with the full bag above, while 8020 has a text of its own.
    for (const Case& c : {Case{8016, "VC_STUDY_SKILL_002"}, Case{8020, "VC_MERCENARYDETAIL_004"}}) {
        SCOPED_TRACE(c.status);
        // The reply goes straight to the handler, so both refusals can be shown without bringing
        // the servers into the states that cause them.
        detail()->doAwardTaskResult(GameServiceVO::createWithJsonValue(
            game_test::parsed(R"({"name":"awardTask","status":)" + std::to_string(c.status) + "}")));
        EXPECT_TRUE(showing(c.message)) << testing_support::shownMessage();
        clearMessages();
    }
}

TEST_F(TaskRoadTest, ATransportFaultOfAnAbandonOrAHandInLeavesTheTaskAndThePage) {
    // Each entry gives the command to lose, the steps that bring up the screen, the tap that sends
    // the command, the checks afterwards and the key of the message expected. Both commands of the
    // page name a key, because their message is not the default network error.
    expectEachTransportFault({
        {"abandoning", "abandonTask",
         [this] {
             holdTasks({{304, 1}, {303, 1}});
             openTaskScreen();
             showHeld(304);
         },
         [this] { tapButton(viewOf(detail())->getStopTaskBtn()); },
         [this] {
             // Checked on both sides: the servers never carried out the abandon, and the client
             // must not have removed the task from its page or list on its own.
             EXPECT_EQ(heldTasks().count(304), 1u);
             EXPECT_NE(viewOf(detail())->getScrollView(), nullptr) << "the page still shows the task";
             EXPECT_NE(heldTask(304), nullptr) << "still listed";
         },
         "S_ABORTED_CONNECTION"},
        {"handing in", "awardTask",
         [this] {
             // 306 has no optional awards, so the award button sends the command without a choice
             // having to be made first.
             holdTasks({{306, 3}});
             openTaskScreen();
             showHeld(306);
         },
         [this] { tapButton(viewOf(detail())->getAwardBtn()); },
         [this] {
             EXPECT_EQ(heldTasks(), (std::map<int, int>{{306, 3}}));
             EXPECT_NE(viewOf(detail())->getScrollView(), nullptr);
             // The realm is raised by the reply's contents. With the reply lost it has to stay the
             // first one.
             EXPECT_EQ(actor()->getRealm() ? actor()->getRealm()->getId() : 0, 1) << "no realm raised";
         },
         "S_ABORTED_CONNECTION"},
    }, [this] {
        // Takes the stack off the stage so that the next case opens it afresh and loads its own
        // tasks.
        TMView::getInstance()->dismiss();
        stepFrames(5);
    });
}

// ---- the dialog

TEST_F(TaskRoadTest, TheDialogAcceptsFromTheNpcAndHandsInFromThePanel) {
    holdTasks({});
    ASSERT_NE(main(), nullptr);
    // The panel supplies the offer used below and does not notice the changed task table until it
    // asks again.
    main()->doGetTaskList();
    wait();
    NPCTaskVO* offer = main()->getTask();
    ASSERT_NE(offer, nullptr);
    // Mode 2 shows a task offered by an NPC with the accept button, and mode 1 an own task with
    // the award button. Mode and task are set before showDialog so that the dialog comes up with
    // them.
    dialog()->setTaskType(2);
    dialog()->setTask(offer->getTask());
    showDialog(viewOf(dialog()), true);
    stepFrames(30);
    AcceptTaskView* view = viewOf(dialog());
    EXPECT_EQ(view->getAcceptTL()->getString(), LOC_TEXT("VC_ACCEPTTASK_002"));
    EXPECT_FALSE(view->getReceiveAwardBtn()->isVisible());
    // The text has to match character for character, including the double space. Progress reads
    // 0/1 because nothing has been done for the task yet.
    EXPECT_NE(testing_support::findByText(view, "Face the  Stone Golem : Stone Golem (0/1)"), nullptr);
    tapButton(view->getAcceptTaskBtn());
    wait();
    EXPECT_EQ(heldTasks(), (std::map<int, int>{{305, 1}}));
    EXPECT_EQ(view->getParent(), nullptr) << "the dialog closed";
    // The panel was loaded again: the task is the player's own now, no longer offered.
    EXPECT_EQ(panelRowsOf(305), (std::vector<int>{1}));
    ASSERT_NE(main()->getMyTask(), nullptr);
    EXPECT_EQ(main()->getMyTask()->getTask()->getId(), 305);

    // Handed in from the panel: the dialog shows nothing of the accepted task.
    holdTasks({{306, 3}});
    main()->doGetTaskList();
    wait();
    // Equipment gained from a hand-in is offered for use at level 20 but no longer at 21, so the
    // level is fixed here to make the tip below certain.
    actor()->getLevel()->setLevel(20);
    dialog()->setIsSelected(true);
    dialog()->setTaskType(1);
    // The tracked task is only a fallback. The loop over the panel's rows prefers 306 itself, so
    // the test does not depend on which task the panel tracks.
    ActorTaskVO* own = main()->getMyTask() ? main()->getMyTask() : nullptr;
    for (TaskInfoObj* row : engine::each<TaskInfoObj>(main()->getTaskItem())) {
        auto* held = dynamic_cast<ActorTaskVO*>(row->getTaskObject());
        if (held && held->getTask()->getId() == 306) own = held;
    }
    ASSERT_NE(own, nullptr);
    dialog()->setTask(own->getTask());
    showDialog(view, true);
    stepFrames(30);
    EXPECT_EQ(view->getAcceptTL()->getString(), LOC_TEXT("VC_ACCEPTTASK_001"));
    EXPECT_EQ(optionalGrid(view->getScrollView()), nullptr);
    // The same dialog object showed the golem task a moment ago. Neither its goal nor its awards
    // may be left beside those of 306.
    EXPECT_EQ(testing_support::findByText(view, "Face the  Stone Golem : Stone Golem (0/1)"), nullptr);
    EXPECT_NE(testing_support::findByText(view, "Bring  ore  to the elder: Iron Ore (3/3)"), nullptr);
    // Entering the game may have left tips already, so the sword's tip is measured as one more
    // than before.
    const unsigned tips = main()->getUseableTips()->count();
    tapButton(view->getReceiveAwardBtn());
    wait();
    EXPECT_EQ(heldTasks().count(306), 0u);
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(main()->getUseableTips()->count(), tips + 1) << "the sword is offered below level 21";
}

TEST_F(TaskRoadTest, ATransportFaultOfTheDialogsAcceptClosesItAndOfItsHandInKeepsIt) {
    // One view serves both cases. The lambdas copy the pointer, so it stays valid for them while
    // the fault cases run.
    AcceptTaskView* view = viewOf(dialog());
    // The two faults end differently: a lost accept closes the dialog and shows the default
    // network error, while a lost hand-in keeps it open, so the player can try again, and shows
    // the aborted connection.
    expectEachTransportFault({
        {"accepting from the NPC", "acceptTask",
         [this] {
             holdTasks({});
             main()->doGetTaskList();
             wait();
             ASSERT_NE(main()->getTask(), nullptr);
             dialog()->setTaskType(2);
             dialog()->setTask(main()->getTask()->getTask());
             showDialog(viewOf(dialog()), true);
             stepFrames(30);
         },
         [this, view] { tapButton(view->getAcceptTaskBtn()); },
         [this, view] {
             // Gives the dialog frames to leave the stage before its parent is checked.
             stepFrames(30);
             EXPECT_EQ(view->getParent(), nullptr) << "the dialog closed";
             EXPECT_TRUE(heldTasks().empty()) << "nothing accepted";
         }},
        {"handing in from the panel", "awardTask",
         [this] {
             holdTasks({{306, 3}});
             main()->doGetTaskList();
             wait();
             dialog()->setIsSelected(true);
             dialog()->setTaskType(1);
             for (TaskInfoObj* row : engine::each<TaskInfoObj>(main()->getTaskItem())) {
                 auto* held = dynamic_cast<ActorTaskVO*>(row->getTaskObject());
                 if (held && held->getTask()->getId() == 306) dialog()->setTask(held->getTask());
             }
             showDialog(viewOf(dialog()), true);
             stepFrames(30);
         },
         [this, view] { tapButton(view->getReceiveAwardBtn()); },
         [this, view] {
             EXPECT_NE(view->getParent(), nullptr) << "the dialog stays";
             EXPECT_EQ(heldTasks(), (std::map<int, int>{{306, 3}}));
         },
         "S_ABORTED_CONNECTION"},
    }, [view] {
        // After the lost accept the dialog has closed by itself, so only the one that stayed open
        // is closed here.
        if (view->getParent()) closeDialog(view, false);
    });
}

// An accepted reply that names no accepted task is a failure: the panel keeps what
// it tracks and offers, no accept tip, the dialog closes.
TEST_F(TaskRoadTest, AnAcceptWithoutTheAcceptedTaskIsAFailure) {
    // Holding one task gives the panel both a tracked task and an offer, the two things a failed
    // accept must leave alone.
    holdTasks({{302, 1}});
    main()->doGetTaskList();
    wait();
    ActorTaskVO* tracked = main()->getMyTask();
    NPCTaskVO* offer = main()->getTask();
    ASSERT_NE(tracked, nullptr);
    ASSERT_NE(offer, nullptr);
    dialog()->setTaskType(2);
    dialog()->setTask(offer->getTask());
    showDialog(viewOf(dialog()), true);
    stepFrames(30);
    clearMessages();
    // Tips may already be on the scene, so the number is compared before and after instead of
    // being expected to be zero.
    const size_t tips = testing_support::findAllByClass<ZQTipsView>(runningScene()).size();
    // Status 0 alone does not make an accept succeed: an empty result list and a reply without any
    // result both have to count as failures.
    for (const char* reply : {R"({"status": 0, "resultData": []})", R"({"status": 0})"}) {
        SCOPED_TRACE(reply);
        dialog()->acceptTaskResult(GameServiceVO::createWithJsonValue(game_test::parsed(reply)));
        stepFrames(30);
        EXPECT_TRUE(showing("U_GAME_OPERATE_FAIL")) << testing_support::shownMessage();
        // The pointers are compared, not the ids. A panel loaded again would hold new objects, so
        // this also shows that no reload took place.
        EXPECT_EQ(main()->getMyTask(), tracked);
        EXPECT_EQ(main()->getTask(), offer);
        EXPECT_EQ(testing_support::findAllByClass<ZQTipsView>(runningScene()).size(), tips) << "no accept tip";
        EXPECT_EQ(viewOf(dialog())->getParent(), nullptr) << "the dialog closed";
        clearMessages();
    }
}

// The hand-in reply's walk over the gains, as the dialog opened from the panel
// meets it: the first usable gain goes to the use tip, and a raised realm is
// stored and announced once, for a novice with an equipment tip too.
TEST_F(TaskRoadTest, TheHandInOffersTheFirstUsableGainAndRaisesTheRealmOnce) {
    struct Case {
        const char* name;
        int level;
        int novice;
        std::string acquisitions;
        int tip;  // the article of the stack or piece offered, 0 for none
        bool equipmentGuide;
    };
    // The cases follow the walk in order. Equipment is offered up to level 20 and passed over at
    // 21. Property 2001 is skipped and the walk goes on to equipment 1001, while property 2040 is
    // taken and 1001 after it is never reached. A currency gives no tip.
    const Case cases[] = {
        {"equipment the player owns at level 20", 20, 0, R"([{"targetType":1,"targetId":1001}])", 1001, false},
        {"the same equipment at level 21", 21, 0, R"([{"targetType":1,"targetId":1001}])", 0, false},
        {"a novice's equipment tip", 20, 1, R"([{"targetType":1,"targetId":1001}])", 1001, true},
        {"a property of type 1 goes on to a later equipment", 20, 0,
         R"([{"targetType":2,"targetId":2001},{"targetType":1,"targetId":1001}])", 1001, false},
        {"an owned property of type 16 is offered and ends the walk", 20, 1,
         R"([{"targetType":2,"targetId":2040},{"targetType":1,"targetId":1001}])", 2040, false},
        {"a currency only", 20, 0, R"([{"targetType":3,"targetId":1,"amount":{"baseValue":5}}])", 0, false},
    };
    // A stack of the type-16 property in the property pack.
    ActorPackVO* bag = LeadingActorUtil::getActorPackByType(2);
    ASSERT_NE(bag, nullptr);
    // Added to the client's pack only, as the replies below never come from the servers. The walk
    // can offer a gain only as an article the player owns, so without this stack the case for 2040
    // would have nothing to offer.
    bag->updateActorArticle(ActorPropertyVO::createWithJsonValue(game_test::parsed(
        R"({"id":9600,"articleId":2040,"count":1,"actorPackId":)" + std::to_string(bag->getId()) + "}")));
    ASSERT_NE(LeadingActorUtil::getActorPropertyByPropertyId(2040), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the count of one holds per hand-in and not for the whole
        // loop.
        testing_support::PostCounter realms("NFN_REALM_UPGRADED");
        actor()->getLevel()->setLevel(c.level);
        actor()->setNovice(c.novice);
        main()->getUseableTips()->removeAllObjects();
        // The hook's call count only grows, so each case compares it with the value from before
        // its own reply.
        const unsigned mapGuides = ZQAI::getAI()->hookCalls("maskCall_GameMapLoad");
        dialog()->setTaskType(1);
        dialog()->setTask(TaskVO::createWithJsonValue(game_test::parsed(R"({"id":305})")));
        showDialog(viewOf(dialog()), true);
        stepFrames(30);
        GameServiceVO* reply = GameServiceVO::createWithJsonValue(game_test::parsed(R"({"status":0})"));
        // The reply carries the case's gains along with attribute "8", whose object is the new
        // realm with id 3. The realm has to be raised whatever the gains are.
        reply->setResultData(ActorAcquisitionVO::createWithJsonValue(game_test::parsed(
            R"({"acquisitions":)" + c.acquisitions + R"(,"attributes":{"8":{"id":3,"name":"Core"}}})")));
        // Calls the handler directly with the made-up reply. The wait afterwards lets the requests
        // it sends finish before anything is checked.
        dialog()->do_AwardTaskResult(reply);
        wait();
        ASSERT_EQ(main()->getUseableTips()->count(), c.tip ? 1u : 0u);
        if (c.tip) {
            auto* offered = static_cast<UseableArticleTips*>(main()->getUseableTips()->objectAtIndex(0));
            // Stacks and pieces of equipment share this base type, so one cast serves the property
            // and equipment cases alike.
            auto* article = dynamic_cast<ActorArticleVO*>(offered->getUserObject());
            ASSERT_NE(article, nullptr);
            EXPECT_EQ(article->getArticleId(), c.tip);
        }
        // The equipment tip for a novice takes the place of this hook call. A novice who is
        // offered a property still gets the call, as does a player who is no novice.
        EXPECT_EQ(ZQAI::getAI()->hookCalls("maskCall_GameMapLoad") - mapGuides, c.equipmentGuide ? 0u : 1u);
        // The actor keeps realm 3 from the first case on, yet each reply that names a realm is
        // announced, and exactly once.
        EXPECT_EQ(realms.posts, 1);
        EXPECT_EQ(actor()->getRealm()->getId(), 3);
        EXPECT_EQ(viewOf(dialog())->getParent(), nullptr);
        // The notice comes up in each case and would cover the next one, so it is closed if it is
        // on the stage.
        if (RealmUpgradeController* notice = screens()->cachedRealmUpgradeController()) {
            if (notice->getView()->getParent()) closeDialog(notice->getView(), false);
        }
        clearMessages();
        stepFrames(10);
    }
}

// ---- pictures

// With ZELK_SCREENSHOT_DIR set, the task screen, its detail, both dialog modes and
// the realm notice are written there.
TEST_F(TaskRoadTest, TheTaskScreensDraw) {
    // The frames kept below need real drawing, so it is switched on before the screen is opened.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    holdTasks({{302, 1}, {303, 3}, {305, 3}, {306, 1}});
    openTaskScreen();
    stepFrames(60);
    EXPECT_EQ(testing_support::shownMessage(), "");
    testing_support::keepFrame("task-list.png");
    // The list has to end where the detail page begins, with one unit allowed for rounding.
    EXPECT_LE(viewOf(list())->boundingBox().getMaxX(), viewOf(detail())->boundingBox().getMinX() + 1);
    // Every row's name ends before its state.
    for (unsigned section = 0; section < 5; ++section) {
        ce::CETableView* table = viewOf(list())->getTabScrollView()->getSectionTable(section);
        // A section without a table and a row without a cell are passed over, so only the rows
        // that exist are measured.
        for (unsigned row = 0; table && row < table->numberOfCells(); ++row) {
            auto* cell = dynamic_cast<TaskViewCell*>(table->cellAtIndex(row));
            if (!cell) continue;
            EXPECT_LE(cell->getTaskNameTL()->boundingBox().getMaxX(), cell->getTaskStateTL()->boundingBox().getMinX())
                << cell->getTaskNameTL()->getString();
        }
    }
    showHeld(305);
    stepFrames(30);
    testing_support::keepFrame("task-detail.png");
    // The column stays inside its frame.
    ce::CENodeScrollView* column = viewOf(detail())->getScrollView();
    ASSERT_NE(column, nullptr);
    EXPECT_LE(column->getViewSize().width, 196);
    TMView::getInstance()->dismiss();
    stepFrames(10);

    // Both modes are drawn from the definition of the same held task, first as an offer and then
    // as a hand-in. It is found through the list's data, which remains although the stack has been
    // dismissed.
    for (int mode : {2, 1}) {
        dialog()->setTaskType(mode);
        dialog()->setTask(heldTask(305));
        showDialog(viewOf(dialog()), true);
        stepFrames(60);
        testing_support::keepFrame(mode == 1 ? "task-hand-in.png" : "task-accept.png");
        closeDialog(viewOf(dialog()), false);
        stepFrames(10);
    }
    // The notice is filled by hand because no hand-in takes place in this test. The realm has to
    // be set before the dialog is shown.
    RealmUpgradeController* notice = screens()->getRealmUpgradeController();
    notice->setRealm(Realm::createWithJsonValue(game_test::parsed(R"({"id":2,"name":"Foundation"})")));
    showDialog(notice->getView(), true);
    stepFrames(60);
    testing_support::keepFrame("realm-notice.png");
    EXPECT_FALSE(notice->getView()->getTextScrollView()->getText().empty());
}

// Replies the stand-in world never gives: a list whose walk ends at an element
// that is no task, offers of other statuses, and an NPC on a map id that may not
// stand in an auto-play step.
TEST_F(TaskRoadTest, AWalkEndsAtANonTaskOnlyOpenOffersAreListedAndOnlyPlainMapsAreWalkedTo) {
    // Opening first lets the screen's own requests finish, so their replies cannot overwrite the
    // made-up lists afterwards.
    openTaskScreen();
    // Wraps a ready-made result in a successful reply. This allows lists with elements that
    // parsing a real reply would not produce.
    auto envelope = [](engine::Object* result) {
        GameServiceVO* reply = GameServiceVO::createWithJsonValue(game_test::parsed(R"({"status":0})"));
        reply->setResultData(result);
        return reply;
    };
    engine::Array* own = engine::Array::create();
    own->addObject(ActorTaskVO::createWithJsonValue(game_test::parsed(R"({"status":1,"task":{"id":1,"name":"A","type":3}})")));
    // The walk over the held tasks ends at this string, so "A" before it is listed and "B" behind
    // it is not, though both are of type 3.
    own->addObject(engine::String::create("no task"));
    own->addObject(ActorTaskVO::createWithJsonValue(game_test::parsed(R"({"status":1,"task":{"id":2,"name":"B","type":3}})")));
    // The list's reply asks for the offers; the world's offers come back first.
    list()->getTaskListResult(envelope(own));
    wait();
    engine::Array* offers = engine::Array::create();
    // Only status 2 is an open offer, so of the three just "Odd map" remains. Its location
    // contains "|", the sign that separates auto-play steps.
    offers->addObject(NPCTasksVO::createWithJsonValue(game_test::parsed(
        R"({"acceptableTasks":[{"npcId":202,"npcLocation":"chaoge","status":1,"task":{"id":11,"name":"Shut","type":3}},)"
        R"({"npcId":202,"npcLocation":"chaoge|fbboss","status":2,"task":{"id":12,"name":"Odd map","type":3}},)"
        R"({"npcId":202,"npcLocation":"chaoge","status":3,"task":{"id":13,"name":"Done","type":5}}]})")));
    list()->getAcceptableTasksResult(envelope(offers));
    EXPECT_EQ(category(2), std::vector<std::string>{"A"});
    EXPECT_EQ(category(4), std::vector<std::string>{"Odd map"});
    // The main screen takes its offered task from the same filtered list, so the closed offer 11
    // that comes first is not chosen.
    EXPECT_EQ(main()->getTask()->getTask()->getId(), 12);
    // Clears earlier steps, so any found after the tap could only come from the tap itself.
    ZQAI::getAI()->ai_doStartByCode("");
    tapRow(4, 0);
    EXPECT_EQ(viewOf(list())->getParent(), nullptr) << "the stack closes";
    // In "map:chaoge|npc:202,1" the "|" ends a step, so a map id of "chaoge|fbboss" would be read
    // as two steps. The tap still closes the stack, but no walk is started.
    EXPECT_EQ(ZQAI::getAI()->getStartedSteps(), "") << "no step holds that map id";
}
