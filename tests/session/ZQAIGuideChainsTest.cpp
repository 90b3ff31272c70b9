// The screens' guide chains: for each chain, a sub-step sent at a step type points
// the guide at the node of the open screen with its tip and arrow side; sub-steps
// of another step type, a row handed to the shop chain, and the hire chain's
// second sub-step point at nothing; missing nodes and sub-step -1 end auto-play;
// closing the pack after a "treasure" step starts the dig tutorial.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Models/model/ActorPackVO.h"
#include "ces/CEScrollView/CESelTableView.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Values.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/ScreenTestSupport.h"
#include "game/controller/AcceptTaskController.h"
#include "game/controller/CultivationController.h"
#include "game/controller/CultivationDetailController.h"
#include "game/controller/EquipmentController.h"
#include "game/controller/EquipmentShopController.h"
#include "game/controller/EquipmentUpgradeController.h"
#include "game/controller/EvolveController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/MallController.h"
#include "game/controller/MaterialForgeController.h"
#include "game/controller/MercenaryInnController.h"
#include "game/controller/EvolveSelectController.h"
#include "game/controller/MyMercenaryController.h"
#include "game/controller/PropertyShopController.h"
#include "game/controller/RolePackController.h"
#include "game/controller/ShopDetailController.h"
#include "game/controller/SingleSelectController.h"
#include "game/controller/SkillDetailController.h"
#include "game/controller/StandbySkillsController.h"
#include "game/controller/StrengthenController.h"
#include "game/util/ViewManager.h"
#include "game/view/MainMenu.h"
#include "game/view/MainUIBtn.h"
#include "game/view/MainUIView.h"
#include "support/FrameSteps.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/MountedControl.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "session/GuideTestSupport.h"
#include "session/ZQAI.h"
#include "session/ZQMaskView.h"

namespace {

// Rows for a screen's empty list: plain rows, or own-mercenary rows.
class Rows : public engine::TableViewDataSource {
public:
    // Three rows cover the row indices 0 and 1 that the chains point at, while an index such as 7
    // lies past the end, which is what the "skill row past the list" case relies on. A count of 0
    // makes a list with nothing to point at.
    explicit Rows(bool mercenaries, unsigned count = 3) : mercenaries_(mercenaries), count_(count) {}
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(190, 50); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView*, unsigned) override {
        // The row type matters for the own-mercenary list. The "grade-up 2" case casts its row to
        // MyMercenaryViewCell without a check and asks it for the evolve button, so a plain cell
        // there would be read as the wrong type.
        if (mercenaries_) return MyMercenaryViewCell::create();
        return ce::CETableViewCell::create();
    }
    unsigned numberOfCellsInTableView(engine::TableView*) override { return count_; }

private:
    bool mercenaries_;
    unsigned count_;
};

ViewManager* screens() { return ViewManager::getInstance(); }
MainUIView* hud() { return screens()->getMainUIController()->getView(); }
// Finds a tab by its tag in the tab bar of the topmost screen of the stack. It needs an open
// stack: with nothing shown topComplexView() is null and this would dereference it, so call it
// after openStack().
engine::Node* topTab(int tag) { return TMView::getInstance()->topComplexView()->getTabbar()->getControl()->getChildByTag(tag); }
engine::Node* returnButton() { return TMView::getInstance()->getReturnButton(); }
// Gives the row back as a plain node, so that it can be compared with the guide's target. The
// caller has to deal with a null result when the table has no cell for the index.
engine::Node* row(ce::CETableView* table, unsigned index) { return table->cellAtIndex(index); }
engine::Node* firstTile(GridTile* grid) { return grid->getTile(0); }
// The slot is looked up by tag 1 and cast without a check, so that child has to be a GridTileItem.
// The cached lookup also needs the equipment screen to exist already, which SetUp() sees to.
GridTileItem* firstSlot() {
    return static_cast<GridTileItem*>(viewOf(screens()->cachedEquipmentController())->getMountedControl()->getChildByTag(1));
}

class ZQAIGuideChainsTest : public screen_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        guide_testing::resetGuide();
        // From realm 5 on the own character's tab bar has the cultivation tab.
        setLeadingActor(5, 40);
        runningScene()->addChild(hud());
        // The guide is checked on which row it points at, not on what the row shows, so rows
        // without content are enough. One Rows object can serve several tables because it keeps
        // nothing about the table that asks.
        fill(viewOf(screens()->getStandbySkillsController())->getTableView(), plain_);
        fill(viewOf(screens()->getEvolveSelectController())->getSelTableView(), plain_);
        fill(viewOf(screens()->getSingleSelectController())->getSelTableView(), plain_);
        fill(viewOf(screens()->getCultivationController())->getTableView(), plain_);
        fill(viewOf(screens()->getMallController())->getTableView(), plain_);
        fill(viewOf(screens()->getPropertyShopController())->getTableView(), plain_);
        fill(viewOf(screens()->getEquipmentShopController())->getTableView(), plain_);
        // This list needs its own source, since a later case reads the evolve button from its
        // first row.
        fill(viewOf(screens()->getMyMercenaryController())->getTableView(), mercenaries_);
        // The guide only looks screens up, so the ones pointed at stand made.
        screens()->getSkillDetailController();
        screens()->getMercenaryInnController();
        screens()->getEvolveController();
        screens()->getEquipmentUpgradeController();
        screens()->getCultivationDetailController();
        screens()->getMaterialForgeController();
        screens()->getStrengthenController();
        screens()->getShopDetailController();
        screens()->getEquipmentController();
    }
    void TearDown() override {
        // The tables belong to screens that are reached through the ViewManager singleton, but
        // their Rows are members of this fixture and die with it. Without this step a table would
        // keep a dangling pointer to its data source. A table that was filled twice is in the list
        // twice, and clearing it again does no harm.
        for (ce::CETableView* table : filled_) table->setDataSource(nullptr);
        TMView::getInstance()->dismiss();
        // The reset comes after the stack is dismissed, so whatever the closing screens do to the
        // guide is undone as well and the next test starts from idle.
        guide_testing::resetGuide();
        ScreenFixture::TearDown();
    }
    // Gives a table its rows and remembers the table for TearDown(). The table keeps a pointer to
    // the rows, so pass a member of the fixture and not a local object. Calling it again for the
    // same table replaces the rows, which is how a case empties the list of own mercenaries with
    // none_.
    void fill(ce::CETableView* table, Rows& rows) {
        table->setDataSource(&rows);
        // A new data source alone does not build the rows; the reload makes the table ask for the
        // count and the cells again.
        table->reloadData();
        filled_.push_back(table);
    }
    // The role pack on the modal screen stack under the own character's tab bar.
    void openStack() {
        // Does nothing while a stack is open, so the loops can call it before each case. After a
        // case that dismissed the stack, it opens a new one for the next case.
        if (TMView::getInstance()->topComplexView()) return;
        testing_support::runWhileLoading();
        TMView::getInstance()->showView(MyTabbar::create(kTabbarActor), viewOf(screens()->getRolePackController()));
        // The new screen gets ten frames to run in before the caller looks up its tabs or taps its
        // return button.
        stepFrames(10);
    }
    static ZQAI* ai() { return ZQAI::getAI(); }
    // The count belongs to the guide object, and resetGuide() does not clear it. Its absolute
    // value therefore depends on what ran earlier, so tests take it before and after a step and
    // compare the difference.
    static unsigned exits() { return ai()->hookCalls("ai_Exit"); }

    Rows plain_{false};
    Rows mercenaries_{true};
    // A source with no rows, for the case in which there is no own mercenary to point at.
    Rows none_{false, 0};
    // Tables whose data source points into this fixture. The pointers are not owned.
    std::vector<ce::CETableView*> filled_;
};

// Runs each row of the table through the same steps: open the stack, clear the last target, set
// the step type and article, send the sub-step, then compare the guide's target, tip, side and
// step type with the row. The rows share one guide and one set of screens and run in the order
// listed, so a case that changes a menu, a slot or the mall type puts it back itself.
TEST_F(ZQAIGuideChainsTest, EachSubStepPointsAtItsNodeWithItsTipAndSide) {
    struct Case {
        const char* name;
        int type;
        // The sub-step to send, along with any screen state that the case needs around it.
        std::function<void()> send;
        // A function and not a stored pointer, because the table is built before the first
        // openStack(). At that moment there is no top screen, so a tab could not be looked up yet.
        // It is called after the sub-step has been sent.
        std::function<engine::Node*()> target;
        // The localization key of the tip, as the guide keeps it, and not the translated text.
        const char* tip;
        int direction;
        // Equal to the type sent in all rows but one: "grade-up 7" is sent at 26 and leaves 27, so
        // the last sub-step of that chain also moves the guide on to the next step type.
        int typeAfter;  // the step type the sub-step leaves
    };
    constexpr int L = ZQMaskView::kDirectionLeft, R = ZQMaskView::kDirectionRight;
    ZQAI* guide = ai();
    auto view = [](auto* controller) { return viewOf(controller); };
    const Case cases[] = {
        // "learn"
        {"learn 0: the header button", 13, [=] { guide->maskCall_LearnStep(0); },
         [] { return hud()->getHeaderBtn(); }, "U_ZQAI_022", R, 13},
        {"learn: the skills tab", 13, [=] { guide->maskCall_PackArticle(0, false); }, [] { return topTab(1004); },
         "U_ZQAI_023", 0, 13},
        {"learn: the chosen skill row", 13, [=] { guide->maskCall_StudySkill(1, 0); },
         [=] { return row(view(screens()->cachedStandbySkillsController())->getTableView(), 1); }, "U_ZQAI_024", L, 13},
        {"learn: the learn button", 13, [=] { guide->maskCall_StudySkill(-1, 1); },
         [=] { return view(screens()->getSkillDetailController())->getRightButton(); }, "U_ZQAI_025", 0, 13},
        {"learn: learnt, the return button", 13, [=] { guide->maskCall_StudySkill(-1, 2); }, returnButton,
         "U_ZQAI_026", 0, 13},
        // "hire"
        {"hire 0: the mercenary button", 19, [=] { guide->maskCall_Hire(0); },
         [] { return hud()->getMercenaryBtn(); }, "U_ZQAI_027", R, 19},
        {"hire 2: the inn's draw button", 19, [=] { guide->maskCall_Hire(2); },
         [=] { return view(screens()->getMercenaryInnController())->getNormalDrawItem()->getDrawBtn(); }, "U_ZQAI_028",
         R, 19},
        {"hire 3: drawn, the return button", 19, [=] { guide->maskCall_Hire(3); }, returnButton, "U_ZQAI_026", 0, 19},
        // "mercenarygradeup"
        {"grade-up 0: the mercenary button", 26, [=] { guide->maskCall_MercUp(0); },
         [] { return hud()->getMercenaryBtn(); }, "U_ZQAI_027", R, 26},
        {"grade-up 1 through the hire chain: the mercenaries tab", 26, [=] { guide->maskCall_Hire(1); },
         [] { return topTab(1002); }, "U_ZQAI_029", R, 26},
        {"grade-up 2: the first own mercenary's evolve button", 26, [=] { guide->maskCall_MercUp(2); },
         [=] {
             // The cast holds because SetUp() filled this table from mercenaries_, whose cells are
             // MyMercenaryViewCell objects.
             auto* cell = static_cast<MyMercenaryViewCell*>(
                 row(view(screens()->cachedMyMercenaryController())->getTableView(), 0));
             return cell->getEvolutionBtn();
         },
         "U_ZQAI_030", R, 26},
        {"grade-up 3: the evolve grid's first tile", 26, [=] { guide->maskCall_MercUp(3); },
         [=] { return firstTile(view(screens()->getEvolveController())->getMercenaryGridTiles()); }, "U_ZQAI_031", 0,
         26},
        {"grade-up 4: the selection's first row", 26, [=] { guide->maskCall_MercUp(4); },
         [=] { return row(view(screens()->cachedEvolveSelectController())->getSelTableView(), 0); }, "U_ZQAI_031", L,
         26},
        {"grade-up 5: the confirm button", 26, [=] { guide->maskCall_MercUp(5); },
         [=] { return view(screens()->cachedEvolveSelectController())->getSureBtn(); }, "U_ZQAI_032", 0, 26},
        {"grade-up 6: the swallow button", 26, [=] { guide->maskCall_MercUp(6); },
         [=] { return view(screens()->getEvolveController())->getSwallowBtn(); }, "U_ZQAI_033", 0, 26},
        {"grade-up 7: the return button", 26, [=] { guide->maskCall_MercUp(7); }, returnButton, "U_ZQAI_026", 0, 27},
        // "upgrade"
        {"upgrade 0, menu closed: the centre button", 30, [=] { guide->maskCall_UpgradeEquipment(0); },
         [] { return hud()->getMainMenu()->getCenterBtn(); }, "U_ZQAI_045", L, 30},
        {"upgrade 0, menu open: the strengthen button", 30,
         [=] {
             // The same sub-step 0 has two possible targets, and the menu decides: closed, as in
             // the case above, it is the centre button; open, it is the strengthen button. The
             // menu is closed again straight after the call, so the cases that follow find it as
             // before.
             hud()->getMainMenu()->setIsOpened(true);
             guide->maskCall_UpgradeEquipment(0);
             hud()->getMainMenu()->setIsOpened(false);
         },
         [] { return hud()->getMainMenu()->getMainUIBtnByTag(kMainMenuStrengthen); }, "U_ZQAI_034", L, 30},
        {"upgrade 1: the upgrade button", 30, [=] { guide->maskCall_UpgradeEquipment(1); },
         [=] { return view(screens()->getEquipmentUpgradeController())->getUpgradeBtn(); }, "U_ZQAI_035", L, 30},
        // the pack guides
        {"cultivate 0: the cultivation tab", 16, [=] { guide->maskCall_PackArticle(0, false); },
         [] { return topTab(1005); }, "U_ZQAI_023", 0, 16},
        {"cultivate 1: the first cultivation row", 16, [=] { guide->maskCall_PackArticle(1, false); },
         [=] { return row(view(screens()->cachedCultivationController())->getTableView(), 0); }, "U_ZQAI_045", L, 16},
        {"cultivate 2: the cultivate button", 16, [=] { guide->maskCall_PackArticle(2, false); },
         [=] { return view(screens()->getCultivationDetailController())->getCultivationBtn(); }, "U_ZQAI_045", 0, 16},
        {"pack 0 for pack 3 while none shows: its tab, the second", 15,
         [=] {
             // The tag of a tab is not the id of its pack: pack 3 is expected at tag 1, and the
             // next case shows pack 4 through tag 3. This case has to stand before that one,
             // because its condition that no pack shows would not hold afterwards.
             guide->setPackId(3);
             guide->maskCall_PackArticle(0, false);
         },
         [=] { return view(screens()->cachedRolePackController())->getTabBar()->getChildByTag(1); }, "U_ZQAI_036", L,
         15},
        {"treasure 1 while pack 4 shows: the first tile", 24,
         [=] {
             // The loop has already set the guide's article to 9, so the text built below ends in
             // "articleId": 9 and the pack's one property matches what the guide is looking for.
             guide->setPackId(4);
             // The pack holds the guide's article, so showing it keeps the guide going.
             holdActor(R"({"packs": {"7": {"id": 7, "type": 4, "pack": {"id": 4, "size": 4}, "properties": {"9": )"
                       R"({"id": 9, "actorPackId": 7, "count": 1, "articleId": )" +
                       std::to_string(guide->getArticleId()) + "}}}}}");
             RolePackController* pack = screens()->cachedRolePackController();
             // The order counts here: the actor's packs are in place first, then the tab for pack
             // 4 is chosen, then the view is refreshed from both. Only after that does the grid
             // have a first tile for sub-step 1 to point at.
             view(pack)->getTabBar()->setBtnTag(3, false);
             pack->refreshView();
             guide->maskCall_PackArticle(1, false);
         },
         [=] { return firstTile(screens()->cachedRolePackController()->getGridTile()); }, "U_ZQAI_037", 0, 24},
        {"combine 4: the forge button", 21, [=] { guide->maskCall_PackArticle(4, false); },
         [=] { return view(screens()->getMaterialForgeController())->getForgeBtn(); }, "U_ZQAI_045", 0, 21},
        {"compound 0 with the first slot worn: that slot", 22,
         [=] {
             // Holding data is what makes the slot count as worn in this case. The other table
             // sends the same sub-step with the slot empty, and there it ends auto-play.
             firstSlot()->setData(engine::Integer::create(1));
             guide->maskCall_PackArticle(0, false);
             // Emptied at once, so that the compound cases further down do not run with an item
             // worn.
             firstSlot()->setData(nullptr);
         },
         [] { return static_cast<engine::Node*>(firstSlot()); }, "U_ZQAI_045", 0, 22},
        {"compound 3: the spirit item", 22, [=] { guide->maskCall_PackArticle(3, false); },
         [=] { return view(screens()->getStrengthenController())->getSpiritItem(); }, "U_ZQAI_045", R, 22},
        {"compound 5: the selection's confirm button", 22, [=] { guide->maskCall_PackArticle(5, false); },
         [=] { return view(screens()->cachedSingleSelectController())->getSureBtn(); }, "U_ZQAI_045", 0, 22},
        {"compound 6: the single strengthen button", 22, [=] { guide->maskCall_PackArticle(6, false); },
         [=] { return view(screens()->getStrengthenController())->getSingleBtn(); }, "U_ZQAI_045", 0, 22},
        // "mall" and "shop"
        {"mall 0, type 1: its tab", 17,
         [=] {
             // The current mall type chooses the target of sub-step 0: with type 1 the guide
             // points at a tab, with type 2 at the first row of the list.
             screens()->cachedMallController()->setCurrentMallType(1);
             guide->maskCall_MallArticle(0);
         },
         [=] { return view(screens()->cachedMallController())->getTabBar()->getChildByTag(1); }, "U_ZQAI_045", R, 17},
        {"mall 0, type 2: the first row", 17,
         [=] {
             screens()->cachedMallController()->setCurrentMallType(2);
             guide->maskCall_MallArticle(0);
             // Back to type 1 for the cases that follow. The expected row is looked up after this
             // line, from the same table.
             screens()->cachedMallController()->setCurrentMallType(1);
         },
         [=] { return row(view(screens()->cachedMallController())->getTableView(), 0); }, "U_ZQAI_045", L, 17},
        {"mall 1: the purchase button", 17, [=] { guide->maskCall_MallArticle(1); },
         [=] { return view(screens()->getShopDetailController())->getPurchaseBtn(); }, "U_ZQAI_045", 0, 17},
        {"mall 2 during a shop step: the return button", 18, [=] { guide->maskCall_MallArticle(2); }, returnButton,
         "U_ZQAI_026", 0, 18},
        {"shop list result: the property shop's first row", 18, [=] { guide->maskCall_ShopArticle(0, -1); },
         [=] { return row(view(screens()->cachedPropertyShopController())->getTableView(), 0); }, "U_ZQAI_045", L,
         18},
        {"shop row touched: the purchase button", 18, [=] { guide->maskCall_ShopArticle(3, -1); },
         [=] { return view(screens()->getShopDetailController())->getPurchaseBtn(); }, "U_ZQAI_045", 0, 18},
        {"shop 4: the return button", 18, [=] { guide->maskCall_ShopArticle(4, -1); }, returnButton, "U_ZQAI_026", 0,
         18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openStack();
        // Five cases expect the return button and two the purchase button. With a target left over
        // from an earlier case, a sub-step that does nothing could still pass.
        guide->setConvertCtrl(nullptr);
        guide->setIsAIStart(true);
        guide->StepType = c.type;
        guide->setArticleId(9);
        const unsigned exitsBefore = exits();
        c.send();
        engine::Node* expected = c.target();
        // Without this check a node missing from the screen would compare equal to a guide that
        // points at nothing, and the case would pass with both sides null.
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(guide->getConvertCtrl(), expected);
        EXPECT_EQ(guide->getMask_TipInfo(), c.tip);
        EXPECT_EQ(screens()->getMaskView()->getDirection(), c.direction);
        EXPECT_TRUE(guide->getIsNotTouch()) << "the chains block touches outside the hole";
        EXPECT_EQ(guide->StepType, c.typeAfter);
        // Pointing at a node must not end auto-play. An unchanged count shows that the sub-step
        // did not take the path for a missing node.
        EXPECT_EQ(exits(), exitsBefore);
    }
    // The learn button clears the skill studied; the mercenary button shows for the
    // hire chain and hides again once the inn is pointed at.
    EXPECT_TRUE(guide->getStudySkillCode().empty());
    EXPECT_FALSE(hud()->getMercenaryBtn()->isVisible());
}

// Sends sub-steps that have to leave the guide without a target and tells two outcomes apart: the
// sub-step is ignored and auto-play goes on, or it ends auto-play exactly once. The exit counter
// is what separates them, since the target is null in both.
TEST_F(ZQAIGuideChainsTest, SubStepsThatPointAtNothingOrEndAutoPlay) {
    struct Case {
        const char* name;
        int type;
        // Changes the screens before the sub-step is sent, for instance by emptying a list or
        // closing the stack.
        std::function<void()> setup;  // may be empty
        std::function<void()> send;
        // True when the sub-step must end auto-play, false when it must leave it running.
        bool ends;
    };
    ZQAI* guide = ai();
    auto view = [](auto* controller) { return viewOf(controller); };
    const Case cases[] = {
        {"grade-up -1 at its type ends", 26, nullptr, [=] { guide->maskCall_MercUp(-1); }, true},
        {"grade-up 8 at its type ends", 26, nullptr, [=] { guide->maskCall_MercUp(8); }, true},
        {"grade-up -1 at another type", 19, nullptr, [=] { guide->maskCall_MercUp(-1); }, false},
        {"a shop row stops the shop chain at 0", 18, nullptr, [=] { guide->maskCall_ShopArticle(0, 5); }, false},
        {"a shop row at 1", 18, nullptr, [=] { guide->maskCall_ShopArticle(1, 5); }, false},
        {"the shop chain at another type", 17, nullptr, [=] { guide->maskCall_ShopArticle(0, -1); }, false},
        {"hire 1 at the hire type", 19, nullptr, [=] { guide->maskCall_Hire(1); }, false},
        {"learn at another type", 15, nullptr, [=] { guide->maskCall_LearnStep(0); }, false},
        {"pack 4 of a pack step forgets the item", 15, nullptr,
         [=] {
             guide->maskCall_PackArticle(4, false);
             // The loop sets pack 1 and article 9 before it sends the sub-step, so the two zeros
             // show that this sub-step cleared them.
             EXPECT_EQ(guide->getPackId(), 0);
             EXPECT_EQ(guide->getArticleId(), 0);
         },
         false},
        {"pack -1 ends whatever the type", 13, nullptr, [=] { guide->maskCall_PackArticle(-1, false); }, true},
        {"pack -1 at no type", -1, nullptr, [=] { guide->maskCall_PackArticle(-1, false); }, true},
        {"a skill row past the list ends", 13, nullptr, [=] { guide->maskCall_StudySkill(7, 0); }, true},
        {"no own mercenary to evolve ends", 26,
         [=] { fill(view(screens()->cachedMyMercenaryController())->getTableView(), none_); },
         [=] { guide->maskCall_MercUp(2); }, true},
        {"no tab for the own mercenaries without a stack ends", 26, [] { TMView::getInstance()->dismiss(); },
         [=] { guide->maskCall_MercUp(1); }, true},
        {"compound 0 with nothing worn: the info message, then the end", 22, nullptr,
         [=] {
             guide->maskCall_PackArticle(0, false);
             // Looked for right after the call, before the loop steps another frame.
             EXPECT_NE(testing_support::findByText(engine::Director::getInstance()->getRunningScene(),
                                                   LOC_TEXT("U_ZQAI_016")),
                       nullptr);
         },
         true},
        {"compound 4 with nothing to choose: the info message, then the end", 22, nullptr,
         [=] { guide->maskCall_PackArticle(4, false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openStack();
        // The setup follows openStack(), so a case can close the stack and have it still closed
        // when the sub-step is sent. It comes before the guide's state is set, so nothing the
        // setup stirs up in the guide can spoil the case. An empty std::function throws when
        // called, hence the check.
        if (c.setup) c.setup();
        guide->setConvertCtrl(nullptr);
        // A case that ended auto-play has switched this flag off, so it is switched on again for
        // each case.
        guide->setIsAIStart(true);
        guide->StepType = c.type;
        guide->setPackId(1);
        guide->setArticleId(9);
        const unsigned exitsBefore = exits();
        c.send();
        EXPECT_EQ(guide->getConvertCtrl(), nullptr);
        // The count has to rise by exactly one, so an ending that ran twice would fail as well as
        // one that did not run.
        EXPECT_EQ(exits(), exitsBefore + (c.ends ? 1 : 0));
        // Work that the case left for the next frame runs here, and not in the middle of the next
        // case.
        stepFrames(1);
    }
    // This is the message of "compound 4", the last case of the table. It can be checked after the
    // loop because just one frame has passed since then; cases added after it would let more time
    // go by.
    EXPECT_NE(testing_support::findByText(runningScene(), LOC_TEXT("U_ZQAI_017")), nullptr);
}

// Calls both dialog hooks for a player who is no novice and then for a novice. The first must
// leave the guide untouched, the second sets step type 10 and a target. Unlike the chains in the
// first test, this pointing leaves touches outside the hole alone.
TEST_F(ZQAIGuideChainsTest, TheTaskDialogPointsANoviceAtItsAcceptAndAwardButtonsWithoutBlocking) {
    ZQAI* guide = ai();
    AcceptTaskView* view = viewOf(screens()->getAcceptTaskController());
    struct Case {
        const char* name;
        // A pointer to the member function, so that one loop can drive both hooks.
        void (ZQAI::*hook)();
        engine::Node* target;
        const char* tip;
    };
    const Case cases[] = {
        {"accept", &ZQAI::maskCall_TaskAccept, view->getAcceptTaskBtn(), "U_ZQAI_041"},
        {"award", &ZQAI::maskCall_TaskAward, view->getReceiveAwardBtn(), "U_ZQAI_020"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int novice : {0, 1}) {
            setLeadingActor(5, 40)->setNovice(novice);
            guide->setConvertCtrl(nullptr);
            // The novice pass leaves step type 10 behind. Without this reset the next pass for a
            // player who is no novice would find 10 and not the untouched -1.
            guide->StepType = -1;
            (guide->*c.hook)();
            EXPECT_EQ(guide->getConvertCtrl(), novice ? c.target : nullptr);
            EXPECT_EQ(guide->StepType, novice ? 10 : -1);
            if (novice) {
                EXPECT_EQ(guide->getMask_TipInfo(), c.tip);
                EXPECT_FALSE(guide->getIsNotTouch());
                EXPECT_EQ(screens()->getMaskView()->getDirection(), ZQMaskView::kDirectionLeft);
            }
        }
    }
}

// Covers two fallbacks for when there is nothing on screen to point at. openStack() is
// deliberately not called, so there is no return button: the close step then goes straight on to
// ai_doNextStep. The equipment hint in turn hands over to the map guide, which shows in that
// hook's count.
TEST_F(ZQAIGuideChainsTest, WithoutAStackOpenTheCloseStepRunsTheNextStepAndWithoutUseTipsTheMapGuideShows) {
    ZQAI* guide = ai();
    guide->StepType = 19;
    const unsigned nextSteps = guide->hookCalls("ai_doNextStep");
    guide->maskCall_CloseButton();
    EXPECT_EQ(guide->hookCalls("ai_doNextStep"), nextSteps + 1);
    EXPECT_EQ(guide->getConvertCtrl(), nullptr);

    const unsigned mapGuides = guide->hookCalls("maskCall_GameMapLoad");
    guide->maskCall_EquipmentTips();
    EXPECT_EQ(guide->hookCalls("maskCall_GameMapLoad"), mapGuides + 1);
}

// Closes the pack the way a player does, by a tap on the return button, and checks what the guide
// makes of it at three step types: 24 moves on to 25 with auto-play still on, while 15 and 13 end
// it.
TEST_F(ZQAIGuideChainsTest, ClosingThePackAfterATreasureStepStartsTheDigTutorialInsteadOfEndingAutoPlay) {
    ZQAI* guide = ai();
    openStack();
    guide->setIsAIStart(true);
    guide->StepType = 24;
    // A tutorial left half-way before: this one starts from its first sub-step.
    guide->TreasureSubStep = 7;
    const unsigned exitsBefore = exits();
    const unsigned tutorial = guide->hookCalls("maskCall_TreasureStep");
    tap(screen_test::worldCentre(TMView::getInstance()->getReturnButton()));
    stepFrames(10);
    // The rest of the test is about what follows the close, so it stops here if the tap did not
    // close the stack.
    ASSERT_EQ(TMView::getInstance()->topComplexView(), nullptr);
    EXPECT_EQ(guide->StepType, 25);
    // The sub-step started at 7, was set back to 0 by the close and went up to 1 when sub-step 0
    // ran. A tutorial that resumed the old one would not read 1.
    EXPECT_EQ(guide->TreasureSubStep, 1) << "sub-step 0 ran, the one that points at the dig button";
    EXPECT_EQ(guide->hookCalls("maskCall_TreasureStep"), tutorial + 1);
    EXPECT_EQ(guide->getLastTreasureEvent(), 0);
    EXPECT_TRUE(guide->getIsAIStart());
    EXPECT_EQ(exits(), exitsBefore);

    // Another step type ends auto-play on the close; a "learn" step even inside a
    // building.
    for (int type : {15, 13}) {
        SCOPED_TRACE(type);
        openStack();
        guide->StepType = type;
        // The building flag is set in the pass for step type 13 alone, so that pass shows that
        // being inside a building does not keep a "learn" step going.
        guide->setIsCityNpc(type == 13);
        tap(screen_test::worldCentre(TMView::getInstance()->getReturnButton()));
        stepFrames(10);
        EXPECT_FALSE(guide->getIsAIStart());
        // The close has just ended auto-play. The next pass needs it on again, or there would be
        // nothing left to end.
        guide->setIsAIStart(true);
    }
    // One exit for each of the two passes, and none from the "treasure" close before them.
    EXPECT_EQ(exits(), exitsBefore + 2);
}

}  // namespace
