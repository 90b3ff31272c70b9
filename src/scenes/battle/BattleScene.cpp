/*
 * Shows a battle on screen: it lays out the field, puts the fighters on it and registers as the
 * battle manager's delegate, through which the playback reaches it. Creation prepares everything
 * while nothing plays yet; once the entry transition has ended, a waiting animation runs and, a
 * second later, the report at hand is played or a battle is requested by kind. Fighters, their
 * cells in the grid and the names of loaded sheets are recorded as they are added, so that the end
 * of the battle can stop and unload them. A grid that still has its columns marks the battle as
 * running; dropping it makes a second end do nothing.
 */
#include "scenes/battle/BattleScene.h"

#include <cmath>

#include "Models/model/BattleReportVO.h"
#include "database/BDSfx.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/event/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/tilemap/TileMap.h"
#include "game/util/BattleUtil.h"
#include "game/util/ViewManager.h"
#include "scenes/battle/BattleField.h"
#include "scenes/battle/BattleFrames.h"
#include "scenes/battle/BattleViewLayer.h"
#include "scenes/battle/FindPath.h"
#include "scenes/battle/RoleVO.h"
#include "session/ZQPublicCtrl.h"
#include "utils/ZQUtils.h"

using engine::Array;
using engine::Point;

namespace {

// The scene that instance() returns, not retained. Set in init and cleared by doEndBattle or the
// destructor, each only while it still points to that same scene, so an old scene going away late
// does not wipe out a newer one.
BattleScene* current = nullptr;

constexpr const char* kUser = "BattleScene";

constexpr const char* kFieldMap = "Untitled.tmx";
constexpr const char* kGroundLayer = "Ground";
constexpr const char* kCommonSheet = "fightUtil";
constexpr const char* kMask = "fightBackMask.png";
constexpr const char* kWaitFrame = "battleWait%d.png";
constexpr const char* kAppearSheet = "zhaohuan";
constexpr const char* kMusic = "battle";
constexpr float kMusicVolume = 0.3f;
constexpr float kMaskFadeSeconds = 1.5f;
constexpr float kWaitTick = 0.1f;
constexpr float kEnterDelay = 1.0f;
constexpr float kWaitGrowSeconds = 1.5f;
constexpr float kWaitGrowPeriod = 1.5f;
constexpr float kWaitStartScale = 0.1f;
// The waiting animation loops its frames 0 to 5 while the battle is awaited; from
// a fight's start it plays on to frame kWaitLastFrame and disappears.
constexpr int kWaitLoopLastFrame = 5;
// The path finder's orthogonal layout.
constexpr int kFinderMode = 9;
// The design width the field's place is reckoned from.
constexpr float kDesignWidth = 480;

// The field map's place in the visible area: x is cut toward zero, y keeps its
// fraction (the fighters' projection cuts both, FightPlayer::fieldPosition).
float fieldLeft(float width) { return std::trunc((width - kDesignWidth) * 0.5f - 58); }
// For a view 641 high and a map 480 high this gives 161 * 0.5 - 15 = 65.5, and the half point
// stays.
float fieldBottom(float height, float mapHeight) { return (height - mapHeight) * 0.5f - 15; }


// Compares by text, since each stored name is an object of its own and comparing pointers would
// not find a repeat.
bool holdsName(const Array* names, const std::string& name) {
    for (const engine::String* held : engine::each<engine::String>(names)) {
        if (held->str() == name) return true;
    }
    return false;
}

}  // namespace

// The caller gets an autoreleased scene and must retain it or add it to a parent to keep it. Null
// means the layer itself could not be set up.
BattleScene* BattleScene::create(int kind, int pvpType, int targetId, BattleReportVO* report) {
    BattleScene* scene = new BattleScene();
    if (!scene->ZQinit(kind, pvpType, targetId, report)) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

BattleScene* BattleScene::instance() { return current; }

// A null report is allowed: the kind, type and target are then kept for updateEnterDid, which
// requests the battle from them. A field map that cannot be read does not make this fail, as init
// still answers true.
bool BattleScene::ZQinit(int kind, int pvpType, int targetId, BattleReportVO* report) {
    if (!Layer::init()) return false;
    kind_ = kind;
    pvpType_ = pvpType;
    targetId_ = targetId;
    attackCall_ = false;
    sfxCount_ = 0;
    engine::assignRetained(fightReport_, report);
    init();
    return true;
}

BattleScene::~BattleScene() {
    unscheduleAllSelectors();
    if (current == this) current = nullptr;
    // The manager outlives the scene and does not retain its delegate, so a pointer left here
    // would dangle. The comparison spares a scene that has registered since.
    if (battle_ && battle_->getDelegate() == this) battle_->setDelegate(nullptr);
    for (FightPlayer* fighter : engine::each<FightPlayer>(playList_)) {
        if (fighter->getDelegate() == this) fighter->setDelegate(nullptr);
    }
    engine::safeRelease(pp_);
    engine::safeRelease(attacker_);
    engine::safeRelease(attPlayer_);
    engine::safeRelease(difPlayer_);
    engine::safeRelease(battle_);
    engine::safeRelease(attackers_);
    engine::safeRelease(defensers_);
    engine::safeRelease(prvSrc_);
    engine::safeRelease(prvSfxSrc_);
    engine::safeRelease(playList_);
    engine::safeRelease(tipsList_);
    engine::safeRelease(defPList_);
    engine::safeRelease(hfPList_);
    engine::safeRelease(leadFindPath_);
    engine::safeRelease(battleView_);
    engine::safeRelease(fightReport_);
}

// ---- set-up

bool BattleScene::init() {
    // The engine's one random source is seeded once at start; a battle does not
    // seed it again.
    current = this;
    waitFrame_ = 0;
    lastWaitFrame_ = kWaitLoopLastFrame;
    firstActionMarker_ = 0;
    engine::safeRelease(attPlayer_);
    engine::safeRelease(difPlayer_);
    visible_ = engine::Director::getInstance()->getVisibleSize();

    engine::assignRetained(battle_, ViewManager::getInstance()->getBattleManager());
    // The playback machine waits while it has no delegate, so the scene registers here, well
    // before updateEnterDid starts a battle.
    if (battle_) battle_->setDelegate(this);

    engine::assignRetained(leadFindPath_, FindPath::create());
    for (Array** list : {&playList_, &prvSrc_, &prvSfxSrc_, &attackers_, &defensers_, &defPList_, &hfPList_,
                         &tipsList_}) {
        // Each list member gets a fresh, retained array. This has to come before the first
        // doAddSpriteFrames below, which records its sheet name in prvSrc_.
        engine::assignRetained(*list, Array::create());
    }
    doAddSpriteFrames(kCommonSheet);

    setAnchorPoint(Point(0, 0));
    setPosition(0, 0);
    mask_ = battle_frames::frameSprite(kMask, kUser);
    mask_->setPosition(visible_.width * 0.5f, visible_.height * 0.5f);
    addChild(mask_);

    layOutField();

    waitSprite_ = battle_frames::frameSprite(engine::formatString(kWaitFrame, 0), kUser);
    // Hidden until onEnterTransitionDidFinish shows it and starts its growth and its frames.
    waitSprite_->setVisible(false);
    waitSprite_->setPosition(visible_.width * 0.5f, visible_.height * 0.5f);
    addChild(waitSprite_, kWaitZOrder);

    // gridCells_ owns the cells, column first, and grid_ holds a raw pointer to each column's
    // data. Resizing gridCells_ or one of its columns later would leave those pointers dangling,
    // so grid_ must be rebuilt with it.
    gridCells_.assign(kColumns, std::vector<int>(kRows, 0));
    grid_.clear();
    for (std::vector<int>& column : gridCells_) grid_.push_back(column.data());
    doSetMapPoint();
    leadFindPath_->onSetBasicData(kColumns, kRows, kFinderMode);

    BattleViewLayer* hud = BattleViewLayer::create();
    engine::assignRetained(battleView_, hud);
    if (hud) addChild(hud, kHudZOrder);

    ZQUtils::doPlayBattleMusic(kMusic);
    ZQUtils::doSetBackgroundMusicValue(kMusicVolume);
    mask_->runAction(engine::FadeIn::create(kMaskFadeSeconds));
    return true;
}

// Without a map gw_ and ly_ stay unset and nothing is added; fighters still find their places,
// because their projection takes the visible size and not the map.
void BattleScene::layOutField() {
    gw_ = engine::TileMap::create(kFieldMap);
    if (!gw_) {
        // The battle still plays, on a field that does not show.
        engine::warn("BattleScene: the field %s cannot be read", kFieldMap);
        return;
    }
    gw_->setAnchorPoint(Point(0, 0));
    gw_->setPosition(fieldLeft(visible_.width), fieldBottom(visible_.height, gw_->getContentSize().height));
    ly_ = gw_->layer(kGroundLayer);
    if (ly_) {
        ly_->setMapTileSize(gw_->getTileSize());
    } else {
        engine::warn("BattleScene: the field %s has no layer %s", kFieldMap, kGroundLayer);
    }
    addChild(gw_, 0);
}

Point BattleScene::getRolePositionByTilePoint(int x, int y) const {
    return FightPlayer::fieldPosition(Point(static_cast<float>(x), static_cast<float>(y)), visible_);
}

// The casts cut toward zero, so a point (3.7, 2.2) is taken as cell (3, 2).
Point BattleScene::getRolePositionByTilePoint(const Point& cell) const {
    return getRolePositionByTilePoint(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

// Marks each cell free by writing 0 in place; the columns keep their size, so the pointers in
// grid_ stay valid.
void BattleScene::doSetMapPoint() {
    for (std::vector<int>& column : gridCells_) std::fill(column.begin(), column.end(), 0);
}

// Sets a cell to 1 for a standing fighter or 0 for a free one. The test for an empty grid comes
// first because after freeGrid there are no columns left to index; a cell off the field is dropped
// as well.
void BattleScene::occupy(int x, int y, int value) {
    if (grid_.empty() || !BattleField::accepts(x, y, "fighter")) return;
    gridCells_[x][y] = value;
}

// The pointers go before the storage they point into. From here on occupy and doEndBattle return
// at once.
void BattleScene::freeGrid() {
    grid_.clear();
    gridCells_.clear();
}

// ---- fighters

FightPlayer* BattleScene::doAddRoleToMap(bool playerType, int side, RoleVO* role, bool appear) {
    if (!role) return nullptr;
    // A picture name the roster refused is empty: no sheet, the default figure.
    const std::string& picture = playerType ? role->getImage() : role->getResource();
    // A player's sheet is the picture name with R in front, so "12" becomes "R12", while other
    // fighters use the name as it is. An empty name stays empty instead of becoming a bare "R".
    const std::string sheet = picture.empty() ? std::string() : (playerType ? "R" + picture : picture);
    doAddSpriteFrames(sheet);

    FightPlayer* fighter = FightPlayer::create();
    if (!fighter) return nullptr;
    const int x = role->getMapX();
    const int y = role->getMapY();
    fighter->setBattleRole(role);
    fighter->setPosition(getRolePositionByTilePoint(x, y));
    fighter->doCreatFightPlayer(sheet, side == 1 ? "L" : "R",
                                playerType ? FightPlayer::kPlayerFigure : FightPlayer::kOtherFigure, nullptr, side);
    fighter->doSetPlayerPosition(x, y);
    fighter->setDelegate(this);
    fighter->setAnchorPoint(Point(0.5f, 0));
    fighter->updateHpValue();

    playList_->addObject(fighter);
    // Depth grows with x + y: a fighter on (3, 4) has z 7 and is drawn over one on (3, 3) with z
    // 6. The ZQ id serves as the child's tag, by which the node can be found again.
    addChild(fighter, x + y, role->getZQId());
    // A fighter with at least 1 hit point stands and blocks its cell. One that enters the fight at
    // 0 is shown fallen and its cell is marked free.
    if (role->getCurrentHp() >= 1) {
        fighter->doPlayStandbyAction();
        occupy(x, y, 1);
    } else {
        fighter->doPlayDeathAction();
        occupy(x, y, 0);
    }
    // Holds the player figure added last; a further one replaces it.
    if (playerType) engine::assignRetained(pp_, fighter);
    if (appear) {
        // The effect's sheet is loaded before the effect is made from it, and goes on the effect
        // list, so it can be unloaded apart from the figures.
        doAddSFXSpriteFrames(kAppearSheet);
        fighter->doSetSFX(BDSfx::create(kAppearSheet, 8, 100, 0, 0, 0), "0", 0);
    } else {
        fighter->doSetSFX(nullptr, "0", 0);
    }
    (side == 1 ? attackers_ : defensers_)->addObject(role);
    return fighter;
}

void BattleScene::doReorderChild(FightPlayer* fighter, int z) {
    // Reordering is valid only for a child of this node, so a fighter already taken off the scene
    // is passed over.
    if (fighter && fighter->getParent() == this) reorderChild(fighter, z);
}

void BattleScene::doStopMoveCall() { answerStep(); }

// ---- sheets

void BattleScene::addSheetOnce(Array* loaded, const std::string& name, const char* what) {
    // Each name is held once per list, so a sheet shared by several fighters is loaded through
    // that list once and unloaded once.
    if (name.empty() || holdsName(loaded, name)) return;
    // Sheet names come from reports and the battle database.
    if (!RoleVO::isPlainName(name)) {
        engine::warn("BattleScene: refused the %s sheet name \"%s\"", what, name.c_str());
        return;
    }
    // The name is noted whether or not the sheet can be loaded, so a missing sheet is not tried
    // again for the next fighter.
    loaded->addObject(engine::String::create(name));
    ZQUtils::addSpriteFramesByPlist(name);
}

void BattleScene::doAddSpriteFrames(const std::string& name) { addSheetOnce(prvSrc_, name, "figure"); }

void BattleScene::doAddSFXSpriteFrames(const std::string& name) { addSheetOnce(prvSfxSrc_, name, "effect"); }

void BattleScene::unloadSheets(Array* names) {
    for (const engine::String* name : engine::each<engine::String>(names)) {
        ZQUtils::removeSpriteFramesByPlist(name->str(), false);
    }
    // Emptying the list lets a later request load the sheets again and makes a second unload do
    // nothing.
    names->removeAllObjects();
}

void BattleScene::doRemoveSFXSpriteFrames() { unloadSheets(prvSfxSrc_); }

// ---- the end

void BattleScene::doUnscheduleAllSelectors() {
    // Fighters run timers and actions of their own, which stopping the scene's selectors would not
    // reach.
    for (FightPlayer* fighter : engine::each<FightPlayer>(playList_)) {
        fighter->setSrcExists(false);
        fighter->unscheduleAllSelectors();
        fighter->stopAllActions();
    }
    unscheduleAllSelectors();
}

// The order matters: the delegate is withdrawn first, so the machine hands out no further step,
// then the fighters are stopped, and only then are the sheets their animations draw from unloaded.
// The members needed for this are used before the hub is called, since the scene may be gone
// afterwards.
void BattleScene::doEndBattle() {
    if (grid_.empty()) return;  // ended already
    ZQUtils::doStopBackgroundMusic(true);
    if (current == this) current = nullptr;
    if (battle_ && battle_->getDelegate() == this) battle_->setDelegate(nullptr);
    doUnscheduleAllSelectors();
    doRemoveSFXSpriteFrames();
    unloadSheets(prvSrc_);
    leadFindPath_->releaseData();
    freeGrid();
    // Last: the hub takes the scene off the map, which may be its end.
    ZQPublicCtrl::getInstance()->doRemoveBattleLayer();
}

// ---- the layer

void BattleScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Registered as a swallowing delegate; together with ccTouchBegan, which claims every touch it
    // is offered, this keeps touches from targeted delegates that come later in the order.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, OBSERVER_FN(BattleScene::attackPlayerNotification), "AttackPlayer");
    centre->addObserver(this, OBSERVER_FN(BattleScene::doAttackFramesNotification), "Attackframe");
    waitSprite_->setVisible(true);
    waitSprite_->setScale(kWaitStartScale);
    waitSprite_->runAction(
        engine::EaseElasticOut::create(engine::ScaleTo::create(kWaitGrowSeconds, 1.0f), kWaitGrowPeriod));
    schedule(SCHEDULE_FN(BattleScene::updateWait), kWaitTick);
    scheduleOnce(SCHEDULE_FN(BattleScene::updateEnterDid), kEnterDelay);
}

// Undoes the registrations of onEnterTransitionDidFinish, so that neither touches nor
// notifications reach a scene that is off the stage.
void BattleScene::onExit() {
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->removeObserver(this, "AttackPlayer");
    centre->removeObserver(this, "Attackframe");
    Layer::onExit();
}

bool BattleScene::ccTouchBegan(engine::Touch*, engine::Event*) { return true; }

void BattleScene::updateWait(float) {
    if (waitFrame_ > lastWaitFrame_) {
        waitFrame_ = 0;
        if (lastWaitFrame_ == kWaitLastFrame) {
            unschedule(SCHEDULE_FN(BattleScene::updateWait));
            waitSprite_->setVisible(false);
        }
    }
    // A frame that is not loaded leaves the previous picture standing; the counter moves on all
    // the same, so the animation cannot get stuck.
    if (engine::SpriteFrame* frame = ZQUtils::getDisplayFrameByName(engine::formatString(kWaitFrame, waitFrame_))) {
        waitSprite_->setDisplayFrame(frame);
    }
    ++waitFrame_;
}

// A report at hand takes precedence over the kind. Without one, the kind chooses which request
// goes to the server, and playback begins with the reply.
void BattleScene::updateEnterDid(float) {
    unschedule(SCHEDULE_FN(BattleScene::updateEnterDid));
    // What follows may end the battle and take the scene off the map.
    retain();
    ZQPublicCtrl* hub = ZQPublicCtrl::getInstance();
    if (fightReport_) {
        BattleUtil::startBattle(fightReport_);
        hub->setIsBattleStart(true);
        // A skip asked for before the battle began is carried out here, once the report is set up:
        // both flags are cleared, so the skip does not carry over to the next battle, and the
        // HUD's stop leads to the outcome.
        if (hub->getIsSkipBattle()) {
            hub->setIsBattleStart(false);
            hub->setIsSkipBattle(false);
            if (battleView_) battleView_->doStopPlay(nullptr);
        }
    } else if (kind_ == kPlayerBattle) {
        BattleUtil::startPVPBattle(pvpType_, targetId_, true);
    } else if (kind_ == kMonsterBattle) {
        BattleUtil::startPVCBattle(targetId_, true);
    } else {
        engine::warn("BattleScene: a battle of kind %d without a report cannot start", kind_);
        // No battle was started, so the manager has none to close and would not post the
        // notification itself; it is posted here with false.
        doEndBattle();
        // The map waits for the battle view's end.
        engine::NotificationCenter::getInstance()->postNotification(BattleManager::kViewRemovedNotification,
                                                                    engine::Boolean::create(false));
    }
    // Balances the retain above. This may destroy the scene, so no member may be touched after it.
    release();
}
