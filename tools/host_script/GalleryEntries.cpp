#include "host_script/GalleryEntries.h"

#include <cstdio>
#include <utility>

#include "Models/model/ActorArticleVO.h"
#include "Models/model/ActorMercenaryVO.h"
#include "Models/model/ActorSkillVO.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/ArticleVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/NPCVO.h"
#include "ces/CEButton/CETabBar.h"
#include "engine/base/Array.h"
#include "engine/scroll/ScrollView.h"
#include "engine/scroll/TableView.h"
#include "game/util/ActorArticleDetailDelegateImpl.h"
#include "game/util/EquipmentUtil.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/util/ViewManagerScreenClasses.h"
#include "game/view/ChallengeViewItem.h"
#include "game/controller/TaskInfoObj.h"
#include "game/view/MainUIBtn.h"
#include "game/view/MainUICells.h"
#include "game/view/MainUIGroup.h"
#include "game/view/MainUIView.h"
#include "game/view/MercenaryInnView.h"
#include "game/view/MiniChatView.h"
#include "game/view/MyMercenaryViewCell.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/DialogView.h"
#include "game/view/control/GridTile.h"
#include "game/view/control/GridTileItem.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/RoleBar.h"
#include "game/view/control/TMView.h"
#include "game/view/control/TabbarHandler.h"
#include "host_script/SceneTaps.h"
#include "platform/GameLocalize.h"
#include "session/ZQPublicCtrl.h"

namespace gallery {

namespace {

ViewManager* screens() { return ViewManager::getInstance(); }

MainUIController* mainScreen() { return screens()->cachedMainUIController(); }

// ---- the pages' openings

// Taps a button of the main screen, through its handler.
template <void (MainUIController::*handler)(engine::Object*)>
Opening tapMain() {
    MainUIController* main = mainScreen();
    if (!main) return "the main screen is not open";
    (main->*handler)(nullptr);
    return {};
}

// Taps an item of the main menu: its handler reads the item's tag.
Opening tapMenu(int item) {
    MainUIController* main = mainScreen();
    if (!main) return "the main screen is not open";
    engine::Node* button = engine::Node::create();
    button->setTag(item);
    main->onMainMenuItemTouched(button);
    return {};
}

// Chooses a tab of the top page's tab bar as a tap on it does.
Opening chooseTab(int tab) {
    ComplexView* page = TMView::getInstance()->topComplexView();
    MyTabbar* bar = page ? page->getTabbar() : nullptr;
    ce::CETabBar* control = bar ? bar->getControl() : nullptr;
    if (!control) return "no page with a tab bar opened";
    for (engine::Node* item : engine::each<engine::Node>(control->getItems())) {
        if (item->getTag() != tab) continue;
        control->setBtnTag(tab, true);
        return {};
    }
    char why[96];
    std::snprintf(why, sizeof why, "the tab bar shows no tab %d for this role", tab);
    return why;
}

// A page of a tab bar: the bar opened by `first`, then the tab chosen.
template <Opening (*first)(), int tab>
Opening onTab() {
    Opening opened = first();
    return opened.empty() ? chooseTab(tab) : opened;
}

template <int item>
Opening menu() {
    return tapMenu(item);
}

// The id of the first NPC of the current map whose functions include `function`
// (a bit of the NPC's function mask, as its dialog offers them); 0 without one.
int npcOffering(int function) {
    MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
    if (!map) return 0;
    for (MapNPCVO* placed : engine::each<MapNPCVO>(map->getNpcs())) {
        const NPCVO* npc = placed->getNpc();
        if (npc && (npc->getBitmap() & (1u << function))) return npc->getId();
    }
    return 0;
}

constexpr int kEquipmentShopFunction = 2;
constexpr int kPropertyShopFunction = 3;

Opening equipmentShop() {
    const int npc = npcOffering(kEquipmentShopFunction);
    if (!npc) return "no NPC of the map keeps an equipment shop";
    screens()->openEquipmentShopView(npc);
    return {};
}

Opening propertyShop() {
    const int npc = npcOffering(kPropertyShopFunction);
    if (!npc) return "no NPC of the map keeps a property shop";
    screens()->openPropertyShopView(npc);
    return {};
}

Opening market() {
    screens()->openMarketView("M_ZQDIALOGVIEW_014");
    return {};
}

Opening warehouse() {
    screens()->openWarehouseView();
    return {};
}

Opening dice() {
    screens()->openDiceView();
    return {};
}

Opening studySkills() {
    screens()->openStudySkillView();
    return {};
}

Opening checkIn() {
    GameUtil::showCheckInView();
    return {};
}

// As the arena's building on the map opens it.
Opening arena() {
    TMView::getInstance()->showView(screens()->createTabbar(kTabbarArena), viewOf(screens()->getArenaController()));
    return {};
}

// As the battle report's button after a lost offline fight opens it.
Opening offlineGroup() {
    BattleReportController* report = screens()->getBattleReportController();
    if (!report) return "the battle report screen cannot be made";
    report->delayOpenOfflineGroupView(0);
    return {};
}

Opening nothing() { return {}; }

using M = MainUIController;
constexpr auto header = &tapMain<&M::onHeaderButtonTouched>;
constexpr auto mercenaries = &tapMain<&M::onMercenaryButtonTouched>;
constexpr auto activities = &tapMain<&M::onActivityButtonTouched>;
constexpr auto nearby = &tapMain<&M::onShowNearby>;
constexpr auto topUp = &tapMain<&M::onPayBtnTouched>;
constexpr auto social = &menu<kMainMenuSocial>;
constexpr auto strengthen = &menu<kMainMenuStrengthen>;
constexpr auto equipment = &onTab<header, 1001>;
constexpr auto challenges = &tapMain<&M::onChallengeButtonTouched>;
constexpr auto mail = &tapMain<&M::onMailSmallButtonTouched>;

// ---- the steps

// The first visible node of the open screen `screen` for which `wanted` holds;
// the tap brings it into view when a scroll view cuts it away.
engine::Node* inScreen(const std::string& screen, const std::function<bool(engine::Node*)>& wanted) {
    engine::Node* view = openScreen(screen);
    return view ? scene_taps::firstVisible(wanted, view) : nullptr;
}

Step tapNode(std::string what, std::function<engine::Node*()> node) {
    Step step;
    step.what = std::move(what);
    step.node = [node = std::move(node)](int attempt) { return attempt == 0 ? node() : nullptr; };
    return step;
}

// The node of `screen` showing the text of `key` (a button's title, a tab's).
Step tapText(const std::string& screen, const std::string& key) {
    return tapNode(screen + "'s \"" + key + "\"", [screen, key] {
        const std::string text = LOC_TEXT(key);
        return inScreen(screen, [&](engine::Node* node) { return scene_taps::shows(node, text); });
    });
}

// The node anywhere on the scene showing the text of `key`: an option of a menu,
// a button of an alert.
Step tapOption(const std::string& key) {
    return tapNode("the option \"" + key + "\"", [key] {
        const std::string text = LOC_TEXT(key);
        return scene_taps::firstShown([&](engine::Node* node) { return scene_taps::shows(node, text); });
    });
}

engine::Node* row(const std::string& screen, int index) {
    return inScreen(screen, [index](engine::Node* node) {
        auto* cell = dynamic_cast<engine::TableViewCell*>(node);
        return cell && static_cast<int>(cell->getIdx()) == index;
    });
}

// The point beyond a list's view in the way to scroll it: below for the rows
// after those shown, above for the rows before.
Step::Seek towardsRow(engine::ScrollView* list, bool before) {
    Step::Seek seek;
    if (!list) return seek;
    const engine::Rect view = scene_taps::rectOf(list);
    seek.list = list;
    seek.towards = engine::Point(view.getMidX(), before ? view.getMaxY() + view.size.height : view.getMinY() - view.size.height);
    return seek;
}

engine::TableView* firstList(const std::string& screen) {
    return dynamic_cast<engine::TableView*>(
        inScreen(screen, [](engine::Node* node) { return dynamic_cast<engine::TableView*>(node) != nullptr; }));
}

// The first list of `screen`, scrolled towards row `index` while it has not made
// it: up while its rows start after it.
Step::Seek towardsRowOf(const std::string& screen, int index) {
    engine::TableView* list = firstList(screen);
    int first = -1;
    if (list) {
        scene_taps::firstVisible(
            [&](engine::Node* node) {
                auto* cell = dynamic_cast<engine::TableViewCell*>(node);
                if (cell && (first < 0 || static_cast<int>(cell->getIdx()) < first)) first = static_cast<int>(cell->getIdx());
                return false;
            },
            list);
    }
    return towardsRow(list, first > index);
}

// Row `index` of the first list of `screen` that shows it.
Step tapRow(const std::string& screen, int index = 0) {
    Step step = tapNode("row " + std::to_string(index + 1) + " of " + screen, [screen, index] { return row(screen, index); });
    step.seek = [screen, index] { return towardsRowOf(screen, index); };
    return step;
}

// The rows of `screen` one after the other, from the first, until `done` holds
// after one (each is given a while), closing what a row opened with the close
// button of `opened` before the next: a mail with an attachment, say.
Step tapRowsUntil(const std::string& screen, std::string what, std::function<bool()> done, std::string opened) {
    Step step;
    step.what = "a row of " + screen + " " + std::move(what);
    step.node = [screen](int attempt) { return row(screen, attempt); };
    step.until = std::move(done);
    step.back = [opened]() -> engine::Node* {
        auto* dialog = dynamic_cast<DialogView*>(openScreen(opened));
        return dialog ? dialog->getCloseButton() : nullptr;
    };
    return step;
}

// The first item of a grid of `screen` holding what `holds` accepts.
Step tapItem(const std::string& screen, std::string what, std::function<bool(engine::Object*)> holds) {
    return tapNode(std::move(what) + " in " + screen, [screen, holds = std::move(holds)] {
        return inScreen(screen, [&](engine::Node* node) {
            auto* item = dynamic_cast<GridTileItem*>(node);
            return item && item->getData() && holds(item->getData());
        });
    });
}

// The part `pick` gives of the first shown node of class T in `screen`.
template <class T>
Step tapPart(const std::string& screen, std::string what, std::function<engine::Node*(T*)> pick) {
    return tapNode(std::move(what) + " of " + screen, [screen, pick = std::move(pick)]() -> engine::Node* {
        engine::Node* part = nullptr;
        inScreen(screen, [&](engine::Node* node) {
            T* holder = dynamic_cast<T*>(node);
            engine::Node* candidate = holder ? pick(holder) : nullptr;
            if (!candidate || !scene_taps::isVisible(candidate)) return false;
            part = candidate;
            return true;
        });
        return part;
    });
}

Step waitFor(std::string what, std::function<bool()> until) {
    Step step;
    step.what = std::move(what);
    step.until = std::move(until);
    return step;
}

// A page opened as the game opens it, after the steps before.
Step openPage(std::string what, std::function<Opening()> act) {
    Step step;
    step.what = std::move(what);
    step.act = std::move(act);
    return step;
}

// Where no button of the game leads on: the call its own entry makes.
Step call(std::string what, std::function<Opening()> act) {
    Step step = openPage(std::move(what), std::move(act));
    step.bypass = true;
    return step;
}

// A part of an open screen's view, as its view class gives it.
#define GALLERY_PART(Screen, part)                                          \
    tapNode(#Screen "'s " #part, []() -> engine::Node* {                    \
        auto* view = viewOf(screens()->cached##Screen##Controller());       \
        return view && view->getParent() ? static_cast<engine::Node*>(view->part) : nullptr; \
    })

// The first place of a grid of an open screen's view, as its view class gives
// the grid.
#define GALLERY_TILE(Screen, grid)                                                           \
    tapNode("the first place of " #Screen "'s " #grid, []() -> engine::Node* {               \
        auto* view = viewOf(screens()->cached##Screen##Controller());                        \
        GridTile* tiles = view && view->getParent() ? view->grid : nullptr;                  \
        engine::Array* places = tiles ? tiles->getTiles() : nullptr;                         \
        return places && places->count() > 0 ? dynamic_cast<engine::Node*>(places->objectAtIndex(0)) : nullptr; \
    })

// ---- what the steps look for

bool anyArticle(engine::Object* data) { return dynamic_cast<ActorArticleVO*>(data) != nullptr; }

bool mercenary(engine::Object* data) { return dynamic_cast<ActorMercenaryVO*>(data) != nullptr; }

bool skill(engine::Object* data) { return dynamic_cast<ActorSkillVO*>(data) != nullptr; }

bool talisman(engine::Object* data) {
    auto* piece = dynamic_cast<ActorEquipmentVO*>(data);
    return piece && EquipmentUtil::isTrumpType(piece->getEquipment());
}

bool gear(engine::Object* data) {
    auto* piece = dynamic_cast<ActorEquipmentVO*>(data);
    return piece && piece->getEquipment() && !EquipmentUtil::isTrumpType(piece->getEquipment());
}

constexpr int kFormulaType = 9;
constexpr int kReadyToHandIn = 3;
constexpr int kHighGradeEvolution = 2;
// A walk to another map, to the monsters and the battle played out.
constexpr double kBattleSeconds = 60;

bool stack(engine::Object* data) {
    auto* property = dynamic_cast<ActorPropertyVO*>(data);
    return property && property->getCount() >= 2;
}

bool formula(engine::Object* data) {
    auto* property = dynamic_cast<ActorPropertyVO*>(data);
    return property && property->getProperty() && property->getProperty()->getType() == kFormulaType;
}

// The evolve button of the first row of the own mercenaries whose mercenary
// evolves the `kind` way (1 plain, 2 high grade), the list scrolled on while the
// rows it has made hold none (mercenaries drawn before stand ahead of the stock).
Step tapEvolveButton(int kind) {
    Step step = tapPart<MyMercenaryViewCell>(
        "MyMercenary", kind == kHighGradeEvolution ? "the first high-grade evolve button" : "the first evolve button",
        [kind](MyMercenaryViewCell* cell) -> engine::Node* {
            ce::CEButton* button = cell->getEvolutionBtn();
            MyMercenaryController* own = screens()->cachedMyMercenaryController();
            ActorMercenaryVO* mercenary = own && button ? own->rowMercenary(button->getUserValue()) : nullptr;
            return mercenary && GameUtil::getMercenaryEvolveType(mercenary) == kind ? button : nullptr;
        });
    step.seek = [] { return towardsRow(firstList("MyMercenary"), false); };
    return step;
}

// The row of the main screen's task panel for the first own task `wanted` accepts.
engine::Node* taskRow(const std::function<bool(ActorTaskVO*)>& wanted) {
    return inScreen("MainUI", [&](engine::Node* node) {
        auto* cell = dynamic_cast<TaskInfoCell*>(node);
        TaskInfoObj* row = cell ? cell->getTaskInfo() : nullptr;
        auto* own = row && row->getTaskType() == TaskInfoObj::kOwnTask ? dynamic_cast<ActorTaskVO*>(row->getTaskObject())
                                                                       : nullptr;
        return own && own->getTask() && wanted(own);
    });
}

// The main screen's task panel, the list that holds its rows, scrolled on to
// the rows after those shown.
Step::Seek taskPanel() {
    engine::Node* row = inScreen("MainUI", [](engine::Node* node) { return dynamic_cast<TaskInfoCell*>(node) != nullptr; });
    for (engine::Node* above = row; above; above = above->getParent()) {
        if (auto* list = dynamic_cast<engine::ScrollView*>(above)) return towardsRow(list, false);
    }
    return {};
}

MainUIGroup* taskPanelGroup() {
    MainUIView* view = viewOf(mainScreen());
    return view && view->getParent() ? view->getGroupView() : nullptr;
}

// The main screen's task panel unfolded (the chat folds it away), by its toggle.
Step unfoldTaskPanel() {
    Step step = tapNode("the task panel's toggle", []() -> engine::Node* {
        MainUIGroup* group = taskPanelGroup();
        return group ? group->getTogButton3() : nullptr;
    });
    step.until = [] {
        MainUIGroup* group = taskPanelGroup();
        return group && scene_taps::isVisible(group->getTableView());
    };
    return step;
}

Step tapTaskRow(std::string what, std::function<bool(ActorTaskVO*)> wanted) {
    Step step = tapNode("the task panel's " + std::move(what), [wanted = std::move(wanted)] { return taskRow(wanted); });
    step.seek = taskPanel;
    return step;
}

bool readyToHandIn(ActorTaskVO* task) { return task->getStatus() >= kReadyToHandIn; }

// An own task under way whose way (the auto-play's steps) holds `step`.
std::function<bool(ActorTaskVO*)> underWayBy(std::string step) {
    return [step = std::move(step)](ActorTaskVO* task) {
        return task->getStatus() < kReadyToHandIn && task->getTask()->getPath().find(step) != std::string::npos;
    };
}

// The tasks ready to hand in, handed in one after another from the task panel
// (the row, then the award dialog's button) until `done` holds: which one's award
// raises the realm only the server's answer tells.
Step handInUntil(std::string what, std::function<bool()> done) {
    Step step;
    step.what = "a task ready to hand in " + std::move(what);
    step.node = [](int) -> engine::Node* {
        AcceptTaskView* dialog = viewOf(screens()->cachedAcceptTaskController());
        if (dialog && dialog->getParent()) return dialog->getReceiveAwardBtn();
        return taskRow(readyToHandIn);
    };
    step.seek = taskPanel;
    step.until = std::move(done);
    return step;
}

// ---- the entries

std::vector<Entry> makeEntries() {
    std::vector<Entry> list;
    auto page = [&list](const char* name, std::function<Opening()> open, std::vector<Step> steps = {},
                        bool bare = false, bool young = false) {
        Entry entry;
        entry.name = name;
        entry.open = std::move(open);
        entry.steps = std::move(steps);
        entry.bare = bare;
        entry.young = young;
        list.push_back(std::move(entry));
    };
    page("MainUI", nothing, {}, true);
    page("Equipment", equipment);
    page("Trump", onTab<header, 1002>);
    page("RoleInfo", onTab<header, 1003>);
    page("OnFightSkills", onTab<header, 1004>);
    page("Cultivation", onTab<header, 1005>);
    page("StandbySkills", studySkills);
    page("MercenaryInn", onTab<mercenaries, 1001>);
    page("MyMercenary", onTab<mercenaries, 1002>);
    page("MercenaryGuide", onTab<mercenaries, 1003>);
    page("Challenge", challenges);
    page("OnlineEvent", tapMain<&M::onNoticeButtonTouched>);
    page("CheckIn", checkIn);
    page("DailyTask", onTab<activities, 1001>);
    page("TimeTask", onTab<activities, 1002>);
    page("Instance", onTab<activities, 1003>);
    page("BaiYao", onTab<activities, 1004>);
    page("ArenaInfo", onTab<activities, 1005>);
    page("NearbyNPC", onTab<nearby, 1001>);
    page("NearbyActor", onTab<nearby, 1002>);
    page("Payment", onTab<topUp, 1001>);
    page("VIP", tapMain<&M::onVipBtnTouched>);
    page("TopupBonus", onTab<topUp, 1003>);
    page("MailList", mail);
    page("Mall", tapMain<&M::onMallButtonTouched>);
    page("Task", tapMain<&M::onShowTaskView>);
    page("FightGroup", onTab<social, 1001>);
    page("Followers", onTab<social, 1004>);
    page("RankOption", onTab<social, 1005>);
    page("Config", menu<kMainMenuSettings>);
    page("Achievement", menu<kMainMenuAchievements>);
    page("EquipmentUpgrade", onTab<strengthen, 1001>);
    page("EquipmentCompound", onTab<strengthen, 1002>);
    page("Refine", onTab<strengthen, 1003>);
    page("EquipmentShop", equipmentShop);
    page("PropertyShop", propertyShop);
    page("MTrade", onTab<market, 1001>);
    page("MForSale", onTab<market, 1002>);
    page("MMyTrade", onTab<market, 1003>);
    page("Warehouse", warehouse);
    page("DiceOption", dice);
    page("Arena", arena);
    // The arena's tab bar offers no tab of the dragon arena; its handler knows the
    // tab and is the page's one entry.
    page("DragonArena", arena, {call("the arena tab bar's handler for tab 1002, which no tab offers", [] {
             arenaTabbarHander(1002);
             return Opening();
         })});
    page("OfflineGroup", offlineGroup);
    auto reach = [&list](const char* screen, std::function<Opening()> open, std::vector<Step> steps,
                         bool young = false) {
        Entry entry;
        entry.name = entry.screen = screen;
        entry.open = std::move(open);
        entry.steps = std::move(steps);
        entry.young = young;
        list.push_back(std::move(entry));
    };

    // For a role in a clan the clan tab leads with its members, for one past the
    // apprentice level the mentor tab with its apprentices (a young role outside a
    // clan sees the clans to join and its own masters there: the pages ClanList
    // and Apprentice below).
    reach("ClanMember", onTab<social, 1002>, {});
    reach("Master", onTab<social, 1003>, {});
    // What a row, an item or a button opens.
    reach("ArticleDetail", equipment, {tapItem("RolePack", "the first item", anyArticle)});
    reach("Strengthen", equipment,
          {tapItem("RolePack", "the first piece of gear", gear),
           waitFor("the piece's detail", [] { return openScreen("ArticleDetail") != nullptr; }),
           // No button of the detail offers the action that opens the page; the
           // action is the page's one entry.
           call("the detail's strengthen action, which no button offers", [] {
               ArticleDetailController* detail = screens()->cachedArticleDetailController();
               if (!detail) return Opening("no article detail");
               ActorArticleDetailDelegateImpl::getInstance()->articleDetailButtonItemTouched(
                   detail, ActorArticleDetailDelegateImpl::kStrengthen);
               return Opening();
           })});
    reach("TrumpInject", onTab<header, 1002>,
          {tapItem("Trump", "the first talisman", talisman), tapText("ArticleDetail", "BTN_087")});
    reach("MultiSelect", onTab<header, 1002>,
          {tapItem("Trump", "the first talisman", talisman), tapText("ArticleDetail", "BTN_087"),
           GALLERY_TILE(TrumpInject, getSpGridTiles())});
    reach("SplitArticle", equipment,
          {tapText("RolePack", "TABBAR_007"), tapItem("RolePack", "the first stack of two or more", stack),
           tapText("ArticleDetail", "BTN_096")});
    reach("MaterialForge", equipment,
          {tapText("RolePack", "TABBAR_012"), tapItem("RolePack", "the first formula", formula),
           tapText("ArticleDetail", "BTN_093")});
    reach("SkillDetail", onTab<header, 1004>, {tapItem("OnFightSkills", "the first skill", skill)});
    reach("MercenaryFeature", onTab<header, 1003>, {tapItem("RoleInfo", "the first mercenary of the role bar", mercenary)});
    reach("MailRead", mail, {tapRow("MailList")});
    reach("MailWrite", mail, {GALLERY_PART(MailList, getWriteMailBtn())});
    reach("Award", mail,
          {tapRowsUntil("MailList", "whose mail holds an attachment",
                        [] {
                            MailReadView* view = viewOf(screens()->cachedMailReadController());
                            ce::CEButton* take = view && view->getParent() ? view->getExtractAttachmentBtn() : nullptr;
                            return take && scene_taps::isVisible(take) && take->isEnabled();
                        },
                        "MailRead"),
           GALLERY_PART(MailRead, getExtractAttachmentBtn())});
    reach("ChallengeDetail", challenges, {GALLERY_PART(Challenge, getSoloItem()->getViewDetailBtn())});
    reach("ChallengeAward", challenges,
          {GALLERY_PART(Challenge, getSoloItem()->getViewDetailBtn()), GALLERY_PART(ChallengeDetail, getViewAwardBtn())});
    reach("ChallengeRank", challenges,
          {GALLERY_PART(Challenge, getSoloItem()->getViewDetailBtn()), GALLERY_PART(ChallengeDetail, getViewRankBtn())});
    reach("ChallengeClanCbt", challenges,
          {GALLERY_PART(Challenge, getClanItem()->getViewDetailBtn()),
           GALLERY_PART(ChallengeDetail, getViewClanCbtBtn())});
    reach("MercenaryDraw", onTab<mercenaries, 1001>, {GALLERY_PART(MercenaryInn, getNormalDrawItem()->getDrawBtn())});
    reach("MercenaryMultiDraw", onTab<mercenaries, 1001>, {GALLERY_PART(MercenaryInn, getMultiDrawBtn())});
    reach("Evolve", onTab<mercenaries, 1002>, {tapEvolveButton(1)});
    reach("EvolveSelect", onTab<mercenaries, 1002>,
          {tapEvolveButton(1), GALLERY_TILE(Evolve, getMercenaryGridTiles())});
    reach("EvolveHighGrade", onTab<mercenaries, 1002>, {tapEvolveButton(kHighGradeEvolution)});
    reach("DiceGame", dice, {GALLERY_PART(DiceDetail, getStartBtn())});
    // The details beside a list, of its first row tapped (a page opens some empty).
    reach("MercenaryDetail", onTab<mercenaries, 1002>, {tapRow("MyMercenary")});
    reach("TimeTaskDetail", onTab<activities, 1002>, {tapRow("TimeTask")});
    reach("VIPDetail", tapMain<&M::onVipBtnTouched>, {tapRow("VIP")});
    reach("MTradeDetail", onTab<market, 1001>, {tapRow("MTrade")});
    reach("MForSaleDetail", onTab<market, 1002>, {tapItem("MForSale", "the first article for sale", anyArticle)});
    reach("MMyTradeDetail", onTab<market, 1003>, {tapRow("MMyTrade")});
    reach("ClanApprove", onTab<social, 1002>, {GALLERY_PART(ClanDetail, getPendingApplyBtn())});
    reach("AcceptTask", nothing, {unfoldTaskPanel(), tapTaskRow("first task ready to hand in", readyToHandIn)});
    // A task whose way is to choose a country: its row starts the auto-play,
    // whose step opens the choice.
    reach("ChooseCountry", nothing,
          {unfoldTaskPanel(), tapTaskRow("first task under way to choose a country", underWayBy("joincountry"))});
    reach("SingleSelect", onTab<strengthen, 1003>, {GALLERY_PART(Refine, getSpiritItem())});
    reach("PresentFlower", onTab<social, 1004>, {tapRow("Followers"), tapOption("OPTION_BTN_013")});
    reach("Chat", nothing, {tapNode("the mini chat's chat button", []() -> engine::Node* {
              MiniChatView* chat = screens()->cachedMiniChatView();
              return chat ? chat->getToggleButton() : nullptr;
          })});
    // No screen of the game opens it: its getter is its one entry.
    reach("FirstTopup", nothing, {call("the first top-up dialog, which no screen opens", [] {
              FirstTopupController* topUp = screens()->getFirstTopupController();
              if (!topUp) return Opening("the first top-up screen cannot be made");
              showDialog(topUp->getView(), true);
              return Opening();
          })});
    // What changes the role comes last. A battle lost: a task's way to a monster
    // group too strong for the role; its report's close sends the role home.
    reach("BattleReport", nothing, {unfoldTaskPanel(), tapTaskRow("first task under way against a monster", underWayBy("monster:"))});
    list.back().patience = kBattleSeconds;
    // A task handed in that raises the realm.
    reach("RealmUpgrade", nothing,
          {unfoldTaskPanel(),
           handInUntil("whose award raises the realm", [] { return openScreen("RealmUpgrade") != nullptr; })});
    // Its grounds first: the hunt's goto button takes the player there.
    page("Meditation", onTab<activities, 1004>,
          {GALLERY_PART(BaiYaoDetail, getButton()),
           waitFor("the map of the meditation grounds", [] {
               MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
               return map && map->getType() == 2 && isOpen(mainScreen());
           }),
           openPage("the main menu's meditation", menu<kMainMenuMeditation>)});
    // What only a young role outside a clan sees.
    constexpr bool kYoung = true;
    page("Apprentice", onTab<social, 1003>, {}, false, kYoung);
    page("ClanList", onTab<social, 1002>, {}, false, kYoung);
    reach("ClanDetail", onTab<social, 1002>, {tapRow("ClanList")}, kYoung);
    reach("CreateClan", onTab<social, 1002>, {GALLERY_PART(ClanList, getCreateClanBtn())}, kYoung);
    return list;
}

}  // namespace

const std::vector<Entry>& entries() {
    static const std::vector<Entry> list = makeEntries();
    return list;
}

std::vector<std::string> tableScreens() {
    return {
#define GALLERY_NAME(Name, View, Kind) #Name,
        VIEW_MANAGER_SCREENS(GALLERY_NAME)
#undef GALLERY_NAME
    };
}

engine::Node* openScreen(const std::string& name) {
    ViewManager* cache = screens();
#define GALLERY_OPEN(Name, View, Kind) \
    if (name == #Name) return isOpen(cache->cached##Name##Controller()) ? viewOf(cache->cached##Name##Controller()) : nullptr;
    VIEW_MANAGER_SCREENS(GALLERY_OPEN)
#undef GALLERY_OPEN
    return nullptr;
}

}  // namespace gallery
