/*
 * Plays a dialog window over the map: bars slide in, pages are typed out beside the portrait of an
 * NPC or the player's role, and touches move on. ZQinit builds the nodes and doSetDialogData picks
 * the pages by objType_; onEnter starts the slide, whose end calls doShowNextDialog, the step that
 * touches and the cut scene's end come back to. Control pages carry a keyword and go to
 * runControlPage. When the pages run out, finishPages starts a battle, reports the dialog or
 * closes. An NPC without pages gives a greeting with function buttons, handled by
 * menuFunctionIFCallback.
 */
#include "session/ZQDialogView.h"

#include <initializer_list>

#include "Models/model/ActorLevel.h"
#include "Models/model/ActorTaskVO.h"
#include "Models/model/Country.h"
#include "Models/model/DialogLineVO.h"
#include "Models/model/GameServiceVO.h"
#include "Models/model/InitialBean.h"
#include "Models/model/LeadingActorVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/MapTransmissionPointVO.h"
#include "Models/model/NPCTaskVO.h"
#include "Models/model/NPCVO.h"
#include "Models/model/Realm.h"
#include "Models/model/TaskVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/sprite/Animate.h"
#include "engine/sprite/AnimationCache.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/AcceptTaskController.h"
#include "game/controller/EquipmentShopController.h"
#include "game/controller/InstanceDetailController.h"
#include "game/controller/MainUIController.h"
#include "game/controller/PropertyShopController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/LeadingActorUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MiniChatView.h"
#include "game/view/control/DialogView.h"
#include "game/view/control/MyTabbar.h"
#include "game/view/control/TMView.h"
#include "platform/EngineUtil.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "platform/VisibleRect.h"
#include "scenes/battle/BattleManager.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/MultiLayerScene.h"
#include "services/GameService.h"
#include "session/ZQAI.h"
#include "session/ZQPublicCtrl.h"

// The screens that the NPC functions open.
#include "game/controller/ArenaController.h"
#include "game/controller/DiceDetailController.h"
#include "game/controller/DiceOptionController.h"
#include "game/controller/InstanceController.h"
#include "game/controller/MTradeController.h"
#include "game/controller/MTradeDetailController.h"
#include "game/controller/RolePackController.h"
#include "game/controller/ShopDetailController.h"
#include "game/controller/WarehouseController.h"

using engine::Point;

namespace {

constexpr const char* kFont = "Arial";
constexpr float kFontSize = 12;
constexpr float kButtonTitleSize = 11;
const engine::Rgb kWhite(255, 255, 255);
const engine::Rgb kGold(255, 215, 0);
const engine::Rgb kCountryColour(2, 215, 255);

// The notification that ends the cut scene. The window observes it from onEnter to onExit, and
// endCutSceneAtOnce posts the same name when no map layer can play the scene.
constexpr const char* kCutSceneEnded = "NANJIXIANWEN_CALL";
constexpr const char* kPlayerNameTag = "{$playername$}";
constexpr const char* kDefaultPortrait = "zq_dialog_defimg.png";
constexpr const char* kButtonFrame = "button_001_normal.png";

// Geometry of the bars, portraits and labels, by the visible size w x h.
constexpr float kLowerBoxHeight = 100;
// The lower box hangs from its top edge, so at y 0 it is wholly below the screen, and at 80 it
// shows 80 of its 100 units.
constexpr float kLowerBoxOpenY = 80;
constexpr float kUpperBarHeight = 60;
// The upper bar stands on its bottom edge. With a visible height of 320 it slides from 320 down to
// 285, so 35 of its 60 units come into view.
constexpr float kUpperBarOpenDrop = 35;
constexpr float kBarOverhang = 5;
constexpr float kPortraitY = 10;
// Left of the screen's edge, where the NPC portrait waits before it slides in to x 0.
constexpr float kNpcPortraitHiddenX = -124;
// The role portrait waits at x = w, just outside the right edge, and slides in to w - 110; for a
// width of 480 that is 370.
constexpr float kRolePortraitInset = 110;
constexpr float kContentInset = 150;
constexpr float kContentHeight = 50;
const Point kNpcContentAt(138, 5);
const Point kRoleContentAt(28, 5);
const Point kNpcNameAt(128, 55);
const Point kRoleNameAt(18, 55);
const engine::Size kNameSize(100, 15);
constexpr float kIndicatorInsetX = 100;
constexpr float kIndicatorInsetY = 26;
constexpr float kButtonsY = 15;
constexpr float kRightButtonX = 140;
constexpr float kLeftButtonX = 70;
constexpr float kFunctionRowInset = 100;
constexpr float kFunctionRowY = 5;
constexpr float kFunctionGap = 10;

constexpr float kOpenSeconds = 0.4f;
constexpr float kPortraitSeconds = 0.8f;
constexpr float kElasticPeriod = 0.8f;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kMessageSeconds = 1.5f;

// Stacking order: bars at the back, portraits over them, text over the portraits and the four
// fixed buttons on top. The function buttons share the portraits' level, and being added later
// they are drawn over them.
constexpr int kZBack = 0;
constexpr int kZPortrait = 1;
constexpr int kZText = 2;
constexpr int kZButton = 3;
constexpr int kZFunction = 1;

// The main screen's hiding reason of the dialog.
constexpr unsigned kHideReason = 8;
// Pages of this speaker are the player's role; below it, nobody's.
constexpr int kRoleSpeaker = 0;
// A typed page passes at most this limit.
constexpr int kTypedLimit = 3;
// From this novice value on, a dialog that the server has recorded also makes the main screen
// check its tasks; see readDialogResult.
constexpr int kNoviceFrom = 1;
// The lowest level that may join a country: 9 is refused, 10 goes through to the server.
constexpr int kJoinLevel = 10;
// The lowest realm id that may enter the market. A player without a realm counts as 0 and is
// turned away.
constexpr int kMarketRealm = 4;
// The reply status that refreshPrivateMapResult answers with a message of its own instead of the
// general failure alert.
constexpr int kPrivateMapClosed = 8043;
// The task dialog's type for a task an NPC offers.
constexpr int kNpcTaskType = 2;
constexpr int kInstancesTab = 1003;
// Where the story's cut scene takes the map.
const Point kCutSceneCell(20, 16);

// The byte length of the character that starts at `pos`: as its lead byte says,
// but never past a byte that does not continue it nor past the text. A stray
// continuation byte is a character of its own.
size_t characterEnd(const std::string& text, size_t pos) {
    // `pos` must lie inside the text. The lead byte alone gives the expected length: 0xE4
    // announces 3 bytes, while 0x41 is a character by itself.
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    // The end is at least one byte past the start, so loops that step with this function always
    // move on. With 0xE4 0xBD followed by "a", the character ends after two bytes, because "a"
    // does not continue it.
    size_t end = pos + 1;
    while (end < text.size() && end < pos + length && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end;
}

// Counts in the same steps that getContentByLength cuts by, so both agree on what one character
// is. Three characters of three bytes each count as 3, not 9.
int characterCount(const std::string& text) {
    int count = 0;
    for (size_t pos = 0; pos < text.size(); pos = characterEnd(text, pos)) ++count;
    return count;
}

// The text with its first "{$playername$}" replaced by the player's name; later
// ones stay.
std::string withPlayerName(std::string text) {
    const size_t at = text.find(kPlayerNameTag);
    if (at == std::string::npos) return text;
    const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    // Without a leading actor the tag is still taken out and nothing is put in its place, so the
    // player never sees the raw tag.
    return text.replace(at, std::char_traits<char>::length(kPlayerNameTag), actor ? actor->getName() : "");
}

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// Pages of the window's own, each spoken by the role: its content and whether it
// is a control page.
engine::Array* pagesOf(std::initializer_list<std::pair<std::string, bool>> contents) {
    engine::Array* pages = engine::Array::create();
    for (const auto& [content, control] : contents) {
        DialogDetailVO* detail = JsonObject::createEmpty<DialogDetailVO>();
        detail->setSpeakerId(kRoleSpeaker);
        detail->setContent(content);
        detail->setControl(control);
        pages->addObject(detail);
    }
    return pages;
}

// Callers check the number of parts before they ask for an index. A part that is not a string
// reads as empty text.
std::string partAt(engine::Array* parts, unsigned index) {
    auto* part = dynamic_cast<engine::String*>(parts->objectAtIndex(index));
    return part ? part->str() : std::string();
}

// A picture stretched over a bar; an empty node of the same size when the
// picture is missing, so that the window still lays out and slides.
engine::Node* barOf(const char* frameName, const engine::Size& size, const Point& anchor) {
    engine::Node* bar = engine::NineSlice::createWithSpriteFrameName(frameName);
    if (!bar) {
        engine::warn("ZQDialogView: no frame \"%s\"", frameName);
        bar = engine::Node::create();
    }
    bar->setContentSize(size);
    bar->setAnchorPoint(anchor);
    return bar;
}

// A missing frame gives an empty sprite instead of null, so the portraits and the arrow can be
// placed, hidden and animated without a check at each use.
engine::Sprite* spriteOf(engine::SpriteFrame* frame) {
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
}

// The button starts hidden, and setConfirmButtonsVisible or setPrivateMapButtonsVisible shows it
// with its partner. The result is null when the frame is missing, so later uses go through showIf.
// The priority is the buttons' own because the window's ccTouchBegan claims every touch that
// reaches it.
ce::CEButton* buttonOf(const char* titleKey, const Point& at, engine::Object* target, engine::MenuFn action) {
    ce::CEButton* button = ce::CEButton::createWithFrameName(kButtonFrame, target, action, ce::kCEButtonTypeDarken);
    if (!button) {
        engine::warn("ZQDialogView: no frame \"%s\" for the button \"%s\"", kButtonFrame, titleKey);
        return nullptr;
    }
    button->setTitleForState(LOC_TEXT(titleKey), ce::kCEItemStateAll);
    button->setTitleSizeForState(kButtonTitleSize, ce::kCEItemStateAll);
    button->setTouchPriority(ZQDialogView::kButtonTouchPriority);
    button->setPosition(at);
    button->setVisible(false);
    return button;
}

void showIf(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void stopActions(engine::Node* node) {
    if (node) node->stopAllActions();
}

engine::IntervalAction* elasticMove(const Point& to) {
    return engine::EaseElasticOut::create(engine::MoveTo::create(kPortraitSeconds, to), kElasticPeriod);
}

// Asks only for the cached chat view: when none has been made yet there is nothing to hide, and
// none is created for it.
void setMiniChatVisible(bool visible) {
    if (MiniChatView* chat = ViewManager::getInstance()->cachedMiniChatView()) chat->setVisible(visible);
}

// Without an NPC record the number is 0, which doShowNpcDialogBg takes as "keep the present
// picture".
int portraitNumber(const NPCVO* npc) {
    return npc ? MyUtilities::string2int(npc->getPortrait()) : 0;
}

// Opens a tabbed screen of the stack with one view or two side by side.
void openScreen(TabbarState state, DialogView* left, DialogView* right = nullptr, int tab = 0) {
    MyTabbar* tabbar = ViewManager::getInstance()->createTabbar(state, tab);
    if (right) {
        TMView::getInstance()->showView(tabbar, left, right);
    } else {
        TMView::getInstance()->showView(tabbar, left);
    }
}

}  // namespace

ZQDialogView::ZQDialogView() = default;

ZQDialogView::~ZQDialogView() {
    // onExit removes two observers by name. This one drops whatever is still registered, so that
    // the centre holds no pointer to a destroyed window.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

ZQDialogView* ZQDialogView::ZQcreate(engine::Array* lines, engine::Object* object, int mode) {
    ZQDialogView* view = new ZQDialogView();
    return engine::autoreleased(view, view->ZQinit(lines, object, mode));
}

bool ZQDialogView::ZQinit(engine::Array* lines, engine::Object* object, int mode) {
    if (!Layer::init()) return false;
    functionType_ = 0;
    repairCost_ = 0;
    typedLength_ = 0;
    contentCharCount_ = 0;
    isOpened_ = false;
    isTyping_ = false;
    // True until finishPages has started a battle or a server call. After that, running out of
    // pages closes the window instead of finishing a second time.
    canReadMore_ = true;
    touchAdvances_ = true;
    setObjType(mode);
    setDialogObject(object);
    setDialogArray(lines);
    setCutMapMonster(nullptr);
    setFunctionButton(engine::Array::create());
    // Must be set before the nodes are built and before doReSetView, as both compute positions
    // from it.
    visible_ = VisibleRect::getVisibleRect().size;
    const float w = visible_.width;
    const float h = visible_.height;

    lowerBox_ = barOf("dialogBg1.png", engine::Size(w + kBarOverhang, kLowerBoxHeight), Point(0.5f, 1));
    upperBar_ = barOf("dialogBg2.png", engine::Size(w + kBarOverhang, kUpperBarHeight), Point(0.5f, 0));
    npcPortrait_ = spriteOf(EngineUtil::getSpriteFrame(kDefaultPortrait));
    npcPortrait_->setAnchorPoint(Point(0, 0));
    const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    const std::string image = actor ? actor->getOriginalImage() : std::string();
    engine::SpriteFrame* roleFrame = nullptr;
    // The picture name becomes part of a path in the bundle, so it has to pass the name check
    // first. A refused name leaves roleFrame null, and the role then has an empty sprite for a
    // portrait.
    if (!EngineUtil::isInsideName(image)) {
        engine::warn("ZQDialogView: refused the role picture name \"%s\"", image.c_str());
    } else {
        roleFrame = EngineUtil::getSpriteFrame(engine::formatString("npcdialog.bundle/dialog_role_%sh.png", image.c_str()));
    }
    rolePortrait_ = spriteOf(roleFrame);
    rolePortrait_->setAnchorPoint(Point(0, 0));
    contentLabel_ = engine::TtfLabel::create("", kFont, kFontSize, engine::Size(w - kContentInset, kContentHeight),
                                             engine::kAlignLeft, engine::kAlignTop);
    contentLabel_->setAnchorPoint(Point(0, 0));
    contentLabel_->setColor(kWhite);
    nameLabel_ = engine::TtfLabel::create("", kFont, kFontSize, kNameSize, engine::kAlignLeft, engine::kAlignTop);
    nameLabel_->setAnchorPoint(Point(0, 0));
    nameLabel_->setColor(kGold);
    guideArrow_ = spriteOf(EngineUtil::getSpriteFrame("icon_arrow_001_right.png"));
    touchIndicator_ = engine::Sprite::create();
    touchIndicator_->setAnchorPoint(Point(0, 0));
    touchIndicator_->setPosition(Point(w - kIndicatorInsetX, h - kIndicatorInsetY));

    // Needs all eight nodes to exist already. It also hides the main screen and the mini chat, so
    // these go away as soon as the window is built, before it enters the scene.
    doReSetView();
    addChild(lowerBox_, kZBack);
    addChild(upperBar_, kZBack);
    addChild(npcPortrait_, kZPortrait);
    addChild(rolePortrait_, kZPortrait);
    addChild(contentLabel_, kZText);
    addChild(nameLabel_, kZText);
    addChild(guideArrow_, kZText);
    addChild(touchIndicator_, kZBack);
    doSetDialogData();

    // Two pairs share the same two places: go and stay for the private map, ok and cancel for an
    // NPC function. With a width of 480 the right button stands at x 380 and the left one at 310.
    // Each pair is shown and hidden as a whole.
    goButton_ = buttonOf("BTN_116", Point(w / 2 + kRightButtonX, kButtonsY), this, MENU_FN(ZQDialogView::doGoingBaiYao));
    stayButton_ = buttonOf("BTN_053", Point(w / 2 + kLeftButtonX, kButtonsY), this, MENU_FN(ZQDialogView::doCanelBaiYao));
    okButton_ =
        buttonOf("BTN_006", Point(w / 2 + kRightButtonX, kButtonsY), this, MENU_FN(ZQDialogView::doFunctionOkCallback));
    cancelButton_ =
        buttonOf("BTN_053", Point(w / 2 + kLeftButtonX, kButtonsY), this, MENU_FN(ZQDialogView::doFunctionCeCallback));
    for (ce::CEButton* button : {goButton_, stayButton_, okButton_, cancelButton_}) {
        if (button) addChild(button, kZButton);
    }

    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

// ---- the window

void ZQDialogView::doReSetView() {
    // Returns the window to its closed layout. It runs at creation and again in finishPages, where
    // it clears the screen for a battle or a server call. The main screen is hidden under this
    // window's own reason number.
    if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) {
        main->setViewVisible(kHideReason, false);
    }
    setMiniChatVisible(false);
    const float w = visible_.width;
    upperBar_->setPosition(Point(w / 2, visible_.height));
    lowerBox_->setPosition(Point(w / 2, 0));
    npcPortrait_->setPosition(Point(kNpcPortraitHiddenX, kPortraitY));
    rolePortrait_->setPosition(Point(w, kPortraitY));
    contentLabel_->setString("");
    nameLabel_->setString("");
    // The portraits must be hidden as well as moved back: doShowNpcDialogBg and doShowRoleDialogBg
    // start a slide only for a portrait that is not visible.
    npcPortrait_->setVisible(false);
    rolePortrait_->setVisible(false);
    guideArrow_->setVisible(false);
    touchIndicator_->setVisible(false);
}

// Leaves the page list null when the mode finds no line with details, and doShowNextDialog treats
// null differently from an empty list. The copy matters because pages are removed from the list as
// they are played.
void ZQDialogView::doSetDialogData() {
    forgetPages();
    // The window plays a copy of the pages: the record keeps its own list, so that
    // a cached NPC, task or line can open the window again.
    auto playCopyOf = [this](DialogLineVO* line) {
        setDialogLine(line);
        if (line && line->getDialogDetails()) setDialogDetil(engine::Array::createWithArray(line->getDialogDetails()));
    };
    switch (objType_) {
    case kModeNpc:
    case kModeTask: {
        engine::Array* lines = getDialogArray();
        // Only the first line is played. An entry of another type becomes null in the cast, and
        // playCopyOf then leaves the window without pages.
        if (lines && lines->count() > 0) playCopyOf(dynamic_cast<DialogLineVO*>(lines->objectAtIndex(0)));
        engine::Array* pages = getDialogDetil();
        if (objType_ == kModeTask && (!pages || pages->count() == 0)) {
            // A task may come without lines of its own (its record allows it). Its
            // offer is then all there is to play, or the window would close before
            // the task could be taken: the accept page alone opens its dialog.
            setDialogDetil(pagesOf({{"accept", true}}));
        }
        break;
    }
    case kModeMonster:
        if (auto* group = dynamic_cast<MapMonsterVO*>(getDialogObject())) playCopyOf(group->getDialogBegin());
        break;
    case kModeNovice:
        // Two spoken pages and then the control page that starts the tracked task. pagesOf gives
        // them all the role as speaker, so the player's own portrait and name are shown.
        setDialogDetil(pagesOf({
            {LOC_TEXT("M_ZQDIALOGVIEW_012"), false},
            {LOC_TEXT("M_ZQDIALOGVIEW_013"), false},
            {"AutoNoviceTask", true},
        }));
        break;
    case kModeLine:
        playCopyOf(dynamic_cast<DialogLineVO*>(getDialogObject()));
        break;
    default:
        break;
    }
}

void ZQDialogView::onEnter() {
    Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, OBSERVER_FN(ZQDialogView::onNanJiXianWenCall),
                                                           kCutSceneEnded);
    // When auto-play is about to use the instances function, the slide is never started. isOpened_
    // stays false, so touches are taken but do nothing, until doAction closes the window.
    ZQAI* ai = ZQAI::getAI();
    if (ai->ai_CurrentStepType() == ZQAI::kNpcFunction && ai->getMaskNpcAction() == kInstances) {
        // Auto-play runs the instances at once (doAction); the window stays closed.
        ai->aiCallBack_NpcAction(0);
        return;
    }
    doEnterCall();
}

void ZQDialogView::onExit() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->removeObserver(this, kCutSceneEnded);
    centre->removeObserver(this, BattleManager::kViewRemovedNotification);
    observesBattle_ = false;
    // Replies and answers that come later call nobody.
    BaseService::removeListenerEverywhere(this);
    ce::forgetOverlayTarget(this);
    stopTyping();
    // Stops the slides, portrait moves and the indicator's endless animation. The lower box
    // matters most: its sequence ends in a call to onOpenViewCall, which would show a page in a
    // window that has left the scene.
    const std::initializer_list<engine::Node*> parts = {upperBar_,    lowerBox_,  npcPortrait_, rolePortrait_,
                                                        contentLabel_, nameLabel_, guideArrow_,  touchIndicator_};
    for (engine::Node* node : parts) stopActions(node);
    doClearNpcFunction();
    Layer::onExit();
}

// Opens the window, both on entering and again for the pages that follow a battle. Both bars take
// the same 0.4 seconds, and the lower box's sequence reports the end for the two of them.
void ZQDialogView::doEnterCall() {
    setMiniChatVisible(false);
    const float w = visible_.width;
    upperBar_->runAction(engine::MoveTo::create(kOpenSeconds, Point(w / 2, visible_.height - kUpperBarOpenDrop)));
    lowerBox_->runAction(engine::Sequence::create(engine::MoveTo::create(kOpenSeconds, Point(w / 2, kLowerBoxOpenY)),
                                                  engine::CallFuncN::create(this, CALLN_FN(ZQDialogView::onOpenViewCall))));
}

void ZQDialogView::onOpenViewCall(engine::Node*) {
    doShowNextDialog();
    isOpened_ = true;
    // The window can open a second time after a battle. The old animation is stopped first, so
    // that two endless ones do not run on the same sprite.
    touchIndicator_->stopAllActions();
    if (engine::Animation* animation = engine::AnimationCache::getInstance()->animationByName("touchGo")) {
        touchIndicator_->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    touchIndicator_->setVisible(true);
}

// Takes one step of the dialog: shows the first page and removes it, hands a control page to
// runControlPage, or ends the dialog. It may close the window, so callers should not count on the
// window still being in the scene afterwards.
void ZQDialogView::doShowNextDialog() {
    contentLabel_->setColor(kWhite);
    engine::Array* pages = getDialogDetil();
    // Null means there never were pages or they were dropped; an empty list means they were played
    // out. Only null in NPC mode leads to the greeting. showGreeting then changes objType_, so the
    // next touch finds null pages in another mode and closes the window.
    if (!pages) {
        MapNPCVO* npc = objType_ == kModeNpc ? dialogNpc() : nullptr;
        if (!npc) {
            closeWindow();
            return;
        }
        // An NPC with nothing to say greets the player and offers its functions.
        showGreeting(npc->getNpc());
        ZQAI::getAI()->aiCallBack_NpcAction(0);
        return;
    }
    if (pages->count() == 0) {
        if (canReadMore_) {
            finishPages();
        } else {
            closeWindow();
        }
        return;
    }

    auto* page = dynamic_cast<DialogDetailVO*>(pages->objectAtIndex(0));
    const std::string text = page ? withPlayerName(page->getContent()) : std::string();
    // Control pages are not removed here. Each branch of runControlPage decides whether its page
    // stays, goes, or ends with the window.
    if (page && page->getControl()) {
        runControlPage(text);
        return;
    }
    // 0 is the role and a positive id is an NPC, which also selects the portrait picture. A
    // negative id, or an entry that is no page, shows nothing and is only removed, so the next
    // touch goes on to the page after it.
    const int speaker = page ? page->getSpeakerId() : -1;
    if (speaker == kRoleSpeaker) {
        doShowDialogContent(2, 0, 0, text, "", true);
    } else if (speaker > kRoleSpeaker) {
        // NPC text may carry the speaker's name in front: "Guard:Halt" shows the name "Guard" and
        // the text "Halt". Text without a colon is shown whole with an empty name.
        engine::Array* parts = MyUtilities::split(text, ":");
        if (parts->count() < 2) {
            doShowDialogContent(1, speaker, 0, text, "", true);
        } else {
            doShowDialogContent(1, speaker, 0, partAt(parts, 1), partAt(parts, 0), true);
        }
    }
    // Shown, or nobody's: the page is done either way.
    pages->removeObjectAtIndex(0);
}

// The keyword may stand anywhere in the text, and the tests run in this order, so the first match
// wins. Two keywords also need the right mode: "accept" outside task mode, or "AutoNoviceTask"
// outside novice mode, falls through to the end and closes the window.
void ZQDialogView::runControlPage(const std::string& text) {
    if (contains(text, "zbyuser")) {
        // "…,…,question": the page stays first, so every touch asks again.
        engine::Array* parts = MyUtilities::split(text, ",");
        if (parts->count() == 3) {
            showText(partAt(parts, 2));
            setPrivateMapButtonsVisible(true);
        }
        return;
    }
    if (contains(text, "nanjixianwen")) {
        // Touches must not advance the dialog while the map plays the scene. onNanJiXianWenCall
        // sets this back when the end is posted; until then the window still takes touches and
        // ignores them.
        touchAdvances_ = false;
        touchIndicator_->setVisible(false);
        // Taken before the cut scene starts, so that its end shows the page after it.
        getDialogDetil()->removeObjectAtIndex(0);
        doStartCutScene(kCutSceneCell);
        return;
    }
    if (contains(text, "accept") && objType_ == kModeTask) {
        auto* offer = dynamic_cast<NPCTaskVO*>(getDialogObject());
        if (AcceptTaskController* accept = ViewManager::getInstance()->getAcceptTaskController()) {
            // The dialog gets its type and task before it is shown. If the offer is not an NPC
            // task, it is given a null task.
            accept->setTaskType(kNpcTaskType);
            accept->setTask(offer ? offer->getTask() : nullptr);
            showDialog(accept->getView(), true);
        }
        ZQAI::getAI()->maskCall_TaskAccept();
        closeWindow();
        return;
    }
    if (contains(text, "AutoNoviceTask") && objType_ == kModeNovice) {
        MainUIController* main = ViewManager::getInstance()->cachedMainUIController();
        ActorTaskVO* tracked = main ? main->getMyTask() : nullptr;
        if (!tracked) {
            closeWindow();
            return;
        }
        // The path is copied out before the window closes, so the start below no longer depends on
        // the tracked task. A tracked entry without a task gives an empty path.
        const std::string path = tracked->getTask() ? tracked->getTask()->getPath() : std::string();
        closeWindow(true);
        ZQAI::getAI()->ai_doStartByCode(path);
        return;
    }
    closeWindow();
}

// Runs once the list is empty and canReadMore_ is still true. A fight takes precedence over a
// record: a line that has both starts the battle and is not reported here. With neither, the
// window simply closes.
void ZQDialogView::finishPages() {
    doReSetView();
    setMiniChatVisible(true);
    DialogLineVO* line = getDialogLine();
    if (line && line->getFight()) {
        // With an NPC the opponents come from the line; with a monster group the dialog object
        // itself is the opponent. Other modes have none, so the window closes even if the line
        // asks for a fight.
        MapMonsterVO* group = nullptr;
        if (objType_ == kModeNpc) group = line->getMonsters();
        if (objType_ == kModeMonster) group = dynamic_cast<MapMonsterVO*>(getDialogObject());
        if (!group) {
            closeWindow();
            return;
        }
        // A mere member of a group may not start the battle: the player gets a message and the
        // window closes without one.
        if (GameUtil::isStartBattle() == GameUtil::kGroupMember) {
            ce::showFailMsg(LOC_TEXT("M_GAMELAYER_010"), kMessageSeconds);
            closeWindow();
            return;
        }
        // Cleared before the battle starts. Pages played after it therefore end by closing the
        // window, and a fight or record on that later line is not acted on. The observer is also
        // added first, so it is in place whenever the end is posted.
        canReadMore_ = false;
        observesBattle_ = true;
        engine::NotificationCenter::getInstance()->addObserver(
            this, OBSERVER_FN(ZQDialogView::onBattleEndCallBack), BattleManager::kViewRemovedNotification);
        ZQPublicCtrl::getInstance()->doStartBattleLayer(1, 0, group->getId(), nullptr);
        return;
    }
    MapNPCVO* npc = objType_ == kModeNpc ? dialogNpc() : nullptr;
    if (line && line->getRecord() && npc) {
        // The window stays, without pages, until the server answers; both the result and the fault
        // close it. An NPC without a record is reported with id 0.
        canReadMore_ = false;
        ce::showLoadingMsg("");
        GameService* service = GameService::getInstance();
        service->addCurrentListener(this, SERVICE_FN(ZQDialogView::readDialogResult),
                                    SERVICE_FN(ZQDialogView::readDialogFault));
        service->readDialogByDialogId(line->getId(), npc->getNpc() ? npc->getNpc()->getId() : 0);
        return;
    }
    closeWindow();
}

// Kind 1 is an NPC with the given name and portrait; any other kind is the role, whose name comes
// from the leading actor, so `name` and `portraitId` are ignored. The label starts empty and logic
// fills it tick by tick.
void ZQDialogView::doShowDialogContent(int kind, int portraitId, int limit, const std::string& content,
                                       const std::string& name, bool typed) {
    if (kind == 1) {
        nameLabel_->setString(name);
        doShowNpcDialogBg(portraitId);
    } else {
        const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
        nameLabel_->setString(actor ? actor->getName() : "");
        doShowRoleDialogBg();
    }
    content_ = content;
    contentCharCount_ = characterCount(content_);
    contentLabel_->setString("");
    isTyping_ = true;
    // Typing starts at 0 characters. Otherwise the byte length is used, which is never below the
    // character count, so the first tick shows the full text and ends the typing.
    typedLength_ = limit <= kTypedLimit && typed ? 0 : static_cast<int>(content_.size());
    schedule(SCHEDULE_FN(ZQDialogView::logic), kTypeInterval);
}

void ZQDialogView::logic(float) {
    ++typedLength_;
    contentLabel_->setString(getContentByLength(typedLength_));
}

// Returns the first `n` characters without cutting one in half. Once `n` reaches the count it also
// stops the timer: a text of 5 characters grows on ticks 1 to 4 and is complete on tick 5. Empty
// text ends on the first tick.
std::string ZQDialogView::getContentByLength(int n) {
    if (n < contentCharCount_) {
        size_t end = 0;
        for (int i = 0; i < n && end < content_.size(); ++i) end = characterEnd(content_, end);
        return content_.substr(0, end);
    }
    stopTyping();
    return content_;
}

void ZQDialogView::stopTyping() {
    isTyping_ = false;
    unschedule(SCHEDULE_FN(ZQDialogView::logic));
}

void ZQDialogView::showText(const std::string& text) {
    // The timer has to stop before the text is replaced. contentCharCount_ still belongs to the
    // former page, so a further tick could cut the new text to a wrong length.
    stopTyping();
    content_ = text;
    contentLabel_->setString(text);
}

// Puts the role away and brings in the NPC. An id of 0 or less keeps the current picture, and a
// missing picture falls back to the default one; if that is missing too, the old one stays.
void ZQDialogView::doShowNpcDialogBg(int portraitId) {
    rolePortrait_->stopAllActions();
    rolePortrait_->setVisible(false);
    rolePortrait_->setPosition(Point(visible_.width, kPortraitY));
    if (portraitId > 0) {
        engine::SpriteFrame* frame = EngineUtil::getSpriteFrame(engine::formatString("npcdialog.bundle/npc_%d.png", portraitId));
        if (!frame) frame = EngineUtil::getSpriteFrameAndSaveCache(kDefaultPortrait);
        if (frame) npcPortrait_->setDisplayFrame(frame);
    }
    // A portrait already standing does not slide again, so consecutive NPC pages only change the
    // picture. The function buttons are then not shown here either, which is why
    // doFunctionCeCallback shows them itself.
    if (npcPortrait_->isVisible()) return;
    npcPortrait_->setVisible(true);
    contentLabel_->setPosition(kNpcContentAt);
    nameLabel_->setPosition(kNpcNameAt);
    npcPortrait_->runAction(elasticMove(Point(0, kPortraitY)));
    showFunctionButtons(true);
}

void ZQDialogView::doShowRoleDialogBg() {
    npcPortrait_->stopAllActions();
    npcPortrait_->setVisible(false);
    npcPortrait_->setPosition(Point(kNpcPortraitHiddenX, kPortraitY));
    // The labels move before the early return below, to the left part of the box, leaving the
    // right side to the role's portrait.
    contentLabel_->setPosition(kRoleContentAt);
    nameLabel_->setPosition(kRoleNameAt);
    if (rolePortrait_->isVisible()) return;
    rolePortrait_->setVisible(true);
    rolePortrait_->runAction(elasticMove(Point(visible_.width - kRolePortraitInset, kPortraitY)));
}

// Always claims the touch, even while the window is opening or a cut scene plays. The first touch
// on a page still being typed completes it, and the next one moves on.
bool ZQDialogView::ccTouchBegan(engine::Touch*, engine::Event*) {
    if (!isOpened_ || !touchAdvances_) return true;
    if (isTyping_) {
        // The whole page shows at the next tick.
        typedLength_ = std::max(typedLength_, static_cast<int>(content_.size()));
    } else {
        doShowNextDialog();
    }
    return true;
}

// The control page was removed before the scene began, so this shows the page that follows it,
// without waiting for a touch.
void ZQDialogView::onNanJiXianWenCall(engine::Object*) {
    touchAdvances_ = true;
    touchIndicator_->setVisible(true);
    doShowNextDialog();
}

void ZQDialogView::onBattleEndCallBack(engine::Object* won) {
    engine::NotificationCenter::getInstance()->removeObserver(this, BattleManager::kViewRemovedNotification);
    observesBattle_ = false;
    // Only a monster dialog with a cut group goes on after the battle. Any other fight ends the
    // dialog here.
    MapMonsterVO* cut = objType_ == kModeMonster ? getCutMapMonster() : nullptr;
    if (!cut) {
        closeWindow();
        return;
    }
    auto* flag = dynamic_cast<engine::Boolean*>(won);
    // Only a flag that is present and true counts as a win. A missing flag or one of another type
    // leads to the failure line.
    DialogLineVO* next = flag && flag->getValue() ? cut->getDialogSuccess() : cut->getDialogFail();
    setDialogLine(next);
    engine::Array* pages = next ? next->getDialogDetails() : nullptr;
    if (pages && pages->count() > 0) {
        setDialogDetil(engine::Array::createWithArray(pages));
        doEnterCall();
    } else {
        // Without pages for this outcome, the empty list together with the cleared canReadMore_
        // makes doShowNextDialog close the window.
        setDialogDetil(engine::Array::create());
        doShowNextDialog();
    }
}

// The window closes whatever the answer. A good status only adds the task check, and only for a
// player whose novice value is at least 1 while the main screen exists.
void ZQDialogView::readDialogResult(engine::Object* reply) {
    ce::removeMsg();
    forgetPages();
    const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    if (GameUtil::getInstance()->checkStatus(dynamic_cast<GameServiceVO*>(reply)) && actor &&
        actor->getNovice() >= kNoviceFrom) {
        if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) main->doCheckTaskSynchronous();
    }
    closeWindow();
}

void ZQDialogView::readDialogFault(engine::Object*) {
    ce::removeMsg();
    closeWindow();
}

// Finds a button by the tag doCreateNpcFunction gave it, the base minus the function's number. The
// result is null when the NPC does not offer that function or the row has been cleared.
engine::Node* ZQDialogView::mask_getFunItemSpriteById(int type) { return getChildByTag(kFunctionTagBase - type); }

void ZQDialogView::doAction(int type) {
    if (type != kInstances) return;
    InstanceDetailController* detail = ViewManager::getInstance()->cachedInstanceDetailController();
    MapTransmissionPointVO* point = detail ? detail->getMTPoint() : nullptr;
    if (GameData::getInstance()->getNonstopFB() && point) {
        // Answered by the hub: the window has closed by then.
        ce::showAlert(LOC_FORMAT("M_ZQDIALOGVIEW_015", point->getMapName()), LOC_TEXT("BTN_053"), LOC_TEXT("BTN_006"),
                      ZQPublicCtrl::getInstance(), ALERT_FN(ZQPublicCtrl::doAction18Call));
    } else {
        // Opened closed for auto-play, the window would otherwise swallow every
        // touch with nothing on screen.
        engine::warn("ZQDialogView: no nonstop instance run with a chosen point; the dialog closes");
    }
    forgetPages();
    closeWindow();
}

void ZQDialogView::doStartCutScene(const Point& cell) {
    // The map layer plays the scene and posts its end.
    MultiLayerScene* scene = MultiLayerScene::instance();
    if (GameLayer* map = scene ? scene->getGameLayer() : nullptr) {
        map->ZQCG_doMoveMapToPoint(cell);
        return;
    }
    // Without a map nothing would post the end and the window would swallow every
    // touch: the scene ends at the next frame.
    engine::warn("ZQDialogView: no map layer plays the cut scene at (%g, %g); it ends at once", cell.x, cell.y);
    // Waiting for the next frame lets runControlPage return first, so the following page is not
    // shown from inside the handling of this one.
    scheduleOnce(SCHEDULE_FN(ZQDialogView::endCutSceneAtOnce), 0);
}

void ZQDialogView::endCutSceneAtOnce(float) {
    engine::NotificationCenter::getInstance()->postNotification(kCutSceneEnded);
}

// ---- helpers

MapNPCVO* ZQDialogView::dialogNpc() const { return dynamic_cast<MapNPCVO*>(getDialogObject()); }

// Drops the line along with its pages, so nothing of it is played or reported later. The mode and
// the dialog object stay, which keeps dialogNpc working for the function buttons.
void ZQDialogView::forgetPages() {
    setDialogLine(nullptr);
    setDialogDetil(nullptr);
}

void ZQDialogView::closeWindow(bool byFunction) {
    // The map scene lets go of the window at once; it lives on to the end of the
    // frame, for the callers still on the stack.
    retain();
    // The retain adds one reference and the autorelease gives it back when the pool is drained. In
    // between, removal from the scene cannot destroy the window, so code after closeWindow, as in
    // runControlPage, may still use its members.
    autorelease();
    MultiLayerScene* scene = MultiLayerScene::instance();
    if (scene && getParent() == scene) {
        if (byFunction) {
            scene->doRemoveDialogsViewByFunction();
        } else {
            scene->doRemoveDialogsView();
        }
        return;
    }
    engine::warn("ZQDialogView: not on the game scene; taken off its parent");
    removeFromParent();
}

void ZQDialogView::closeForFunction() {
    forgetPages();
    closeWindow(true);
}

void ZQDialogView::showFunctionButtons(bool fadeIn) {
    for (ce::CEButton* button : engine::each<ce::CEButton>(getFunctionButton())) {
        button->setVisible(true);
        if (fadeIn) {
            button->setOpacity(0);
            button->runAction(engine::FadeIn::create(kFadeInSeconds));
        } else {
            // Sets full opacity again, since a button shown without the fade might otherwise keep
            // the opacity of an earlier one.
            button->setOpacity(255);
        }
    }
}

void ZQDialogView::setConfirmButtonsVisible(bool visible) {
    showIf(okButton_, visible);
    showIf(cancelButton_, visible);
}

void ZQDialogView::setPrivateMapButtonsVisible(bool visible) {
    showIf(goButton_, visible);
    showIf(stayButton_, visible);
}

// ---- the NPC functions

void ZQDialogView::doCreateNpcFunction(uint32_t mask) {
    // Clears the old row first, because the greeting can be shown again after a cancel and would
    // otherwise add a second set of buttons with the same tags.
    doClearNpcFunction();
    const int x0 = static_cast<int>(visible_.width - kFunctionRowInset);
    int made = 0;
    int step = 0;
    // Bits 0 and 1 (talk, and a function never offered here) make no button.
    for (int bit = 31; bit >= 2; --bit) {
        if ((mask & (1u << bit)) == 0) continue;
        ce::CEButton* button = ce::createOptimizeBtnWithString(doGetFunctionTitle(bit));
        if (!button) {
            engine::warn("ZQDialogView: no button for the NPC function %d", bit);
            continue;
        }
        button->setTarget(this, MENU_FN(ZQDialogView::menuFunctionIFCallback));
        button->setTouchPriority(kButtonTouchPriority);
        button->setAnchorPoint(Point(0, 0));
        button->setPosition(Point(static_cast<float>(x0 - made * step), kFunctionRowY));
        // menuFunctionIFCallback reads this number back to know which function was chosen, while
        // the tag serves the lookup by mask_getFunItemSpriteById.
        button->setUserValue(bit);
        button->setVisible(false);
        addChild(button, kZFunction, kFunctionTagBase - bit);
        getFunctionButton()->addObject(button);
        step = static_cast<int>(button->getContentSize().width + kFunctionGap);
        ++made;
    }
}

void ZQDialogView::showGreeting(const NPCVO* record) {
    contentLabel_->setColor(kWhite);
    // Made before the portrait slides in, so that they fade in with it.
    doCreateNpcFunction(record ? record->getBitmap() : 0);
    doShowDialogContent(1, portraitNumber(record), 0, record ? record->getWelcomeMsg() : "",
                        record ? record->getMapName() : "", false);
    // Changed last, and only the mode: the dialog object stays the NPC, so its functions still
    // work. With null pages, the next touch now closes the window instead of greeting again.
    objType_ = kModeGreeting;
}

void ZQDialogView::doClearNpcFunction() {
    setConfirmButtonsVisible(false);
    for (ce::CEButton* button : engine::each<ce::CEButton>(getFunctionButton())) button->removeFromParent();
    getFunctionButton()->removeAllObjects();
}

std::string ZQDialogView::doGetFunctionTitle(int type) {
    // Types 8 and 13 have no title of their own; the numbering skips them.
    int number = 0;
    // The title numbers run from 1 to 21 without a gap: type 7 gives 8, type 9 gives 9, type 12
    // gives 12, type 14 gives 13 and type 22 gives 21. Other types get an empty title.
    if (type >= 0 && type <= 7) {
        number = type + 1;
    } else if (type >= 9 && type <= 12) {
        number = type;
    } else if (type >= 14 && type <= 22) {
        number = type - 1;
    }
    return number ? LOC_TEXT(engine::formatString("M_ZQDIALOGVIEW_BTN_%03d", number)) : std::string();
}

// Cases that break go on to closeForFunction, so the window makes way for the screen just opened.
// Cases that return either keep the window open for an answer or, like the gift code, close it
// themselves.
void ZQDialogView::menuFunctionIFCallback(engine::Object* sender) {
    ZQAI::getAI()->aiCallBack_NpcAction(1);
    auto* button = dynamic_cast<ce::CEButton*>(sender);
    if (!button) return;
    // Kept beyond this call, because the ok button looks at it later to decide which function to
    // carry out.
    functionType_ = button->getUserValue();
    MapNPCVO* npc = dialogNpc();
    const int npcId = npc && npc->getNpc() ? npc->getNpc()->getId() : 0;
    ViewManager* screens = ViewManager::getInstance();
    switch (functionType_) {
    case kEquipmentShop:
        if (EquipmentShopController* shop = screens->getEquipmentShopController()) shop->setCurrentNpcId(npcId);
        openScreen(kTabbarEquipmentShop, viewOf(screens->getEquipmentShopController()),
                   viewOf(screens->getShopDetailController()));
        break;
    case kPropertyShop:
        if (PropertyShopController* shop = screens->getPropertyShopController()) shop->setCurrentNpcId(npcId);
        openScreen(kTabbarPropertyShop, viewOf(screens->getPropertyShopController()),
                   viewOf(screens->getShopDetailController()));
        break;
    case kMarket: {
        const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
        const int realm = actor && actor->getRealm() ? actor->getRealm()->getId() : 0;
        // The refusal shows its message and still reaches closeForFunction, so the dialog closes
        // in either case.
        if (realm < kMarketRealm) {
            ce::showInfoMsg(LOC_TEXT("M_ZQDIALOGVIEW_014"), kMessageSeconds);
        } else {
            openScreen(kTabbarMarket, viewOf(screens->getMTradeController()),
                       viewOf(screens->getMTradeDetailController()));
        }
        break;
    }
    case kGiftCode:
        doShowActivationView();
        return;
    case kWarehouse:
        openScreen(kTabbarWarehouse, viewOf(screens->getWarehouseController()), viewOf(screens->getRolePackController()));
        break;
    case kArena:
        openScreen(kTabbarArena, viewOf(screens->getArenaController()));
        break;
    case kJoinCountry:
        onJoinCountry();
        return;
    case kRepairAll:
        // No server command repairs; the choice is only kept.
        return;
    case kInstances:
        openScreen(kTabbarMainActivity, viewOf(screens->getInstanceController()),
                   viewOf(screens->getInstanceDetailController()), kInstancesTab);
        break;
    case kDice:
        openScreen(kTabbarDice, viewOf(screens->getDiceOptionController()), viewOf(screens->getDiceDetailController()));
        break;
    default:
        break;
    }
    closeForFunction();
}

void ZQDialogView::onJoinCountry() {
    // The text colour marks the country talk and stays for its later messages. showGreeting and
    // doShowNextDialog turn it back to white.
    contentLabel_->setColor(kCountryColour);
    MapNPCVO* npc = dialogNpc();
    if (!npc) return;
    doClearNpcFunction();
    // Decides among three answers: the player already belongs to this country, has none and may
    // join, or belongs to another. Only the second shows the ok and cancel buttons. Country id 0
    // counts as having none.
    const Country* theirs = npc->getNpc() ? npc->getNpc()->getCountry() : nullptr;
    const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    const Country* mine = actor ? actor->getCountry() : nullptr;
    const int theirId = theirs ? theirs->getId() : 0;
    if (mine && mine->getId() == theirId) {
        showText(LOC_TEXT("M_ZQDIALOGVIEW_006"));
    } else if (!mine || mine->getId() == 0) {
        showText(LOC_FORMAT("M_ZQDIALOGVIEW_007", theirs ? theirs->getName() : std::string()));
        setConfirmButtonsVisible(true);
    } else {
        showText(LOC_TEXT("M_ZQDIALOGVIEW_008"));
    }
}

// A player without level data counts as level 0 and is refused. The refusal leaves the ok and
// cancel buttons in place, so cancel still leads back to the greeting.
void ZQDialogView::onAcceptJoinCountry() {
    const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    const int level = actor && actor->getLevel() ? actor->getLevel()->getLevel() : 0;
    if (level < kJoinLevel) {
        showText(LOC_TEXT("M_ZQDIALOGVIEW_009"));
        return;
    }
    MapNPCVO* npc = dialogNpc();
    const Country* theirs = npc && npc->getNpc() ? npc->getNpc()->getCountry() : nullptr;
    ce::showLoadingMsg("");
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ZQDialogView::joinCountryResult),
                                SERVICE_FN(ZQDialogView::joinCountryFault));
    service->naturalize(theirs ? theirs->getId() : 0);
}

void ZQDialogView::joinCountryResult(engine::Object* reply) {
    ce::removeMsg();
    MapNPCVO* npc = dialogNpc();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    auto* joined = envelope ? dynamic_cast<Country*>(envelope->getResultData()) : nullptr;
    LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    // All four must hold before the player's country changes: an NPC, a good status, a country in
    // the reply and a leading actor. Otherwise the failure text is shown and the buttons stay, so
    // the player can try again or cancel.
    if (npc && GameUtil::getInstance()->checkStatus(envelope) && joined && actor) {
        actor->setCountry(joined);
        const Country* theirs = npc->getNpc() ? npc->getNpc()->getCountry() : nullptr;
        showText(LOC_FORMAT("M_ZQDIALOGVIEW_010", theirs ? theirs->getName() : std::string()));
        setConfirmButtonsVisible(false);
        return;
    }
    showText(LOC_TEXT("M_ZQDIALOGVIEW_011"));
}

void ZQDialogView::joinCountryFault(engine::Object*) {
    ce::removeMsg();
    showText(LOC_TEXT("M_ZQDIALOGVIEW_011"));
}

void ZQDialogView::doFunctionOkCallback(engine::Object*) {
    if (functionType_ == kRepairAll) {
        onRepairAllEquipments();
    } else if (functionType_ == kJoinCountry) {
        onAcceptJoinCountry();
    }
}

// Goes back to the greeting with a fresh row of functions; building the row also hides ok and
// cancel. Without an NPC only the buttons and the name are cleared.
void ZQDialogView::doFunctionCeCallback(engine::Object*) {
    if (MapNPCVO* npc = dialogNpc()) {
        showGreeting(npc->getNpc());
        // The portrait stands already and does not slide in again.
        showFunctionButtons(false);
    } else {
        doClearNpcFunction();
        nameLabel_->setString("");
        objType_ = kModeGreeting;
    }
    // With the pages null and the mode set to greeting, the next touch closes the window.
    forgetPages();
}

void ZQDialogView::onRepairAllEquipments() {
    const LeadingActorVO* actor = LeadingActorUtil::getLeadingActor();
    if ((actor ? actor->getMoney() : 0) < repairCost_) ce::showInfoMsg(LOC_TEXT("M_ZQDIALOGVIEW_004"), kMessageSeconds);
}

void ZQDialogView::repairAllEquipmentsResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    auto* repaired = envelope ? dynamic_cast<LeadingActorVO*>(envelope->getResultData()) : nullptr;
    if (GameUtil::getInstance()->checkStatus(envelope) && repaired) {
        showText(LOC_TEXT("M_ZQDIALOGVIEW_005"));
        GameData::getInstance()->updateLeadingActor(repaired);
        repairCost_ = 0;
        setConfirmButtonsVisible(false);
        return;
    }
    doFunctionCeCallback(nullptr);
}

void ZQDialogView::repairAllEquipmentsFault(engine::Object*) {
    ce::removeMsg();
    doFunctionCeCallback(nullptr);
}

void ZQDialogView::doShowActivationView() {
    ZQPublicCtrl::getInstance()->doShowActivationView();
    closeForFunction();
}

// Asks the server to refresh the private map the player is on. Without map data the id is sent as
// an empty string. The question page remains first in the list while the answer is awaited.
void ZQDialogView::doGoingBaiYao(engine::Object*) {
    ce::showLoadingMsg("");
    const MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo();
    GameService* service = GameService::getInstance();
    service->addCurrentListener(this, SERVICE_FN(ZQDialogView::refreshPrivateMapResult),
                                SERVICE_FN(ZQDialogView::refreshPrivateMapFault));
    service->refreshPrivateMap(map ? map->getBaseMapId() : std::string());
}

// Also called by refreshPrivateMapResult after a success, so leaving and staying end the same way.
// The pages are dropped because the question page is never removed by runControlPage.
void ZQDialogView::doCanelBaiYao(engine::Object*) {
    setPrivateMapButtonsVisible(false);
    forgetPages();
    closeWindow();
}

void ZQDialogView::refreshPrivateMapResult(engine::Object* reply) {
    ce::removeMsg();
    auto* envelope = dynamic_cast<GameServiceVO*>(reply);
    if (GameUtil::getInstance()->checkStatus(envelope)) {
        doCanelBaiYao(nullptr);
        return;
    }
    // A failed refresh keeps the window, its question and both buttons, so the player can choose
    // again. A reply that is no envelope is reported with status 0.
    const int status = envelope ? envelope->getStatus() : 0;
    if (status == kPrivateMapClosed) {
        ce::showFailMsg(LOC_TEXT("M_ZQDIALOGVIEW_001"), kMessageSeconds);
    } else {
        GameUtil::getInstance()->alertViewForOperateFail(status);
    }
}

// A lost connection only shows a message; the question stays open here as well.
void ZQDialogView::refreshPrivateMapFault(engine::Object*) {
    ce::removeMsg();
    ce::showFailMsg(LOC_TEXT("S_ABORTED_CONNECTION"), kMessageSeconds);
}
