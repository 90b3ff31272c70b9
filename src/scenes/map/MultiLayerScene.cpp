/*
 * Runs the life of the map scene's layer: a chain of callbacks carries each map change, and a
 * second chain opens and closes the world map. Three flags gate these chains: `entering_` lets one
 * entry run per map, `awaitingPackage_` lets one package reply move a change on, and
 * `worldMapOpen_` is raised by the loading curtain as well as by the world map, so neither can
 * start the world map again. `onChangeMap` clears the per-map state and `onChangeMapEnter` builds
 * it up, so the first must come before the second, as `init` and `doChangeMapAction` see to.
 * Overlays meant to lie above the whole layer go to its parent scene through `hostOnScene`, which
 * needs the layer to be a direct child of that scene.
 */
#include "scenes/map/MultiLayerScene.h"

#include "Models/model/ActorTaskVO.h"
#include "Models/model/FightGroupVO.h"
#include "Models/model/MapInfoVO.h"
#include "Models/model/TaskVO.h"
#include "ces/CEButton/CEButton.h"
#include "ces/CEButton/CEToggleBtn.h"
#include "ces/CELabel/CELabelTTFStroke.h"
#include "ces/CEUtil/CEUtil.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/text/TtfLabel.h"
#include "game/controller/ChatController.h"
#include "game/controller/MainUIController.h"
#include "game/view/MainUIGroup.h"
#include "game/controller/ScreenMsgController.h"
#include "game/util/GameData.h"
#include "game/util/GameUtil.h"
#include "game/util/ViewManager.h"
#include "game/view/MiniChatView.h"
#include "platform/GameLocalize.h"
#include "platform/MyUtilities.h"
#include "platform/VisibleRect.h"
#include "scenes/login/CheckUpdataView.h"
#include "scenes/map/GameCityMap.h"
#include "scenes/map/GameLayer.h"
#include "scenes/map/WorldMap.h"
#include "services/BaseService.h"
#include "session/ZQAI.h"
#include "session/ZQDialogView.h"
#include "session/ZQMaskView.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

using engine::Point;

namespace {

constexpr const char* kTips = "data/tip.plist";
constexpr const char* kPackagesDone = "RemoveFromParent";
constexpr const char* kTimedEventPlayers = "DTS_Updata_MapRole";
constexpr const char* kBoldFont = "ArialRoundedMTBold";
constexpr const char* kFont = "Arial";
constexpr float kLabelSize = 11;
constexpr float kTipBelowCentre = 106;
// Above the main screen, dialog and dig button (2 and 3), so the loading curtain covers them, yet
// below the world map at 99.
constexpr int kCurtainZ = 9;
constexpr int kWorldMapZ = 99;
// One above the world map, so the closed halves hide it while it is added beneath them and reveal
// it when they part.
constexpr int kWorldCurtainZ = 100;
constexpr int kOverlayZ = 999;
constexpr int kHudZ = 2;
constexpr int kFrontZ = 3;
constexpr float kVolumeStep = 0.09f;
constexpr float kWorldCurtainMove = 0.5f;
constexpr float kWorldCurtainScale = 0.1f;
// The main screen's hiding reason of the NPC dialog.
constexpr unsigned kDialogHideReason = 8;
// Map type of the world map's towns, which keep an offline fight group.
constexpr int kTownMapType = 5;
constexpr int kStoryDialogMode = 4;
constexpr int kStoryLastStatus = 2;

// A missing frame gives an empty sprite and a warning instead of null, so `init` can position the
// curtain halves and later code can run actions on them without a check.
engine::Sprite* frameOrEmpty(const char* name) {
    if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
        return engine::Sprite::createWithSpriteFrameName(name);
    }
    engine::warn("MultiLayerScene: no frame \"%s\"", name);
    return engine::Sprite::create();
}

// The parent holds the label; the returned pointer is only for later updates and is good as long
// as the label stays a child. It starts empty and hidden, so nothing shows until some code sets a
// text and makes it visible.
ce::CELabelTTFStroke* hiddenLabel(engine::Node* parent, const Point& at) {
    ce::CELabelTTFStroke* label = GameUtil::createStrokeLabel("", kLabelSize, engine::Rgb(255, 255, 255), kFont);
    label->setPosition(at);
    label->setVisible(false);
    parent->addChild(label, kFrontZ);
    return label;
}

// Removes the child of that tag when there is one.
void removeTagged(engine::Node* parent, int tag) {
    if (engine::Node* child = parent->getChildByTag(tag)) child->removeFromParent();
}

// Takes a node shared between scenes off the scene it stood on.
void detach(engine::Node* node) {
    // A node already under a parent has to leave it before it is added elsewhere. Null and
    // parentless nodes pass through untouched, so callers need not test first.
    if (node && node->getParent()) node->removeFromParent();
}

}  // namespace

MultiLayerScene* MultiLayerScene::instance_ = nullptr;

engine::Scene* MultiLayerScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    // If the layer can't be created the scene is still returned, just without a layer in it.
    if (MultiLayerScene* layer = MultiLayerScene::create()) scene->addChild(layer);
    return scene;
}

MultiLayerScene* MultiLayerScene::instance() { return instance_; }

MultiLayerScene::~MultiLayerScene() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // The children go while `instance_` still points here, so whatever they run on leaving can
    // still reach the layer through instance().
    removeAllChildren();
    // A newer layer may have taken over `instance_` in its own init before this one is destroyed;
    // the test keeps that newer pointer from being wiped.
    if (instance_ == this) instance_ = nullptr;
    engine::safeRelease(tipInfo_);
}

bool MultiLayerScene::init() {
    if (!Layer::init()) return false;
    // Picks (the tip) draw from the engine's one random source, seeded once a run.
    visibleSize_ = VisibleRect::getVisibleRect().size;
    entering_ = false;
    worldMapOpen_ = false;
    // Set before the children are created, so their own set-up can already find the layer through
    // instance().
    instance_ = this;
    engine::Files* files = engine::Files::getInstance();
    if (files->isFileExist(files->fullPath(kTips))) {
        tipInfo_ = files->readArray(kTips);
        // Held for the layer's whole life, since every curtain draws its tip from this array; the
        // destructor releases it.
        if (tipInfo_) tipInfo_->retain();
    }

    gameLayer_ = GameLayer::create();
    // Later methods use `gameLayer_` without a null test, so a layer without its map layer must
    // fail here.
    if (!gameLayer_) return false;
    addChild(gameLayer_, 1, kGameLayerTag);

    MainUIController* main = ViewManager::getInstance()->getMainUIController();
    if (MainUIView* hud = main ? main->getView() : nullptr) {
        main->setTopMenuVisible(false);
        // The main screen comes from the ViewManager and may still stand on an earlier scene, so
        // it is taken off there before it becomes a child here.
        detach(hud);
        addChild(hud, kHudZ, kMainUITag);
    }

    if (engine::SpriteFrameCache::getInstance()->spriteFrameByName("xbbutton1.png")) {
        digButton_ = ce::CEButton::createWithFrameName("xbbutton1.png", this,
                                                       MENU_FN(MultiLayerScene::onDigTreasuerButtonHandle),
                                                       ce::kCEButtonTypeNormal, "xbbutton2.png");
    } else {
        engine::warn("MultiLayerScene: no frame \"xbbutton1.png\" for the dig button");
    }
    // The button may be null from here on, when its frame is missing; the two labels below are
    // created regardless.
    if (digButton_) {
        digButton_->setPosition(Point(visibleSize_.width - 120, 100));
        digButton_->setVisible(false);
        addChild(digButton_, kFrontZ, kDigButtonTag);
    }
    digCountLabel_ = hiddenLabel(this, Point(visibleSize_.width - 120, 68));
    fightTimeLabel_ = hiddenLabel(this, Point(visibleSize_.width / 2, 60));

    curtainLeft_ = frameOrEmpty("wmLoading1.png");
    curtainRight_ = frameOrEmpty("wmLoading2.png");
    curtainLeft_->setAnchorPoint(Point(0, 0));
    curtainRight_->setAnchorPoint(Point(0, 0));
    // With the anchor at the lower left corner, the halves wait one full screen away on opposite
    // diagonals. On a 480 x 320 screen they stand at (-480, -320) and (480, 320), and both meet at
    // (0, 0) when closing.
    curtainLeft_->setPosition(Point(-visibleSize_.width, -visibleSize_.height));
    curtainRight_->setPosition(Point(visibleSize_.width, visibleSize_.height));
    addChild(curtainLeft_, kWorldCurtainZ);
    addChild(curtainRight_, kWorldCurtainZ);
    createDTSView();

    // Comes last because it hides the timed event HUD, which `createDTSView` has just built.
    onChangeMap();
    return true;
}

void MultiLayerScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, OBSERVER_FN(MultiLayerScene::onCheckUpdataCallBack), kPackagesDone);
    centre->addObserver(this, OBSERVER_FN(MultiLayerScene::doSetDTSPlayerCount), kTimedEventPlayers);
    // The first map is entered from here, without a curtain. The observers are in place before it,
    // so notifications posted during the entry are not missed.
    onChangeMapEnter();
}

void MultiLayerScene::onExit() {
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->removeObserver(this, kPackagesDone);
    centre->removeObserver(this, kTimedEventPlayers);
    unscheduleUpdate();
    BaseService::removeListenerEverywhere(this);
    // The event map's exit question asks nobody once the scene is gone.
    ce::forgetOverlayTarget(this);
    Layer::onExit();
}

// ---- the map change

void MultiLayerScene::onChangeMapClear() {
    ZQAI::getAI()->mask_HidenMask();
    onShowLoadingView();
}

void MultiLayerScene::onShowLoadingView() {
    // Set even when a curtain is already up, so `onOpenWorldMap` refuses to start until
    // `onCloseLoadingCall` clears it.
    worldMapOpen_ = true;
    // A second request during a change ends here. Another curtain would run its own sequence and
    // call `doChangeMapAction` twice for one change.
    if (getChildByTag(kCurtainTag)) return;
    engine::Files* files = engine::Files::getInstance();
    engine::Sprite* curtain =
        files->isFileExist(files->fullPath("load0.png")) ? engine::Sprite::create("load0.png") : nullptr;
    if (!curtain) {
        // Without its picture the curtain still times the change.
        engine::warn("MultiLayerScene: no picture \"load0.png\" for the curtain");
        curtain = engine::Sprite::create();
    }
    // Starts transparent so that the fade-in has something to raise. The tip is a separate child
    // and doesn't take part in the fade.
    curtain->setOpacity(0);
    curtain->setPosition(VisibleRect::center());
    addChild(curtain, kCurtainZ, kCurtainTag);

    std::vector<std::string> tips;
    if (tipInfo_) {
        for (engine::Object* element : *tipInfo_) {
            // Elements of the list that are not texts are skipped, so the pick below runs over
            // usable tips only. With no tips at all the curtain comes up without one.
            if (auto* text = dynamic_cast<engine::String*>(element)) tips.push_back(text->str());
        }
    }
    size_t pick = 0;
    if (engine::Random::pickIndex(tips.size(), pick)) {
        engine::TtfLabel* tip = GameUtil::createBoldLabelTTF(tips[pick], kLabelSize, kBoldFont);
        tip->setPosition(VisibleRect::center() - Point(0, kTipBelowCentre));
        addChild(tip, kCurtainZ, kTipTag);
    }
    // The map is released only in the callback after the fade, when the curtain covers it. Calling
    // `doChangeMapAction` earlier would let the player see the map vanish.
    curtain->runAction(engine::Sequence::create(
        engine::FadeIn::create(kCurtainSeconds),
        engine::CallFunc::create(this, CALL_FN(MultiLayerScene::doChangeMapAction))));
}

void MultiLayerScene::doChangeMapAction() {
    doShowDigTreasuer(false);
    // The old map's data is dropped before `onChangeMap` resets the layer's own state, and both
    // happen before the new description is asked for.
    gameLayer_->doReleaseMapData();
    onChangeMap();

    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    engine::Dictionary* packages = hub->getDialogNpcImage();
    engine::log("MultiLayerScene: %u map packages, map \"%s\"", packages ? packages->count() : 0,
                hub->getCurrentMapID().c_str());
    const engine::String* package =
        packages ? dynamic_cast<const engine::String*>(packages->objectForKey(hub->getCurrentMapID())) : nullptr;
    engine::Array* list = engine::Array::create();
    // A map with no entry, or an empty one, leaves the list empty. The overlay is still created
    // then, and the change goes on waiting for its notification.
    if (package && !package->str().empty()) list->addObject(engine::String::create(package->str()));
    // Raised before the overlay is created, because both the overlay's notification and the direct
    // call below pass through `onCheckUpdataCallBack`, which ignores calls while the flag is down.
    awaitingPackage_ = true;
    if (CheckUpdataView* overlay =
            CheckUpdataView::createWithMsg(list, "bg_rect_002_9scale.png", "hud_loading.png", false, 0.0f)) {
        addChild(overlay, kOverlayZ);
    } else {
        engine::warn("MultiLayerScene: no package overlay; the map's description is asked for at once");
        onCheckUpdataCallBack(nullptr);
    }
}

void MultiLayerScene::onCheckUpdataCallBack(engine::Object*) {
    // Only the overlay of this scene's own change moves the change on.
    if (!awaitingPackage_) return;
    // Lowered before the request, so a repeated notification can't ask for the description twice
    // in one change.
    awaitingPackage_ = false;
    ZQPublicCtrl::getInstance()->doGetMapInfoRequest();
}

void MultiLayerScene::onChangeMap() {
    dtsPhaseEnds_[0] = dtsPhaseEnds_[1] = 0;
    // Stops the event countdown of the map being left; it would otherwise go on updating a hidden
    // row.
    unschedule(SCHEDULE_FN(MultiLayerScene::doCheckDTS));
    setDTSViewVisible(false);
    if (ZQMaskView* mask = ViewManager::getInstance()->cachedMaskView()) {
        mask->setIsMask(false);
        mask->setIsMaskOpen(false);
    }
    dtsFightCount_ = 0;
    fightTime_ = 0;
    isFight_ = false;
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    // When the hub reports no change of music, the track and its volume are left alone and no fade
    // is scheduled.
    if (hub->getIsChangeMusic()) {
        musicVolume_ = 0;
        // The volume drops to zero before the new track starts, so it isn't heard at the old level
        // before `update` raises it.
        ZQUtils::doSetBackgroundMusicValue(0);
        ZQUtils::doStopBackgroundMusic(false);
        ZQUtils::doPlayBackgroundMusic(hub->getChangeBGMusic(), true, 0);
        scheduleUpdate();
    }
}

void MultiLayerScene::update(float) {
    musicVolume_ += kVolumeStep;
    // Eleven steps of 0.09 give 0.99; the twelfth would give 1.08, so it is cut to 1.0 and the
    // per-frame update ends itself. The step is per frame, not per second, so the fade takes
    // longer at a lower frame rate.
    if (musicVolume_ >= 1.0f) {
        musicVolume_ = 1.0f;
        unscheduleUpdate();
    }
    ZQUtils::doSetBackgroundMusicValue(musicVolume_);
}

void MultiLayerScene::doRemoveNotification() { gameLayer_->doRemoveMessageNotification(); }

// Must run between two entries: until it does, `onChangeMapEnter` returns at its first line and
// the curtain stays up.
void MultiLayerScene::onResetChangeView() { entering_ = false; }

void MultiLayerScene::onChangeMapEnter() {
    if (entering_) return;
    entering_ = true;
    GameData* data = GameData::getInstance();
    MainUIController* main = ViewManager::getInstance()->getMainUIController();
    MainUIView* hud = main ? main->getView() : nullptr;
    if (MapInfoVO* map = ZQPublicCtrl::getInstance()->getMapInfo()) {
        FightGroupVO* group = data->getFightGroup();
        // Outside the town map type an offline fight group is dropped on entry. This happens
        // before the main screen is refreshed below, so the refresh already sees the group gone.
        if (map->getType() != kTownMapType && group && group->getOffline()) data->setFightGroup(nullptr);
    }
    // The top menu and the group list are switched together. Either may be missing, and then only
    // the other one changes.
    auto showTopMenu = [&](bool visible) {
        if (main) main->setTopMenuVisible(visible);
        if (ce::CEToggleBtnWithItem* groups = hud ? hud->getGroupView() : nullptr) groups->doShowListView(visible);
    };
    if (onTimedEventMap()) {
        showTopMenu(false);
        doSetDTSView();
    } else {
        showTopMenu(true);
        ActorTaskVO* tracked = main ? main->getMyTask() : nullptr;
        // The story opens for task 100000 at status 2 or lower; at status 3, or with another task
        // or none tracked, the guide is called instead. The dialog gets no lines, only the mode.
        if (tracked && tracked->getTask() && tracked->getTask()->getId() == kStoryTask &&
            tracked->getStatus() <= kStoryLastStatus) {
            doShowDialogsView(nullptr, nullptr, kStoryDialogMode);
        } else {
            ZQAI::getAI()->maskCall_BattleViewClose();
        }
    }
    mask_doAddChatView();
    mask_doAddScreenMsgView();
    engine::NotificationCenter::getInstance()->postNotification("NFN_MAP_SCENE_ENTERED");
    if (main) main->refreshView();
    // The curtain opens last, once the overlays are hosted and the main screen is refreshed, so
    // the player doesn't see the scene being put together.
    onCloseLoadingView();
}

void MultiLayerScene::onCloseLoadingView() {
    removeTagged(this, kTipTag);
    engine::Node* curtain = getChildByTag(kCurtainTag);
    // Without a curtain, as on the first entry, or after a change from the world map there is
    // nothing to fade, and the closing step runs directly.
    if (curtain && !ZQPublicCtrl::getInstance()->getIsWorldChange()) {
        curtain->runAction(engine::Sequence::create(
            engine::FadeOut::create(kCurtainSeconds),
            engine::CallFunc::create(this, CALL_FN(MultiLayerScene::onCloseLoadingCall))));
        return;
    }
    onCloseLoadingCall();
}

void MultiLayerScene::onCloseLoadingCall() {
    removeTagged(this, kCurtainTag);
    removeTagged(this, kTipTag);
    worldMapOpen_ = false;
}

// ---- the world map

void MultiLayerScene::onOpenWorldMap() {
    // Also turns the call away while a loading curtain is up, since that raises the same flag.
    if (worldMapOpen_) return;
    ZQAI* ai = ZQAI::getAI();
    ai->setIsWorldMap_Open(true);
    ai->ai_StopFight_Handle();
    worldMapOpen_ = true;
    isFight_ = false;
    fightTime_ = 0;
    ViewManager* screens = ViewManager::getInstance();
    if (ChatController* chat = screens->cachedChatController()) chat->hideView();
    if (MainUIController* main = screens->cachedMainUIController()) main->ai_doCloseAtuo();
    setMiniChatVisible(false);
    gameLayer_->ai_doStopMove();
    ai->mask_HidenMask();
    // Clears a world map left from an earlier opening, so the tag stays unique when
    // `doShowWorldCall` adds the new one.
    removeTagged(this, kWorldMapTag);
    curtainLeft_->runAction(engine::Sequence::create(engine::MoveTo::create(kWorldCurtainMove, Point(0, 0)),
                                                     engine::ScaleTo::create(kWorldCurtainScale, 1.0f)));
    // Only this half carries the callback, so the world map is created once. For a half already at
    // scale 1 the scaling changes nothing and simply holds the closed curtain for 0.1 s, which
    // puts the callback about 0.6 s after the start.
    curtainRight_->runAction(engine::Sequence::create(
        engine::MoveTo::create(kWorldCurtainMove, Point(0, 0)), engine::ScaleTo::create(kWorldCurtainScale, 1.0f),
        engine::CallFunc::create(this, CALL_FN(MultiLayerScene::doShowWorldCall))));
}

void MultiLayerScene::doShowWorldCall() {
    if (WorldMap* world = WorldMap::create()) addChild(world, kWorldMapZ, kWorldMapTag);
}

// Sends the halves back to the places `init` gave them, ready for the next opening.
void MultiLayerScene::doCloseWorldMapLoading() {
    curtainLeft_->runAction(
        engine::MoveTo::create(kWorldCurtainMove, Point(-visibleSize_.width, -visibleSize_.height)));
    curtainRight_->runAction(
        engine::MoveTo::create(kWorldCurtainMove, Point(visibleSize_.width, visibleSize_.height)));
}

void MultiLayerScene::onCloseWorldMap() {
    removeTagged(this, kWorldMapTag);
    worldMapOpen_ = false;
    ZQAI* ai = ZQAI::getAI();
    ai->setIsWorldMap_Open(false);
    // The guide is called after the map is removed and both open flags are down, so it finds the
    // game map in front again.
    ai->maskCall_GameMapLoad();
    setMiniChatVisible(true);
}

// ---- the building panel and the dialog

void MultiLayerScene::doShowBuildingViewByID(const std::string& buildingId) {
    // An open panel stays as it is, even when another building's id is asked for; the caller has
    // to close it first.
    if (getChildByTag(kBuildingTag)) return;
    ZQAI::getAI()->maskCall_OpenCityBLD();
    if (GameCityMap* panel = GameCityMap::ZQcreate(buildingId)) addChild(panel, kHudZ, kBuildingTag);
}

void MultiLayerScene::doShowDialogsView(engine::Array* lines, engine::Object* object, int mode) {
    // Checked before anything is hidden, so a second request leaves the running dialog and the
    // roles as they are.
    if (getChildByTag(kDialogTag)) return;
    GameUtil::getInstance()->removeAllDialogView();
    gameLayer_->doChangeRoleVisible(false);
    if (ZQDialogView* dialog = ZQDialogView::ZQcreate(lines, object, mode)) addChild(dialog, kFrontZ, kDialogTag);
    ZQAI::getAI()->maskCall_DialogViewOpen();
}

// The part shared by both ways of ending a dialog. Each step copes with its target being absent,
// so it can also run when no dialog is open.
void MultiLayerScene::removeDialog() {
    gameLayer_->doChangeRoleVisible(true);
    if (MainUIController* main = ViewManager::getInstance()->cachedMainUIController()) {
        main->setViewVisible(kDialogHideReason, true);
    }
    setMiniChatVisible(true);
    removeTagged(this, kDialogTag);
}

void MultiLayerScene::doRemoveDialogsView() {
    // The dialog is off the layer before the guide hears of its end, so a follow-up dialog opened
    // from `aiCallBack_DialogEnd` isn't refused by the tag check in `doShowDialogsView`.
    removeDialog();
    ZQAI* ai = ZQAI::getAI();
    ai->mask_HidenMask();
    ai->aiCallBack_DialogEnd();
}

// Unlike `doRemoveDialogsView`, this doesn't report the end to the guide, so no follow-up step
// starts over the screen that was just opened.
void MultiLayerScene::doRemoveDialogsViewByFunction() { removeDialog(); }

GameCityMap* MultiLayerScene::ai_doGetCityMap() const { return dynamic_cast<GameCityMap*>(getChildByTag(kBuildingTag)); }

ZQDialogView* MultiLayerScene::ai_doGetDialogView() const {
    return dynamic_cast<ZQDialogView*>(getChildByTag(kDialogTag));
}

// Returns false when no building panel is open, so the caller can tell that nothing was done with
// the action.
bool MultiLayerScene::ai_doGetBuilding(MapNPCVO* npc, int action) {
    GameCityMap* panel = ai_doGetCityMap();
    if (!panel) return false;
    panel->ai_doShowFunctionIF(npc, action);
    return true;
}

void MultiLayerScene::ai_doShowCityNpcDialog(MapNPCVO* npc) {
    if (GameCityMap* panel = ai_doGetCityMap()) {
        panel->ai_getNpcDialogs(npc);
    } else {
        ZQAI::getAI()->aiCallBack_ShowCityNpcDialogFault();
    }
}

// ---- the auto-fight countdown

void MultiLayerScene::timerHandler() {
    if (isFight_ && fightTime_ >= 1) {
        // From 3, the ticks show 2, 1 and 0; the fourth tick finds the time below 1 and ends the
        // countdown.
        --fightTime_;
        fightTimeLabel_->setString(LOC_FORMAT("M_MULTILAYERSCENE_005", MyUtilities::toTimeString(fightTime_, ":")));
        // During a battle the label is hidden but the seconds still run down; it returns on the
        // first tick after the battle if time is left.
        fightTimeLabel_->setVisible(!gameLayer_->getIsBattle());
        return;
    }
    // Reached on every tick without a running countdown, not just when one runs out, so the stop
    // call below is repeated each second while idle.
    if (fightTimeLabel_->isVisible()) fightTimeLabel_->setVisible(false);
    isFight_ = false;
    fightTime_ = 0;
    ZQAI::getAI()->ai_StopFight_Handle();
}

// ---- overlays on the engine scene

engine::Scene* MultiLayerScene::engineScene() const { return dynamic_cast<engine::Scene*>(getParent()); }

void MultiLayerScene::hostOnScene(engine::Node* node, int z, int tag) {
    engine::Scene* scene = engineScene();
    // The first node under a tag wins. This makes the calls repeatable on each map entry: an
    // overlay already on the scene is left in place, and only one from another parent is moved.
    if (!scene || !node || scene->getChildByTag(tag)) return;
    detach(node);
    scene->addChild(node, z, tag);
}

void MultiLayerScene::mask_doShowMaskView() {
    ZQMaskView* mask = ViewManager::getInstance()->getMaskView();
    if (!mask) return;
    // Marks the mask open even when it is already on the scene, because `onChangeMap` clears this
    // flag without removing the mask.
    mask->setIsMaskOpen(true);
    hostOnScene(mask, 1000, kMaskTag);
}

void MultiLayerScene::mask_doAddChatView() { hostOnScene(ViewManager::getInstance()->getMiniChatView(), 6, kMiniChatTag); }

void MultiLayerScene::mask_doAddScreenMsgView() {
    ScreenMsgController* messages = ViewManager::getInstance()->getScreenMsgController();
    // Without a controller a null node is passed, which `hostOnScene` ignores.
    hostOnScene(messages ? messages->getView() : nullptr, 10, kScreenMsgTag);
}

void MultiLayerScene::setMiniChatVisible(bool visible) {
    if (MiniChatView* chat = ViewManager::getInstance()->cachedMiniChatView()) chat->setVisible(visible);
}
