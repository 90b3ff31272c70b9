/*
 * Animates one battle fighter: its figure, shadow, halo, HP bar, skill effect and state effect are
 * children made once and then driven by scheduled ticks. Standby, injury, walk and death step one
 * frame per tick, while the attack, the skill effect and the walked distance are derived from
 * elapsed real time. The figure animations share one action number and one set of frame counters,
 * so starting one changes what a still running attack tick shows. Attack progress goes out as
 * notifications; the ends of walks, deaths and effects go to the delegate, which counts running
 * effects. HP and MP changes wait in pending fields until updateHpValue books them on the battle
 * record.
 */
#include "scenes/battle/FightPlayer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "ces/CEProgress/CEProgress.h"
#include "database/BDBuff.h"
#include "database/BDSfx.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Values.h"
#include "engine/event/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/sprite/SpriteFrame.h"
#include "game/util/SortUtil.h"
#include "scenes/battle/RoleVO.h"
#include "scenes/map/FigurePictures.h"
#include "utils/ZQUtils.h"

using engine::Point;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;

namespace {

constexpr const char* kFighter = "FightPlayer";

// The field: cells of 60 x 30 on 9 columns and 7 rows. Its map lies at
// ((W - 480) / 2 - 58, (H - 210) / 2 - 15) on a visible area of W x H, 210 being
// the map's height: centred as on a screen 480 wide.
constexpr int kHalfCellWidth = 30;
constexpr int kHalfCellHeight = 15;
constexpr int kColumns = 9;
constexpr int kRows = 7;
constexpr float kCentringWidth = 480;
constexpr float kFieldHeight = kRows * 2 * kHalfCellHeight;

constexpr int kStandbyAction = 1;
constexpr int kFigureFrames = 4;
constexpr int kDeathFrames = 5;
constexpr float kStandbyInterval = 0.15f;
constexpr float kInjuredInterval = 0.08f;
constexpr float kDeathInterval = 0.06f;
constexpr float kWalkInterval = 0.01f;
constexpr float kAttackInterval = 0.08f;
// Real milliseconds per attack frame. The attack tick runs on every engine frame and works out its
// frame from the clock with this value, not from kAttackInterval.
constexpr int kAttackFrameMs = 100;
constexpr float kStateInterval = 0.08f;
constexpr float kHaloInterval = 0.1f;
// The halo loops over frames 0 to 7, eight pictures.
constexpr int kLastHaloFrame = 7;
constexpr int kDefaultHitFrame = 2;
constexpr int kDefaultEffectIntervalMs = 80;

// Children of the fighter.
constexpr float kFigureY = -46;
constexpr float kShadowY = 11;
constexpr float kHaloY = 27;
constexpr float kHpBarY = -8;
constexpr float kEffectLift = 52;
constexpr int kBehindZ = 0;
constexpr int kFigureZ = 1;
constexpr int kEffectZ = 2;

constexpr const char* kDefaultFigure = "defaultRole.png";
constexpr const char* kShadow = "battleyy.png";
constexpr const char* kHpBarBackground = "hpback.png";
constexpr const char* kEffectBlank = "fRoleback.png";
constexpr const char* kNoDirection = "0";

// Keeps an object alive across calls that may let it go (notification
// observers may remove the fighter from the field).
class Hold {
public:
    // The object must not be null, as retain is called unchecked. Copying is deleted because a
    // second copy would release a reference it had not taken.
    explicit Hold(engine::Object* object) : object_(object) { object_->retain(); }
    ~Hold() { object_->release(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    engine::Object* object_;
};

// Sheet "hero" facing "L" in action 1 at frame 0 gives "hero_L_1_0.png". The name must match the
// loaded frame exactly, or the lookup finds nothing.
std::string figureFrameName(const std::string& sheet, const std::string& facing, int action, int frame) {
    return sheet + "_" + facing + "_" + std::to_string(action) + "_" + std::to_string(frame) + ".png";
}

std::string effectFrameName(const std::string& effect, const std::string& direction, int frame) {
    return effect + "_" + direction + "_" + std::to_string(frame) + ".png";
}

std::string haloFrameName(const std::string& halo, int frame) { return halo + "_" + std::to_string(frame) + ".png"; }

SpriteFrame* cachedFrame(const std::string& name) { return ZQUtils::getDisplayFrameByName(name); }

// A name from a report or the battle database that frame names are built from;
// logs the refusal of one that is not plain.
bool acceptName(const char* what, const std::string& name) {
    if (RoleVO::isPlainName(name)) return true;
    engine::warn("%s: refused the %s name \"%s\"", kFighter, what, name.c_str());
    return false;
}

// The frame that `elapsed` ms have reached at `interval` ms a frame: the number
// of whole intervals passed (a frame starts once its time is exceeded), at most
// `frames`; never below `current`, so frames a slow tick skipped stay skipped.
int framesReached(int64_t elapsedMs, int intervalMs, int frames, int current) {
    // With 100 ms a frame, 100 ms elapsed still gives frame 0, 101 ms gives 1 and 250 ms gives 2.
    // An interval of 0 or less goes straight to `frames`, which also keeps the division from
    // meeting a zero.
    if (elapsedMs <= 0) return current;
    const int64_t reached = intervalMs <= 0 ? frames : std::min<int64_t>(frames, (elapsedMs - 1) / intervalMs);
    return std::max<int64_t>(current, reached);
}

// Record values with their pending changes, summed in 64 bits, and the int a
// result gives.
int64_t sum(int a, int b) { return static_cast<int64_t>(a) + b; }
// Clamps instead of wrapping, so a sum beyond the int range ends at INT_MAX or INT_MIN and does
// not change its sign.
int cut(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }

// How a walking figure looks towards each of the eight screen sectors (1 left and
// down, counter-clockwise to 8 left).
struct SectorFacing {
    const char* facing;
    bool mirrored;
};
constexpr SectorFacing kSectorFacings[9] = {
    {"R", false},  // 0 is sector 8 (left)
    {"L", true}, {"L", false}, {"L", false}, {"L", false}, {"R", true}, {"R", true}, {"R", false}, {"R", false},
};

}  // namespace

// ---- life cycle

FightPlayer* FightPlayer::create() {
    FightPlayer* fighter = new FightPlayer();
    return engine::autoreleased(fighter, fighter->init());
}

bool FightPlayer::init() { return Sprite::init(); }

FightPlayer::~FightPlayer() {
// The property list is expanded with its first two kinds blanked out, so just the retained objects
// are released. The setters further down use the same expansion: an object property added to the
// list gets both its setter and its release without an edit here.
#define FIGHT_PLAYER_IGNORE(...)
#define FIGHT_PLAYER_RELEASE(Type, Name) engine::safeRelease(Name##_);
    FIGHT_PLAYER_PROPERTIES(FIGHT_PLAYER_IGNORE, FIGHT_PLAYER_IGNORE, FIGHT_PLAYER_RELEASE)
#undef FIGHT_PLAYER_RELEASE
#undef FIGHT_PLAYER_IGNORE
}

#define FIGHT_PLAYER_IGNORE(...)
#define FIGHT_PLAYER_SETTER(Type, Name) \
    void FightPlayer::set##Name(Type* value) { engine::assignRetained(Name##_, value); }
FIGHT_PLAYER_PROPERTIES(FIGHT_PLAYER_IGNORE, FIGHT_PLAYER_IGNORE, FIGHT_PLAYER_SETTER)
#undef FIGHT_PLAYER_SETTER
#undef FIGHT_PLAYER_IGNORE

void FightPlayer::onEnter() { Sprite::onEnter(); }

void FightPlayer::onEnterTransitionDidFinish() { Sprite::onEnterTransitionDidFinish(); }

void FightPlayer::onExit() {
    // Stops the animations, effects and the walk along with the halo. Nothing in onEnter schedules
    // them again, so a fighter put back on the field stays still until an action is started.
    unscheduleAllSelectors();
    Sprite::onExit();
}

// ---- building and placing

void FightPlayer::doCreatFightPlayer(const std::string& sheet, const std::string& facing, int figureKind,
                                     engine::Node* /*layer*/, int side) {
    // RoleSprite_ doubles as the mark of a built fighter; a second build would add another set of
    // children over the first.
    if (RoleSprite_) {
        engine::warn("%s: the fighter of \"%s\" is built already", kFighter, PlayerName_.c_str());
        return;
    }
    visible_ = engine::Director::getInstance()->getVisibleSize();
    // Narrows the kind to two values, so an unknown kind is treated as kOtherFigure and can get a
    // halo.
    figureKind_ = figureKind == kPlayerFigure ? kPlayerFigure : kOtherFigure;

    actionNumber_ = kStandbyAction;
    frameIndex_ = 0;
    frameCount_ = kFigureFrames;
    attackFrame_ = 0;
    attackElapsedMs_ = 0;
    hitFrame_ = kDefaultHitFrame;
    effectStartFrame_ = kDefaultHitFrame;
    effectFrame_ = 0;
    effectFrames_ = 0;
    effectIntervalMs_ = kDefaultEffectIntervalMs;
    effectCount_ = 0;
    stateFrames_ = 0;
    haloFrame_ = 0;
    stateName_.clear();
    haloName_.clear();
    attacking_ = effectPending_ = moving_ = false;

    setSprHalo(nullptr);
    IsInjured_ = IsReviveRole_ = IsCheckDeath_ = IsDeath_ = IsYunXuan_ = IsAddRold_ = false;
    SrcExists_ = true;
    PDirection_ = facing;
    AttDirection_ = 1;
    DefeType_ = side;
    PlayerName_ = sheet;
    // The state effect methods use this array without a null check once the fighter is built, so
    // it has to exist from here on.
    setStateSfxArray(engine::Array::create());

    FigurePictures pictures(kFighter);
    SpriteFrame* figureFrame = nullptr;
    if (acceptName("sheet", sheet) && acceptName("facing", facing)) {
        figureFrame = cachedFrame(figureFrameName(sheet, facing, kStandbyAction, 0));
    }
    if (!figureFrame) {
        engine::log("%s: \"%s\" has no figure facing \"%s\"; it shows the default figure", kFighter, sheet.c_str(),
                    facing.c_str());
        // Marks a fighter that has just the default picture. Standby, injury, walk and death then
        // return at once, and an attack posts its hit and its end in a single call.
        SrcExists_ = false;
        figureFrame = pictures.frame(kDefaultFigure);
    }
    setRoleSprite(FigurePictures::spriteOf(figureFrame));
    const Size size = RoleSprite_->getContentSize();
    setContentSize(size);
    const float middle = size.width / 2;
    RoleSprite_->setAnchorPoint(Point(0.5f, 0));
    RoleSprite_->setPosition(Point(middle, kFigureY));
    // Figure, shadow and bar stay hidden until showFigure reveals them together, which lets a
    // summoned fighter appear only near the end of its effect.
    RoleSprite_->setVisible(false);
    addChild(RoleSprite_, kFigureZ);

    setYy(pictures.sprite(kShadow));
    Yy_->setPosition(Point(middle, kShadowY));
    Yy_->setVisible(false);
    addChild(Yy_, kBehindZ);

    // The halo is chosen from the battle record, so BattleRole_ must be set before the build;
    // without it no halo is made here.
    if (figureKind_ == kOtherFigure) doCreateHalo();

    const char* bar = side == 2 ? "dfhp.png" : "athp.png";
    // The bar is made only when both of its pictures are found. Otherwise Timer_ stays null, which
    // is why its users test it first.
    const bool barFramesThere = pictures.frame(bar) && pictures.frame(kHpBarBackground);
    setTimer(barFramesThere ? ce::CEProgress::createWithFrameNames(bar, kHpBarBackground) : nullptr);
    if (Timer_) {
        Timer_->setProgressWithPercent(100);
        Timer_->setPosition(Point(middle, kHpBarY));
        Timer_->setVisible(false);
        addChild(Timer_, kFigureZ, kHpBarTag);
    }

    // Centres the effects on the figure, lowered by half the lift: a figure 152 high puts them at
    // y = 50.
    const Point effectPlace(middle, (size.height - kEffectLift) / 2);
    setSfxSpr(pictures.sprite(kEffectBlank));
    setStateSpr(pictures.sprite(kEffectBlank));
    for (Sprite* effect : {SfxSpr_, StateSpr_}) {
        effect->setPosition(effectPlace);
        effect->setVisible(false);
        addChild(effect, kEffectZ, kEffectTag);
    }
    pictures.report();

    // The drawing point of cell (0, 0) is kept as the base for drawingPoint. This relies on
    // visible_ having been read at the top of the build.
    const Point origin = getRolePositionByTilePoint(Point(0, 0));
    originX_ = static_cast<int>(origin.x);
    originY_ = static_cast<int>(origin.y);
}

void FightPlayer::doSetPlayerPosition(int x, int y) {
    // Sets the present and the previous cell alike, so no move is left between them. The sprite
    // itself is not moved.
    Mapx_ = PrvMapx_ = x;
    Mapy_ = PrvMapy_ = y;
}

Point FightPlayer::fieldPosition(const Point& cell, const Size& visible) {
    // Truncated to whole units, so the integer origin taken from cell (0, 0) loses nothing. On 480
    // x 320 the offsets are -58 and 40, which puts cell (0, 0) at (212, 235) and cell (3, 2) at
    // (242, 160).
    const float offsetX = std::trunc((visible.width - kCentringWidth) * 0.5f - 58);
    const float offsetY = std::trunc((visible.height - kFieldHeight) * 0.5f - 15);
    return Point(kHalfCellWidth * (kColumns + cell.x - cell.y) + offsetX,
                 kHalfCellHeight * (2 * kRows - 1 - cell.x - cell.y) + offsetY);
}

Point FightPlayer::getRolePositionByTilePoint(const Point& cell) const { return fieldPosition(cell, visible_); }

// Gives the same point as fieldPosition but takes fractional cells, as a walk between two cells
// needs. From the origin (212, 235), cell (3, 2) again gives 212 + 30 = 242 and 235 - 75 = 160.
Point FightPlayer::drawingPoint(double x, double y) const {
    return Point(static_cast<float>(originX_ + kHalfCellWidth * (x - y)),
                 static_cast<float>(originY_ - kHalfCellHeight * (x + y)));
}

void FightPlayer::doCreateHalo() {
    std::string halo;
    // Monster type 4 gets the boss halo whatever its grade; type 2 gets one by grade 9, 5 or 4.
    // Other types and grades leave the name empty and so have no halo.
    if (BattleRole_ && BattleRole_->getMonsterType() == 4) {
        halo = "boss";
    } else if (BattleRole_ && BattleRole_->getMonsterType() == 2) {
        switch (BattleRole_->getGrade()) {
            case 9: halo = "boss"; break;
            case 5: halo = "star5"; break;
            case 4: halo = "star4"; break;
            default: break;
        }
    }
    if (halo.empty() || SprHalo_) return;
    SpriteFrame* first = cachedFrame(haloFrameName(halo, 0));
    if (!first) {
        engine::warn("%s: no picture \"%s\"; the fighter has no halo", kFighter, haloFrameName(halo, 0).c_str());
        return;
    }
    // Set only after the first frame was found, so the tick scheduled below has a usable name and
    // a sprite to draw on.
    haloName_ = halo;
    setSprHalo(Sprite::createWithSpriteFrame(first));
    SprHalo_->setPosition(Point(getContentSize().width / 2, kHaloY));
    addChild(SprHalo_, kBehindZ);
    schedule(SCHEDULE_FN(FightPlayer::doPlayHaloAction), kHaloInterval);
}

void FightPlayer::doPlayHaloAction(float) {
    if (haloFrame_ > kLastHaloFrame) haloFrame_ = 0;
    // If a frame is not found, the previous picture stays while the counter still moves on, so the
    // loop keeps its pace.
    if (SpriteFrame* frame = cachedFrame(haloFrameName(haloName_, haloFrame_))) SprHalo_->setDisplayFrame(frame);
    ++haloFrame_;
}

// ---- the battle record

bool FightPlayer::living() const { return !BattleRole_ || BattleRole_->getCurrentHp() >= 1; }

void FightPlayer::updateHpValue() {
    if (BattleRole_) {
        RoleVO* role = BattleRole_;
        // The maxima are settled first because the current values are clamped against the new
        // ones. With 80 of 100 HP, a pending maximum of -40 and pending HP of +10, the maximum
        // becomes 60 and the HP min(90, 60) = 60.
        const int maxHp = cut(std::max<int64_t>(0, sum(role->getMaxHp(), DnyMaxHp_)));
        const int maxMp = cut(std::max<int64_t>(0, sum(role->getMaxMp(), DnyMaxMp_)));
        role->setMaxHp(maxHp);
        role->setMaxMp(maxMp);
        role->setCurrentHp(cut(std::clamp<int64_t>(sum(role->getCurrentHp(), DnyHp_), 0, maxHp)));
        role->setCurrentMp(cut(std::clamp<int64_t>(sum(role->getCurrentMp(), DnyMp_), 0, maxMp)));
        if (Timer_) Timer_->setProgressWithValue(static_cast<float>(role->getCurrentHp()), static_cast<float>(maxHp));
    }
    // Cleared so that a change is booked once. Without a record the pending changes are dropped
    // here too.
    DnyHp_ = DnyMp_ = DnyMaxHp_ = DnyMaxMp_ = 0;
}

// Brings the look in line with IsDeath_, so callers set that flag first. It also drops a death
// that was put off until the end of an attack.
void FightPlayer::doSetPlayerStatus() {
    if (SprHalo_) {
        SprHalo_->setVisible(!IsDeath_);
        if (IsDeath_) {
            unschedule(SCHEDULE_FN(FightPlayer::doPlayHaloAction));
        } else {
            schedule(SCHEDULE_FN(FightPlayer::doPlayHaloAction), kHaloInterval);
        }
    }
    IsCheckDeath_ = false;
    // Cells with a larger x + y lie lower on the screen and must cover those behind them: cell (3,
    // 2) gets order 5. A dead fighter goes to 0 so that the living can stand over it.
    setZOrder(IsDeath_ ? 0 : Mapx_ + Mapy_);
    const uint8_t opacity = IsDeath_ ? kDeadOpacity : 255;
    if (RoleSprite_) RoleSprite_->setOpacity(opacity);
    if (Yy_) Yy_->setOpacity(opacity);
    if (Timer_) Timer_->setVisible(!IsDeath_);
}

void FightPlayer::showFigure() {
    // A visible figure ends the call here, so effect ticks may call this repeatedly without
    // bringing back the bar that a death has hidden.
    if (!RoleSprite_ || RoleSprite_->isVisible()) return;
    RoleSprite_->setVisible(true);
    if (Timer_) Timer_->setVisible(true);
    if (Yy_) Yy_->setVisible(true);
}

// ---- figure animations

void FightPlayer::doSetSpriteFrameName(int frame) {
    if (!built()) return;
    const std::string name = figureFrameName(PlayerName_, PDirection_, actionNumber_, frame);
    if (SpriteFrame* found = cachedFrame(name)) {
        RoleSprite_->setDisplayFrame(found);
        return;
    }
    // The figure keeps its present picture when a frame is not found. Names already reported are
    // remembered, as a looping animation would otherwise log the same name on each round.
    if (std::find(missingFrames_.begin(), missingFrames_.end(), name) != missingFrames_.end()) return;
    missingFrames_.push_back(name);
    engine::warn("\n没有纹理\n%s", name.c_str());
}

// Stops just the two animations that give way to any other. Attack, death and walk selectors are
// left running: an attack has to reach its end to post its final frame.
void FightPlayer::stopFigureSelectors() {
    unschedule(SCHEDULE_FN(FightPlayer::onPlayInjuredAction));
    unschedule(SCHEDULE_FN(FightPlayer::onPlayStandbyAction));
}

// Resets the tick-driven counter and the clock-driven attack counter together. If an attack is
// still ticking, it starts over from frame 0 with the new action and frame count.
void FightPlayer::startAnimation(int action, float interval, int frames) {
    actionNumber_ = action;
    attackElapsedMs_ = 0;
    frameInterval_ = interval;
    frameIndex_ = 0;
    frameCount_ = frames;
    attackFrame_ = 0;
}

void FightPlayer::doPlayStandbyAction() {
    if (!SrcExists_) return;
    // Standby is the common way back from other animations, so a fighter whose record has run out
    // of HP is turned to its death here. The tick repeats the test for HP lost while standing.
    if (!living()) {
        doPlayDeathAction();
        return;
    }
    startAnimation(kStandbyAction, kStandbyInterval, kFigureFrames);
    doSetSpriteFrameName(0);
    schedule(SCHEDULE_FN(FightPlayer::onPlayStandbyAction), kStandbyInterval);
}

void FightPlayer::onPlayStandbyAction(float) {
    if (frameIndex_ >= frameCount_) frameIndex_ = 0;
    if (!living()) {
        doPlayDeathAction();
        return;
    }
    doSetSpriteFrameName(frameIndex_++);
}

void FightPlayer::face(const char* facing, bool mirrored) {
    PDirection_ = facing;
    if (RoleSprite_) RoleSprite_->setScaleX(mirrored ? -1 : 1);
}

void FightPlayer::doPlayAttackAction(int actionNumber, FightPlayer* target, int hitFrame) {
    stopFigureSelectors();
    // Kept within 0 to kAttackFrames so that the blow can land at the latest on the attack's final
    // tick.
    hitFrame_ = std::clamp(hitFrame, 0, kAttackFrames);
    if (hitFrame_ != hitFrame) {
        engine::warn("%s: hit frame %d of \"%s\" taken as %d", kFighter, hitFrame, PlayerName_.c_str(), hitFrame_);
    }
    if (target) {
        const int dx = std::abs(Mapx_ - target->getMapx());
        const int dy = std::abs(Mapy_ - target->getMapy());
        bool mirrored = false;
        // Rows are compared before columns, and a target up to one cell off the line still counts
        // as on it. From (4, 3), a target at (4, 2) gives "R" mirrored and one at (6, 3) gives "L"
        // unmirrored. A target at (7, 6) or on the same cell fails all four tests and leaves the
        // facing to the fighter's side.
        if (target->getMapy() < Mapy_ && dx < 2) {
            face("R", mirrored = true);
        } else if (Mapy_ < target->getMapy() && dx < 2) {
            face("L", mirrored = true);
        } else if (target->getMapx() < Mapx_ && dy < 2) {
            face("R", false);
        } else if (Mapx_ < target->getMapx() && dy < 2) {
            face("L", false);
        } else {
            face(DefeType_ == 2 ? "R" : "L", false);
        }
        AttDirection_ = mirrored ? -1 : 1;
    }
    if (!SrcExists_ || !built()) {
        // Without frames to play, the hit and the final frame are posted at once, in the same
        // order as at the end of a played attack, so observers waiting for the end still hear of
        // it.
        Hold hold(this);
        postAttackPlayer();
        postAttackFrame(kAttackFrames);
        return;
    }
    startAnimation(actionNumber, kAttackInterval, kAttackFrames);
    hitLanded_ = false;
    // Taken at the start, so the first tick measures from here and not from an earlier attack.
    attackLastTick_ = ZQUtils::getCCTime();
    schedule(SCHEDULE_FN(FightPlayer::onPlayAttackAction));
}

void FightPlayer::postAttackPlayer() {
    engine::NotificationCenter::getInstance()->postNotification(kAttackPlayerNotification, this);
}

void FightPlayer::postAttackFrame(int frame) {
    // The posted object is only the frame number; the fighter itself is carried by the other
    // notification, from postAttackPlayer.
    engine::NotificationCenter::getInstance()->postNotification(kAttackFrameNotification,
                                                                engine::Integer::create(frame));
}

// True on each tick that stands on the hit frame, and once on a later frame if a slow tick jumped
// over it. With hit frame 2, ticks at 1, 2, 2, 3 give false, true, true, false, while a jump from
// 1 to 4 gives true at 4. Observers can therefore be told more than once during one attack.
bool FightPlayer::hitLandsAt(int frame) {
    if (frame < hitFrame_ || (hitLanded_ && frame != hitFrame_)) return false;
    hitLanded_ = true;
    return true;
}

void FightPlayer::onPlayAttackAction(float) {
    Hold hold(this);
    const int32_t dt = ZQUtils::takeElapsedMs(attackLastTick_);
    attackElapsedMs_ += dt;
    if (dt > 0 && attackFrame_ < frameCount_) {
        attackFrame_ = framesReached(attackElapsedMs_, kAttackFrameMs, frameCount_, attackFrame_);
    }
    // Tells onPlayDeathAction that an attack is under way whose end it has to post, since it stops
    // all ticks, this one included.
    attacking_ = true;
    // A fighter that is dead or being revived does not play on. The hit and the final frame are
    // still posted, so whoever follows the attack is not left waiting.
    if (IsDeath_ || IsReviveRole_) {
        attacking_ = false;
        unschedule(SCHEDULE_FN(FightPlayer::onPlayAttackAction));
        postAttackPlayer();
        postAttackFrame(kAttackFrames);
        return;
    }
    // Until a directed effect starts, it follows the figure's mirroring and facing, so it replaces
    // the direction that doSetSFX was given.
    if (effectPending_ && effectDirected_ != 0) {
        SfxSpr_->setScaleX(RoleSprite_->getScaleX());
        SfxDirect_ = PDirection_;
    }
    const int frame = attackFrame_;
    // Equality is enough: framesReached does not go beyond frameCount_, and startAnimation resets
    // the counter whenever it changes the count.
    if (frame == frameCount_) {
        unschedule(SCHEDULE_FN(FightPlayer::onPlayAttackAction));
        if (hitLandsAt(frame)) postAttackPlayer();
        postAttackFrame(frame);
        attacking_ = false;
        // A death noted during the attack was put off so that the attack could finish; it is
        // played now.
        if (IsCheckDeath_) {
            doPlayDeathAction();
        } else {
            doPlayStandbyAction();
        }
        // Books the changes that gathered during the attack. If they take the HP to 0, the next
        // standby tick starts the death. If the death has just begun, it has already cleared them.
        updateHpValue();
        return;
    }
    if (hitLandsAt(frame)) postAttackPlayer();
    postAttackFrame(frame);
    doSetSpriteFrameName(frame);
}

void FightPlayer::doPlayInjuredAction() {
    if (!SrcExists_) return;
    stopFigureSelectors();
    startAnimation(injuredAction(), kInjuredInterval, kFigureFrames);
    schedule(SCHEDULE_FN(FightPlayer::onPlayInjuredAction), kInjuredInterval);
}

void FightPlayer::onPlayInjuredAction(float) {
    // Four ticks show frames 0 to 3 and the fifth ends the injury, so the last picture gets its
    // full interval before standby or death takes over.
    if (frameIndex_ < frameCount_) {
        doSetSpriteFrameName(frameIndex_++);
        return;
    }
    unschedule(SCHEDULE_FN(FightPlayer::onPlayInjuredAction));
    if (!IsCheckDeath_ && living()) {
        doPlayStandbyAction();
    } else {
        doPlayDeathAction();
    }
}

void FightPlayer::doPlayDeathAction() {
    if (!built()) return;
    if (!SrcExists_) return;
    stopFigureSelectors();
    doEndYunxuan();
    if (BattleRole_) {
        // HP, MP and the pending changes all go to zero, so a later updateHpValue cannot book a
        // leftover gain and bring the HP back up during the death.
        BattleRole_->setCurrentHp(0);
        BattleRole_->setCurrentMp(0);
    }
    DnyHp_ = DnyMp_ = DnyMaxHp_ = DnyMaxMp_ = 0;
    startAnimation(deathAction(), kDeathInterval, kDeathFrames);
    schedule(SCHEDULE_FN(FightPlayer::onPlayDeathAction), kDeathInterval);
}

void FightPlayer::onPlayDeathAction(float) {
    if (frameIndex_ < frameCount_) {
        doSetSpriteFrameName(frameIndex_++);
        return;
    }
    Hold hold(this);
    // This also stops the skill effect's tick, which could then not finish by itself. effectEnd is
    // therefore called below for an effect still open, or the delegate's effect count would stay
    // too high.
    unscheduleAllSelectors();
    IsDeath_ = true;
    doSetPlayerStatus();
    if (effectCount_ > 0 || effectPending_ || effectFrame_ < effectFrames_ || SfxSpr_->isVisible()) effectEnd();
    if (attacking_) {
        // The figure died during its own attack, whose ticks showed frames of
        // the death's row meanwhile: it lies on the death's last frame, and the
        // attack's end is told here.
        attacking_ = false;
        doSetSpriteFrameName(frameCount_ - 1);
        postAttackFrame(kAttackFrames);
    }
    // Told last, when the effect and the attack have been closed and the fighter already looks
    // dead.
    if (delegate_) delegate_->setPlayDeath(false);
}

void FightPlayer::doStopDeathAction() {
    unschedule(SCHEDULE_FN(FightPlayer::onPlayDeathAction));
    unscheduleAllSelectors();
    // Jumps to the last frame of the current animation: for a death of 5 frames, frame 4. IsDeath_
    // and the delegate are left as they are.
    frameIndex_ = frameCount_ - 1;
    doSetSpriteFrameName(frameIndex_);
}

void FightPlayer::doPlayWalkAction() {
    if (!SrcExists_) return;
    stopFigureSelectors();
    startAnimation(walkAction(), kWalkInterval, kFigureFrames);
    schedule(SCHEDULE_FN(FightPlayer::onPlayWalkAction), kWalkInterval);
}

void FightPlayer::onPlayWalkAction(float) {
    if (frameIndex_ >= frameCount_) frameIndex_ = 0;
    doSetSpriteFrameName(frameIndex_++);
}

// The HP is not raised here. The record must hold at least 1 HP before the call, or
// doPlayStandbyAction goes straight back into the death.
void FightPlayer::doPlayReviveRole() {
    IsDeath_ = false;
    doSetPlayerStatus();
    doPlayStandbyAction();
}

// ---- walking

void FightPlayer::doStartMoveToPoint(const std::vector<Point>& path) {
    // The walk starts from the fighter's cell and then moves only logicX_ and logicY_. It does not
    // write Mapx_ and Mapy_ itself, so they must be brought up to date before the next walk.
    logicX_ = Mapx_;
    logicY_ = Mapy_;
    if (path.empty()) {
        engine::log("%s: \"%s\" was given no cell to walk to", kFighter, PlayerName_.c_str());
        // An empty path still ends as a finished walk, so the delegate gets its call and can go
        // on.
        doStopRoleMove();
        return;
    }
    setLogicPathVector(path);
    doMoveToPoint(0, 0);
}

void FightPlayer::setLogicPathVector(const std::vector<Point>& path) {
    path_ = path;
    // A walk under way just takes the new path from where the figure stands. Otherwise the clock
    // is reset first, so the time spent standing is not turned into distance.
    if (moving_) return;
    walkLastTick_ = ZQUtils::getCCTime();
    schedule(SCHEDULE_FN(FightPlayer::moveScheduleCall));
    doPlayWalkAction();
}

void FightPlayer::doMoveToPoint(int, int) {
    if (path_.empty()) return;
    const Point& cell = path_.front();
    const Point target = drawingPoint(cell.x, cell.y);
    // From where the figure stands in its walk (its drawing point), so that a
    // tick that passes several cells turns it cell by cell.
    const Point start = drawingPoint(logicX_, logicY_);
    const double angle = std::atan2(std::trunc(target.y) - std::trunc(start.y), std::trunc(target.x) - std::trunc(start.x));
    // Turns the angle into eighths of a circle counted from the left. A step to x + 1 moves the
    // figure by (30, -15), about -27 degrees, which gives 153 / 45 = 3.4, so sector 3: "L"
    // unmirrored. A step to y + 1 gives sector 1, "L" mirrored.
    const long sector = std::lround((angle + M_PI) / (M_PI / 4));
    const SectorFacing& facing = kSectorFacings[sector >= 1 && sector <= 8 ? sector : 0];
    face(facing.facing, facing.mirrored);
}

void FightPlayer::moveScheduleCall(float) {
    Hold hold(this);
    // The distance, in cells, that this tick may cover. A budget of 1.5 with the next cell 1 away
    // reaches that cell and spends the remaining 0.5 on the following leg, so the speed does not
    // depend on the frame rate.
    double budget = ZQUtils::takeElapsedMs(walkLastTick_) / 1000.0 * kWalkSpeed;
    while (budget > 0 && !path_.empty()) {
        moving_ = true;
        const Point cell = path_.front();
        const double dx = cell.x - logicX_, dy = cell.y - logicY_;
        const double distance = std::sqrt(dx * dx + dy * dy);
        // A cell at distance 0 falls in this branch, because the budget is above 0, so the
        // divisions below do not meet a zero. A distance equal to the budget lands exactly on the
        // cell, which is then dropped on the next tick.
        if (distance < budget) {
            logicX_ = cell.x;
            logicY_ = cell.y;
            budget -= distance;
            path_.erase(path_.begin());
            if (!path_.empty()) doMoveToPoint(0, 0);
            // The drawing order follows x + y as in doSetPlayerStatus and is renewed when a cell
            // is reached, not between cells.
            if (delegate_) delegate_->doReorderChild(this, static_cast<int>(logicX_ + logicY_));
        } else {
            logicX_ += dx * budget / distance;
            logicY_ += dy * budget / distance;
            budget = 0;
        }
        setPosition(drawingPoint(logicX_, logicY_));
    }
    if (moving_ && path_.empty()) {
        moving_ = false;
        doStopRoleMove();
    }
}

void FightPlayer::doStopRoleMove() {
    moving_ = false;
    face(sideFacing(), false);
    unschedule(SCHEDULE_FN(FightPlayer::moveScheduleCall));
    unschedule(SCHEDULE_FN(FightPlayer::onPlayWalkAction));
    doPlayStandbyAction();
    // Told after the standby has begun: an action the delegate starts from this call would
    // otherwise be overwritten by it.
    if (delegate_) delegate_->doStopMoveCall();
}

// ---- the skill effect

void FightPlayer::doSetSFX(BDSfx* sfx, const std::string& direction, int mirror) {
    if (!built()) return;
    // One effect at a time: while one is counted, a new one is ignored, so the 1 reported to the
    // delegate is matched by one return in effectEnd.
    if (!sfx || IsDeath_ || effectCount_ != 0) return;
    effectFrame_ = 0;
    effectFrames_ = sfx->getFrames();
    effectStartFrame_ = sfx->getStartFrame();
    effectDirected_ = sfx->getDirection();
    // A negative interval becomes 0, with which the effect runs to its end on the first tick that
    // has time elapsed.
    effectIntervalMs_ = std::max(0, sfx->getInterval());
    SfxName_ = sfx->getSfx();
    SfxSpr_->setZOrder(sfx->getBackground() == 1 ? kBehindZ : kEffectZ);
    if (effectDirected_ == 0) {
        SfxSpr_->setScaleX(1);
        SfxDirect_ = kNoDirection;
    } else {
        // A mirror sign of 0 would squash the effect to nothing.
        SfxSpr_->setScaleX(mirror < 0 ? -1 : 1);
        SfxDirect_ = direction;
    }
    // Only an effect whose first frame is found is counted and made pending. Otherwise doPlaySFX
    // merely shows the figure and nobody waits for an end.
    const bool framesThere = acceptName("effect", SfxName_) && acceptName("effect direction", SfxDirect_) &&
                             cachedFrame(effectFrameName(SfxName_, SfxDirect_, 0));
    if (framesThere) {
        effectCount_ = 1;
        effectPending_ = true;
        if (delegate_) delegate_->doSetSFXCount(1);
    } else {
        effectCount_ = 0;
        effectPending_ = false;
    }
}

void FightPlayer::doPlaySFX(int attackFrame) {
    if (!built()) return;
    // With start frame 3, a call with frame 2 only shows the figure and one with 3 starts the
    // effect. The attack's final frame starts it in any case, so a start frame beyond the attack
    // does not leave it pending. A figure being summoned stays hidden meanwhile.
    if (!effectPending_ || (attackFrame < effectStartFrame_ && attackFrame < kAttackFrames)) {
        if (!IsAddRold_) showFigure();
        return;
    }
    effectPending_ = false;
    effectFrame_ = 0;
    // A dead fighter does not play its effect, but the effect is still closed so that the
    // delegate's count comes down.
    if (IsDeath_) {
        effectEnd();
        return;
    }
    effectElapsedMs_ = 0;
    // No frame has this number, so frame 0 counts as not yet shown and is looked up on the first
    // tick.
    effectShownFrame_ = -1;
    effectLastTick_ = ZQUtils::getCCTime();
    schedule(SCHEDULE_FN(FightPlayer::playerEffect));
}

void FightPlayer::playerEffect(float) {
    Hold hold(this);
    if (SfxName_.empty()) {
        effectEnd();
        return;
    }
    const int32_t dt = ZQUtils::takeElapsedMs(effectLastTick_);
    effectElapsedMs_ += dt;
    if (dt > 0) effectFrame_ = framesReached(effectElapsedMs_, effectIntervalMs_, effectFrames_, effectFrame_);
    if (effectFrame_ >= effectFrames_) {
        effectEnd();
    } else {
        // The tick runs every frame, an effect frame lasts several: its picture is
        // looked up once it is reached.
        if (effectFrame_ != effectShownFrame_) {
            if (SpriteFrame* frame = cachedFrame(effectFrameName(SfxName_, SfxDirect_, effectFrame_))) {
                SfxSpr_->setDisplayFrame(frame);
                SfxSpr_->setVisible(true);
                effectShownFrame_ = effectFrame_;
            }
        }
        // The revived figure stands up while its effect is still playing: with 10 frames, at frame
        // 8. Clearing IsReviveRole_ first makes this happen once, although several ticks can fall
        // on that frame.
        if (IsReviveRole_ && effectFrame_ == effectFrames_ - 2) {
            IsReviveRole_ = false;
            IsDeath_ = false;
            doSetPlayerStatus();
            doPlayStandbyAction();
        }
    }
    // A summoned figure shows up at the last frame of its appearance.
    if (effectFrames_ < 1 || effectFrame_ >= effectFrames_ - 1) showFigure();
}

void FightPlayer::effectEnd() {
    if (!built()) return;
    unschedule(SCHEDULE_FN(FightPlayer::playerEffect));
    if (IsAddRold_) {
        IsAddRold_ = false;
        RoleSprite_->setVisible(true);
    }
    IsReviveRole_ = false;
    // Remembered before the count is reset, as the delegate's call at the end depends on it. That
    // call comes last, after the effect's fields are cleared, so that a new effect set from it is
    // not wiped.
    const bool counted = effectCount_ > 0;
    if (counted && delegate_) delegate_->doSetSFXCount(-effectCount_);
    effectCount_ = 0;
    // A state effect marked by doSetInfoToPlaySFX begins here, once the skill effect is over.
    if (IsYunXuan_ && !StateSpr_->isVisible()) doPlayYunxuan();
    effectPending_ = false;
    SfxSpr_->setVisible(false);
    SfxName_.clear();
    // Only the end of an effect that counted can be the end of the last one.
    if (counted && delegate_ && delegate_->getSfxCount() <= 0) {
        delegate_->doCallAttackPlayerBack(FightPlayerDelegate::WaitCause::kEffectsEnded);
    }
}

// ---- state effects

void FightPlayer::doSetStateSFX(BDBuff* buff, bool add) {
    if (!built()) return;
    if (!buff) return;
    engine::Array* states = StateSfxArray_;
    if (add) {
        states->addObject(buff);
        // The first entry is the state that gets shown. A stable sort keeps states of equal rank
        // in the order they arrived.
        std::stable_sort(states->begin(), states->end(), sortBattleStateSfx);
        doSetInfoToPlaySFX();
        return;
    }
    for (unsigned i = 0; i < states->count(); ++i) {
        const BDBuff* state = dynamic_cast<const BDBuff*>(states->objectAtIndex(i));
        // Matched by name, and only the first match goes: a state added twice has to be removed
        // twice.
        if (state && state->getName() == buff->getName()) {
            states->removeObjectAtIndex(i);
            break;
        }
    }
    if (states->empty()) {
        doEndYunxuan();
    } else {
        doSetInfoToPlaySFX();
    }
}

void FightPlayer::doCheckStateSFX(engine::Array* buffs) {
    if (!built()) return;
    std::vector<std::string> names;
    if (buffs) {
        for (unsigned i = 0; i < buffs->count(); ++i) {
            const BDBuff* buff = dynamic_cast<const BDBuff*>(buffs->objectAtIndex(i));
            // Reading stops at the first entry that is not a buff, so names behind it do not count
            // as present. A null array gives no names and clears all states.
            if (!buff) break;
            names.push_back(buff->getName());
        }
    }
    engine::Array* states = StateSfxArray_;
    // The index moves on only past a kept state; after a removal the next one has slid into the
    // same place.
    for (unsigned i = 0; i < states->count();) {
        const BDBuff* state = dynamic_cast<const BDBuff*>(states->objectAtIndex(i));
        const bool kept = state && std::find(names.begin(), names.end(), state->getName()) != names.end();
        if (kept) {
            ++i;
            continue;
        }
        states->removeObjectAtIndex(i);
        doSetInfoToPlaySFX();
    }
    doSetInfoToPlaySFX();
    if (states->empty()) doEndYunxuan();
}

void FightPlayer::doSetInfoToPlaySFX() {
    if (!built()) return;
    const BDBuff* first = StateSfxArray_ && !StateSfxArray_->empty()
                              ? dynamic_cast<const BDBuff*>(StateSfxArray_->objectAtIndex(0))
                              : nullptr;
    const BDSfx* loop = first ? first->getLoopSfx() : nullptr;
    // Without a state, or with one that has no loop effect, the previous name and frame count stay
    // in place.
    if (!loop) return;
    stateName_ = loop->getSfx();
    stateFrames_ = loop->getFrames();
    // A state not yet marked is only marked, and effectEnd starts it. One that is already visible
    // needs no restart: its tick picks up the new name and frame count by itself.
    if (IsYunXuan_ && !StateSpr_->isVisible()) {
        stateFrame_ = 0;
    } else {
        IsYunXuan_ = true;
    }
}

void FightPlayer::doPlayYunxuan() {
    if (!built()) return;
    stateFrame_ = 0;
    SpriteFrame* first =
        acceptName("state", stateName_) ? cachedFrame(effectFrameName(stateName_, kNoDirection, 0)) : nullptr;
    if (!first) {
        // Clears the mark as well, so effectEnd does not try this state again until it is set
        // anew.
        doEndYunxuan();
        return;
    }
    StateSpr_->setDisplayFrame(first);
    StateSpr_->setVisible(true);
    schedule(SCHEDULE_FN(FightPlayer::yunxuanEffect), kStateInterval);
}

void FightPlayer::yunxuanEffect(float) {
    if (IsDeath_) {
        doEndYunxuan();
        return;
    }
    // The frame count can change between ticks with the shown state. If it drops from 8 to 4 while
    // the counter is at 6, the loop starts again from 0.
    if (stateFrame_ >= stateFrames_) stateFrame_ = 0;
    // Checked on each tick because doSetInfoToPlaySFX can change the name during the loop.
    // acceptName is not used here, as it would log a refusal on every tick.
    if (RoleVO::isPlainName(stateName_)) {
        if (SpriteFrame* frame = cachedFrame(effectFrameName(stateName_, kNoDirection, stateFrame_))) {
            StateSpr_->setDisplayFrame(frame);
        }
    }
    ++stateFrame_;
}

// Ends only the display: the states stay in StateSfxArray_, and a later doSetInfoToPlaySFX can
// mark the effect again.
void FightPlayer::doEndYunxuan() {
    unschedule(SCHEDULE_FN(FightPlayer::yunxuanEffect));
    if (StateSpr_) StateSpr_->setVisible(false);
    IsYunXuan_ = false;
}
