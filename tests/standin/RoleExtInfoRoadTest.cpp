// The extended character info beside the character screen, against the stand-in
// game server: the player's own character (all four pages) and another player's
// card (the basic page alone), the rank and its privileges, the state times and the
// one-second tick, the currencies, and the titles with the shown one marked and a
// touched one becoming the shown title at the server.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Models/model/ActorInfoVO.h"
#include "Models/model/EffectState.h"
#include "Models/model/FigureState.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Title.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/RoleExtInfoController.h"
#include "game/controller/RoleInfoController.h"
#include "game/controller/RolePackController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/SelectTableViewCell.h"
#include "game/view/control/TMView.h"
#include "game/view/control/TabbarHandler.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "server/GameCommand.h"
#include "services/GameService.h"
#include "standin/StandinTesting.h"
#include "support/PngFiles.h"

using standin_testing::ClientRoadFixture;

namespace {

const char* const kClientMac = "02:00:00:00:00:72";

ViewManager* screens() { return ViewManager::getInstance(); }
// The cached controller may be null: openFor() tests for that before it asks for the view, and the
// last test expects null once the player is out of the game. It survives a mere dismissal of the
// dialog.
RoleExtInfoController* extInfo() { return screens()->cachedRoleExtInfoController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }
std::string valueOf(ItemLabel* label) { return label->getLabel()->getString(); }

// Builds one state from the same JSON shape a reply would carry. The duration type doubles as both
// ids, so two states of one type in a list would share their id. The unit of remain depends on the
// type: the tests pass 3725500 with type 1 and read it as milliseconds, while the 7 of type 4 is
// printed as it stands.
ActorState* stateOf(int durationType, int remain, const char* description) {
    Json::Value record;
    record["id"] = durationType;
    record["state"]["id"] = durationType;
    record["state"]["durationType"] = durationType;
    record["state"]["remain"] = remain;
    record["state"]["description"] = description;
    return ActorState::createWithJsonValue(record);
}

// Each test starts with a fresh guest whose server record has been edited and then fetched again,
// opens the dialog with openFor(), and moves between pages with chooseTab() or by calling the
// controller. Results are read from the labels and, for titles, from the server's own record.
class RoleExtInfoRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        // The base fixture comes first because the server and the entry into the game used below
        // belong to it.
        ClientRoadFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        // The visible area is reset after the new design size is set, so that it isn't left over
        // from an earlier size.
        VisibleRect::reset();
        role = enterAsNewGuest(kClientMac, "Mira");
        // Zero means no role was entered. Stopping here keeps the callback below from looking up
        // and dereferencing a role that isn't there.
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
        // These values exist only at the server until the actor is fetched again. Country 1 is
        // later expected as "Wei", and token 7 and gold 20 are what the fortune page must show.
        server->inspect([this](standin::State& state) {
            standin::Role& r = *state.role(role);
            standin::giveRoleActionsKit(state, r);
            r.country = 1;
            r.token = 7;
            r.gold = 20;
        });
        // Must follow the edit above; otherwise the client would go on with the actor it received
        // on entering.
        refreshLeadingActor();
    }
    // Undoes things from the top down: the alert, the dialog, then the scene, which is replaced by
    // an empty one. The base fixture goes last, as the steps before it still work on the running
    // game.
    void TearDown() override {
        ce::removeAlert();
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    // A reply of another type, or none, casts to null, and the assertion then returns before null
    // can reach GameData. The method returns void because the ASSERT macros need that.
    void refreshLeadingActor() {
        auto* fresh = dynamic_cast<LeadingActorVO*>(exchangeGame([] { GameService::getInstance()->getLeadingActor(); }));
        ASSERT_NE(fresh, nullptr);
        GameData::getInstance()->updateLeadingActor(fresh);
    }
    // Waits until no request is parked and the loading message has left the scene. Both hold
    // already when nothing has been sent yet, so callers step some frames first. A time-out is
    // recorded as a failure, but the test goes on.
    void waitForReplies() {
        EXPECT_TRUE(waitFor([this] {
            return GameService::getInstance()->getParkedCount() == 0 && !runningScene()->getChildByTag(ce::kLoadingTag);
        }));
    }
    // The character tab of the player's own character or of another player's card:
    // the extended info on the right.
    RoleExtInfoView* openFor(FigureVO* figure) {
        GameUtil::setRoleBarIndex(0);
        // Ownership is decided by comparing pointers, so the caller has to pass the very object
        // actor() returns; an equal copy would be opened as another player's card.
        const bool own = figure == actor();
        if (!own) GameData::getInstance()->setActorInfo(dynamic_cast<ActorInfoVO*>(figure));
        // The dialog first opens with the pack on its right side. The tab handler called next,
        // with 1003, is what swaps in the extended info, and the check on currentRightView()
        // proves that the swap took place.
        TMView::getInstance()->showView(screens()->createTabbar(own ? kTabbarActor : kTabbarOtherActor),
                                        viewOf(screens()->actorEquipmentController(figure, own ? 1 : 2)),
                                        viewOf(screens()->getRolePackController()));
        if (own) {
            actorTabbarHandler(1003);
        } else {
            otherActorTabbarHandler(1003);
        }
        stepFrames(30);
        waitForReplies();
        ComplexView* page = TMView::getInstance()->topComplexView();
        EXPECT_EQ(page ? page->currentRightView() : nullptr, viewOf(extInfo()));
        return extInfo() ? extInfo()->getView() : nullptr;
    }
    // Looks the item up by its tag, not by its position, and returns null when no item carries it.
    engine::Node* tabItem(RoleExtInfoView* view, int tag) {
        for (engine::Node* item : engine::each<engine::Node>(view->getTabBar()->getItems())) {
            if (item->getTag() == tag) return item;
        }
        return nullptr;
    }
    // Taps a tab as the player does and waits for what its page asks.
    void chooseTab(RoleExtInfoView* view, int tag) {
        // The tags used here match the pages: 0 basic, 1 states, 2 fortune, 3 titles.
        engine::Node* item = tabItem(view, tag);
        // A failed assertion leaves only this helper, not the calling test, so callers check
        // shownPage() afterwards.
        ASSERT_NE(item, nullptr);
        tap(testing_support::worldCentre(item));
        // Gives the tap time to be handled and its request to go out; without it waitForReplies()
        // could succeed before anything was asked.
        stepFrames(5);
        waitForReplies();
    }
    // The page is found by the tag it has as a child of the view, so the result is null when no
    // page is attached.
    engine::Node* shownPage(RoleExtInfoView* view) { return view->getChildByTag(RoleExtInfoController::kPageTag); }
    int shownTitleAtServer() {
        // Starts at -1 because 0 is a real answer, meaning that no title is shown.
        int shown = -1;
        server->inspect([&](standin::State& state) { shown = state.role(role)->shownTitle; });
        return shown;
    }

    // The role's id at the server, 0 until SetUp has entered the game; the inspect callbacks look
    // the record up by it.
    int role = 0;
};

TEST_F(RoleExtInfoRoadTest, TheOwnCharacterHasFourTabsAnotherPlayersCardTheBasicOne) {
    // Drawing is switched on by the tests that keep a picture; the others leave it alone.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    Json::Value card;
    card["name"] = "Bram";
    card["country"] = "Shu";
    card["clan"] = "";
    card["rank"] = "Captain";
    card["ros"] = 42;
    card["realm"]["name"] = "Mortal";
    ActorInfoVO* other = ActorInfoVO::createWithJsonValue(card);
    // The card has to outlive the many frames stepped for the first case before it is opened in
    // the second, hence the reference held until the end of the test.
    other->retain();
    // A null clan stands for the localized "none" text, while an empty string expects an empty
    // label. The own character has no clan and gets the text; the card carries "" and shows just
    // that. The card gives a rank name but no progress, so its bar stays at 0 of 0.
    const struct {
        const char* what;
        FigureVO* figure;
        bool ownTabs;
        const char *country, *clan, *ros, *rankTitle;
        float rankValue, rankMax;
        const char* picture;
    } cases[] = {
        {"own", actor(), true, "Wei", nullptr, "0", "Private", 0, 100, "extinfo-basic.png"},
        {"another player", other, false, "Shu", "", "42", "Captain", 0, 0, "extinfo-other.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RoleExtInfoView* view = openFor(c.figure);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(extInfo()->getActor(), c.figure);
        EXPECT_EQ(view->getTabBar()->getSelectTag(), 0);
        // Tab 0 is common to both figures; tabs 1 to 3 must be visible for the own character and
        // hidden for the card.
        for (int tag = 1; tag <= 3; ++tag) EXPECT_EQ(tabItem(view, tag)->isVisible(), c.ownTabs) << tag;
        inner::BasicInfoView* basic = extInfo()->getBasiceInfoView();
        EXPECT_EQ(shownPage(view), basic);
        EXPECT_EQ(valueOf(basic->getCountryVL()), c.country);
        EXPECT_EQ(valueOf(basic->getClanVL()), c.clan ? c.clan : LOC_TEXT("VC_ROLEEXTINFO_012"));
        EXPECT_EQ(valueOf(basic->getRosVL()), c.ros);
        EXPECT_EQ(valueOf(basic->getRealmVL()), "Mortal");
        EXPECT_EQ(basic->getRankBar()->getTitle(), c.rankTitle);
        EXPECT_EQ(basic->getRankBar()->getProgressValue(), c.rankValue);
        EXPECT_EQ(basic->getRankBar()->getMaxValue(), c.rankMax);
        EXPECT_EQ(basic->getRankAffectNode()->isVisible(), c.ownTabs);
        if (c.ownTabs) {
            EXPECT_EQ(valueOf(basic->getSalaryVL()), "50" + LOC_TEXT("VC_ROLEEXTINFO_013"));
            EXPECT_EQ(valueOf(basic->getHonorADNVL()), "+5%");
            EXPECT_EQ(valueOf(basic->getFollowVL()), "+2" + LOC_TEXT("VC_ROLEEXTINFO_014"));
            EXPECT_EQ(valueOf(basic->getSkipFightVL()), "+3" + LOC_TEXT("VC_ROLEEXTINFO_015"));
            EXPECT_EQ(valueOf(basic->getBuyFitnessmVL()), "+1" + LOC_TEXT("VC_ROLEEXTINFO_015"));
        }
        stepFrames(1);
        testing_support::keepFrame(c.picture);
        TMView::getInstance()->dismiss();
        stepFrames(10);
        // The controller is still cached after the dialog has gone, so it must let go of the
        // figure itself, or the next opening could start with the old one.
        EXPECT_EQ(extInfo()->getActor(), nullptr) << "leaving drops the figure";
    }
    other->release();
}

TEST_F(RoleExtInfoRoadTest, ChoosingTheShownTabAgainRefillsThePage) {
    RoleExtInfoView* view = openFor(actor());
    ASSERT_NE(view, nullptr);
    inner::BasicInfoView* basic = extInfo()->getBasiceInfoView();
    // Changes the client's object alone; the label keeps "0" until the page is filled again.
    actor()->setRos(77);
    EXPECT_EQ(valueOf(basic->getRosVL()), "0") << "nothing redraws by itself";
    // Calls the tab bar's callback directly with the tag that is already selected. The page object
    // must stay the same and only its texts change, here from "0" to "77".
    extInfo()->didClickButton(0, view->getTabBar());
    EXPECT_EQ(shownPage(view), basic);
    EXPECT_EQ(valueOf(basic->getRosVL()), "77");
    // Looking a page up by tag can't reveal a second one with the same tag, so the children are
    // counted: a refill that attached the page again would give 2.
    unsigned pages = 0;
    for (engine::Node* child : engine::each<engine::Node>(view->getChildren())) {
        pages += child->getTag() == RoleExtInfoController::kPageTag;
    }
    EXPECT_EQ(pages, 1u);
    // 7 lies outside the page numbers 0 to 3, so the old page has to be taken off and no other put
    // in its place.
    extInfo()->changeShowState(7);
    EXPECT_EQ(extInfo()->getCurrentPage(), nullptr);
    EXPECT_EQ(shownPage(view), nullptr) << "another number shows no page";
}

TEST_F(RoleExtInfoRoadTest, StateTimesCountDownWithTheTickWhileTheirPageShows) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    engine::Array* states = engine::Array::create();
    states->addObject(stateOf(1, 3725500, "Swift"));
    states->addObject(stateOf(4, 7, "Blessed"));
    // Set before the dialog opens, so that the state page finds both rows when it is filled.
    actor()->setStates(states);
    RoleExtInfoView* view = openFor(actor());
    ASSERT_NE(view, nullptr);
    chooseTab(view, 1);
    inner::StateInfoView* page = extInfo()->getStateInfoView();
    ASSERT_EQ(shownPage(view), page);
    // Fetches the cell anew on each call, since the table may replace its cells. A missing row
    // yields a text that no expectation matches, instead of a null dereference.
    auto timeAt = [page](unsigned row) {
        auto* cell = dynamic_cast<inner::StateTableViewCell*>(page->getTableView()->cellAtIndex(row));
        return cell ? cell->getTimeLabel()->getString() : std::string("no row");
    };
    auto nameAt = [page](unsigned row) {
        auto* cell = dynamic_cast<inner::StateTableViewCell*>(page->getTableView()->cellAtIndex(row));
        return cell ? cell->getNameLabel()->getString() : std::string("no row");
    };
    EXPECT_EQ(nameAt(0), "Swift");
    // 3725500 ms are 3725 whole seconds: 1 hour (3600), 2 minutes (120) and 5 seconds. The
    // remaining half second is cut off.
    EXPECT_EQ(timeAt(0), "01:02:05");
    EXPECT_EQ(nameAt(1), "Blessed");
    EXPECT_EQ(timeAt(1), LOC_FORMAT("VC_ROLEEXTINFO_016", 7));
    stepFrames(1);
    testing_support::keepFrame("extinfo-states.png");

    // The cases run in order and build on each other. The first tick takes the row from 01:02:05
    // to 01:02:04; the next two must leave it there, once because another page is shown and once
    // because the dialog is gone. Reordering them would change the expected texts.
    const struct {
        const char* what;
        std::function<void()> before;
        const char* swift;  // the row's text after the tick
    } cases[] = {
        {"the state page shows", [] {}, "01:02:04"},
        {"the fortune page shows", [this, view] { chooseTab(view, 2); }, "01:02:04"},
        {"the dialog is off screen", [] { TMView::getInstance()->dismiss(); }, "01:02:04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        // Delivers the tick by hand, so the count doesn't depend on how long the test runs.
        GameUtil::getInstance()->timerHandler(1);
        EXPECT_EQ(timeAt(0), c.swift);
        EXPECT_EQ(timeAt(1), LOC_FORMAT("VC_ROLEEXTINFO_016", 7)) << "not counted down";
    }
    // The label alone could hide a change in the data, so the stored value is checked as well:
    // after three ticks it is still 7.
    auto* blessed = dynamic_cast<FigureState*>(actor()->getStates()->objectAtIndex(1));
    EXPECT_EQ(blessed->getState()->getRemain(), 7);
}

TEST_F(RoleExtInfoRoadTest, TheFortunePageShowsTheTokenWithoutTheGold) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    // Honor and nectar are set on the client's actor before opening, while gold and token come
    // from the server record written in SetUp.
    actor()->setHonor(30);
    actor()->setNectar(4);
    RoleExtInfoView* view = openFor(actor());
    ASSERT_NE(view, nullptr);
    chooseTab(view, 2);
    inner::FortuneInfoView* page = extInfo()->getFortuneInfoView();
    ASSERT_EQ(shownPage(view), page);
    // SetUp fixes no amount of money, so the label is compared with what the actor holds.
    EXPECT_EQ(valueOf(page->getMoneyVL()), std::to_string(actor()->getMoney()));
    EXPECT_EQ(valueOf(page->getGoldVL()), "20");
    // Token 7 and gold 20 differ on purpose of the check: a label that added them up would read
    // 27.
    EXPECT_EQ(valueOf(page->getTokenVL()), "7") << "code 99: the token alone";
    EXPECT_EQ(valueOf(page->getHonorVL()), "30");
    EXPECT_EQ(valueOf(page->getNectarVL()), "4");
    stepFrames(1);
    testing_support::keepFrame("extinfo-fortune.png");
}

TEST_F(RoleExtInfoRoadTest, LostTitlesShowTheNetworkErrorAndAnEmptyPage) {
    RoleExtInfoView* view = openFor(actor());
    ASSERT_NE(view, nullptr);
    // The page object can be had before its tab is ever chosen, which lets the check below compare
    // against it.
    inner::TitleInfoView* page = extInfo()->getTitleInfoView();
    expectEachTransportFault({
        {"the titles", "titles", nullptr,
         [this, view] {
             // Only taps and doesn't wait, unlike chooseTab(); the fault helper takes over from
             // there.
             engine::Node* item = tabItem(view, 3);
             ASSERT_NE(item, nullptr);
             tap(testing_support::worldCentre(item));
         },
         [this, view, page] {
             EXPECT_EQ(shownPage(view), page) << "the page shows, empty";
             // No list at all and a list without entries both count as empty.
             EXPECT_EQ(page->getTitles() ? page->getTitles()->count() : 0u, 0u);
             EXPECT_EQ(page->getSelTableView()->numberOfCells(), 0u);
         }},
    }, nullptr);
}

TEST_F(RoleExtInfoRoadTest, TheTitlesMarkTheShownOneAndATouchedOneIsShown) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    RoleExtInfoView* view = openFor(actor());
    ASSERT_NE(view, nullptr);
    inner::TitleInfoView* page = extInfo()->getTitleInfoView();
    auto nameAt = [page](unsigned row) {
        auto* cell = dynamic_cast<SelectTableViewCell*>(page->getSelTableView()->cellAtIndex(row));
        return cell ? cell->getNameLabel(SelectTableViewCell::kNormalState)->getString() : std::string("no row");
    };
    // The marked value is a row, not a title id: title 2 sits in row 1, and the no-title entry is
    // the last row, 2.
    const struct {
        const char* what;
        std::function<void()> before;
        unsigned marked;
    } cases[] = {
        {"no title shown: the no-title entry", [] {}, 2},
        {"title 2 shown",
         [this] {
             Json::Value record;
             record["id"] = 2;
             // The title is changed through another controller, not by touching the list, so the
             // mark has to come from the actor's title when the page is next filled.
             screens()->getRoleInfoController()->switchTitle(ActorTitle::createWithJsonValue(record));
             waitForReplies();
             ASSERT_NE(actor()->getTitle(), nullptr);
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        // Leaving for the basic page and coming back makes the title page load again; otherwise
        // the second case would look at the rows and mark of the first.
        chooseTab(view, 0);
        chooseTab(view, 3);
        ASSERT_EQ(shownPage(view), page);
        ASSERT_EQ(page->getTitles()->count(), 3u);
        EXPECT_EQ(nameAt(0), "Wanderer");
        EXPECT_EQ(nameAt(1), "Wolf Bane");
        EXPECT_EQ(nameAt(2), LOC_TEXT("VC_ROLEEXTINFO_012"));
        EXPECT_EQ(page->getSelTableView()->getTouchedIdx(), c.marked);
    }
    stepFrames(1);
    testing_support::keepFrame("extinfo-titles.png");

    // Touching a row shows that title, the no-title entry none.
    const struct {
        unsigned row;
        int shown;
    } touches[] = {{0, 1}, {2, 0}};
    for (const auto& t : touches) {
        auto* cell = page->getSelTableView()->cellAtIndex(t.row);
        ASSERT_NE(cell, nullptr);
        tap(testing_support::worldCentre(cell));
        stepFrames(2);
        waitForReplies();
        EXPECT_EQ(shownTitleAtServer(), t.shown) << t.row;
        // The client must agree with the server; a null title counts as 0 here to match the
        // server's way of saying none.
        EXPECT_EQ(actor()->getTitle() ? actor()->getTitle()->getId() : 0, t.shown) << t.row;
    }

    // A refused list: the session ended at the server. The loading message goes and
    // the status check takes the player out of the game, the screens with it.
    server->inspect([](standin::State& state) { state.endGameSession(GameService::getInstance()->getToken()); });
    // Asks for the titles with a token the server no longer accepts. The view and page pointers
    // taken earlier must not be used after this, as the screens go away with the session.
    extInfo()->changeShowState(RoleExtInfoController::kTitlePage);
    waitForReplies();
    stepFrames(10);
    EXPECT_EQ(runningScene()->getChildByTag(ce::kLoadingTag), nullptr);
    EXPECT_EQ(extInfo(), nullptr);
}

}  // namespace
