// The enhance and refine pages of the strengthening screen (tab bar state 25, tabs
// 1002 and 1003) as a player meets them, against the stand-in game server: a new
// role given the world's role actions kit (a sword worn by the player and one by
// the mercenary), spirits of iron ore in its property pack. Each case sets the
// piece and the balances on the server, reads the leading actor back, hands the
// worn sword to the page and taps its buttons; what the page shows, what reached
// the server and what the reply changed are checked.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorPackVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEAlertPrompt.h"
#include "ces/CEProgress/CEProgress.h"
#include "ces/CEScrollView/CESelTableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "database/GameDB.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GlView.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "game/JsonText.h"
#include "game/controller/ArticleDetailController.h"
#include "game/controller/EquipmentCompoundController.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/RefineController.h"
#include "game/controller/SingleSelectController.h"
#include "game/util/GameData.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/RefineViewCell.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/ItemLabel.h"
#include "game/view/control/MountedControl.h"
#include "game/view/control/RoleBar.h"
#include "game/view/control/TMView.h"
#include "game/view/control/TabbarHandler.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "server/GameCommand.h"
#include "services/GameService.h"
#include "standin/StandinTesting.h"
#include "support/PngFiles.h"
#include "support/ScreenMessages.h"

using standin_testing::ClientRoadFixture;

namespace {

const char* const kClientMac = "02:00:00:00:00:73";
constexpr int kIronOre = 501;  // a spirit (property type 5), the enhancement material of levels 0 to 3
// The type of the pack that holds the ore, used both for the server's packs and for the client's.
constexpr int kPropertyPack = 2;

ViewManager* screens() { return ViewManager::getInstance(); }
EquipmentCompoundController* compound() { return screens()->getEquipmentCompoundController(); }
RefineController* refine() { return screens()->getRefineController(); }
LeadingActorVO* actor() { return GameData::getInstance()->getLeadingActor(); }

// Worn pieces are keyed by the slot number as text, so slot 1 is "1". A null figure, a figure
// without worn pieces and an empty slot all give null, which lets callers pass mercenary()
// straight in.
ActorEquipmentVO* wornAt(FigureVO* figure, int slot) {
    engine::Dictionary* worn = figure ? figure->getMountedEquipments() : nullptr;
    return worn ? dynamic_cast<ActorEquipmentVO*>(worn->objectForKey(std::to_string(slot))) : nullptr;
}
// The first mercenary, or null while the actor has none.
ActorMercenaryVO* mercenary() {
    engine::Array* mercenaries = actor()->getMercenaries();
    return mercenaries && mercenaries->count() ? dynamic_cast<ActorMercenaryVO*>(mercenaries->objectAtIndex(0))
                                               : nullptr;
}
// The ore stacks of the property pack, by count, in the pack's order.
std::vector<int> oreStacks() {
    std::vector<int> counts;
    // A missing pack gives the same empty list as a pack without ore. Frozen stacks are counted
    // like the others.
    ActorPackVO* pack = LeadingActorUtil::getActorPackByType(kPropertyPack);
    if (!pack || !pack->getProperties()) return counts;
    for (const auto& entry : *pack->getProperties()) {
        auto* stack = dynamic_cast<ActorPropertyVO*>(entry.object);
        if (stack && stack->getArticleId() == kIronOre) counts.push_back(stack->getCount());
    }
    // Sorted by count, so expectations such as {3, 6, 7} do not depend on the order in which the
    // pack holds its stacks.
    std::sort(counts.begin(), counts.end());
    return counts;
}
// Looks for a part of the shown message, so the text may stand inside a longer one.
bool shows(const std::string& text) { return testing_support::shownMessage().find(text) != std::string::npos; }

// Keeps two sides in step: the setters change the server's role, reload() brings the result to the
// client, and openTab() shows it. A piece handed to a page before the reload would carry the old
// numbers, so openEnhance keeps to that order and cases should go through it.
class EnhanceRoadTest : public ClientRoadFixture {
protected:
    void SetUp() override {
        ClientRoadFixture::SetUp();
        articles_ = std::make_unique<standin_testing::BuiltDatabase<GameDB>>("game.db");
        // The design size is set before VisibleRect is reset, so that the rectangle is measured
        // again for 480 by 320.
        engine::GlView::getInstance()->setDesignResolutionSize(480, 320, engine::kResolutionNoBorder);
        VisibleRect::reset();
        role = enterAsNewGuest(kClientMac, "Mira");
        ASSERT_NE(role, 0);
        ASSERT_TRUE(useRunResources());
        server->inspect([this](standin::State& state) { standin::giveRoleActionsKit(state, *state.role(role)); });
        // Done on the server after the kit, which gives the two swords. The reload that follows is
        // what makes the client's actor know of both.
        setSpirits({{3, false}});
        reload();
        // Many cases take the mercenary and the sword in slot 1 for granted, so a kit without them
        // stops the case here.
        ASSERT_NE(mercenary(), nullptr);
        ASSERT_NE(wornAt(actor(), 1), nullptr);
    }
    // Alert and pages go first, then the scene, then the base fixture. The article database is
    // released last, so it outlives all that was opened during the case.
    void TearDown() override {
        ce::removeAlert();
        TMView::getInstance()->dismiss();
        runScene(engine::Scene::create());
        ClientRoadFixture::TearDown();
        articles_.reset();
    }

    // The role reference is meant for use inside the callback; what is needed afterwards is copied
    // out, as serverSword and serverMoney do.
    void serverRole(const std::function<void(standin::Role&)>& look) {
        server->inspect([&](standin::State& state) { look(*state.role(role)); });
    }
    // The property pack's ore on the server: stacks of those counts, frozen or not.
    void setSpirits(const std::vector<std::pair<int, bool>>& stacks) {
        server->inspect([&](standin::State& state) {
            standin::Role& r = *state.role(role);
            for (const std::string& key : r.packs.getMemberNames()) {
                Json::Value& pack = r.packs[key];
                Json::Value& properties = pack["properties"];
                // getMemberNames returns a list of its own, so members can be removed while the
                // loop runs.
                for (const std::string& id : properties.getMemberNames()) {
                    if (properties[id]["articleId"].asInt() == kIronOre) properties.removeMember(id);
                }
                // Comes after the removal on purpose: old ore is taken out of every pack, but new
                // stacks go into the property pack. An empty `stacks` thus leaves the role with no
                // ore at all.
                if (pack["type"].asInt() != kPropertyPack) continue;
                for (const auto& [count, frozen] : stacks) {
                    Json::Value stack;
                    // Drawn from the world's own counter, so a new stack does not take the id of
                    // an article already there. The same id, as text, is its key among the
                    // properties.
                    stack["id"] = state.nextId();
                    stack["actorId"] = role;
                    stack["actorPackId"] = std::stoi(key);
                    stack["articleId"] = kIronOre;
                    stack["count"] = count;
                    stack["level"] = 1;
                    stack["frozen"] = frozen;
                    properties[stack["id"].asString()] = stack;
                }
            }
        });
    }
    // The player's sword on the server, at that enhancement level and step.
    void setSword(int level, int step, const Json::Value& lines = Json::Value()) {
        // A null `lines`, the default, leaves the sword's refined lines as they are; openEnhance
        // uses it that way. Slot "1" is the sword.
        serverRole([&](standin::Role& r) {
            r.worn["1"]["enhancementLevel"] = level;
            r.worn["1"]["enhancementStep"] = step;
            if (!lines.isNull()) r.worn["1"]["enchantAttributes"] = lines;
        });
    }
    // The leading actor as the server holds it.
    void reload() {
        // Server changes made through inspect reach the client by this exchange. Callers fetch the
        // sword through wornAt afterwards instead of keeping a pointer from before.
        auto* fresh = dynamic_cast<LeadingActorVO*>(exchangeGame([] { GameService::getInstance()->getLeadingActor(); }));
        ASSERT_NE(fresh, nullptr);
        GameData::getInstance()->updateLeadingActor(fresh);
    }
    // The strengthening screen on tab `tab`, the role bar showing the player and the
    // mercenary with head `head` selected.
    void openTab(int tab, int head = 0) {
        // The screen is opened if no page is up; otherwise the tab is switched on the one that is.
        if (!TMView::getInstance()->topComplexView()) screens()->openStrengthenEquipmentView();
        equipmentStrengthenTabbarHandler(tab);
        stepFrames(30);
        RoleBar* bar = viewOf(screens()->getEquipmentController())->getRoleBar();
        // The team is put into the bar by hand, so index 0 is the player and index 1 the
        // mercenary. The selected head decides which figure an enhancement is sent for.
        engine::Array* team = engine::Array::create();
        team->addObject(actor());
        team->addObject(mercenary());
        bar->setData(team);
        bar->setSelectedIndex(head, false);
    }
    void waitForReplies() {
        // Both signs are needed: no request parked in the service, and no loading overlay left on
        // the scene. With nothing sent it holds at once, so it can also follow a tap that was
        // refused.
        EXPECT_TRUE(waitFor([this] {
            return GameService::getInstance()->getParkedCount() == 0 && !runningScene()->getChildByTag(ce::kLoadingTag);
        }));
    }
    // The null check comes first because table rows are passed in directly and may be missing.
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(testing_support::worldCentre(node));
    }
    // What the server holds of the player's sword.
    Json::Value serverSword() {
        Json::Value sword;
        serverRole([&](standin::Role& r) { sword = r.worn["1"]; });
        return sword;
    }
    long long serverMoney() {
        long long money = 0;
        serverRole([&](standin::Role& r) { money = r.money; });
        return money;
    }
    // The enhance tab with the player's sword at that level and step handed to it,
    // the role holding that money and a stack of that much ore.
    void openEnhance(int level, int step, long long money, int ore) {
        // The sword, the ore and the money are all set on the server before the single reload, and
        // the piece is handed over last, once the page is up to draw it.
        setSword(level, step);
        setSpirits({{ore, false}});
        serverRole([&](standin::Role& r) { r.money = money; });
        reload();
        openTab(1002);
        compound()->setActorEquipmentVO(wornAt(actor(), 1));
    }
    // Takes away the passing message and the alert. Called between two taps, so that shows() reads
    // the answer to the second one.
    static void clearMessages() {
        ce::removeMsg();
        ce::removeAlert();
    }

    int role = 0;
    std::unique_ptr<standin_testing::BuiltDatabase<GameDB>> articles_;
};

// ---- enhance

TEST_F(EnhanceRoadTest, TheEnhancePageShowsTheLevelItsCostAndItsSteps) {
    const engine::Rgb green(0, 255, 0), red(255, 0, 0);
    struct Case {
        const char* what;
        int level, step;
        long long money;
        int ore;  // the ore held
        // shown: the bonuses now and next, the money caption and its colour, the
        // material caption and colour (empty: none), the bar's title and value
        std::string attack, nextAttack, cost;
        engine::Rgb costColour;
        std::string material;
        engine::Rgb materialColour;
        std::string barTitle;
        float barValue, barMax;
        bool arrow;
    };
    // The price is for one step: 100 and one ore at level 1, 200 and two at level 2, 500 without
    // ore at level 4. Holding exactly the price is green: 100 of 100 passes and 99 is red. Levels
    // 1 and 2 take ten steps, level 4 takes five, and level 5 shows a full bar with a text in
    // place of the count.
    const Case cases[] = {
        {"level 1, money and ore exactly enough", 1, 4, 100, 1, "5%", "9%", "100", green, "1", green, "4/10", 4, 10,
         true},
        {"level 1, money one short", 1, 0, 99, 1, "5%", "9%", "100", red, "1", green, "0/10", 0, 10, true},
        {"level 2, ore one short", 2, 0, 500, 1, "9%", "14%", "200", green, "2", red, "0/10", 0, 10, true},
        {"a row without material, step 3 of 5", 4, 3, 500, 1, "20%", "26%", "500", green, "", green, "3/5", 3, 5,
         true},
        {"the last level", 5, 0, 500, 1, "26%", "---", "", green, "", green, LOC_TEXT("VC_EQUIPMENTCOMPOUND_001"), 10,
         10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openEnhance(c.level, c.step, c.money, c.ore);
        EquipmentCompoundView* view = viewOf(compound());
        ASSERT_TRUE(view->isRunning());
        EXPECT_TRUE(view->getEnhanceBtn()->isVisible());
        EXPECT_EQ(view->getAttackIL()->getLabel()->getString(), c.attack);
        EXPECT_EQ(view->getAfterEnhanceAttackIL()->getLabel()->getString(), c.nextAttack);
        EXPECT_EQ(view->getArrowImg()->isVisible(), c.arrow);
        GridTileItem* money = view->getCostCurrencyGTI();
        EXPECT_EQ(money->getLabel()->getString(), c.cost);
        // At the last level there is no price, so the caption is empty and its colour says
        // nothing.
        if (!c.cost.empty()) EXPECT_EQ(money->getLabel()->getColor(), c.costColour);
        GridTileItem* material = view->getFirstMatGTI();
        EXPECT_EQ(material->getLabel()->getString(), c.material);
        // The tile holds an article exactly when a material is asked for, so a level without one
        // must clear what a level before it had put there.
        EXPECT_EQ(material->getData() != nullptr, !c.material.empty());
        if (!c.material.empty()) {
            EXPECT_EQ(material->getLabel()->getColor(), c.materialColour);
            EXPECT_EQ(view->getFirstMatNameTL()->getString(), "Iron Ore");
        }
        EXPECT_EQ(view->getProgressBar()->getTitle(), c.barTitle);
        EXPECT_FLOAT_EQ(view->getProgressBar()->getCurProgressValue(), c.barValue);
        EXPECT_FLOAT_EQ(view->getProgressBar()->getBarMaxValue(), c.barMax);
        // Closing the page also ends the hold on the piece, so the next pass has to hand the sword
        // over again; openEnhance does.
        TMView::getInstance()->dismiss();
        stepFrames(30);
        EXPECT_EQ(compound()->getActorEquipmentVO(), nullptr) << "leaving the page lets the piece go";
    }
}

TEST_F(EnhanceRoadTest, TheChecksRefuseBeforeSendingInTheirOrder) {
    struct Case {
        const char* what;
        int level;
        long long money;
        int ore;
        std::string text;
    };
    // The second row lacks both, 99 money and no ore, and expects the money text, which fixes the
    // order of those two checks. The first row holds plenty of both, so the level alone refuses
    // it.
    const Case cases[] = {
        {"the last level", 5, 5000, 9, "Iron Sword " + LOC_TEXT("VC_EQUIPMENTCOMPOUND_001")},
        {"money one short, before the ore", 1, 99, 0, LOC_TEXT("VC_EQUIPMENTCOMPOUND_002")},
        {"the ore one short", 2, 200, 1, "Iron Ore" + LOC_TEXT("VC_EQUIPMENTCOMPOUND_003")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openEnhance(c.level, 0, c.money, c.ore);
        // Both buttons run through the same checks and have to give the same texts.
        for (ce::CEButton* button : {viewOf(compound())->getEnhanceBtn(), viewOf(compound())->getOneClickEnhanceBtn()}) {
            clearMessages();
            tapNode(button);
            // Read right after the tap, before any frame could complete an exchange, so 0 means
            // that nothing was sent.
            EXPECT_EQ(compound()->getPendingCount(), 0u);
            EXPECT_TRUE(shows(c.text)) << testing_support::shownMessage();
        }
        EXPECT_EQ(serverSword()["enhancementLevel"].asInt(), c.level);
        clearMessages();
    }
}

TEST_F(EnhanceRoadTest, AnEnhancementRedrawsThePageForTheReturnedPiece) {
    struct Case {
        const char* what;
        int level, step;
        long long money;
        int ore;
        bool oneClick;
        // after the reply
        int level2, step2;
        long long money2;
        std::vector<int> ore2;
        std::string attack, barTitle;
    };
    // The tenth step at level 1 turns step 9 into level 2, step 0, and takes 100 of the 150. One
    // click at level 4 pays for all five steps, 5 times 500, so 2600 leaves 100; the ore stays, as
    // this level asks for none.
    const Case cases[] = {
        {"a step of level 1", 1, 4, 100, 2, false, 1, 5, 0, {1}, "5%", "5/10"},
        {"the last step reaches level 2", 1, 9, 150, 1, false, 2, 0, 50, {}, "9%", "0/10"},
        {"a row without material: only money", 4, 3, 500, 1, false, 4, 4, 0, {1}, "20%", "4/5"},
        {"one click to the next level", 4, 0, 2600, 1, true, 5, 0, 100, {1}, "26%",
         LOC_TEXT("VC_EQUIPMENTCOMPOUND_001")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openEnhance(c.level, c.step, c.money, c.ore);
        EquipmentCompoundView* view = viewOf(compound());
        tapNode(c.oneClick ? view->getOneClickEnhanceBtn() : view->getEnhanceBtn());
        waitForReplies();
        EXPECT_EQ(serverSword()["enhancementLevel"].asInt(), c.level2);
        EXPECT_EQ(serverSword()["enhancementStep"].asInt(), c.step2);
        EXPECT_EQ(serverMoney(), c.money2);
        // The client's money is compared with the same number as the server's, without a reload,
        // so the reply alone must have brought it up to date.
        EXPECT_EQ(actor()->getMoney(), c.money2) << "both sides agree";
        EXPECT_EQ(oreStacks(), c.ore2);
        // Fetched again after the reply, because the returned piece takes the place of the one
        // worn before.
        ActorEquipmentVO* worn = wornAt(actor(), 1);
        ASSERT_NE(worn, nullptr);
        EXPECT_EQ(worn->getEnhancementLevel(), c.level2) << "the worn piece is the returned one";
        // The page has to hold the same object as the slot. If it kept the former piece, the next
        // tap would be judged by an outdated level and step.
        EXPECT_EQ(compound()->getActorEquipmentVO(), worn);
        EXPECT_EQ(view->getAttackIL()->getLabel()->getString(), c.attack);
        EXPECT_EQ(view->getProgressBar()->getTitle(), c.barTitle);
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

TEST_F(EnhanceRoadTest, ATransportFaultOfAnEnhancementShowsTheNetworkErrorAndChangesNothing) {
    // Shared by both commands. It looks at the server and at the client, so a change made on one
    // side alone is noticed too.
    auto unchanged = [this] {
        EXPECT_EQ(serverSword()["enhancementLevel"].asInt(), 4);
        EXPECT_EQ(serverSword()["enhancementStep"].asInt(), 0);
        EXPECT_EQ(serverMoney(), 2600);
        EXPECT_EQ(actor()->getMoney(), 2600);
        EXPECT_EQ(oreStacks(), std::vector<int>{1});
        EXPECT_EQ(wornAt(actor(), 1)->getEnhancementLevel(), 4);
        EXPECT_EQ(compound()->getActorEquipmentVO(), wornAt(actor(), 1));
    };
    // One enhancement and one click differ in the command and the button. The money would pay for
    // all five steps, so no check on the client stands in the way of sending. The last lambda
    // closes the screen, so that each fault starts from a newly opened page.
    expectEachTransportFault({
        {"an enhancement", "enhanceEquipment", [this] { openEnhance(4, 0, 2600, 1); },
         [this] { tapNode(viewOf(compound())->getEnhanceBtn()); }, unchanged},
        {"a one-click enhancement", "oneClickEnhanceEquipment", [this] { openEnhance(4, 0, 2600, 1); },
         [this] { tapNode(viewOf(compound())->getOneClickEnhanceBtn()); }, unchanged},
    }, [this] {
        TMView::getInstance()->dismiss();
        stepFrames(30);
    });
}

// An enhancement the server accepts without its result takes nothing here: the
// failure shows and the money and the piece stay as they were.
TEST_F(EnhanceRoadTest, AnEnhancementWithoutItsResultIsAFailure) {
    openEnhance(1, 4, 100, 2);
    ActorEquipmentVO* worn = wornAt(actor(), 1);
    clearMessages();
    // Calls the reply handler directly with status 0 and no result, and names the player as the
    // figure the request was for.
    compound()->getEnhanceEquipmentResult(actor(), GameServiceVO::createWithJsonValue(game_test::parsed(R"({"status":0})")));
    EXPECT_NE(testing_support::findByText(runningScene(), LOC_TEXT("U_GAME_OPERATE_FAIL")), nullptr)
        << testing_support::shownMessage();
    EXPECT_EQ(actor()->getMoney(), 100);
    // The same pointer as before, so the piece was not exchanged for an empty one.
    EXPECT_EQ(wornAt(actor(), 1), worn);
    EXPECT_EQ(worn->getEnhancementStep(), 4);
    EXPECT_EQ(compound()->getActorEquipmentVO(), worn);
}

TEST_F(EnhanceRoadTest, TheReplyGoesToTheFigureItWasSentForWhenTheRoleBarMovedOn) {
    serverRole([](standin::Role& r) { r.money = 1000; });
    reload();
    openTab(1002, 1);
    ActorEquipmentVO* sword = wornAt(mercenary(), 1);
    ASSERT_NE(sword, nullptr);
    // Kept as a number, since the reply may put another object in the place of this sword.
    const int before = sword->getEnhancementStep();
    compound()->setActorEquipmentVO(sword);
    // Sent as the button does, and the bar moved before any frame could bring the reply.
    compound()->enhanceEquipment(sword->getId());
    // One request pending shows that it is on its way and not yet answered when the bar moves to
    // the player below.
    ASSERT_EQ(compound()->getPendingCount(), 1u);
    viewOf(screens()->getEquipmentController())->getRoleBar()->setSelectedIndex(0, false);
    waitForReplies();
    // A reply booked on the selected head would have ended up with the player, so both figures'
    // swords are checked.
    ASSERT_NE(wornAt(mercenary(), 1), nullptr);
    EXPECT_EQ(wornAt(mercenary(), 1)->getEnhancementStep(), before + 1);
    EXPECT_EQ(wornAt(actor(), 1)->getEnhancementStep(), 0) << "the player's own sword is untouched";
}

TEST_F(EnhanceRoadTest, TheMaterialTileOpensItsDetailOnlyWithAMaterial) {
    // Level 1 asks for ore and level 4 for none, so the tile is filled in the first pass and empty
    // in the second.
    for (const auto& [level, opens] : {std::pair{1, true}, std::pair{4, false}}) {
        SCOPED_TRACE(level);
        openEnhance(level, 0, 1000, 3);
        tapNode(viewOf(compound())->getFirstMatGTI());
        stepFrames(30);
        ArticleDetailController* detail = screens()->cachedArticleDetailController();
        // The controller may not exist until a detail has been opened, and it stays cached
        // afterwards. The pointer alone would therefore say "shown" in the second pass; the
        // running view decides.
        const bool shown = detail && viewOf(detail)->isRunning();
        EXPECT_EQ(shown, opens);
        EXPECT_EQ(viewOf(compound())->getFirstMatGTI()->isSelected(), opens);
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }
}

// ---- refine

Json::Value threeLines() {
    // The refined lines put on the server's sword, and the value compared with it afterwards when
    // nothing may have changed.
    Json::Value lines(Json::arrayValue);
    const char* labels[] = {"Attack +5", "Defence +4", "Life +30"};
    for (int i = 0; i < 3; ++i) {
        Json::Value line;
        line["id"] = i + 1;
        line["type"] = i + 1;
        line["value"] = 1;
        line["grade"] = i + 1;
        line["label"] = labels[i];
        lines.append(line);
    }
    return lines;
}

// Takes over the setup and the helpers of the enhance cases and adds the refine tab. A case opens
// the tab with openRefine, may lock rows with tapRow, and has to choose a spirit before the refine
// button will send anything.
class RefineRoadTest : public EnhanceRoadTest {
protected:
    // The refine tab with the player's sword of three lines, the given gold and
    // token, and the spirit stacks.
    void openRefine(long long gold, long long token, const std::vector<std::pair<int, bool>>& spirits) {
        // The order of openEnhance again: server, one reload, the tab, then the piece.
        setSword(0, 0, threeLines());
        setSpirits(spirits);
        serverRole([&](standin::Role& r) {
            r.gold = gold;
            r.token = token;
        });
        reload();
        openTab(1003);
        refine()->setActorEquipmentVO(wornAt(actor(), 1));
        stepFrames(5);
    }
    static RefineView* view() { return viewOf(refine()); }
    // Tapping a row locks its line, which then counts towards the price.
    void tapRow(unsigned row) { tapNode(view()->getSelTableView()->cellAtIndex(row)); }
    // Chooses the first spirit through the single select.
    void chooseSpirit() {
        // The tile opens the single select, where a row is marked and then confirmed; the frames
        // after each tap let the pages change. At least one stack that is not frozen is needed, or
        // the select does not open.
        tapNode(view()->getSpiritItem());
        stepFrames(30);
        SingleSelectController* select = screens()->getSingleSelectController();
        ASSERT_TRUE(viewOf(select)->isRunning());
        tapNode(viewOf(select)->getSelTableView()->cellAtIndex(0));
        tapNode(viewOf(select)->getSureBtn());
        stepFrames(30);
        ASSERT_NE(refine()->getMaterial(), nullptr);
    }
};

TEST_F(RefineRoadTest, LocksCostTokenAndGoldAndAThirdLockIsRefused) {
    struct Case {
        const char* what;
        long long gold, token;
        std::vector<unsigned> locks;
        std::string cost;
        bool green;
        bool goes;  // the refine is sent; otherwise the not-enough-gold alert
        int position;  // the changed line
    };
    // No lock is free, one costs 10 and two cost 50. Gold and token count together: 4 and 5 make
    // 9, one short and red; 4 and 6 are exactly enough. The refining changes the first line that
    // is not locked, so locking rows 0 and 1 leaves position 2.
    const Case cases[] = {
        {"no lock with no gold or token", 0, 0, {}, "0", true, true, 0},
        {"one lock at 9", 4, 5, {0}, "10", false, false, 0},
        {"one lock at exactly 10", 4, 6, {0}, "10", true, true, 1},
        {"two locks at 50", 50, 0, {0, 1}, "50", true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openRefine(c.gold, c.token, {{3, false}});
        for (unsigned row : c.locks) tapRow(row);
        EXPECT_EQ(view()->getSelTableView()->getTouchedIndexSet().size(), c.locks.size());
        EXPECT_EQ(view()->getCostGoldTL()->getString(), c.cost);
        EXPECT_EQ(view()->getCostGoldTL()->getColor(), c.green ? engine::Rgb(0, 255, 0) : engine::Rgb(255, 0, 0));
        chooseSpirit();
        tapNode(view()->getEnchantBtn());
        // In the refused case nothing is under way and this returns at once.
        waitForReplies();
        if (c.goes) {
            Json::Value sword = serverSword();
            // The world's lines in turn: the one after the changed line's.
            const char* const next[] = {"Defence +4", "Life +30", "Attack +12"};
            EXPECT_EQ(sword["enchantAttributes"][c.position]["label"].asString(), next[c.position])
                << "the first unlocked line changed";
            // The sum is compared, not how the price was split between the two: 4 and 6 less 10
            // leaves 0.
            EXPECT_EQ(actor()->getGold() + actor()->getToken(),
                      c.gold + c.token - (c.locks.empty() ? 0 : c.locks.size() == 1 ? 10 : 50));
            EXPECT_EQ(view()->getSelTableView()->getTouchedIndexSet().size(), c.locks.size())
                << "the locks stay on the same piece";
        } else {
            EXPECT_NE(testing_support::findByClass<ce::CEAlertPrompt>(runningScene()), nullptr);
            // The whole list of lines is compared, so a change to any field of any line would
            // show.
            EXPECT_EQ(serverSword()["enchantAttributes"], threeLines()) << "nothing was sent";
        }
        clearMessages();
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }

    // A third row while two are locked: the message, and the locks stay at two.
    openRefine(100, 0, {{3, false}});
    // With 100 gold the price of two locks is covered, so the refusal that follows is about the
    // number of locks and not about money.
    tapRow(0);
    tapRow(1);
    clearMessages();
    tapRow(2);
    EXPECT_TRUE(shows(LOC_TEXT("VC_REFINE_003"))) << testing_support::shownMessage();
    EXPECT_EQ(view()->getSelTableView()->getTouchedIndexSet(), (std::set<unsigned>{0, 1}));
    EXPECT_EQ(view()->getCostGoldTL()->getString(), "50");
}

TEST_F(RefineRoadTest, TheSpiritIsChosenMergedAndUsedUpByOne) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, bool>> stacks;
        int offered;  // the merged entry's count
        std::vector<int> after;  // the stacks left
        bool chosenAfter;  // the choice stays
    };
    // One spirit is used for a refining. The stacks of 6 and 4 are offered as one entry of 10, and
    // the unit comes off the smaller stack, leaving 3 and 6. The frozen 7 is not offered, but
    // oreStacks still counts it, hence {3, 6, 7}.
    const Case cases[] = {
        {"a stack of 1 goes and the add mark is back", {{1, false}}, 1, {}, false},
        {"a stack of 3 shows 2", {{3, false}}, 3, {2}, true},
        {"stacks of 6 and 4 are one entry of 10, the frozen one left out", {{6, false}, {4, false}, {7, true}}, 10,
         {3, 6, 7}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openRefine(0, 0, c.stacks);
        // A single merged entry is expected whatever the number of stacks, because they all hold
        // the same article.
        engine::Array* merged = RefineController::mergedSpirits();
        ASSERT_EQ(merged->count(), 1u);
        EXPECT_EQ(static_cast<ActorPropertyVO*>(merged->objectAtIndex(0))->getCount(), c.offered);
        chooseSpirit();
        EXPECT_EQ(refine()->getMaterial()->getCount(), c.offered);
        tapNode(view()->getEnchantBtn());
        waitForReplies();
        std::vector<int> after = oreStacks();
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(refine()->getMaterial() != nullptr, c.chosenAfter);
        // The chosen entry goes down with the stacks, 10 to 9, without being chosen again.
        if (c.chosenAfter) EXPECT_EQ(refine()->getMaterial()->getCount(), c.offered - 1);
        EXPECT_EQ(view()->getSpiritItem()->getISMState(), 1);
        EXPECT_EQ(view()->getSpiritItem()->getData() != nullptr, c.chosenAfter);
        TMView::getInstance()->dismiss();
        stepFrames(30);
    }

    // Without a spirit: its message, and no select.
    openRefine(0, 0, {});
    clearMessages();
    // With no spirit to offer, the tile answers with its own message, and the refine button below
    // with another one.
    tapNode(view()->getSpiritItem());
    EXPECT_TRUE(shows(LOC_TEXT("VC_REFINE_002"))) << testing_support::shownMessage();
    clearMessages();
    tapNode(view()->getEnchantBtn());
    EXPECT_EQ(refine()->getPendingCount(), 0u);
    EXPECT_TRUE(shows(LOC_TEXT("VC_REFINE_001"))) << testing_support::shownMessage();
}

TEST_F(RefineRoadTest, ALostRefiningKeepsTheSpiritAndTheLines) {
    // The refining is free here, with no lock set, so the spirit and the lines are what a lost
    // exchange could disturb. No closing step is passed.
    expectEachTransportFault({
        {"the refining", "enchantEquipment",
         [this] {
             openRefine(0, 0, {{3, false}});
             chooseSpirit();
         },
         [this] { tapNode(view()->getEnchantBtn()); },
         [this] {
             EXPECT_EQ(oreStacks(), std::vector<int>{3}) << "no spirit used";
             ASSERT_NE(refine()->getMaterial(), nullptr) << "the spirit stays chosen";
             EXPECT_EQ(refine()->getMaterial()->getCount(), 3);
             EXPECT_EQ(serverSword()["enchantAttributes"], threeLines()) << "the lines at the server";
             EXPECT_EQ(refine()->getPendingCount(), 0u);
         }},
    }, nullptr);
}

// A refining the server accepts without its result takes nothing here: the
// failure shows, the gold, the spirit and the chosen stack stay.
TEST_F(RefineRoadTest, ARefiningWithoutItsResultIsAFailure) {
    openRefine(10, 0, {{3, false}});
    chooseSpirit();
    clearMessages();
    // The figure and the article id are passed as they would be for a sent request, so the handler
    // knows whose piece and which spirit the reply is about.
    refine()->enchantEquipmentResult(actor(), refine()->getMaterial()->getArticleId(),
                                     GameServiceVO::createWithJsonValue(game_test::parsed(R"({"status":0})")));
    EXPECT_NE(testing_support::findByText(runningScene(), LOC_TEXT("U_GAME_OPERATE_FAIL")), nullptr)
        << testing_support::shownMessage();
    EXPECT_EQ(actor()->getGold(), 10);
    EXPECT_EQ(oreStacks(), std::vector<int>{3});
    ASSERT_NE(refine()->getMaterial(), nullptr);
    EXPECT_EQ(refine()->getMaterial()->getCount(), 3);
}

TEST_F(RefineRoadTest, TheChangedLineBlinksAndTheSlotFlashesWithIt) {
    openRefine(0, 0, {{3, false}});
    EquipmentView* worn = viewOf(screens()->getEquipmentController());
    // The worn control is filled with the player and slot 1 is selected by hand, so that there is
    // a tile for the sword which can flash.
    worn->getMountedControl()->refreshByFigure(actor());
    worn->getMountedControl()->selectItemByTag(1, false);
    GridTileItem* slot = worn->getMountedControl()->getSelectItem();
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->isRunning());
    chooseSpirit();
    tapNode(view()->getEnchantBtn());
    waitForReplies();
    auto* cell = dynamic_cast<RefineViewCell*>(view()->getSelTableView()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getLabel()->getString(), "Defence +4");
    EXPECT_GT(cell->getLabel()->numberOfRunningActions(), 0u) << "blinking";
    EXPECT_NE(slot->getFlashSprite(), nullptr);
    stepFrames(10);
    // Ten frames on, the label is in the middle of its fade, so an opacity below the full 255
    // shows that the action is really being played.
    EXPECT_LT(cell->getLabel()->getOpacity(), 255) << "fading";
    TMView::getInstance()->dismiss();
    stepFrames(30);
    EXPECT_EQ(cell->getLabel()->getOpacity(), 255) << "leaving stops the blink at full opacity";
}

// With ZELK_SCREENSHOT_DIR set, the enhance and refine pages beside the worn equipment.
TEST_F(RefineRoadTest, PicturesOfThePages) {
    engine::Renderer::getInstance()->setDrawingEnabled(true);
    openEnhance(1, 4, 100, 3);
    stepFrames(30);
    testing_support::keepFrame("strengthen-enhance.png");
    // Four steps of ten: the bar is filled at its left quarter, not at its right one.
    const std::vector<uint32_t> bar = drawnOver(viewOf(compound())->getProgressBar());
    EXPECT_NE(bar[3], bar[5]);
    TMView::getInstance()->dismiss();
    stepFrames(30);
    openRefine(10, 0, {{3, false}});
    // Frames are stepped before the tile is sampled, so the colours are those of the empty tile on
    // the open page.
    stepFrames(2);
    const std::vector<uint32_t> emptyTile = drawnOver(view()->getSpiritItem());
    tapRow(1);
    chooseSpirit();
    stepFrames(2);
    testing_support::keepFrame("strengthen-refine.png");
    // Compared with the sample taken before the choice. A spirit held by the controller but not
    // drawn would leave the two equal.
    EXPECT_NE(drawnOver(view()->getSpiritItem()), emptyTile) << "the spirit's picture on its tile";
    // The locked row shows the closed lock, the others the open one.
    auto* locked = dynamic_cast<RefineViewCell*>(view()->getSelTableView()->cellAtIndex(1));
    auto* open = dynamic_cast<RefineViewCell*>(view()->getSelTableView()->cellAtIndex(0));
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(open, nullptr);
    // Row 1 was locked above and row 0 was not, so equal samples would mean that the icon does not
    // follow the lock.
    EXPECT_NE(drawnOver(locked->getLockIcon()), drawnOver(open->getLockIcon()));
}

}  // namespace
