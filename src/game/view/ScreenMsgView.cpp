/*
 * Gives each message layer its own way of showing one item. The queue base hands the next item to
 * showMsgItem, which checks it, sets its start state and puts it on screen. Most items run an
 * action sequence that ends in their own removal; the bulletin line is moved by a scheduled
 * callback instead, and a flower shower removes itself when it finishes. Layers that show one item
 * at a time report themselves busy while a child is left, so an item that never went away would
 * hold up the queue behind it.
 */
#include "game/view/ScreenMsgView.h"

#include <vector>

#include "ces/CEButton/CEButton.h"
#include "ces/CEParticle/CEParticleSystemQuad.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/clip/ClipNode.h"
#include "engine/render/ShapeNode.h"
#include "engine/scene/Director.h"
#include "engine/sprite/NineSlice.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "game/controller/MainUIController.h"
#include "game/util/ViewManager.h"
#include "game/view/AchievementNotificationItem.h"
#include "game/view/FlightEffects.h"
#include "game/view/MainUIBtn.h"
#include "game/view/MainUIView.h"
#include "game/view/control/GridTileItem.h"
#include "utils/ZQUtils.h"

using engine::Point;

namespace {

constexpr float kEaseRate = 0.3f;

// An item of the wrong kind given to a layer: asserted, not shown.
template <class T>
T* itemOf(engine::Node* item) {
    // A null item fails here too, since casting null gives null. Callers must return on a null
    // result.
    T* typed = dynamic_cast<T*>(item);
    ENGINE_ASSERT(typed, "ScreenMsgView showMsgItem: the item is of the wrong kind");
    return typed;
}

// A copy of the layer's children, newest last: the walk may remove some.
std::vector<engine::Node*> childrenOf(engine::Node* layer) {
    std::vector<engine::Node*> children;
    for (engine::Object* child : *layer->getChildren()) children.push_back(static_cast<engine::Node*>(child));
    return children;
}

}  // namespace

// ---- achievement toasts

ScreenAchievementMsg* ScreenAchievementMsg::createWithItemCount(unsigned count, float lineHeight) {
    auto* layer = new ScreenAchievementMsg();
    return engine::autoreleased(layer, layer->initWithItemCount(count, lineHeight));
}

bool ScreenAchievementMsg::initWithItemCount(unsigned count, float lineHeight) {
    if (!CEScreenMsg::init()) return false;
    setShowTime(kShowTime);
    setCheckInterval(kCheckInterval);
    itemCount_ = count;
    // Serves both as the depth a new toast rises from and as the step the older ones move up, so
    // the new toast fills the line they clear.
    lineHeight_ = lineHeight;
    return true;
}

void ScreenAchievementMsg::showMsgItem(engine::Node* node) {
    // With no room for a toast the item is dropped without being shown.
    if (itemCount_ == 0) return;
    const std::vector<engine::Node*> shown = childrenOf(this);
    // From the newest to the oldest: the one that reaches index 0 leaves, the others
    // move up a line.
    int index = 1 - static_cast<int>(itemCount_);
    // With an item count of 3 and toasts A, B, C shown, C being the newest, the index runs -2, -1,
    // 0: C and B move up and A leaves. With a count of 1 it starts at 0, so the newest leaves at
    // once. A toast past index 0 is still fading out from an earlier push and is only moved along.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it, ++index) {
        if (index == 0) {
            itemFadeOut(*it);
        } else {
            itemMoveUp(*it);
        }
    }
    auto* toast = itemOf<AchievementNotificationItem>(node);
    if (!toast) return;
    // Lets the fades set on the toast reach its children, which would otherwise stay fully
    // visible.
    toast->setCascadeOpacityEnabled(true);
    itemFadeIn(toast);
    // A toast whose time runs out leaves through the same fade as one pushed out by newer toasts.
    presentTimed(toast, CALLN_FN(ScreenAchievementMsg::itemFadeOut));
}

// Puts the toast one line below its place and invisible, then raises it to the layer's origin. The
// callback comes last in the sequence, so the particles start only once the toast stands still.
void ScreenAchievementMsg::itemFadeIn(engine::Node* item) {
    item->setOpacity(0);
    item->setPosition(0, -lineHeight_);
    item->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseOut::create(engine::MoveTo::create(0.6f, Point()), kEaseRate),
                              engine::EaseOut::create(engine::FadeIn::create(0.6f), kEaseRate)),
        engine::CallFuncN::create(this, CALLN_FN(ScreenAchievementMsg::restartParticleOf))));
    ZQUtils::doPlayEffectMusic("levelup");
}

// The move is relative, so it works from whatever line the toast is on: with a line height of 30 a
// toast goes from 0 to 30, then to 60.
void ScreenAchievementMsg::itemMoveUp(engine::Node* item) {
    item->runAction(engine::EaseOut::create(engine::MoveBy::create(0.6f, Point(0, lineHeight_)), kEaseRate));
}

// Can be reached by the show time as well as by a push from newer toasts. Timers and running
// actions are stopped first; otherwise an unfinished rise would add to this move and a fade-in
// would work against the fade-out. A second call just starts the leaving again from where the
// toast is.
void ScreenAchievementMsg::itemFadeOut(engine::Node* item) {
    item->unscheduleAllSelectors();
    item->stopAllActions();
    if (auto* toast = dynamic_cast<AchievementNotificationItem*>(item)) stopParticleEffect(toast);
    item->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::EaseOut::create(engine::MoveBy::create(0.6f, Point(0, lineHeight_ * 2.3f)), 0.5f),
            engine::EaseOut::create(engine::FadeOut::create(0.6f), kEaseRate)),
        engine::RemoveSelf::create()));
}

void ScreenAchievementMsg::restartParticleOf(engine::Node* item) {
    if (auto* toast = dynamic_cast<AchievementNotificationItem*>(item)) palyParticleEffect(toast);
}

// Accepts a null toast and a toast without an effect, as does its counterpart below.
void ScreenAchievementMsg::palyParticleEffect(AchievementNotificationItem* item) {
    if (ce::CEParticleSystemQuad* effect = item ? item->getParticleEffect() : nullptr) effect->resetSystem();
}

void ScreenAchievementMsg::stopParticleEffect(AchievementNotificationItem* item) {
    if (ce::CEParticleSystemQuad* effect = item ? item->getParticleEffect() : nullptr) effect->stopSystem();
}

// ---- effect labels

bool ReportScreenMsg::init() {
    if (!CEScreenMsg::init()) return false;
    setCheckInterval(kCheckInterval);
    // A label runs for 2 s but the check comes every 0.7 s, so up to three labels overlap. Without
    // this each would wait for the one before.
    setShowWhileBusy(true);
    return true;
}

void ReportScreenMsg::showMsgItem(engine::Node* label) {
    if (!label) {
        ENGINE_ASSERT(false, "ScreenMsgView showMsgItem: no label");
        return;
    }
    // The label keeps the position its maker gave it; with this anchor that point becomes its
    // centre, and it grows from there.
    label->setAnchorPoint(Point(0.5f, 0.5f));
    label->setScale(0.1f);
    label->setOpacity(0);
    label->runAction(engine::Sequence::create(createFadeInOutAction(), engine::RemoveSelf::create()));
    // The call is qualified because the layer's own addChild would put the label back into the
    // queue instead of showing it. The other layers do the same.
    Node::addChild(label, 0);
}

// The pop takes 0.64 + 0.16 = 0.8 s, matching its fade-in, and the fade-out adds 1.2 s, which
// makes the 2 s of the rise. Keep both branches equally long, since the label is removed only when
// the longer one ends.
engine::FiniteTimeAction* ReportScreenMsg::createFadeInOutAction() {
    engine::FiniteTimeAction* pop = engine::Spawn::create(
        engine::Sequence::create(engine::EaseOut::create(engine::ScaleTo::create(0.64f, 1.8f), kEaseRate),
                                 engine::EaseIn::create(engine::ScaleTo::create(0.16f, 1.0f), kEaseRate)),
        engine::FadeIn::create(0.8f));
    return engine::Spawn::create(
        engine::EaseOut::create(engine::MoveBy::create(2.0f, Point(0, 40)), kEaseRate),
        engine::Sequence::create(pop, engine::EaseOut::create(engine::FadeOut::create(1.2f), kEaseRate)));
}

// ---- award tiles

bool GridTileItemScreenMsg::init() {
    if (!CEScreenMsg::init()) return false;
    setCheckInterval(kCheckInterval);
    // A tile's drop and wait alone take longer than the check interval, so tiles must be allowed
    // to overlap to keep their pace.
    setShowWhileBusy(true);
    return true;
}

// Leaves end untouched when it returns false, so the caller may use the point only on true.
bool GridTileItemScreenMsg::flightEnd(int tag, Point& end) const {
    // Only looks: a fight's awards never build the main screen.
    MainUIView* hud = viewOf(ViewManager::getInstance()->cachedMainUIController());
    if (!hud) return false;
    engine::Node* button = tag == kMercenaryTag ? static_cast<engine::Node*>(hud->getMercenaryBtn()) : hud->getHeaderBtn();
    if (!button) return false;
    const engine::Size& size = button->getContentSize();
    // Goes through world space because button and tile have different parents. A 40 x 20 button
    // gives its local centre (20, 10), which is then expressed in this layer's space, where the
    // tile moves.
    end = convertToNodeSpace(button->convertToWorldSpace(Point(size.width / 2, size.height / 2)));
    return true;
}

void GridTileItemScreenMsg::showMsgItem(engine::Node* node) {
    auto* tile = itemOf<GridTileItem>(node);
    if (!tile) return;
    tile->setAnchorPoint(Point(0.5f, 0.5f));
    const Point start = tile->getPosition();
    Point end;
    engine::Array* steps = engine::Array::create();
    steps->addObject(createFadeInAction());
    steps->addObject(engine::DelayTime::create(1.0f));
    // The target is looked up when the tile is shown, not when it takes off 0.55 + 1.0 = 1.55 s
    // later. The callbacks take no time, so the first flash and the trail begin together with the
    // flight, and the last flash comes on arrival.
    if (flightEnd(tile->getTag(), end)) {
        steps->addObject(engine::CallFuncN::create(this, CALLN_FN(GridTileItemScreenMsg::createBlikStartParticle)));
        steps->addObject(engine::CallFuncN::create(this, CALLN_FN(GridTileItemScreenMsg::createFlyParticle)));
        steps->addObject(createFlyAction(start, end));
        steps->addObject(engine::CallFuncN::create(this, CALLN_FN(GridTileItemScreenMsg::createBlikParticle)));
    }
    // Both paths end here, so a tile without a target still shrinks and removes itself.
    steps->addObject(createFadeOutAction());
    steps->addObject(engine::RemoveSelf::create());
    tile->runAction(engine::Sequence::create(steps));
    Node::addChild(tile, 0);
}

// Also plays the drop sound, at the moment the action is built, so call it only for a tile that is
// about to be shown.
engine::FiniteTimeAction* GridTileItemScreenMsg::createFadeInAction() {
    ZQUtils::doPlayEffectMusic("drop");
    // The remainder runs from 0 to 60, so the drift is between 90 and 30 points to the right.
    const float right = 90.0f - static_cast<float>(engine::Random::next() % 61);
    // Up 60 and down 100 leaves the tile 40 points below its start. The sideways move lasts 0.2 +
    // 0.35 = 0.55 s, so it ends together with the bounce.
    return engine::Spawn::create(
        engine::Sequence::create(engine::EaseIn::create(engine::MoveBy::create(0.2f, Point(0, 60)), 0.4f),
                                 engine::EaseBounceOut::create(engine::MoveBy::create(0.35f, Point(0, -100)))),
        engine::MoveBy::create(0.55f, Point(right, 0)));
}

engine::FiniteTimeAction* GridTileItemScreenMsg::createFlyAction(const Point& start, const Point& end) {
    Point control1;
    Point control2;
    // Fills in both control points. The start serves only to shape the curve; it is not passed on
    // to the flight itself.
    flight::sideControls(start, end, 60, control1, control2);
    return flight::flyAction(control1, control2, end);
}

engine::FiniteTimeAction* GridTileItemScreenMsg::createFadeOutAction() { return flight::shrinkAway(); }

void GridTileItemScreenMsg::createBlikStartParticle(engine::Node* tile) {
    flight::addFlash(this, tile, flight::kFlashStartPlist);
}

void GridTileItemScreenMsg::createFlyParticle(engine::Node* tile) { flight::addTrail(this, tile); }

void GridTileItemScreenMsg::createBlikParticle(engine::Node* tile) {
    flight::addFlash(this, tile, flight::kFlashEndPlist);
}

// ---- picture banners

namespace {

struct Banner {
    int type;
    const char* frame;
    engine::Rgb light;
    const char* sound;  // none: silent
};

const engine::Rgb kWarmLight{255, 220, 180};
// A new banner type needs a row here. A type without one gets no picture, tint or sound, yet its
// item still holds the layer for the full show time.
const Banner kBanners[] = {
    {kImgMsgLevelUp, "levelup.png", kWarmLight, "levelup"},
    {kImgMsgTaskAccepted, "acctask.png", {180, 255, 180}, nullptr},
    {kImgMsgTaskCompleted, "comtask.png", kWarmLight, "taskcompleted"},
    {kImgMsgRankUp, "rankup.png", kWarmLight, nullptr},
    {kImgMsgBattleWon, "battlewin.png", kWarmLight, nullptr},
    {kImgMsgCheckIn, "checkin.png", kWarmLight, "levelup"},
};

constexpr const char* kLightPicture = "particleplist/lightbg.png";

}  // namespace

ImgMsgItem* ImgMsgItem::createWithType(int type) {
    auto* item = new ImgMsgItem();
    return engine::autoreleased(item, item->initWithType(type));
}

bool ImgMsgItem::initWithType(int type) {
    if (!Node::init()) return false;
    imgMsgType_ = type;
    lightSprite_ = engine::Sprite::create(kLightPicture);
    if (!lightSprite_) {
        engine::warn("ImgMsgItem: no picture \"%s\"", kLightPicture);
        // An empty sprite stands in for the missing picture, so the code that tints and animates
        // the light needs no null check.
        lightSprite_ = engine::Sprite::create();
    }
    // Adds the light's colour to what is behind it, so black parts of the picture disappear.
    lightSprite_->setBlendFunc(engine::BlendFunc{engine::gl_blend::ONE, engine::gl_blend::ONE});
    msgSprite_ = engine::Sprite::create();
    // The light is added first so that the picture is drawn over it.
    addChild(lightSprite_);
    addChild(msgSprite_);
    return true;
}

// The type is looked up on entering, not on creation, so setImgMsgType still has effect until the
// item is added. Entering again plays the sound again.
void ImgMsgItem::onEnter() {
    Node::onEnter();
    for (const Banner& banner : kBanners) {
        if (banner.type != imgMsgType_) continue;
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(banner.frame)) {
            msgSprite_->setDisplayFrame(frame);
        } else {
            // Only the picture is lost here; the tint and the sound still follow.
            engine::warn("ImgMsgItem: no frame \"%s\"", banner.frame);
        }
        lightSprite_->setColor(banner.light);
        if (banner.sound) ZQUtils::doPlayEffectMusic(banner.sound);
        return;
    }
}

bool ImgScreenMsg::init() {
    if (!CEScreenMsg::init()) return false;
    setForceShow(true);
    return true;
}

// Any child counts as busy, so the next banner waits until the last one has removed itself.
bool ImgScreenMsg::childrenIsRunningActions() const { return getChildrenCount() > 0; }

// Three sequences run side by side and each lasts 1.5 s: the picture 0.3 + 0.7 + 0.5, the light
// 0.3 + 0.15 + 0.25 + 0.8, and the item's own wait. Change them together with kShowTime, or the
// removal cuts a fade short.
void ImgScreenMsg::showMsgItem(engine::Node* node) {
    auto* item = itemOf<ImgMsgItem>(node);
    if (!item) return;
    constexpr float kRate = 0.2f;
    engine::Sprite* picture = item->getMsgSprite();
    picture->setOpacity(0);
    picture->setScale(4);
    picture->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::EaseOut::create(engine::ScaleTo::create(0.3f, 1), kRate),
                              engine::EaseOut::create(engine::FadeIn::create(0.3f), kRate)),
        engine::DelayTime::create(0.7f), engine::FadeOut::create(0.5f)));
    engine::Sprite* light = item->getLightSprite();
    light->setOpacity(0);
    light->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3f),
        engine::Spawn::create(engine::ScaleTo::create(0.15f, 3), engine::FadeIn::create(0.15f)),
        engine::DelayTime::create(0.25f), engine::FadeOut::create(0.8f)));
    // Removing the item takes both sprites with it.
    item->runAction(engine::Sequence::create(engine::DelayTime::create(kShowTime), engine::RemoveSelf::create()));
    Node::addChild(item, 0);
}

// ---- the bulletin

namespace {
constexpr const char* kStripFrame = "scroll_bg_9scale.png";
}  // namespace

bool ScrollInfoScreenMsg::init() {
    if (!CEScreenMsg::init()) return false;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // A window 960 wide gives a scale of 2: clip 420, background 460, speed 40. Clip and speed
    // grow alike, so the empty strip is crossed in the same time on every width. The strip's
    // height is not scaled.
    const float scale = window.width / kDesignWidth;
    backgroundWidth_ = kBackgroundWidth * scale;
    clipWidth_ = kClipWidth * scale;
    speed_ = kSpeed * scale;
    setContentSize(window);
    setAnchorPoint(Point(0.5f, 0.5f));
    // Needs the scaled widths and the content size, so it must come after them.
    _makeBG();
    setClearOnExit(false);
    setForceShow(true);
    return true;
}

// Builds the strip and the clip as separate children, so a missing background frame still leaves a
// working clip. The clip's higher order draws the text over the strip.
void ScrollInfoScreenMsg::_makeBG() {
    const Point centre(getContentSize().width / 2, getContentSize().height / 2);
    background_ = engine::NineSlice::createWithSpriteFrameName(kStripFrame);
    if (background_) {
        background_->setContentSize(engine::Size(backgroundWidth_, kStripHeight));
        background_->setAnchorPoint(Point(0.5f, 0.5f));
        background_->setPosition(centre);
        Node::addChild(background_, 0);
    } else {
        engine::warn("ScrollInfoScreenMsg: no frame \"%s\"", kStripFrame);
    }
    engine::ShapeNode* stencil = engine::ShapeNode::create();
    // The stencil covers the clip's own area from its lower left corner. At scale 1 it is 210 wide
    // against 230 for the background, so the text stops 10 points short of each end.
    const Point corners[] = {Point(0, 0), Point(clipWidth_, 0), Point(clipWidth_, kStripHeight),
                             Point(0, kStripHeight)};
    const engine::ColorF white(1, 1, 1, 1);
    stencil->drawPolygon(corners, 4, white, 0, white);
    clip_ = engine::ClipNode::create(stencil);
    clip_->setContentSize(engine::Size(clipWidth_, kStripHeight));
    clip_->setAnchorPoint(Point(0.5f, 0.5f));
    clip_->setPosition(centre);
    Node::addChild(clip_, 10);
}

// Counts the clip's children, not the layer's: the strip is itself a child of the layer and would
// make it look busy between lines.
bool ScrollInfoScreenMsg::childrenIsRunningActions() const { return clip_ && clip_->getChildrenCount() > 0; }

void ScrollInfoScreenMsg::showMsgItem(engine::Node* label) {
    if (!label) {
        ENGINE_ASSERT(false, "ScreenMsgView showMsgItem: no bulletin line");
        return;
    }
    // The strip went with the last line.
    if (!clip_) _makeBG();
    currentLabel_ = label;
    label->setAnchorPoint(Point(0, 0.5f));
    label->setPosition(Point(clipWidth_, kStripHeight / 2));
    endX_ = -label->getContentSize().width;
    clip_->addChild(label);
}

void ScrollInfoScreenMsg::onEnter() {
    CEScreenMsg::onEnter();
    // The exit stops the callback, so every entry has to schedule it again.
    schedule(SCHEDULE_FN(ScrollInfoScreenMsg::moveInfoAction));
}

void ScrollInfoScreenMsg::onExit() {
    unschedule(SCHEDULE_FN(ScrollInfoScreenMsg::moveInfoAction));
    CEScreenMsg::onExit();
}

void ScrollInfoScreenMsg::moveInfoAction(float dt) {
    if (!currentLabel_) return;
    if (currentLabel_->getPositionX() < endX_) {
        // The removal can free the label, so the pointer is cleared at once; the null also stops
        // further moves until the next line is shown.
        currentLabel_->removeFromParentAndCleanup(true);
        currentLabel_ = nullptr;
        // The strip stays up while lines are waiting, so it does not vanish between them. When it
        // goes, both pointers must be cleared: the null clip tells showMsgItem to build a new
        // strip and marks the layer as free.
        if (queuedCount() == 0) {
            if (background_) background_->removeFromParentAndCleanup(true);
            clip_->removeFromParentAndCleanup(true);
            background_ = nullptr;
            clip_ = nullptr;
        }
        return;
    }
    currentLabel_->setPositionX(currentLabel_->getPositionX() - speed_ * dt);
}

// ---- flowers

bool SendFlowersScreenMsg::init() {
    if (!CEScreenMsg::init()) return false;
    setClearOnExit(false);
    setForceShow(true);
    return true;
}

// Showers stay children until they finish, so a second one waits for the first to go.
bool SendFlowersScreenMsg::childrenIsRunningActions() const { return getChildrenCount() > 0; }

void SendFlowersScreenMsg::showMsgItem(engine::Node* node) {
    auto* system = itemOf<ce::CEParticleSystemQuad>(node);
    if (!system) return;
    system->setPosition(Point());
    system->resetSystem();
    system->setDuration(kShowerTime);
    // Nothing else here takes the shower away. Without this it would remain a child and the layer
    // would stay busy for good.
    system->setAutoRemoveOnFinish(true);
    Node::addChild(system, 0);
}
