#include "host_script/ScreenGallery.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <utility>

#include "Models/model/MapInfoVO.h"
#include "Models/model/NPCVO.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEPrompt/CEMessagePrompt.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/TtfLabel.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/util/ViewManagerScreenClasses.h"
#include "game/view/MainUIBtn.h"
#include "game/view/control/ComplexView.h"
#include "game/view/control/DialogView.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "session/ZQPublicCtrl.h"

namespace {

// What a page's opening gives: empty when the game was asked to open it, else why
// it could not be asked (no context in the world, no such tab).
using Opening = std::string;

struct Page {
    const char* name;
    Opening (*open)();
    // The page is the map with the main screen itself: nothing opens on it.
    bool bare = false;
};

ViewManager* screens() { return ViewManager::getInstance(); }

MainUIController* mainScreen() { return screens()->cachedMainUIController(); }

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
    std::snprintf(why, sizeof why, "the tab bar shows no tab %d for the world's guest", tab);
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

const Page kPages[] = {
    {"MainUI", nothing, true},
    {"Equipment", onTab<header, 1001>},
    {"Trump", onTab<header, 1002>},
    {"RoleInfo", onTab<header, 1003>},
    {"OnFightSkills", onTab<header, 1004>},
    {"Cultivation", onTab<header, 1005>},
    {"StandbySkills", studySkills},
    {"MercenaryInn", onTab<mercenaries, 1001>},
    {"MyMercenary", onTab<mercenaries, 1002>},
    {"MercenaryGuide", onTab<mercenaries, 1003>},
    {"Challenge", tapMain<&M::onChallengeButtonTouched>},
    {"OnlineEvent", tapMain<&M::onNoticeButtonTouched>},
    {"CheckIn", checkIn},
    {"DailyTask", onTab<activities, 1001>},
    {"TimeTask", onTab<activities, 1002>},
    {"Instance", onTab<activities, 1003>},
    {"BaiYao", onTab<activities, 1004>},
    {"ArenaInfo", onTab<activities, 1005>},
    {"NearbyNPC", onTab<nearby, 1001>},
    {"NearbyActor", onTab<nearby, 1002>},
    {"Payment", onTab<topUp, 1001>},
    {"VIP", tapMain<&M::onVipBtnTouched>},
    {"TopupBonus", onTab<topUp, 1003>},
    {"MailList", tapMain<&M::onMailSmallButtonTouched>},
    {"Mall", tapMain<&M::onMallButtonTouched>},
    {"Task", tapMain<&M::onShowTaskView>},
    {"FightGroup", onTab<social, 1001>},
    {"ClanList", onTab<social, 1002>},
    {"Apprentice", onTab<social, 1003>},
    {"Followers", onTab<social, 1004>},
    {"RankOption", onTab<social, 1005>},
    {"Config", menu<kMainMenuSettings>},
    {"Meditation", menu<kMainMenuMeditation>},
    {"Achievement", menu<kMainMenuAchievements>},
    {"EquipmentUpgrade", onTab<strengthen, 1001>},
    {"EquipmentCompound", onTab<strengthen, 1002>},
    {"Refine", onTab<strengthen, 1003>},
    {"EquipmentShop", equipmentShop},
    {"PropertyShop", propertyShop},
    {"MTrade", onTab<market, 1001>},
    {"MForSale", onTab<market, 1002>},
    {"MMyTrade", onTab<market, 1003>},
    {"Warehouse", warehouse},
    {"DiceOption", dice},
    {"Arena", arena},
    {"DragonArena", onTab<arena, 1002>},
    {"OfflineGroup", offlineGroup},
};

struct Standing {
    std::string name;
    const engine::Node* view;
};

// The table screens standing on the stage, in the table's order.
std::vector<Standing> standingScreens() {
    std::vector<Standing> standing;
    ViewManager* cache = screens();
#define GALLERY_STANDING(Name, View, Kind) \
    if (isOpen(cache->cached##Name##Controller())) standing.push_back({#Name, viewOf(cache->cached##Name##Controller())});
    VIEW_MANAGER_SCREENS(GALLERY_STANDING)
#undef GALLERY_STANDING
    return standing;
}

size_t descendants(const engine::Node* node) {
    size_t count = 0;
    for (const engine::Node* child : engine::each<engine::Node>(node->getChildren())) count += 1 + descendants(child);
    return count;
}

// Whether a screen's view holds no more than the bare panels of the shared frames
// do (their background and close button): a screen that shows nothing of its own.
bool isEmptyPanel(const engine::Node* view) {
    static const size_t bare = [] {
        size_t most = 0;
        for (const engine::Node* panel : {static_cast<engine::Node*>(DialogView::create()),
                                          static_cast<engine::Node*>(DialogViewL::create()),
                                          static_cast<engine::Node*>(DialogViewM::create())}) {
            if (panel) most = std::max(most, descendants(panel));
        }
        return most;
    }();
    return descendants(view) <= bare;
}

// Closes what a page opened: the screen stack's pages and the dialogs on the
// running scene.
void closeEverything() {
    TMView::getInstance()->dismiss();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    std::vector<DialogView*> dialogs;
    for (DialogView* view : engine::each<DialogView>(scene->getChildren())) {
        if (view->getZOrder() == DialogView::kDialogZOrder) dialogs.push_back(view);
    }
    for (DialogView* view : dialogs) closeDialog(view, false);
}

void collectTexts(const engine::Node* node, std::vector<std::string>& texts) {
    if (const auto* stroked = dynamic_cast<const ce::CELabelTTFStroke*>(node)) {
        if (!stroked->getString().empty()) texts.push_back(stroked->getString());
        return;  // its outline repeats the text
    }
    if (const auto* label = dynamic_cast<const engine::TtfLabel*>(node)) {
        if (!label->getString().empty()) texts.push_back(label->getString());
    }
    for (const engine::Node* child : engine::each<engine::Node>(node->getChildren())) collectTexts(child, texts);
}

void collectMessages(const engine::Node* node, std::vector<std::string>& texts) {
    if (dynamic_cast<const ce::CEMessagePrompt*>(node)) {
        collectTexts(node, texts);
        return;
    }
    for (const engine::Node* child : engine::each<engine::Node>(node->getChildren())) collectMessages(child, texts);
}

// The texts of the messages standing on the running scene (a refusal's "the
// market opens from ..." and the like).
std::vector<std::string> messageTexts() {
    std::vector<std::string> texts;
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) collectMessages(scene, texts);
    return texts;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
    return out;
}

}  // namespace

std::vector<std::string> ScreenGallery::pageNames() {
    std::vector<std::string> names;
    for (const Page& page : kPages) names.push_back(page.name);
    return names;
}

std::vector<std::string> ScreenGallery::tableScreens() {
    return {
#define GALLERY_NAME(Name, View, Kind) #Name,
        VIEW_MANAGER_SCREENS(GALLERY_NAME)
#undef GALLERY_NAME
    };
}

std::string ScreenGallery::openPage(const std::string& name) {
    for (const Page& page : kPages) {
        if (name == page.name) return page.open();
    }
    return "no such page";
}

void ScreenGallery::closePages() { closeEverything(); }

ScreenGallery::ScreenGallery(std::string folder, double settleSeconds, std::function<void(const std::string&)> report)
    : folder_(std::move(folder)), settleSeconds_(settleSeconds), report_(std::move(report)) {}

bool ScreenGallery::select(const std::vector<std::string>& names, std::string* unknown) {
    const size_t count = sizeof kPages / sizeof kPages[0];
    for (const std::string& name : names) {
        if (name == "all") {
            everyPage_ = true;
            for (size_t i = 0; i < count; ++i) queue_.push_back(i);
            continue;
        }
        size_t i = 0;
        while (i < count && name != kPages[i].name) ++i;
        if (i == count) {
            if (unknown) *unknown = name;
            return false;
        }
        queue_.push_back(i);
    }
    return true;
}

void ScreenGallery::afterFrame(double elapsed) {
    switch (phase_) {
        case Phase::kWaitingForMap:
            // The map has come once the main screen stands; it is given time to
            // load its pictures and the session's first replies.
            if (!isOpen(mainScreen())) return;
            if (phaseSince_ < 0) phaseSince_ = elapsed;
            if (elapsed - phaseSince_ < kMapSettleSeconds) return;
            phase_ = Phase::kIdle;
            if (queue_.empty()) return;
            openNext(elapsed);
            return;
        case Phase::kIdle:
            return;
        case Phase::kNext:
            openNext(elapsed);
            return;
        case Phase::kSettling:
            if (elapsed - phaseSince_ < settleSeconds_) return;
            finishPage();
            if (next_ < queue_.size()) openNext(elapsed);
            return;
    }
}

void ScreenGallery::openNext(double elapsed) {
    closeEverything();
    standing_.clear();
    for (const Standing& screen : standingScreens()) standing_.insert(screen.name);
    logMark_ = engine::LogSink::lines().size();
    const Page& page = kPages[queue_[next_]];
    report_(std::string("gallery: opening ") + page.name);
    const std::vector<std::string> messagesBefore = messageTexts();
    const Opening refused = page.open();
    // A refusal's message goes before the page would have settled.
    messages_.clear();
    for (const std::string& text : messageTexts()) {
        if (std::find(messagesBefore.begin(), messagesBefore.end(), text) == messagesBefore.end()) {
            messages_.push_back(text);
        }
    }
    if (!refused.empty()) {
        std::string why = refused;
        for (const std::string& text : messages_) why += "; the game said \"" + text + "\"";
        failures_.push_back({page.name, why});
        report_(std::string("gallery: ") + page.name + " not opened: " + why);
        ++next_;
        writeSheet();
        // The next page on the next frame.
        phase_ = next_ < queue_.size() ? Phase::kNext : Phase::kIdle;
        return;
    }
    phase_ = Phase::kSettling;
    phaseSince_ = elapsed;
}

void ScreenGallery::finishPage() {
    const Page& page = kPages[queue_[next_]];
    ++next_;
    phase_ = Phase::kIdle;

    std::vector<std::string> onPage;
    std::vector<std::string> captions;  // with a note on an empty panel
    for (const Standing& screen : standingScreens()) {
        if (!page.bare && standing_.count(screen.name)) continue;
        onPage.push_back(screen.name);
        captions.push_back(isEmptyPanel(screen.view) ? screen.name + " (an empty panel: it shows nothing of its own)"
                                                     : screen.name);
    }
    const bool opened = page.bare || !onPage.empty();
    // What the game said instead of opening: its message on the screen and its
    // warnings.
    const std::vector<std::string> errors = logSince(logMark_, opened ? engine::kLogError : engine::kLogWarn);
    if (!opened || !errors.empty()) {
        std::string why = opened ? "logged an error" : "nothing opened";
        if (!opened) {
            for (const std::string& text : messages_) why += "; the game said \"" + text + "\"";
        }
        for (const std::string& line : errors) why += "; " + line;
        failures_.push_back({page.name, why});
        report_(std::string("gallery: ") + page.name + (opened ? " logged: " : " not opened: ") + why);
    }
    if (opened) {
        const std::string file = std::string(page.name) + ".png";
        std::string error;
        if (engine::Renderer::getInstance()->saveFrame(folder_ + "/" + file, &error)) {
            shots_.push_back({page.name, file, captions});
            shown_.insert(onPage.begin(), onPage.end());
            ++saved_;
            report_("gallery: " + file + " shows " + joined(captions));
        } else {
            failures_.push_back({page.name, "cannot save the picture: " + error});
            report_(std::string("gallery: ") + page.name + " not saved: " + error);
        }
    }
    writeSheet();
}

std::vector<std::string> ScreenGallery::logSince(size_t first, int level) {
    std::vector<std::string> said;
    const std::vector<engine::LogLine>& lines = engine::LogSink::lines();
    for (size_t i = first; i < lines.size(); ++i) {
        if (lines[i].level >= level) said.push_back(lines[i].formatted());
    }
    return said;
}

void ScreenGallery::writeSheet() const {
    std::ofstream sheet(folder_ + "/index.html", std::ios::trunc);
    sheet << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Screen gallery</title>\n"
             "<style>body{font-family:sans-serif;background:#222;color:#ddd}"
             "figure{display:inline-block;margin:8px;vertical-align:top;width:480px}"
             "img{width:480px;border:1px solid #555}figcaption{font-size:13px}"
             "li{font-size:13px;margin:2px 0}</style></head><body>\n<h1>Screen gallery</h1>\n";
    for (const Shot& shot : shots_) {
        sheet << "<figure><a href=\"" << escaped(shot.file) << "\"><img src=\"" << escaped(shot.file) << "\" alt=\""
              << escaped(shot.page) << "\"></a><figcaption><b>" << escaped(shot.page) << "</b>";
        if (!shot.screens.empty()) sheet << ": " << escaped(joined(shot.screens));
        sheet << "</figcaption></figure>\n";
    }
    std::vector<std::string> unshown;
    if (everyPage_ && next_ >= queue_.size()) {
        for (const std::string& name : tableScreens()) {
            if (!shown_.count(name)) unshown.push_back(name);
        }
    }
    if (!failures_.empty() || !unshown.empty()) {
        sheet << "<h2>Not opened, or logged an error</h2>\n<ul>\n";
        for (const Failure& failure : failures_) {
            sheet << "<li><b>" << escaped(failure.page) << "</b>: " << escaped(failure.why) << "</li>\n";
        }
        for (const std::string& name : unshown) {
            sheet << "<li><b>" << escaped(name) << "</b>: no page of the gallery showed it</li>\n";
        }
        sheet << "</ul>\n";
    }
    sheet << "</body></html>\n";
}
