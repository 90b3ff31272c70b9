/*
 * Builds and runs the panel for the inside of one town building. ZQinit makes the text line and
 * answer menu first, because the filling step that follows may already clear them; that step loads
 * the picture sheet, gathers the NPCs whose position text names the building and either picks one
 * or lists them. The chosen NPC in currentNpc_ is the state nearly everything else reads: its mask
 * yields the function icons, an icon leads to doFunctionByType, and that opens a screen or starts
 * an exchange. Exchanges with the server show a loading message, register a result and a fault
 * callback and then send; both callbacks take the message down.
 */
#include "scenes/map/GameCityMap.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "Models/model/ActorLevel.h"
#include "Models/model/Country.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/NPCVO.h"
#include "Models/model/Profession.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/menu/Menu.h"
#include "engine/menu/SpriteMenuItem.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "platform/GameLocalize.h"
#include "platform/VisibleRect.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

using engine::Point;
using engine::Rect;
using engine::Rgb;
using engine::Size;

namespace {

// Ties the id of a map exit to its type. doGetTypeByMapId compares the whole id, so a new building
// needs a row of its own; sharing a prefix with another row is not enough.
struct BuildingType {
    const char* id;
    int type;
};

// Every building the game knows with a type of its own; any other id is type 1.
const BuildingType kBuildingTypes[] = {
    {"bld_xiqi_zahuodian", 2},         {"bld_cunzhuang_zahuodian", 2},    {"bld_chaoge_zahuodian", 2},
    {"bld_xiqi_zhuangbeidian", 1},     {"bld_cunzhuang_zhuangbeidian", 1}, {"bld_chaoge_zhuangbeidian", 1},
    {"bld_xiqi_daochang", 10},         {"bld_cunzhuang_daochang", 10},    {"bld_chaoge_daochang", 10},
    {"bld_xiqi_cangbaoge", 6},         {"bld_chaoge_cangbaoge", 6},       {"bld_xiqi_cangku", 80},
    {"bld_chaoge_cangku", 80},         {"bld_xiqi_weituoguan", 19},       {"bld_chaoge_weituoguan", 19},
    {"bld_xiqi_shichang", 4},          {"bld_chaoge_shichang", 4},        {"bld_xiqi_jingjichang", 7},
    {"bld_chaoge_jingjichang", 7},     {"bld_xiqi_kezhan", 3},            {"bld_cunzhuang_kezhan", 3},
    {"bld_chaoge_kezhan", 3},          {"bld_xiqi_minju", 5},             {"bld_cunzhuang_minju", 5},
    {"bld_chaoge_minju", 5},           {"bld_xiqi_huanggong", 8},         {"bld_chaoge_huanggong", 8},
    {"bld_xiqi_hougong", 9},           {"bld_chaoge_hougong", 9},         {"bld_xiqi_wenguandi", 12},
    {"bld_chaoge_wenguandi", 12},      {"bld_xiqi_wuguandi", 13},         {"bld_chaoge_wuguandi", 13},
    {"bld_ctg_lijing", 90},            {"bld_ctg_ruhaikou", 20},          {"bld_ctg_haiyan", 21},
    {"bld_jmg_molishou", 90},          {"bld_jmg_moliqing", 90},          {"bld_jmg_molihong", 90},
    {"bld_jmg_molihai", 90},           {"bld_yuxugong", 25},              {"bld_jinguangdong", 22},
    {"bld_jinxiadong", 22},            {"bld_pansidong", 23},             {"bld_luofudong", 23},
    {"bld_qiumingshan", 23},           {"bld_taoyuandong", 24},           {"bld_luojiadong", 24},
};
// An id without a row therefore opens with "CityItem1" and "city1.png", just like the three
// zhuangbeidian rows.
constexpr int kDefaultType = 1;

constexpr const char* kFont = "Arial";
constexpr float kTextSize = 11;
constexpr float kBandHeight = 100;
constexpr float kTextHeight = 90;
const Rgb kWhite(255, 255, 255);
// Questions and answers of an exchange.
const Rgb kExchange(2, 215, 255);
// Z orders count among siblings only: this one orders icons over the picture inside background_,
// while the next two order children of the panel itself.
constexpr int kNpcZ = 1;
constexpr int kMenuZ = 3;
constexpr int kCloseZ = 9;
constexpr float kCallDelay = 0.3f;
constexpr float kMessageSeconds = 1.5f;
// A player joins a country from this level on.
constexpr int kJoinLevel = 10;
constexpr int kHighestProfession = 5;

// A sprite of a cached frame; none, noted in the log, when it is missing.
engine::Sprite* frameSprite(const std::string& name) {
    // Looking the frame up first turns a missing picture into a null result, which onShowCityItem
    // tests before it places a picture or banner.
    if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
        return engine::Sprite::createWithSpriteFrameName(name);
    }
    engine::warn("GameCityMap: no frame \"%s\"", name.c_str());
    return nullptr;
}

// Passes null through, so callers can hand over currentNpc_ while no NPC is chosen and need one
// test on the result.
NPCVO* npcOf(MapNPCVO* placed) { return placed ? placed->getNpc() : nullptr; }

// The player's record may be absent; the callers here test it before use.
LeadingActorVO* player() { return GameData::getInstance()->getLeadingActor(); }

}  // namespace

// ---- the building's kind

int GameCityMap::doGetTypeByMapId(const std::string& id) {
    for (const BuildingType& building : kBuildingTypes) {
        if (id == building.id) return building.type;
    }
    return kDefaultType;
}

// Affects the sheet and main picture only. A building of type 13 loads "CityItem12", yet its
// banner is still "city13.png", because the banner is named by the building type.
int GameCityMap::pictureTypeOf(int type) {
    switch (type) {
        case 12:
        case 13:
        case 90: return 12;
        case 20:
        case 21: return 20;
        default: return type;
    }
}

bool GameCityMap::hasBanner(int type) { return !((type >= 22 && type <= 25) || type == 80 || type == 90); }

// For these types a lone NPC has to be touched before its functions appear; for the others a lone
// NPC is chosen as the panel opens.
bool GameCityMap::listsEveryNpc(int type) { return type == 11 || type == 90; }

int GameCityMap::npcOrderOf(const std::string& position) {
    const size_t comma = position.find(',');
    if (comma == std::string::npos) return 0;
    const size_t next = position.find(',', comma + 1);
    // The length leaves out both commas. In "bld_xiqi_kezhan,3,x" the commas are at 15 and 17, so
    // one character is taken from 16 and the order is 3. Without a second comma the part runs to
    // the end of the text.
    const std::string part = position.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    // strtol sets errno on overflow but does not reset it on success, so an old ERANGE would
    // otherwise make a good number look out of range.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(part.c_str(), &end, 10);
    // No digit was read when end has not moved. Trailing text does not matter: "3a" still gives 3.
    if (end == part.c_str()) return 0;
    // Where long is wider than int, a value such as 3000000000 parses without ERANGE and must be
    // caught by the comparison; where both are equally wide, only ERANGE tells. Either way the
    // sign picks the limit, so huge numbers still sort at the proper end.
    if (errno == ERANGE || value > INT_MAX || value < INT_MIN) return value < 0 ? INT_MIN : INT_MAX;
    return static_cast<int>(value);
}

std::vector<int> GameCityMap::functionTypesOf(int mask) {
    // The mask comes from the server: read unsigned, one bit at a time.
    const uint32_t bits = static_cast<uint32_t>(mask);
    // Mask 16397 has bits 14, 3, 2 and 0 set and gives 14, 3, 2, 0. Mask 3 gives a single 0, mask
    // 0 gives an empty list, and -1 gives all 31 types, since the unsigned copy keeps bit 31 as an
    // ordinary bit.
    std::vector<int> types;
    for (int bit = 31; bit >= 2; --bit) {
        if (bits & (uint32_t{1} << bit)) types.push_back(bit);
    }
    // Bit 1 makes no icon of its own; like bit 0 it gives the NPC's talk.
    if (bits & 3u) types.push_back(kTalk);
    return types;
}

// ---- creation

GameCityMap* GameCityMap::ZQcreate(const std::string& buildingId) {
    // The panel is initialised before engine::autoreleased is entered, and the result of ZQinit
    // goes along with it to settle whether the caller receives a panel.
    GameCityMap* panel = new GameCityMap();
    return engine::autoreleased(panel, panel->ZQinit(buildingId));
}

GameCityMap::~GameCityMap() = default;

// Copies the entries into the panel's own list, and null just empties it. The argument must be a
// different array from the one getFunctionButton returns, because that one is emptied before the
// copy. Buttons on the screen are neither added nor removed here.
void GameCityMap::setFunctionButton(engine::Array* icons) {
    engine::Array* kept = functionButtons_.get();
    kept->removeAllObjects();
    if (icons) kept->addObjectsFromArray(icons);
}

bool GameCityMap::ZQinit(const std::string& buildingId) {
    if (!Layer::init()) return false;
    panelMode_ = kNoMode;
    repairCost_ = 0;
    iconTouched_ = false;
    visibleSize_ = VisibleRect::getVisibleRect().size;
    const float w = visibleSize_.width, h = visibleSize_.height;
    buildingId_ = buildingId;
    functionButtons_.get()->removeAllObjects();

    background_ = engine::ColorLayer::create(engine::Rgba(0, 0, 0, 255), w, h);
    background_->setPosition(Point(0, 0));
    addChild(background_, 0);
    addChild(engine::ColorLayer::create(engine::Rgba(0, 0, 0, 150), w, kBandHeight), 0);

    textLine_ = GameUtil::createStrokeLabel("", kTextSize, kWhite, kFont);
    textLine_->setDimensions(Size(w - 20, kTextHeight));
    textLine_->setHorizontalAlignment(engine::kAlignLeft);
    textLine_->setPosition(Point(w / 2 + 5, 45));
    addChild(textLine_, 0);

    // One row of the answer menu: two frame names, a place relative to the menu, and the callback,
    // if it has one.
    struct Item {
        const char* normal;
        const char* pressed;
        Point place;
        engine::MenuFn action;
    };
    // The rows must stand in the order of AnswerItem, since the loop stores row i in
    // answerItems_[i] and later code indexes by the enum. Four items share the place (-110, 0), so
    // at most one of them may be visible beside the leave item. On a panel 480 wide the menu sits
    // at x 430, which puts that shared place at 320 and the leave item at 400.
    const Item items[kAnswerItems] = {
        {"accept1.png", "accept2.png", Point(0, 0), nullptr},
        {"qbxl1.png", "qbxl2.png", Point(-110, 0), MENU_FN(GameCityMap::onRepairAllEquipments)},
        {"lqrw1.png", "lqrw2.png", Point(-110, 0), nullptr},
        {"jrgj1.png", "jrgj2.png", Point(-110, 0), MENU_FN(GameCityMap::onAcceptJoinCountry)},
        {"lk1.png", "lk2.png", Point(-30, 0), MENU_FN(GameCityMap::menuBackFunction)},
        {"accept1.png", "accept2.png", Point(-110, 0), nullptr},
    };
    answerMenu_ = engine::Menu::create();
    for (int i = 0; i < kAnswerItems; ++i) {
        engine::SpriteMenuItem* item = engine::SpriteMenuItem::create(
            frameSprite(items[i].normal), frameSprite(items[i].pressed), items[i].action ? this : nullptr,
            items[i].action);
        item->setPosition(items[i].place);
        answerMenu_->addChild(item);
        answerItems_[i] = item;
    }
    answerMenu_->setPosition(Point(w - 50, 20));
    answerMenu_->setTouchPriority(kButtonPriority);
    addChild(answerMenu_, kMenuZ);
    // Needs the text line and all answer items, so it cannot move above the loop.
    setMenuItemHidden();

    // With a single NPC this already runs onCreateFunctionIF, which clears the text line and the
    // answers and adds icons to background_; all of those have to exist by now.
    onShowCityItem(buildingId);
    // The panel takes its touches once, below its icons and buttons.
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    // The matching false is set in menuCloseCallback and again in onExit.
    ZQAI::getAI()->setIsCityNpc(true);
    return true;
}

// ---- filling and showing

void GameCityMap::onShowCityItem(const std::string& id) {
    const float w = visibleSize_.width, h = visibleSize_.height;
    const int type = doGetTypeByMapId(id);
    // For "bld_xiqi_wuguandi" the type is 13 and the sheet "CityItem12".
    const std::string sheet = engine::formatString("CityItem%d", pictureTypeOf(type));
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    // The hub remembers the loaded sheet from one panel to the next, so one building's sheet is
    // dropped only when another is needed. Going from a type 12 building to a type 13 one keeps
    // "CityItem12".
    if (!hub->getCurrentCitySrc().empty() && hub->getCurrentCitySrc() != sheet) {
        ZQUtils::removeSpriteFramesByPlist(hub->getCurrentCitySrc(), false);
    }
    ZQUtils::addSpriteFramesByPlist(sheet);
    hub->setCurrentCitySrc(sheet);

    // The frame comes out of the sheet just added, so the loading above has to come first. Without
    // the frame the black background remains and the panel still opens.
    if (engine::Sprite* picture = frameSprite(sheet + ".jpg")) {
        picture->setPosition(Point(w / 2, h / 2));
        background_->addChild(picture, 0);
    }
    if (hasBanner(type)) {
        if (engine::Sprite* banner = frameSprite(engine::formatString("city%d.png", type))) {
            banner->setPosition(Point(w / 2, h - banner->getContentSize().height));
            background_->addChild(banner, 0);
        }
    }

    std::vector<MapNPCVO*> inside;
    MapInfoVO* map = hub->getMapInfo();
    // Without a map description or an NPC list the building simply counts as empty.
    if (engine::Array* npcs = map ? map->getNpcs() : nullptr) {
        for (engine::Object* element : *npcs) {
            MapNPCVO* npc = dynamic_cast<MapNPCVO*>(element);
            // The id may stand anywhere in the position text, which also carries the order number
            // read by npcOrderOf. Because this is a substring test, no building id may be
            // contained in another.
            if (npc && npc->getPosition().find(id) != std::string::npos) inside.push_back(npc);
        }
    }
    onSetNpcFunction(inside, type);

    // Added to the panel and not to background_, which is why mask_getCloseButtonRect converts its
    // position from the panel's space.
    closeButton_ = ce::CEButton::createWithFrameName("tm_return_btn.png", this, MENU_FN(GameCityMap::menuCloseCallback),
                                                     ce::kCEButtonTypeScale);
    closeButton_->setAnchorPoint(Point(0, 0));
    closeButton_->setTouchPriority(kButtonPriority);
    closeButton_->setPosition(Point(w - 38, 2));
    addChild(closeButton_, kCloseZ);
}

void GameCityMap::onSetNpcFunction(const std::vector<MapNPCVO*>& npcs, int type) {
    // An empty building of an ordinary type also ends up in single mode, with no NPC chosen and no
    // icons.
    if (npcs.size() <= 1 && !listsEveryNpc(type)) {
        panelMode_ = kSingleNpc;
        if (!npcs.empty()) {
            // The choice has to precede the icons, because onCreateFunctionIF reads the mask from
            // currentNpc_.
            currentNpc_.set(npcs.front());
            onCreateFunctionIF();
        }
        return;
    }
    std::vector<MapNPCVO*> sorted = npcs;
    // The stable sort keeps NPCs with equal numbers in the map's own order, including those whose
    // position has no number and which count as 0.
    std::stable_sort(sorted.begin(), sorted.end(), [](MapNPCVO* a, MapNPCVO* b) {
        return npcOrderOf(a->getPosition()) < npcOrderOf(b->getPosition());
    });
    // This mode lets ccTouchBegan clear the function icons; in single mode they stay, as there
    // would be no NPC icon to bring them back.
    panelMode_ = kNpcList;
    const float h = visibleSize_.height;
    for (size_t i = 0; i < sorted.size(); ++i) {
        CityNpcItem* icon = CityNpcItem::ZQcreate(sorted[i]);
        if (!icon) continue;
        icon->setDelegate(this);
        // The place follows the sorted index: x is 40, 100, 160 and so on. An icon that could not
        // be made leaves its gap, and the others do not move up.
        icon->setPosition(Point(40 + 60 * static_cast<float>(i), h - 60));
        // The tag is the map NPC's id, by which mask_getNpcSpriteById finds the icon. Function
        // icons are children of the same layer with tags from -900 down to -931, so NPC ids must
        // stay out of that range.
        background_->addChild(icon, kNpcZ, sorted[i]->getId());
    }
}

void GameCityMap::onCreateFunctionIF() {
    // Also blanks the text line and hides the answers, so text for the new NPC has to be set after
    // this method.
    onClearFunctionIF();
    NPCVO* npc = npcOf(currentNpc_.get());
    // Counts the icons really made, so a skipped type leaves no gap: they stand at y 119, 153, 187
    // and upwards.
    int n = 1;
    // Without an NPC the mask is 0, which yields no types and so no icons.
    for (int type : functionTypesOf(npc ? npc->getBitmap() : 0)) {
        const std::string picture = engine::formatString("fun%d.png", type);
        if (!engine::SpriteFrameCache::getInstance()->spriteFrameByName(picture)) {
            engine::warn("GameCityMap: no frame \"%s\"; function %d has no icon", picture.c_str(), type);
            continue;
        }
        ce::CEButton* icon = ce::CEButton::createWithFrameName(
            picture, this, MENU_FN(GameCityMap::menuFunctionIFCallback), ce::kCEButtonTypeDarken);
        icon->setTouchPriority(kButtonPriority);
        icon->setAnchorPoint(Point(0, 0.5f));
        icon->setPosition(Point(20, 85 + 34 * static_cast<float>(n)));
        // The type is stored twice: the user value is what menuFunctionIFCallback reads, and the
        // tag, -903 for type 3, is what mask_getFunItemSpriteById looks for.
        icon->setUserValue(type);
        background_->addChild(icon, kNpcZ, kFunctionTagBase - type);
        // This list tells onClearFunctionIF which children of background_ to remove, leaving the
        // picture, banner and NPC icons alone.
        functionButtons_.get()->addObject(icon);
        ++n;
    }
    // Comes after the loop, so the icons can already be found by tag; it is called even when none
    // was made.
    ZQAI::getAI()->maskCall_SelectNpcByBLD();
}

void GameCityMap::onClearFunctionIF() {
    setMenuItemHidden();
    engine::Array* icons = functionButtons_.get();
    // Takes the icons out of the background's children, not out of the list being walked; that
    // list is emptied only after the loop. The chosen NPC stays chosen.
    for (engine::Object* icon : *icons) background_->removeChild(static_cast<engine::Node*>(icon), true);
    icons->removeAllObjects();
}

// Exchanges start from this state, so that an item left over from the previous one does not
// reappear with the menu. As it also empties the text line, callers set their text afterwards. The
// items and the menu are hidden separately, so an answer shows only when both are made visible
// again.
void GameCityMap::setMenuItemHidden() {
    showText("", kWhite);
    for (engine::MenuItem* item : answerItems_) item->setVisible(false);
    answerMenu_->setVisible(false);
}

void GameCityMap::menuFunctionIFCallback(engine::Object* icon) {
    setMenuItemHidden();
    if (ce::CEButton* button = dynamic_cast<ce::CEButton*>(icon)) doFunctionByType(button->getUserValue());
}

void GameCityMap::doFunctionByType(int type) {
    // Reported before the function runs, and also when there turns out to be no NPC.
    ZQAI::getAI()->aiCallBack_NPCActionEnd();
    NPCVO* npc = npcOf(currentNpc_.get());
    if (!npc) {
        engine::warn("GameCityMap: function %d without an NPC", type);
        return;
    }
    ViewManager* screens = ViewManager::getInstance();
    // These numbers are bits of the NPC's mask, not the building types of the table above.
    switch (type) {
        case kTalk: doGetNpcDialogs(); break;
        case 2: screens->openEquipmentShopView(npc->getId()); break;
        case 3: screens->openPropertyShopView(npc->getId()); break;
        case 4: screens->openMarketView("M_GAMECITYMAP_014"); break;
        case 10: screens->openWarehouseView(); break;
        case 22: screens->openDiceView(); break;
        case kProfessionCheck: {
            // The NPC's description names the profession it serves, "1" to "5".
            int wanted = 0;
            for (int id = 1; id <= kHighestProfession; ++id) {
                // The whole description must match: "3" gives 3, while "03" or "6" leaves 0.
                if (npc->getDescription() == std::to_string(id)) wanted = id;
            }
            LeadingActorVO* actor = player();
            Profession* profession = actor ? actor->getProfession() : nullptr;
            // On both sides 0 stands for no profession. A player of profession 2 gets the text at
            // an NPC described as "3"; with equal numbers the line stays blank.
            if ((profession ? profession->getId() : 0) != wanted) showText(LOC_TEXT("M_GAMECITYMAP_001"), kWhite);
            break;
        }
        case kRepeatTask: onAcceptRepeatTask(); break;
        case kJoinCountryFunction: onJoinCountry(); break;
        default: break;
    }
}

void GameCityMap::menuCloseCallback(engine::Object*) {
    ZQAI* ai = ZQAI::getAI();
    // While auto-play runs a building step the button does nothing, so the panel is not taken away
    // in the middle of it.
    if (ai->ai_isAIBldMap()) return;
    ai->setIsCityNpc(false);
    ai->maskCall_CloseCityBLD();
    // Must stay last: leaving the parent can drop the final reference to the panel, so no member
    // may be used afterwards.
    removeFromParent();
}

void GameCityMap::menuBackFunction(engine::Object*) {
    setMenuItemHidden();
    NPCVO* npc = npcOf(currentNpc_.get());
    // Follows the clearing, which would otherwise wipe the greeting; without an NPC the line stays
    // empty.
    showText(npc ? npc->getWelcomeMsg() : std::string(), kWhite);
}

void GameCityMap::showText(const std::string& text, const Rgb& colour) {
    textLine_->setColor(colour);
    textLine_->setString(text);
}

void GameCityMap::setItemVisible(AnswerItem item, bool visible) { answerItems_[item]->setVisible(visible); }

void GameCityMap::showAnswers() {
    setItemVisible(kLeave, true);
    answerMenu_->setVisible(true);
}

void GameCityMap::showLoading() {
    ce::showLoadingMsg("");
    // Records that the message on the screen belongs to this panel.
    loading_ = true;
}

void GameCityMap::endLoading() {
    // Result, fault and onExit may each get here, so a second call must do nothing; without the
    // flag it could take down a message that someone else showed.
    if (!loading_) return;
    loading_ = false;
    ce::removeMsg();
}

// ---- exchanges

void GameCityMap::doGetNpcDialogs() {
    NPCVO* npc = npcOf(currentNpc_.get());
    if (!npc) {
        // Nobody to talk to: a talk that auto-play waits for has failed.
        ZQAI::getAI()->aiCallBack_ShowCityNpcDialogFault();
        return;
    }
    // Group members in a fight get a text instead of the talk, and no request is sent.
    if (GameUtil::isFightGroup()) {
        setMenuItemHidden();
        showText(LOC_TEXT("M_GAMECITYMAP_008"), kWhite);
        return;
    }
    showLoading();
    setMenuItemHidden();
    GameService* service = GameService::getInstance();
    // The callbacks are registered before the request goes out, so that its answer finds them.
    // onAcceptJoinCountry keeps the same order.
    service->addCurrentListener(this, SERVICE_FN(GameCityMap::getNpcDialogsResult),
                                SERVICE_FN(GameCityMap::getNpcDialogsFault));
    service->npcDialogs(npc->getId());
}

void GameCityMap::getNpcDialogsResult(engine::Object* reply) {
    endLoading();
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    engine::Array* lines = envelope ? dynamic_cast<engine::Array*>(envelope->getResultData()) : nullptr;
    MultiLayerScene* scene = MultiLayerScene::instance();
    // The dialog window needs a good status, at least one line and a live map scene. When any of
    // these is missing, the code falls through to the NPC's greeting in the text line.
    if (GameUtil::getInstance()->checkStatus(envelope) && lines && lines->count() > 0 && scene) {
        scene->doShowDialogsView(lines, currentNpc_.get(), 1);
        return;
    }
    NPCVO* npc = npcOf(currentNpc_.get());
    showText(npc ? npc->getWelcomeMsg() : std::string(), kWhite);
}

void GameCityMap::getNpcDialogsFault(engine::Object*) {
    endLoading();
    ZQAI::getAI()->aiCallBack_ShowCityNpcDialogFault();
}

void GameCityMap::onAcceptRepeatTask() {
    // Clears first, because clearing would undo the item, menu and text set below.
    setMenuItemHidden();
    setItemVisible(kAcceptRepeatTask, true);
    showAnswers();
    showText(LOC_TEXT("M_GAMECITYMAP_004"), kExchange);
}

void GameCityMap::onJoinCountry() {
    setMenuItemHidden();
    NPCVO* npc = npcOf(currentNpc_.get());
    Country* wanted = npc ? npc->getCountry() : nullptr;
    const std::string wantedName = wanted ? wanted->getName() : std::string();
    LeadingActorVO* actor = player();
    Country* own = actor ? actor->getCountry() : nullptr;
    // With an NPC of country 2, a player without a country record or with country 0 is asked, one
    // of country 2 gets text 005 and one of country 3 gets text 007. The match is tested before
    // the check for an id of 0 or less.
    std::string text;
    bool ask = false;
    // A country id of 0 or less is no country.
    if (!own) {
        ask = true;
    } else if (own->getId() == (wanted ? wanted->getId() : 0)) {
        text = LOC_TEXT("M_GAMECITYMAP_005");
    } else if (own->getId() <= 0) {
        ask = true;
    } else {
        text = LOC_TEXT("M_GAMECITYMAP_007");
    }
    if (ask) text = LOC_FORMAT("M_GAMECITYMAP_006", wantedName);
    showText(text, kExchange);
    // The join item appears only with the question, while showAnswers adds the leave item in each
    // case so that the player can get back.
    setItemVisible(kJoinCountry, ask);
    showAnswers();
}

void GameCityMap::onAcceptJoinCountry(engine::Object*) {
    // With the menu hidden, the request cannot be sent twice while it is running. Each way out
    // shows the menu again: the refusal below, the result and the fault.
    answerMenu_->setVisible(false);
    LeadingActorVO* actor = player();
    ActorLevel* level = actor ? actor->getLevel() : nullptr;
    NPCVO* npc = npcOf(currentNpc_.get());
    Country* wanted = npc ? npc->getCountry() : nullptr;
    // Level 9 is refused and level 10 passes. A missing level or country takes the refusal path as
    // well.
    if (level && level->getLevel() >= kJoinLevel && wanted) {
        showLoading();
        GameService* service = GameService::getInstance();
        service->addCurrentListener(this, SERVICE_FN(GameCityMap::joinCountryResult),
                                    SERVICE_FN(GameCityMap::joinCountryFault));
        service->naturalize(wanted->getId());
        return;
    }
    if (!wanted) engine::warn("GameCityMap: the NPC names no country to join");
    showText(LOC_TEXT("M_GAMECITYMAP_011"), kExchange);
    setItemVisible(kJoinCountry, false);
    answerMenu_->setVisible(true);
}

void GameCityMap::joinCountryResult(engine::Object* reply) {
    endLoading();
    // Hidden in advance for the successful case; the failure branch brings the item back so the
    // player can try again.
    setItemVisible(kJoinCountry, false);
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    Country* joined = envelope ? dynamic_cast<Country*>(envelope->getResultData()) : nullptr;
    LeadingActorVO* actor = player();
    if (GameUtil::getInstance()->checkStatus(envelope) && joined && actor) {
        // The player's record takes the country from the reply, so a later onJoinCountry compares
        // against the new one.
        actor->setCountry(joined);
        NPCVO* npc = npcOf(currentNpc_.get());
        Country* wanted = npc ? npc->getCountry() : nullptr;
        showText(LOC_FORMAT("M_GAMECITYMAP_012", wanted ? wanted->getName() : joined->getName()), kExchange);
    } else {
        setItemVisible(kJoinCountry, true);
        showText(LOC_TEXT("M_GAMECITYMAP_013"), kExchange);
    }
    answerMenu_->setVisible(true);
}

void GameCityMap::joinCountryFault(engine::Object*) {
    endLoading();
    // The join item was never hidden, only the menu around it, so showing the menu offers the
    // question again.
    answerMenu_->setVisible(true);
}

void GameCityMap::onRepairAllEquipments(engine::Object*) {
    LeadingActorVO* actor = player();
    if (actor && actor->getMoney() < repairCost_) ce::showInfoMsg(LOC_TEXT("M_GAMECITYMAP_009"), kMessageSeconds);
}

void GameCityMap::repairAllEquipmentsResult(engine::Object* reply) {
    endLoading();
    GameServiceVO* envelope = dynamic_cast<GameServiceVO*>(reply);
    LeadingActorVO* repaired = envelope ? dynamic_cast<LeadingActorVO*>(envelope->getResultData()) : nullptr;
    if (GameUtil::getInstance()->checkStatus(envelope) && repaired) {
        showText(LOC_TEXT("M_GAMECITYMAP_010"), kExchange);
        GameData::getInstance()->updateLeadingActor(repaired);
        repairCost_ = 0;
        return;
    }
    answerMenu_->setVisible(true);
}

void GameCityMap::repairAllEquipmentsFault(engine::Object*) {
    endLoading();
    answerMenu_->setVisible(true);
}

// ---- touches and the scene

void GameCityMap::onShowFunctionIF(MapNPCVO* npc) {
    if (ZQAI::getAI()->ai_isAIBldMap()) return;
    // Marks the current touch as used by an icon. Otherwise ccTouchBegan could clear the function
    // icons that are being created here.
    iconTouched_ = true;
    currentNpc_.set(npc);
    onCreateFunctionIF();
}

bool GameCityMap::ccTouchBegan(engine::Touch*, engine::Event*) {
    if (!iconTouched_ && panelMode_ == kNpcList) onClearFunctionIF();
    return true;
}

// The mark lasts for one touch, so the next touch on empty space clears the icons again.
void GameCityMap::ccTouchEnded(engine::Touch*, engine::Event*) { iconTouched_ = false; }

void GameCityMap::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    scheduleOnce(SCHEDULE_FN(GameCityMap::onEnterFinish_Call), kCallDelay);
}

void GameCityMap::onEnterFinish_Call(float) { ZQAI::getAI()->aiCallBack_BldMapLink(); }

void GameCityMap::onExit() {
    // Replies are cut off before the message is taken down: once the listener is gone no callback
    // would call endLoading, so it is done here.
    BaseService::removeListenerEverywhere(this);
    endLoading();
    // However the panel goes, the player is no longer inside the building.
    ZQAI::getAI()->setIsCityNpc(false);
    Layer::onExit();
}

// ---- auto-play and the guide

void GameCityMap::ai_doShowFunctionIF(MapNPCVO* npc, int type) {
    // Follows the path of a touched icon, but without the auto-play test, since auto-play itself
    // is the caller. With no touch under way, the mark stays until the next touch ends.
    iconTouched_ = true;
    currentNpc_.set(npc);
    onCreateFunctionIF();
    // Runs the type even when the NPC's mask gave no icon for it.
    doFunctionByType(type);
}

void GameCityMap::ai_getNpcDialogs(MapNPCVO* npc) {
    // Changes the chosen NPC without rebuilding the function icons; only the talk follows.
    currentNpc_.set(npc);
    doGetNpcDialogs();
}

engine::Node* GameCityMap::mask_getNpcSpriteById(int npcId) const { return background_->getChildByTag(npcId); }

engine::Node* GameCityMap::mask_getFunItemSpriteById(int type) const {
    return background_->getChildByTag(kFunctionTagBase - type);
}

Rect GameCityMap::mask_getCloseButtonRect() const {
    const Point at = convertToWorldSpace(closeButton_->getPosition());
    const Size& size = closeButton_->getContentSize();
    const Point& anchor = closeButton_->getAnchorPoint();
    // Moves from the anchor point to the lower left corner. With the present anchor (0, 0) nothing
    // is subtracted; an anchor of 0.5 on a button 40 wide would take 20 off x.
    return Rect(at.x - anchor.x * size.width, at.y - anchor.y * size.height, size.width, size.height);
}
