// The skills screen against the stand-in game server: a new role level 12 with the
// skill slots of skills.json (the fight set: the default DML, the active
// FLAMEBLADE and the passive IRONSKIN; standing by: WHIRLWIND that can be raised,
// STONEGUARD and BERSERK learned, THUNDER that can be studied, MEDITATE and IMP out
// of reach). The two pages, the detail's refusals and its three requests, each
// checked at the server and on the client's pages.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "Models/model/ActorSkillResultVO.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/Skill.h"
#include "Models/model/SkillVO.h"
#include "engine/sprite/NineSlice.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEMenuItem.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "game/controller/OnFightSkillsController.h"
#include "game/controller/ScreenMsgController.h"
#include "game/controller/SkillDetailController.h"
#include "game/controller/StandbySkillsController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/SkillUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/OnFightSkillsControl.h"
#include "game/view/control/RoleBar.h"
#include "game/view/control/TMView.h"
#include "game/view/control/TabbarHandler.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "server/Form.h"
#include "server/GameCommand.h"
#include "services/GameService.h"
#include "standin/StandinTesting.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;

namespace {

const char* const kClientMac = "02:00:00:00:00:72";
// The slots of skills.json.
constexpr int kSlash = 1;       // default, on fight, level 1 of 3, level 2 from 10 for 200
constexpr int kFlameBlade = 2;  // active, on fight
constexpr int kIronSkin = 3;    // passive, on fight, top level
constexpr int kWhirlwind = 4;   // active, level 1 of 2, level 2 from 8 for 300
constexpr int kStoneGuard = 5;  // passive, top level
constexpr int kThunder = 6;     // ultimate, not learned, level 1 from 10 for 500
constexpr int kMeditate = 7;    // active, level 1 from 40
constexpr int kBerserk = 8;     // ultimate, level 1, level 2 from 50
constexpr int kImpale = 9;      // default, level 1 from 60
// Lies between the slots' level limits: enough for level 2 of kSlash (10) and kWhirlwind (8) and
// level 1 of kThunder (10), too low for kMeditate (40), kBerserk's level 2 (50) and kImpale (60).
// Changing it moves slots between the standby list's states.
constexpr int kLevel = 12;

// These helpers ask the singletons afresh on each call, so no test keeps a controller or view
// pointer of its own across screens.
ViewManager* screens() { return ViewManager::getInstance(); }
OnFightSkillsController* skills() { return screens()->getOnFightSkillsController(); }
StandbySkillsController* standby() { return screens()->getStandbySkillsController(); }
SkillDetailController* detail() { return screens()->getSkillDetailController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }
OnFightSkillsControl* panel() { return viewOf(skills())->getOnFightSkillsControl(); }

// A missing button, item or title gives an empty string, so a comparison fails with readable text
// instead of crashing.
std::string titleOf(ce::CEButton* button) {
    ce::CEMenuItem* item = button ? button->getMenuItem() : nullptr;
    ce::CELabelTTFStroke* title = item ? item->getTitleByState(ce::kCEItemStateNormal) : nullptr;
    return title ? title->getString() : std::string();
}

// A substring match, so text must not be empty: an empty string is found in any message. Remove
// the message between cases, or an old one can satisfy the next check.
bool shows(const std::string& text) { return testing_support::shownMessage().find(text) != std::string::npos; }

// Whether a label of the key's text rises over a tile (the report layer).
bool reported(const char* key) {
    for (auto* label : testing_support::screenMessageItems<ce::CELabelTTFStroke>(ScreenMsgController::kReportTag)) {
        // The whole label must equal the localized text, unlike shows(), which accepts a part of
        // the message.
        if (label->getString() == LOC_TEXT(key)) return true;
    }
    return false;
}

// Joins slot ids with blanks, as in "4 5 8". A null array and an empty one both give "", and an
// entry that is not an ActorSkillVO appears as -1 rather than being skipped.
std::string ids(engine::Array* slots) {
    std::string text;
    for (unsigned i = 0; slots && i < slots->count(); ++i) {
        auto* slot = dynamic_cast<ActorSkillVO*>(slots->objectAtIndex(i));
        text += (text.empty() ? "" : " ") + std::to_string(slot ? slot->getId() : -1);
    }
    return text;
}

// Searches the fight controller's list, which holds the standby slots too, and returns the record
// itself, not a copy. Learning puts a new record in the list, so look the slot up again after a
// reply instead of keeping the pointer.
ActorSkillVO* slotOf(int id) {
    engine::Array* slots = skills()->getActorSkillVOs();
    for (unsigned i = 0; slots && i < slots->count(); ++i) {
        auto* slot = dynamic_cast<ActorSkillVO*>(slots->objectAtIndex(i));
        if (slot && slot->getId() == id) return slot;
    }
    return nullptr;
}

// Null while no complex view is up, so a comparison with an expected page simply fails.
DialogView* rightPage() {
    ComplexView* page = TMView::getInstance()->topComplexView();
    return page ? page->currentRightView() : nullptr;
}
DialogView* leftPage() {
    ComplexView* page = TMView::getInstance()->topComplexView();
    return page ? page->currentLeftView() : nullptr;
}

// Runs the real client screens against the server. A test opens the tab, acts by tap or by calling
// the controller, lets the replies come in, then compares the client's lists with the role on the
// server. Client and server each hold their own level, money and skills, so a test that changes a
// balance has to set both sides.
class SkillsRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        // The id the server knows the guest by; serverRole() and the lambdas below need it, hence
        // the check for 0 before anything else uses it.
        role = enterAsNewGuest(kClientMac, "Sable");
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
        // Changed on the server only. The client still has the figures it got on entry until the
        // actor is fetched again at the end of SetUp.
        serverRole([](standin::Role& r) {
            r.level = kLevel;
            r.money = 1000;
        });
        server->inspect([this](standin::State& state) {
            standin::Role& r = *state.role(role);
            // Has to come before the skills are assigned below, since mercenaries[0] is the one
            // the kit brings.
            standin::giveRoleActionsKit(state, r);
            // The kit's mercenary fights with an active skill and, after it by id, its default one.
            Json::Value skills(Json::arrayValue);
            // The active skill is put first in the array, so the default one has to be found by
            // its type and not by its position.
            for (const auto& [id, type, code] : {std::tuple{32, 1, "FLAMEBLADE"}, std::tuple{31, 0, "DML"}}) {
                Json::Value skill;
                skill["id"] = id;
                skill["type"] = type;
                skill["code"] = code;
                skill["name"] = code;
                skill["level"] = 1;
                skills.append(skill);
            }
            // Replaces the mercenary's whole skill list, and does so before the fetch below so
            // that the client receives it.
            r.mercenaries[0]["mercenary"]["monster"]["skills"] = skills;
        });
        // The cast gives null when the exchange brings nothing or another type of result, and
        // SetUp then stops before the client's actor is touched.
        auto* fresh = dynamic_cast<LeadingActorVO*>(exchangeGame([] { GameService::getInstance()->getLeadingActor(); }));
        ASSERT_NE(fresh, nullptr);
        // From here the client agrees with the server on level 12 and 1000 money, which its own
        // checks before a request depend on.
        GameData::getInstance()->updateLeadingActor(fresh);
    }
    // Alerts, pages and the running scene are cleared first and the base is torn down last, the
    // reverse of SetUp's order.
    void TearDown() override {
        ce::removeAlert();
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
    }

    // The Role reference is for use inside the callback. Expectations may be placed in it, since
    // it has run by the time this returns.
    void serverRole(const std::function<void(standin::Role&)>& look) {
        server->inspect([&](standin::State& state) { look(*state.role(role)); });
    }
    void waitForReplies() {
        // Both conditions are needed: no request still parked, and the loading layer gone from the
        // scene. A timeout is reported without ending the test, so the checks that follow still
        // run and show what did not arrive.
        EXPECT_TRUE(waitFor([this] {
            return GameService::getInstance()->getParkedCount() == 0 && !runningScene()->getChildByTag(ce::kLoadingTag);
        }));
        // Some frames more, so that what the reply started on the pages can take effect before it
        // is checked.
        stepFrames(10);
    }
    // True only while a request awaits its answer, so ask right after the action; after
    // waitForReplies() it tells nothing.
    static bool sent() { return GameService::getInstance()->getParkedCount() > 0; }

    // The skills tab of the player's own character, its skills come.
    void openSkillsTab() {
        // The index is kept outside the view and can be left over from an earlier selection, so it
        // is set back to the player's own character before the pages are built.
        GameUtil::setRoleBarIndex(0);
        // The fight set goes on the left page and the standby list on the right, which is what
        // leftPage() and rightPage() are compared against.
        TMView::getInstance()->showView(screens()->createTabbar(kTabbarActor, 1004),
                                        viewOf(screens()->actorOnFightSkillsController(actor(), 1)),
                                        viewOf(standby()));
        waitForReplies();
    }
    // Goes through a touch at the button's centre, not its handler, so a button that is hidden or
    // covered is not quietly accepted.
    void tapButton(ce::CEButton* button) {
        tap(testing_support::worldCentre(button));
        stepFrames(5);
    }

    int role = 0;
};

TEST_F(SkillsRoadTest, ThePlayersSkillsSplitIntoTheFightSetAndTheStandbyList) {
    // Needed for the frames that keepFrame stores below.
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    // Empties the log so that the search for "Assert failed" below covers only what this test
    // does.
    engine::LogSink::clear();
    openSkillsTab();
    ASSERT_TRUE(viewOf(skills())->isRunning());
    EXPECT_EQ(ids(skills()->getActorSkillVOs()).size() > 0, true);
    EXPECT_EQ(ids(panel()->getDefaultSkGT()->getData()), std::to_string(kSlash));
    EXPECT_EQ(ids(panel()->getActiveSkGT()->getData()), std::to_string(kFlameBlade));
    EXPECT_EQ(ids(panel()->getPassiveSkGT()->getData()), std::to_string(kIronSkin));
    // The role's one learned ultimate, BERSERK, is standing by, so this grid starts empty.
    EXPECT_EQ(ids(panel()->getUltSkGT()->getData()), "");
    // State 1 (can raise), 2 (learned), 3 (can study), 4 (out of reach), each by id.
    EXPECT_EQ(ids(standby()->getActorSkillVOs()),
              std::to_string(kWhirlwind) + " " + std::to_string(kStoneGuard) + " " + std::to_string(kBerserk) + " " +
                  std::to_string(kThunder) + " " + std::to_string(kMeditate) + " " + std::to_string(kImpale));
    EXPECT_EQ(rightPage(), viewOf(standby()));
    EXPECT_EQ(viewOf(standby())->getTableView()->getTouchedIdx(), ce::CETableView::kNoRow);
    testing_support::keepFrame("skills-own.png");

    // A row opens the detail on the left with status 1: learned rows raise, others learn.
    viewOf(standby())->getTableView()->setTouchedIdx(0, true);
    stepFrames(10);
    EXPECT_EQ(detail()->getDetailStatus(), SkillDetailController::kFromStandby);
    // The same object as in the fight controller's list, not an equal copy, so both screens work
    // on one record. Row 0 is WHIRLWIND, the only slot in state 1.
    EXPECT_EQ(detail()->getSkillData(), slotOf(kWhirlwind));
    EXPECT_EQ(leftPage(), viewOf(detail()));
    EXPECT_EQ(titleOf(viewOf(detail())->getLeftButton()), LOC_TEXT("BTN_125"));
    EXPECT_EQ(titleOf(viewOf(detail())->getRightButton()), LOC_TEXT("BTN_079"));
    EXPECT_FALSE(engine::LogSink::contains("Assert failed")) << "the detail's buttons are made untitled";
    testing_support::keepFrame("skills-detail.png");

    // Leaving empties both pages.
    TMView::getInstance()->dismiss();
    stepFrames(30);
    // The controllers outlive the page, so they have to let go of the lists and the actor
    // themselves; otherwise the next opening would start with old records.
    EXPECT_EQ(skills()->getActorSkillVOs(), nullptr);
    EXPECT_EQ(skills()->getActor(), nullptr);
    EXPECT_EQ(standby()->getActorSkillVOs(), nullptr);
    EXPECT_EQ(panel()->getDefaultSkGT()->getTile(0)->getData(), nullptr);
}

// Every case is turned down by the client's own check, so no request may be parked. The handlers
// are called directly, which lets a case pair any slot with any status without going through a
// list.
TEST_F(SkillsRoadTest, TheDetailsRefusalsSendNothing) {
    openSkillsTab();
    struct Case {
        const char* what;
        int slot;
        int status;
        bool right;  // the learn button, else put on / take off
        // Prepares client state just before the case, where the records from skills.json alone do
        // not lead to the refusal; null where they do.
        std::function<void()> before;
        std::string text;
    };
    // The last row works on the edge of the price: THUNDER costs 500 and the actor is given 499.
    const Case cases[] = {
        {"the default skill stays on", kSlash, SkillDetailController::kFromFightSet, false, nullptr,
         LOC_TEXT("VC_SKILLDETAIL_005")},
        {"not learned cannot go on", kThunder, SkillDetailController::kFromStandby, false, nullptr,
         LOC_TEXT("VC_SKILLDETAIL_006")},
        {"the passive slots are full", kStoneGuard, SkillDetailController::kFromStandby, false,
         [] {
             // Two passive tiles: the second filled with another learned passive slot.
             engine::Array* passive = engine::Array::createWithArray(panel()->getPassiveSkGT()->getData());
             // Added to a new array made from the grid's data. With IRONSKIN already there this
             // makes two, the count named in the expected message.
             passive->addObject(slotOf(kStoneGuard));
             panel()->getPassiveSkGT()->setGridData(passive);
         },
         LOC_FORMAT("VC_SKILLDETAIL_007", 2, SkillUtil::getSkillTypeName(2))},
        {"the top level", kIronSkin, SkillDetailController::kFromFightSet, true, nullptr,
         LOC_TEXT("VC_SKILLDETAIL_008")},
        {"a level out of reach", kMeditate, SkillDetailController::kFromStandby, true, nullptr,
         LOC_TEXT("U_SKILL_001")},
        {"one coin short", kThunder, SkillDetailController::kFromStandby, true, [] { actor()->setMoney(499); },
         LOC_TEXT("U_SKILL_002")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before) c.before();
        // Looked up after before() has run and anew for each case, so the detail gets the record
        // currently in the list.
        detail()->setSkillData(slotOf(c.slot));
        detail()->setDetailStatus(c.status);
        if (c.right) {
            detail()->onRightButtonTouched(nullptr);
        } else {
            detail()->onLeftButtonTouched(nullptr);
        }
        // Checked before any frame runs, as a request answered in the meantime would no longer be
        // counted.
        EXPECT_FALSE(sent());
        EXPECT_TRUE(shows(c.text)) << testing_support::shownMessage();
        ce::removeMsg();
        // Fills the pages from the controller's records again, which takes back the second passive
        // tile that the one case added by hand.
        skills()->refreshViewAndStandbyView();
    }
    // A record without any level.
    detail()->setSkillData(ActorSkillVO::createWithJsonValue(Json::Value(Json::objectValue)));
    // Built from an empty object, the record has neither a current nor a next level, so there is
    // nothing to learn and a text of its own is expected.
    detail()->onRightButtonTouched(nullptr);
    EXPECT_FALSE(sent());
    EXPECT_TRUE(shows(LOC_TEXT("VC_SKILLDETAIL_009")));
    ce::removeMsg();

    // A learn reply that names two skills changes nothing.
    detail()->setSkillData(slotOf(kWhirlwind));
    // Compared only with itself below: the last case left 499 here, not the 1000 of SetUp.
    const long long money = actor()->getMoney();
    auto* reply = JsonObject::createEmpty<GameServiceVO>();
    Json::Value twoSkills;
    ASSERT_TRUE(standin::parseJson(
        R"({"skills": [{"id": 4, "skill": {"level": 2, "studyCost": 300}}, {"id": 5, "skill": {"level": 3}}]})",
        twoSkills));
    reply->setResultData(ActorSkillResultVO::createWithJsonValue(twoSkills));
    // The reply is handed to the handler directly, with no request behind it. It names WHIRLWIND
    // at level 2 for 300, so applying even its first entry would show in the money or in the level
    // checked below.
    detail()->getLearnSkillResult(reply);
    EXPECT_TRUE(shows("skills \xEF\xBC\x8D\xEF\xBC\x8D data error")) << testing_support::shownMessage();
    EXPECT_EQ(actor()->getMoney(), money);
    EXPECT_EQ(slotOf(kWhirlwind)->getSkill()->getLevel(), 1);
}

// The cases share one open tab and one role, so each starts from what the earlier ones left. Every
// check looks at both the client's lists and the server's role, because either could change
// without the other.
TEST_F(SkillsRoadTest, EachRequestReachesTheServerAndTheListsFollowItsReply) {
    openSkillsTab();
    struct Case {
        const char* what;
        int slot;
        int status;
        bool right;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"the ultimate BERSERK put on", kBerserk, SkillDetailController::kFromStandby, false,
         [this] {
             EXPECT_EQ(ids(panel()->getUltSkGT()->getData()), std::to_string(kBerserk));
             // Searching the joined text for one id works because all slot ids have a single
             // digit; an id such as 18 would also match 8.
             EXPECT_EQ(ids(standby()->getActorSkillVOs()).find(std::to_string(kBerserk)), std::string::npos);
             EXPECT_TRUE(reported("VC_SKILLDETAIL_012"));
             serverRole([](standin::Role& r) { EXPECT_TRUE(r.skills[kBerserk].onFight); });
         }},
        {"FLAMEBLADE taken off", kFlameBlade, SkillDetailController::kFromFightSet, false,
         [this] {
             EXPECT_EQ(ids(panel()->getActiveSkGT()->getData()), "");
             EXPECT_NE(ids(standby()->getActorSkillVOs()).find(std::to_string(kFlameBlade)), std::string::npos);
             serverRole([](standin::Role& r) { EXPECT_FALSE(r.skills[kFlameBlade].onFight); });
         }},
        {"THUNDER learned with money equal to its cost", kThunder, SkillDetailController::kFromStandby, true,
         [this] {
             // 500 - 500 = 0: money equal to the cost is enough, where the refusals above stop at
             // 499.
             EXPECT_EQ(actor()->getMoney(), 0);
             ActorSkillVO* learned = slotOf(kThunder);
             ASSERT_NE(learned, nullptr);
             ASSERT_NE(learned->getSkill(), nullptr);
             EXPECT_EQ(learned->getSkill()->getLevel(), 1);
             // The reply brings a new record for the slot. The detail has to switch to it, or its
             // next request would be judged by the unlearned one.
             EXPECT_EQ(detail()->getSkillData(), learned) << "the detail shows the new record";
             EXPECT_TRUE(reported("VC_SKILLDETAIL_013"));
             serverRole([](standin::Role& r) {
                 EXPECT_EQ(r.skills[kThunder].learned, 1);
                 EXPECT_EQ(r.money, 0);
             });
         }},
        {"WHIRLWIND raised to level 2", kWhirlwind, SkillDetailController::kFromStandby, true,
         [this] {
             ActorSkillVO* raised = slotOf(kWhirlwind);
             ASSERT_NE(raised, nullptr);
             EXPECT_EQ(raised->getSkill()->getLevel(), 2);
             // Level 2 is this skill's last, so no next level may remain to be offered.
             EXPECT_EQ(raised->getNextSkill(), nullptr);
             // 1000 - 300, the cost of level 2.
             EXPECT_EQ(actor()->getMoney(), 700);
             EXPECT_TRUE(reported("VC_SKILLDETAIL_014"));
             serverRole([](standin::Role& r) { EXPECT_EQ(r.skills[kWhirlwind].learned, 2); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case is recognised by the first word of its description, so renaming a case also
        // drops its money setup.
        if (std::string(c.what).rfind("THUNDER", 0) == 0) {
            // Both sides get the amount: the client checks its own figure before sending, and the
            // server charges the one it holds.
            actor()->setMoney(500);
            serverRole([](standin::Role& r) { r.money = 500; });
        } else if (std::string(c.what).rfind("WHIRLWIND", 0) == 0) {
            actor()->setMoney(1000);
            serverRole([](standin::Role& r) { r.money = 1000; });
        }
        detail()->setSkillData(slotOf(c.slot));
        detail()->setDetailStatus(c.status);
        // The detail covers the page its slot did not come from: on the left for a standby slot,
        // on the right for one of the fight set, so the list it was opened from stays in view.
        TMView::getInstance()->pushView(viewOf(detail()),
                                        c.status == SkillDetailController::kFromStandby ? DialogView::kAlignLeft
                                                                                        : DialogView::kAlignRight);
        stepFrames(10);
        tapButton(c.right ? viewOf(detail())->getRightButton() : viewOf(detail())->getLeftButton());
        waitForReplies();
        c.check();
        ce::removeMsg();
        // A put-on or take-off closes the page; the next case opens it again.
        EXPECT_TRUE(waitFor([] { return viewOf(detail())->getParent() == nullptr || viewOf(detail())->isRunning(); }));
        // Gives the page time to finish moving before the next case pushes the same view again.
        stepFrames(60);
    }
}

TEST_F(SkillsRoadTest, TheServersRefusalsShowTheirTexts) {
    openSkillsTab();
    // Only the server knows: the default skill stays on (8051), the passive set is full (8065).
    detail()->setSkillData(slotOf(kSlash));
    detail()->setDetailStatus(SkillDetailController::kFromStandby);
    // Calls the request itself, past the button's handler, whose own check would refuse the
    // default skill without sending anything.
    detail()->onFightSkill(kSlash, false);
    waitForReplies();
    EXPECT_TRUE(shows(LOC_TEXT("VC_SKILLDETAIL_005"))) << testing_support::shownMessage();
    ce::removeMsg();
    // Set behind the client's back: its record still has STONEGUARD off, so the client has no
    // reason of its own to hold the request back.
    serverRole([](standin::Role& r) { r.skills[kStoneGuard].onFight = true; });
    detail()->setSkillData(slotOf(kStoneGuard));
    detail()->onFightSkill(kStoneGuard, true);
    waitForReplies();
    serverRole([](standin::Role& r) { EXPECT_EQ(r.skills[kStoneGuard].onFight, true); });
    ce::removeMsg();
    // MEDITATE's level is out of the role's reach (8014) however the client judged it.
    detail()->learnSkill("MEDITATE", 1);
    waitForReplies();
    // The text for the server's refusal, a different key from U_SKILL_001, which the client shows
    // when it judges the level itself.
    EXPECT_TRUE(shows(LOC_TEXT("VC_SKILLDETAIL_011"))) << testing_support::shownMessage();
}

TEST_F(SkillsRoadTest, ATransportFaultOfEachRequestShowsTheNetworkErrorAndLeavesTheSkills) {
    // The detail of a slot, pushed as the lists push it.
    auto detailOf = [this](int slot, int status) {
        // Returns the steps instead of running them, because each row's preparation is run later.
        // Slot and status are captured by value since the call that received them is over by then.
        return [this, slot, status] {
            openSkillsTab();
            detail()->setSkillData(slotOf(slot));
            detail()->setDetailStatus(status);
            TMView::getInstance()->pushView(viewOf(detail()), status == SkillDetailController::kFromStandby
                                                                  ? DialogView::kAlignLeft
                                                                  : DialogView::kAlignRight);
            stepFrames(10);
        };
    };
    // A row gives a name, the command that is to fail, the preparation, the action that sends the
    // command and the check afterwards. The closing function clears the pages so that the next row
    // can open them anew.
    expectEachTransportFault({
        {"the skills on entry", "skillList", nullptr,
         [] {
             // The steps of openSkillsTab() without its wait, because here the request sent on
             // opening is the one that fails. This is also why the row has no preparation.
             GameUtil::setRoleBarIndex(0);
             TMView::getInstance()->showView(screens()->createTabbar(kTabbarActor, 1004),
                                             viewOf(screens()->actorOnFightSkillsController(actor(), 1)),
                                             viewOf(standby()));
         },
         [] {
             EXPECT_EQ(ids(panel()->getUltSkGT()->getData()), "");
             EXPECT_EQ(ids(standby()->getActorSkillVOs()), "");
         }},
        {"putting the ultimate on", "onFightSkill", detailOf(kBerserk, SkillDetailController::kFromStandby),
         [this] { tapButton(viewOf(detail())->getLeftButton()); },
         [this] {
             EXPECT_EQ(ids(panel()->getUltSkGT()->getData()), "") << "still off";
             EXPECT_NE(ids(standby()->getActorSkillVOs()).find(std::to_string(kBerserk)), std::string::npos);
             // Only a successful reply closes the page, so the player can try again from where
             // they were.
             EXPECT_NE(viewOf(detail())->getParent(), nullptr) << "the detail stays";
             serverRole([](standin::Role& r) { EXPECT_FALSE(r.skills[kBerserk].onFight); });
         }},
        {"learning a skill", "learnSkill",
         [this, detailOf] {
             // Exactly the cost on both sides, so the client's money check passes and the request
             // really goes out.
             actor()->setMoney(500);
             serverRole([](standin::Role& r) { r.money = 500; });
             detailOf(kThunder, SkillDetailController::kFromStandby)();
         },
         [this] { tapButton(viewOf(detail())->getRightButton()); },
         [this] {
             // Nothing is paid on the client until a reply says so; a charge made on sending would
             // leave 0 here.
             EXPECT_EQ(actor()->getMoney(), 500);
             ASSERT_NE(slotOf(kThunder), nullptr);
             EXPECT_EQ(detail()->getSkillData(), slotOf(kThunder)) << "the detail keeps its record";
             serverRole([](standin::Role& r) { EXPECT_EQ(r.skills[kThunder].learned, 0); });
         }},
    }, [this] {
        TMView::getInstance()->dismiss();
        stepFrames(30);
    });
}

TEST_F(SkillsRoadTest, AMercenaryPutsTheDetailOnTheRightAndThePlayerTheListBack) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openSkillsTab();
    RoleBar* bar = viewOf(skills())->getRoleBar();
    ASSERT_NE(bar->selectedRole(), nullptr);
    // Index 1 is the mercenary from the kit, index 0 the player's own character.
    bar->setSelectedIndex(1, true);
    stepFrames(10);
    EXPECT_EQ(rightPage(), viewOf(detail()));
    // Its first default skill, described only: no buttons, the larger text area.
    EXPECT_NE(dynamic_cast<Skill*>(detail()->getSkillData()), nullptr);
    EXPECT_EQ(detail()->getDetailStatus(), SkillDetailController::kDescriptionOnly);
    // Putting on and learning work on the player's slots, so neither button may be offered for a
    // mercenary.
    EXPECT_FALSE(viewOf(detail())->getLeftButton()->isVisible());
    EXPECT_FALSE(viewOf(detail())->getRightButton()->isVisible());
    EXPECT_FLOAT_EQ(viewOf(detail())->getBgScale9Sprite()->getContentSize().height, 224.4f);
    testing_support::keepFrame("skills-mercenary.png");
    bar->setSelectedIndex(0, true);
    stepFrames(10);
    // Selecting the player again has to replace the detail; it must not stay up with the
    // mercenary's skill.
    EXPECT_EQ(rightPage(), viewOf(standby()));
}

TEST_F(SkillsRoadTest, StudyModeOpensTheFirstReadySkillOnce) {
    // The panel's first ready tile: the default DML can be raised at level 12.
    screens()->openStudySkillView();
    waitForReplies();
    // The flag is cleared once the detail has opened, so later refreshes of the lists do not open
    // it again.
    EXPECT_FALSE(skills()->getIsStudyView());
    // kSlash qualifies because its level 2 needs level 10 and 200 money, and the role has 12 and
    // 1000.
    EXPECT_EQ(detail()->getSkillData(), slotOf(kSlash));
    EXPECT_EQ(detail()->getDetailStatus(), SkillDetailController::kFromFightSet);
}

TEST_F(SkillsRoadTest, InABattleTheRoleBarHidesAndNothingIsAsked) {
    GameUtil::setRoleBarIndex(0);
    // The controller is asked for with 4 where the other tests pass 1, and the detail takes the
    // right page in place of the standby list.
    TMView::getInstance()->showView(screens()->createTabbar(kTabbarActor, 1004),
                                    viewOf(screens()->actorOnFightSkillsController(actor(), 4)), viewOf(detail()));
    // Plain frames instead of waitForReplies(), which would hide a request that was sent and
    // answered meanwhile.
    stepFrames(5);
    EXPECT_FALSE(sent());
    EXPECT_FALSE(viewOf(skills())->getRoleBar()->isVisible());
    // With no skillList request there are no records, so code that runs in a battle has to cope
    // with a null list here.
    EXPECT_EQ(skills()->getActorSkillVOs(), nullptr);
}

}  // namespace
