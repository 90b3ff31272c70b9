#include "game/view/control/TabbarHandler.h"

#include <initializer_list>

#include "Models/model/ActorInfoVO.h"
#include "Models/model/ActorLevel.h"
#include "Models/model/LeadingActorVO.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/util/ViewManagerScreenClasses.h"
#include "game/view/control/TMView.h"
#include "session/ZQAI.h"

namespace {

// The highest level at which the social tab of mentors shows the player's masters
// alone; from the next level on it shows its apprentices beside the graduates.
constexpr int kApprenticeMaxLevel = 29;

ViewManager* screens() { return ViewManager::getInstance(); }

// Whether there is a page for a tab to fill; a handler called without one does
// nothing, and makes no screen.
bool hasPage() { return TMView::getInstance()->topComplexView() != nullptr; }

void showPair(DialogView* left, DialogView* right) { TMView::getInstance()->replaceViews(left, right); }

void showCentre(DialogView* view) { TMView::getInstance()->replaceView(view, DialogView::kAlignCenter); }

// The view of a kept screen, made on first use.
using Screen = DialogView* (*)();
template <class Controller, Controller* (ViewManager::*get)()>
DialogView* screen() {
    return viewOf((ViewManager::getInstance()->*get)());
}
#define SCREEN(Name) (&screen<Name##Controller, &ViewManager::get##Name##Controller>)

// What a tab shows: its left and right halves, or with no right half the left
// screen alone as the centre page.
struct TabPage {
    int tab;
    Screen left;
    Screen right = nullptr;
};

// Fills the page with the screens of the tab's row; a tab without a row changes
// nothing.
void showTab(int tag, std::initializer_list<TabPage> pages) {
    if (!hasPage()) return;
    for (const TabPage& page : pages) {
        if (page.tab != tag) continue;
        if (page.right) {
            // The left screen first: its set-up (a figure screen's) runs before the
            // other is made, and both before the page changes.
            DialogView* left = page.left();
            showPair(left, page.right());
        } else {
            showCentre(page.left());
        }
        return;
    }
}

LeadingActorVO* leadingActor() { return GameData::getInstance()->getLeadingActor(); }

// The own equipment, in the own state.
DialogView* ownEquipment() { return viewOf(screens()->actorEquipmentController(leadingActor(), 1)); }

// The character tabs of a figure: the own character (state 1) and another
// player's (state 2) differ in the right half of most tabs. As with showTab, the
// left screen is set up first and both before the page changes.
void characterTab(int tag, FigureVO* figure, int state) {
    const bool own = state == 1;
    // Beside what a figure wears: the own pack, or the detail of the other's piece.
    auto packOrDetail = [own]() -> DialogView* {
        if (own) return viewOf(screens()->getRolePackController());
        return viewOf(screens()->getArticleDetailController());
    };
    DialogView* left = nullptr;
    DialogView* right = nullptr;
    switch (tag) {
        case 1001:
            left = viewOf(screens()->actorEquipmentController(figure, state));
            right = packOrDetail();
            break;
        case 1002:
            left = viewOf(screens()->actorTrumpController(figure));
            right = packOrDetail();
            break;
        case 1003:
            if (MercenaryFeatureController* feature = screens()->getMercenaryFeatureController()) {
                feature->setIsMyActor(own);
            }
            left = viewOf(screens()->actorInfoController(figure, state));
            right = GameUtil::getRoleBarIndex() == 0
                        ? static_cast<DialogView*>(viewOf(screens()->actorExtInfoController(figure)))
                        : viewOf(screens()->getMercenaryFeatureController());
            break;
        case 1004:
            left = viewOf(screens()->actorOnFightSkillsController(figure, state));
            right = own && GameUtil::getRoleBarIndex() == 0
                        ? static_cast<DialogView*>(viewOf(screens()->getStandbySkillsController()))
                        : viewOf(screens()->getSkillDetailController());
            break;
        case 1005:
            left = viewOf(screens()->actorCultivationController(figure));
            right = viewOf(screens()->getCultivationDetailController());
            break;
        default:
            return;
    }
    showPair(left, right);
    // The guide hears of the own equipment and cultivation.
    if (own && (tag == 1001 || tag == 1005)) ZQAI::getAI()->maskCall_PackArticle(1, false);
}

}  // namespace

void actorTabbarHandler(int tag) {
    if (!hasPage()) return;
    characterTab(tag, leadingActor(), 1);
}

void otherActorTabbarHandler(int tag) {
    if (!hasPage()) return;
    characterTab(tag, GameData::getInstance()->getActorInfo(), 2);
}

void mercenaryManageTabbarHandler(int tag) {
    showTab(tag, {{1001, SCREEN(MercenaryInn)},
                  {1002, SCREEN(MyMercenary), SCREEN(MercenaryDetail)},
                  {1003, SCREEN(MercenaryGuide), SCREEN(MercenaryGuideDetail)}});
}

void equipmentShopTabbarHandler(int /*tag*/) {}

void nearbyTabbarHandler(int tag) {
    showTab(tag, {{1001, SCREEN(NearbyNPC)}, {1002, SCREEN(NearbyActor)}});
}

void marketTabbarHandler(int tag) {
    showTab(tag, {{1001, SCREEN(MTrade), SCREEN(MTradeDetail)},
                  {1002, SCREEN(MForSale), SCREEN(MForSaleDetail)},
                  {1003, SCREEN(MMyTrade), SCREEN(MMyTradeDetail)}});
}

void socialTabbarHandler(int tag) {
    const LeadingActorVO* actor = leadingActor();
    const bool inClan = actor && actor->getClanMemberShip();
    const ActorLevel* level = actor ? actor->getLevel() : nullptr;
    const bool hasApprentices = (level ? level->getLevel() : 0) > kApprenticeMaxLevel;
    showTab(tag, {{1001, SCREEN(FightGroup), SCREEN(Nearby)},
                  {1002, inClan ? SCREEN(ClanMember) : SCREEN(ClanList), SCREEN(ClanDetail)},
                  hasApprentices ? TabPage{1003, SCREEN(Master), SCREEN(Graduate)} : TabPage{1003, SCREEN(Apprentice)},
                  {1004, SCREEN(Followers), SCREEN(Fans)},
                  {1005, SCREEN(RankOption), SCREEN(Rank)}});
}

void taskTabbarHandler(int /*tag*/) {}

void mallTabbarHandler(int /*tag*/) {}

void topupTabbarHandler(int tag) {
    showTab(tag, {{1001, SCREEN(Payment)}, {1002, SCREEN(VIP), SCREEN(VIPDetail)}, {1003, SCREEN(TopupBonus)}});
}

void arenaTabbarHander(int tag) {
    showTab(tag, {{1001, SCREEN(Arena)}, {1002, SCREEN(DragonArena)}});
}

void mainActivityTabbarHandler(int tag) {
    showTab(tag, {{1001, SCREEN(DailyTask), SCREEN(DailyTaskDetail)},
                  {1002, SCREEN(TimeTask), SCREEN(TimeTaskDetail)},
                  {1003, SCREEN(Instance), SCREEN(InstanceDetail)},
                  {1004, SCREEN(BaiYao), SCREEN(BaiYaoDetail)},
                  {1005, SCREEN(ArenaInfo), SCREEN(ArenaInfoDetail)}});
}

void equipmentStrengthenTabbarHandler(int tag) {
    showTab(tag, {{1001, ownEquipment, SCREEN(EquipmentUpgrade)},
                  {1002, ownEquipment, SCREEN(EquipmentCompound)},
                  {1003, ownEquipment, SCREEN(Refine)}});
}
