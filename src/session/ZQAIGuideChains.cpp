// The guide chains of the screens: each screen event sends the next sub-step of
// its chain, and the sub-step's node on the open screen is pointed at. A chain acts
// only while the running step is of its type.

#include <initializer_list>

#include "Models/model/ActorPackVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEScrollView/CETableView.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "game/controller/ArticleDetailController.h"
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
#include "game/view/control/ComplexView.h"
#include "game/view/control/DVButtons.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/MountedControl.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/GameLocalize.h"
#include "session/SessionNodes.h"
#include "session/ZQAI.h"
#include "session/ZQMaskView.h"

using session_nodes::closeScreenStack;
using session_nodes::hudView;

namespace {

constexpr int kRight = ZQMaskView::kDirectionRight;
constexpr int kLeft = ZQMaskView::kDirectionLeft;
// Passing 0 leaves the side to the mask, while kRight and kLeft name one outright.
constexpr int kDefault = 0;  // the mask's default side (left)

// Tabs of the modal screen stack's tab bar the chains point at.
constexpr int kSkillsTab = 1004;
constexpr int kCultivationTab = 1005;
constexpr int kOwnMercenariesTab = 1002;
// Buttons of the item detail, by action code.
constexpr int kEquipButton = 1002;
// Pointed at for packs other than the equipment pack, and by "combine" whatever the pack.
constexpr int kUseButton = 2001;
constexpr int kCompoundButton = 1004;
// The first slot of the worn-equipment panel.
constexpr int kFirstSlot = 1;
// The equipment pack; item-detail button 1002 (equip) is pointed at for it.
constexpr int kEquipmentPack = 1;
// This value serves twice in maskCall_MallArticle: as the mall type to compare with, and as the
// tag of the tab to point at. Changing it for one use changes the other.
constexpr int kMallOfTabs = 1;
constexpr int kMallOfRows = 2;
// Passed only by sub-step 4 of maskCall_MercUp, so the selection row is measured 0.8 seconds after
// the sub-step arrives.
constexpr float kSelectionDelay = 0.8f;
constexpr float kInfoSeconds = 2.0f;

ViewManager* screens() { return ViewManager::getInstance(); }

// Null while there is no HUD view. guideTo turns that null into the end of auto-play, while
// setHudMercenaryButtonVisible just skips it.
engine::Node* hudMercenaryButton() {
    MainUIView* view = hudView();
    return view ? view->getMercenaryBtn() : nullptr;
}

// maskCall_Hire and maskCall_MercUp show the button in sub-step 0, before pointing at it, and hide
// it again in the sub-step that points into the opened screen.
void setHudMercenaryButtonVisible(bool visible) {
    if (engine::Node* button = hudMercenaryButton()) button->setVisible(visible);
}

// The tab with `tag` of the top page's tab bar on the modal screen stack.
engine::Node* topTab(int tag) {
    // Each link may be missing, and the null is carried down to the result, so callers can hand it
    // straight to guideTo.
    ComplexView* top = TMView::getInstance()->topComplexView();
    MyTabbar* tabbar = top ? top->getTabbar() : nullptr;
    engine::Node* control = tabbar ? tabbar->getControl() : nullptr;
    return control ? control->getChildByTag(tag) : nullptr;
}

// The sign is tested before the cast: a row of -1 would otherwise turn into the largest unsigned
// index. The upper end is not tested here.
engine::Node* tableRow(engine::TableView* table, int row) {
    return table && row >= 0 ? table->cellAtIndex(static_cast<unsigned>(row)) : nullptr;
}

// The cast is checked, so an empty list and a first entry that is not a node both give null.
engine::Node* firstGridTile(GridTile* grid) {
    engine::Array* tiles = grid ? grid->getTiles() : nullptr;
    return tiles && tiles->count() > 0 ? dynamic_cast<engine::Node*>(tiles->objectAtIndex(0)) : nullptr;
}

// The code is the button's child tag, so the result is null when the item detail on screen has no
// button for that action.
engine::Node* articleDetailButton(int code) {
    ArticleDetailView* view = viewOf(screens()->cachedArticleDetailController());
    DVButtons* buttons = view ? view->getButtons() : nullptr;
    return buttons ? buttons->getChildByTag(code) : nullptr;
}

ShopDetailView* shopDetail() { return viewOf(screens()->cachedShopDetailController()); }

engine::Node* purchaseButton() {
    ShopDetailView* view = shopDetail();
    return view ? view->getPurchaseBtn() : nullptr;
}

// The role pack's tab of a pack id: 1 (equipment) the first, 3 (properties) the
// second, 2 the third, 4 the fourth; any other the first.
int packTab(int packId) {
    // The result is used as a child tag of the tab bar, so the tabs count from 0: pack 3 gives tag
    // 1. A packId_ of 0, as left by forgetItem, falls to the default and gives tag 0.
    switch (packId) {
        case 3: return 1;
        case 2: return 2;
        case 4: return 3;
        default: return 0;
    }
}

bool oneOf(int type, std::initializer_list<int> types) {
    for (int each : types) {
        if (type == each) return true;
    }
    return false;
}

}  // namespace

// The chains look up their node without testing it and leave the test to this method. Only the
// target is tested; a null panel is passed on as it is.
void ZQAI::guideTo(engine::Node* panel, engine::Node* target, const char* tip, int direction, float delay) {
    if (!target) {
        guideFault("its node is not on the screen");
        return;
    }
    // The hole is not cut here. The mask goes up closed, and ZQAI::updateRect measures the target
    // after the delay, so the node must still be running in the scene by then. With a battle view
    // or the world map open the call returns without pointing, and the step stays as it was.
    convertAnchorToPointZero(panel, target, true, tip, direction, delay);
}

// Control comes back to the caller afterwards, so lines that follow a guideTo call run even when
// its target was missing.
void ZQAI::guideFault(const char* why) {
    // Logged before ai_Exit, so the warning carries the step type the chain had when it stopped.
    engine::warn("ZQAI: the guide of step type %d cannot go on (%s); auto-play ends", StepType, why);
    ai_Exit();
    mask_HidenMask();
}

// ---- "learn"

void ZQAI::maskCall_LearnStep(int sub) {
    // Called ahead of the type test, so it also gets the events that this chain then ignores.
    guideStep("maskCall_LearnStep", sub);
    // Only the first pointing of "learn" is made here. The skills tab follows in packStep(0), and
    // the row and the detail's button in maskCall_StudySkill.
    if (StepType != kLearn || sub != 0) return;
    // The next target is on the HUD view, so the screens stacked above it are closed first.
    closeScreenStack();
    MainUIView* view = hudView();
    guideTo(view, view ? view->getHeaderBtn() : nullptr, "U_ZQAI_022", kRight);
}

void ZQAI::maskCall_StudySkill(int row, int sub) {
    if (StepType != kLearn) return;
    // With row -1 sub-step 0 points at nothing and raises no fault, so the pointer stays as it
    // was. A row number without a cell does end auto-play, through guideTo.
    if (sub == 0 && row != -1) {
        StandbySkillsView* view = viewOf(screens()->cachedStandbySkillsController());
        guideTo(view, tableRow(view ? view->getTableView() : nullptr, row), "U_ZQAI_024", kLeft);
    } else if (sub == 1) {
        // Cleared before the button is looked up, so the code is gone even if the pointing fails.
        studySkillCode_.clear();
        SkillDetailView* view = viewOf(screens()->cachedSkillDetailController());
        guideTo(view, view ? view->getRightButton() : nullptr, "U_ZQAI_025", kDefault);
    } else if (sub == 2) {
        maskCall_CloseButton();
    }
    StepType = kLearn;
}

// ---- "hire" and "mercenarygradeup"

void ZQAI::maskCall_Hire(int sub) {
    guideStep("maskCall_Hire", sub);
    // Both chains start from the same HUD button, and sub-step 1 sent here while
    // "mercenarygradeup" runs is handed to that chain as its own sub-step 1. For "hire" itself
    // sub-step 1 has no case, and the pointer stays where it is.
    if (sub == 1 && StepType == kMercenaryGradeUp) {
        maskCall_MercUp(1);
        return;
    }
    if (StepType != kHire) return;
    switch (sub) {
        case 0:
            setHudMercenaryButtonVisible(true);
            guideTo(hudView(), hudMercenaryButton(), "U_ZQAI_027", kRight);
            break;
        case 2: {
            // The pointer has moved on to the inn, so the button that sub-step 0 showed is hidden
            // again.
            setHudMercenaryButtonVisible(false);
            MercenaryInnView* view = viewOf(screens()->cachedMercenaryInnController());
            MercenaryInnViewItem* item = view ? view->getNormalDrawItem() : nullptr;
            guideTo(view, item ? item->getDrawBtn() : nullptr, "U_ZQAI_028", kRight);
            break;
        }
        case 3:
            maskCall_CloseButton();
            break;
        default:
            break;
    }
}

// The path runs: 0 HUD button, 1 own-mercenaries tab, 2 evolution button of the first row, 3 first
// tile, 4 first row of the selection, 5 its confirm button, 6 swallow button, 7 end. Each screen
// event brings one number; the chain keeps no counter of its own, so a repeated number points at
// the same node again.
void ZQAI::maskCall_MercUp(int sub) {
    guideStep("maskCall_MercUp", sub);
    if (StepType != kMercenaryGradeUp) return;
    switch (sub) {
        case 0:
            setHudMercenaryButtonVisible(true);
            guideTo(hudView(), hudMercenaryButton(), "U_ZQAI_027", kRight);
            break;
        case 1:
            setHudMercenaryButtonVisible(false);
            // The tab belongs to the top page, but the panel handed over is the stack that holds
            // the page.
            guideTo(TMView::getInstance(), topTab(kOwnMercenariesTab), "U_ZQAI_029", kRight);
            break;
        case 2: {
            MyMercenaryView* view = viewOf(screens()->cachedMyMercenaryController());
            // A missing row and a cell of another class both become null here, and guideTo then
            // ends auto-play.
            auto* cell = dynamic_cast<MyMercenaryViewCell*>(tableRow(view ? view->getTableView() : nullptr, 0));
            guideTo(view, cell ? cell->getEvolutionBtn() : nullptr, "U_ZQAI_030", kRight);
            break;
        }
        case 3: {
            EvolveView* view = viewOf(screens()->cachedEvolveController());
            guideTo(view, firstGridTile(view ? view->getMercenaryGridTiles() : nullptr), "U_ZQAI_031", kDefault);
            break;
        }
        case 4: {
            // Sub-steps 4 and 5 work on the same selection view: first a row is chosen, then the
            // choice is confirmed.
            MultiSelectView* view = viewOf(screens()->cachedEvolveSelectController());
            guideTo(view, tableRow(view ? view->getSelTableView() : nullptr, 0), "U_ZQAI_031", kLeft,
                    kSelectionDelay);
            break;
        }
        case 5: {
            MultiSelectView* view = viewOf(screens()->cachedEvolveSelectController());
            guideTo(view, view ? view->getSureBtn() : nullptr, "U_ZQAI_032", kDefault);
            break;
        }
        case 6: {
            EvolveView* view = viewOf(screens()->cachedEvolveController());
            guideTo(view, view ? view->getSwallowBtn() : nullptr, "U_ZQAI_033", kDefault);
            break;
        }
        case 7:
            // The type changes before maskCall_CloseButton, which may call ai_doNextStep at once
            // when no page is on the stack; set afterwards, it would overwrite the type of the
            // step just begun. It also makes the test at the top drop later sub-steps of this
            // chain.
            StepType = kMercenaryGradeUpDone;
            maskCall_CloseButton();
            break;
        default:
            // A failed request or a refused tile.
            guideFault("the screen sent a sub-step outside 0 to 7");
            break;
    }
}

// ---- "upgrade"

void ZQAI::maskCall_UpgradeEquipment(int sub) {
    guideStep("maskCall_UpgradeEquipment", sub);
    if (StepType != kUpgrade) return;
    if (sub == 0) {
        MainUIView* view = hudView();
        MainMenu* menu = view ? view->getMainMenu() : nullptr;
        // Sub-step 0 covers two pointings. With the menu closed the centre button is the target;
        // once it is open, sub-step 0 has to be sent again to reach the strengthen button. Without
        // a menu the second branch passes a null target, and auto-play ends.
        if (menu && menu->isOpened()) {
            guideTo(menu, menu->getMainUIBtnByTag(kMainMenuStrengthen), "U_ZQAI_034", kLeft, 0.3f);
        } else {
            guideTo(menu, menu ? menu->getCenterBtn() : nullptr, "U_ZQAI_045", kLeft);
        }
    } else if (sub == 1) {
        EquipmentUpgradeView* view = viewOf(screens()->cachedEquipmentUpgradeController());
        guideTo(view, view ? view->getUpgradeBtn() : nullptr, "U_ZQAI_035", kLeft);
    } else if (sub == 2) {
        maskCall_CloseButton();
    }
}

// ---- the pack guides

void ZQAI::maskCall_PackArticle(int sub, bool flag) {
    count("maskCall_PackArticle");
    // Recorded here and not in packStep, so the record holds the call as it was sent, without the
    // inner hops such as 0 to 1 to 2.
    lastPackArticleCall_ = {sub, flag};
    // Tested before any step type: -1 ends auto-play whichever step is running.
    if (sub == -1) {
        guideFault("the item is not in the pack");
        return;
    }
    packStep(sub);
}

// One numbering serves six step types, and the same number means a different node for each. A pair
// of number and type without a branch does nothing and leaves the pointer alone: "learn", for
// example, has a branch only at 0.
void ZQAI::packStep(int sub) {
    // "combine" shares the way to the item with the other two, sub-steps 0 to 2, but parts from
    // them at 3, so two sets are needed.
    const bool packOrTreasure = oneOf(StepType, {kPack, kTreasure});
    const bool inPack = oneOf(StepType, {kPack, kCombine, kTreasure});
    // Run when an item's chain is over, so that its pack and article do not carry over into a
    // later step.
    auto forgetItem = [this] {
        packId_ = 0;
        articleId_ = 0;
    };
    switch (sub) {
        case 0:
            if (StepType == kLearn) {
                guideTo(TMView::getInstance(), topTab(kSkillsTab), "U_ZQAI_023", kDefault);
            } else if (StepType == kCultivate) {
                guideTo(TMView::getInstance(), topTab(kCultivationTab), "U_ZQAI_023", kDefault);
            } else if (inPack) {
                // The open pack needs no pointing of its own, so the tab is decided in the same
                // call.
                packStep(1);
            } else if (StepType == kCompound) {
                // The worn item in the first slot that the compound guide starts
                // from: without one the guide says so and ends.
                EquipmentView* view = viewOf(screens()->cachedEquipmentController());
                MountedControl* slots = view ? view->getMountedControl() : nullptr;
                // An empty slot can still have its node, so the item's data is tested as well as
                // the node.
                auto* first = slots ? dynamic_cast<GridTileItem*>(slots->getChildByTag(kFirstSlot)) : nullptr;
                if (first && first->getData()) {
                    guideTo(view, first, "U_ZQAI_045", kDefault);
                } else {
                    ce::showInfoMsg(LOC_TEXT("U_ZQAI_016"), kInfoSeconds);
                    guideFault("nothing is worn in the first slot");
                }
            }
            break;
        case 1:
            if (inPack) {
                RolePackController* pack = screens()->cachedRolePackController();
                ActorPackVO* shown = pack ? pack->currentActorPack() : nullptr;
                // The tab is skipped when the wanted pack is already shown. With packId_ 3 and
                // pack 1 on screen the tab with tag 1 is pointed at; with pack 3 on screen the
                // call goes straight on to the first tile.
                if (shown && shown->getType() == packId_) {
                    packStep(2);
                    return;
                }
                RolePackView* view = viewOf(pack);
                engine::Node* tabs = view ? view->getTabBar() : nullptr;
                guideTo(view, tabs ? tabs->getChildByTag(packTab(packId_)) : nullptr, "U_ZQAI_036", kLeft);
            } else if (StepType == kCultivate) {
                CultivationView* view = viewOf(screens()->cachedCultivationController());
                guideTo(view, tableRow(view ? view->getTableView() : nullptr, 0), "U_ZQAI_045", kLeft);
            }
            break;
        case 2:
            if (inPack) {
                RolePackController* pack = screens()->cachedRolePackController();
                guideTo(viewOf(pack), firstGridTile(pack ? pack->getGridTile() : nullptr), "U_ZQAI_037", kDefault);
            } else if (StepType == kCompound) {
                guideTo(viewOf(screens()->cachedArticleDetailController()), articleDetailButton(kCompoundButton),
                        "U_ZQAI_045", kDefault);
            } else if (StepType == kCultivate) {
                CultivationDetailView* view = viewOf(screens()->cachedCultivationDetailController());
                guideTo(view, view ? view->getCultivationBtn() : nullptr, "U_ZQAI_045", kDefault);
            }
            break;
        case 3:
            if (packOrTreasure) {
                // Pack 1 takes button 1002 with tip U_ZQAI_045; another pack, such as 3, takes
                // button 2001 with tip U_ZQAI_038.
                const bool equip = packId_ == kEquipmentPack;
                guideTo(viewOf(screens()->cachedArticleDetailController()),
                        articleDetailButton(equip ? kEquipButton : kUseButton), equip ? "U_ZQAI_045" : "U_ZQAI_038",
                        kRight);
            } else if (StepType == kCombine) {
                guideTo(viewOf(screens()->cachedArticleDetailController()), articleDetailButton(kUseButton),
                        "U_ZQAI_045", kRight);
            } else if (StepType == kCompound) {
                StrengthenView* view = viewOf(screens()->cachedStrengthenController());
                guideTo(view, view ? view->getSpiritItem() : nullptr, "U_ZQAI_045", kRight);
            } else if (StepType == kCultivate) {
                maskCall_CloseButton();
            }
            break;
        case 4:
            if (packOrTreasure) {
                // Nothing is pointed at and StepType is kept: maskCall_ViewClose must still find
                // kTreasure when the pack closes, to start the dig tutorial.
                forgetItem();
            } else if (StepType == kCombine) {
                MaterialForgeView* view = viewOf(screens()->cachedMaterialForgeController());
                guideTo(view, view ? view->getForgeBtn() : nullptr, "U_ZQAI_045", kDefault);
            } else if (StepType == kCompound) {
                SingleSelectController* select = screens()->cachedSingleSelectController();
                engine::Array* data = select ? select->getData() : nullptr;
                // Tested before the row is looked up, so the player gets a message; a missing row
                // alone would end the guide with no more than a log line.
                if (!data || data->count() == 0) {
                    ce::showInfoMsg(LOC_TEXT("U_ZQAI_017"), kInfoSeconds);
                    guideFault("nothing to choose");
                    return;
                }
                SingleSelectView* view = viewOf(select);
                guideTo(view, tableRow(view ? view->getSelTableView() : nullptr, 0), "U_ZQAI_045", kDefault);
            }
            break;
        case 5:
            if (StepType == kCombine) {
                maskCall_CloseButton();
                forgetItem();
            } else if (StepType == kCompound) {
                SingleSelectView* view = viewOf(screens()->cachedSingleSelectController());
                guideTo(view, view ? view->getSureBtn() : nullptr, "U_ZQAI_045", kDefault);
            }
            break;
        case 6:
            // The path of "compound" is 0 worn item, 2 detail button 1004, 3 spirit item, 4 first
            // row, 5 confirm, 6 this button, 7 close. It has no branch at 1.
            if (StepType == kCompound) {
                StrengthenView* view = viewOf(screens()->cachedStrengthenController());
                guideTo(view, view ? view->getSingleBtn() : nullptr, "U_ZQAI_045", kDefault);
            }
            break;
        case 7:
            if (StepType == kCompound) {
                maskCall_CloseButton();
                forgetItem();
            }
            break;
        default:
            break;
    }
}

// ---- "mall" and "shop"

void ZQAI::maskCall_MallArticle(int sub) {
    // Sub-step 2 closes the purchase for both step types, so it is handled before the test that
    // lets only "mall" through.
    if (sub == 2 && (StepType == kMall || StepType == kShop)) {
        maskCall_CloseButton();
        articleId_ = 0;
        return;
    }
    if (StepType != kMall) return;
    if (sub == 0) {
        MallController* mall = screens()->cachedMallController();
        MallView* view = viewOf(mall);
        // Mall type 1 gets its tab pointed at, type 2 its first row. With another type, or no mall
        // controller, nothing is pointed at and auto-play goes on.
        if (mall && mall->getCurrentMallType() == kMallOfTabs) {
            engine::Node* tabs = view ? view->getTabBar() : nullptr;
            guideTo(view, tabs ? tabs->getChildByTag(kMallOfTabs) : nullptr, "U_ZQAI_045", kRight);
        } else if (mall && mall->getCurrentMallType() == kMallOfRows) {
            guideTo(view, tableRow(view ? view->getTableView() : nullptr, 0), "U_ZQAI_045", kLeft);
        }
    } else if (sub == 1) {
        guideTo(shopDetail(), purchaseButton(), "U_ZQAI_045", kDefault);
    }
}

void ZQAI::maskCall_ShopArticle(int sub, int row) {
    if (StepType != kShop) return;
    // A list result (row -1) walks on to the list's first row; a row of the list
    // stops the chain here.
    if (sub == 0 || sub == 1) {
        // The row stays -1 on the way, so sub-step 0 passes through 1 and reaches 2 within one
        // call. With row 3, say, the method returns and the pointer stays.
        if (row < 0) maskCall_ShopArticle(sub + 1, row);
        return;
    }
    if (sub == 2) {
        // The list of the shop that sent the sub-step: the equipment shop's while
        // it stands open, else the property shop's.
        engine::Node* panel = viewOf(screens()->cachedEquipmentShopController());
        ce::CETableView* table = nullptr;
        // A cached controller may still have its view after the shop has closed, so the view must
        // also be running in the scene to count as open.
        if (panel && panel->isRunning()) {
            table = static_cast<EquipmentShopView*>(panel)->getTableView();
        } else {
            PropertyShopView* view = viewOf(screens()->cachedPropertyShopController());
            // The panel is replaced together with the table, so the closed equipment shop's view
            // is never passed on with the property shop's row.
            panel = view;
            table = view ? view->getTableView() : nullptr;
        }
        guideTo(panel, tableRow(table, 0), "U_ZQAI_045", kLeft);
        StepType = kShop;
    } else if (sub == 3) {
        guideTo(shopDetail(), purchaseButton(), "U_ZQAI_045", kDefault);
        StepType = kShop;
    } else if (sub == 4) {
        // The purchase is over: the pointer moves to the stack's return button or, with no page
        // left on the stack, the next step begins.
        maskCall_CloseButton();
        articleId_ = 0;
    }
}

void ZQAI::maskCall_MercLevelUpScheduler(float) {
    // The callback takes itself off the scheduler, so it runs once for each time it is scheduled.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        SCHEDULE_FN(ZQAI::maskCall_MercLevelUpScheduler), this);
}
