#pragma once
// The screen-message overlay and its layers. The view is a full-screen layer with
// no children or touches of its own; ScreenMsgController puts one layer per kind of
// message into it, found by a fixed tag and made on first use. Every layer but the
// evolve effect (EvolveEffectNode.h) is a queue (ce::CEScreenMsg): an item given to
// its addChild waits, and the layer's check shows the oldest when the layer is
// free, then the layer removes itself once everything it showed is gone.
//
// While screen messages are switched off (a battle runs) the queues keep their
// items waiting, but for the picture banners, the bulletin and the flowers, which
// show anyway. Items of the wrong kind are asserted and not shown.

#include "common/ce/CEView.h"
#include "ces/CEScreenMsg/CEScreenMsg.h"

namespace engine {
class ClipNode;
class FiniteTimeAction;
class NineSlice;
class Sprite;
}  // namespace engine
class AchievementNotificationItem;
class GridTileItem;

class ScreenMsgView : public CEView {
public:
    ENGINE_CREATE_FUNC(ScreenMsgView)
};

// The picture banners by type.
enum ImgMsgType {
    kImgMsgLevelUp = 1,
    kImgMsgTaskAccepted = 2,
    kImgMsgTaskCompleted = 3,
    kImgMsgRankUp = 4,
    kImgMsgBattleWon = 5,
    kImgMsgCheckIn = 6,
};

// Achievement toasts: each new one rises from a line below into place, the ones
// shown move up a line and the oldest beyond the item count leaves; a toast leaves
// by itself after the show time (5 s).
class ScreenAchievementMsg : public ce::CEScreenMsg {
public:
    static constexpr float kShowTime = 5.0f;
    static constexpr float kCheckInterval = 0.5f;

    static ScreenAchievementMsg* createWithItemCount(unsigned count, float lineHeight);
    virtual bool initWithItemCount(unsigned count, float lineHeight);
    void showMsgItem(engine::Node* item) override;

    void itemFadeIn(engine::Node* item);
    void itemMoveUp(engine::Node* item);
    void itemFadeOut(engine::Node* item);
    void palyParticleEffect(AchievementNotificationItem* item);
    void stopParticleEffect(AchievementNotificationItem* item);

    unsigned getItemCount() const { return itemCount_; }
    float getLineHeight() const { return lineHeight_; }

private:
    // Once the toast stands in place.
    void restartParticleOf(engine::Node* item);

    unsigned itemCount_ = 0;
    float lineHeight_ = 0;
};

// Effect labels: each pops up from a tenth of its size where it was placed, rises
// 40 points and fades away; one starts every 0.7 s at most, whatever still runs.
class ReportScreenMsg : public ce::CEScreenMsg {
public:
    static constexpr float kCheckInterval = 0.7f;

    ENGINE_CREATE_FUNC(ReportScreenMsg)
    bool init() override;
    void showMsgItem(engine::Node* label) override;
    engine::FiniteTimeAction* createFadeInOutAction();
};

// Award tiles after a fight: each drops, bounces, drifts right and then flies on a
// curve, with a trail, to the main screen's mercenary button (a tile tagged 6) or
// its portrait (any other tag); without the main screen it only pops, waits and
// shrinks away. A tile starts every 0.4 s.
class GridTileItemScreenMsg : public ce::CEScreenMsg {
public:
    static constexpr float kCheckInterval = 0.4f;
    static constexpr int kMercenaryTag = 6;

    ENGINE_CREATE_FUNC(GridTileItemScreenMsg)
    bool init() override;
    void showMsgItem(engine::Node* tile) override;

    engine::FiniteTimeAction* createFadeInAction();
    engine::FiniteTimeAction* createFadeOutAction();
    engine::FiniteTimeAction* createFlyAction(const engine::Point& start, const engine::Point& end);
    // The particle runs on this layer; the tile is the caller's node to follow.
    void createBlikStartParticle(engine::Node* tile);
    void createFlyParticle(engine::Node* tile);
    void createBlikParticle(engine::Node* tile);

private:
    // Where a tile of that tag flies, in this layer's space; false without a target.
    bool flightEnd(int tag, engine::Point& end) const;
};

// One picture banner: its picture over an additive light, made by type; the type
// picks the picture, the light's tint and the sound when it enters.
class ImgMsgItem : public engine::Node {
public:
    static ImgMsgItem* createWithType(int type);
    virtual bool initWithType(int type);
    void onEnter() override;

    virtual int getImgMsgType() const { return imgMsgType_; }
    virtual void setImgMsgType(int type) { imgMsgType_ = type; }
    virtual engine::Sprite* getLightSprite() const { return lightSprite_; }
    virtual void setLightSprite(engine::Sprite* sprite) { lightSprite_ = sprite; }
    virtual engine::Sprite* getMsgSprite() const { return msgSprite_; }
    virtual void setMsgSprite(engine::Sprite* sprite) { msgSprite_ = sprite; }

private:
    int imgMsgType_ = 0;
    engine::Sprite* lightSprite_ = nullptr;  // children
    engine::Sprite* msgSprite_ = nullptr;
};

// Picture banners, one after the other (the layer is busy while it shows one), also
// during battles. Each zooms in, flashes its light and leaves after 1.5 s.
class ImgScreenMsg : public ce::CEScreenMsg {
public:
    static constexpr float kShowTime = 1.5f;

    ENGINE_CREATE_FUNC(ImgScreenMsg)
    bool init() override;
    void showMsgItem(engine::Node* item) override;
    bool childrenIsRunningActions() const override;
};

// The bulletin: one line at a time scrolls from the right edge of a clipped strip
// to beyond its left edge, also during battles. The strip scales with the window
// width over 480; it goes when the last line has left.
class ScrollInfoScreenMsg : public ce::CEScreenMsg {
public:
    static constexpr float kDesignWidth = 480;
    static constexpr float kClipWidth = 210;
    static constexpr float kBackgroundWidth = 230;
    static constexpr float kStripHeight = 18;
    static constexpr float kSpeed = 20;

    ENGINE_CREATE_FUNC(ScrollInfoScreenMsg)
    bool init() override;
    void showMsgItem(engine::Node* label) override;
    bool childrenIsRunningActions() const override;
    void onEnter() override;
    void onExit() override;
    void moveInfoAction(float dt);

    engine::NineSlice* getBackground() const { return background_; }
    engine::ClipNode* getClip() const { return clip_; }
    engine::Node* getCurrentLabel() const { return currentLabel_; }
    float getClipWidth() const { return clipWidth_; }
    float getSpeed() const { return speed_; }

private:
    void _makeBG();

    engine::NineSlice* background_ = nullptr;  // children while a line scrolls
    engine::ClipNode* clip_ = nullptr;
    float clipWidth_ = kClipWidth;
    float backgroundWidth_ = kBackgroundWidth;
    float speed_ = kSpeed;
    engine::Node* currentLabel_ = nullptr;  // a child of the clip
    float endX_ = 0;
};

// Flower showers, one after the other, also during battles; each runs 4.5 s.
class SendFlowersScreenMsg : public ce::CEScreenMsg {
public:
    static constexpr float kShowerTime = 4.5f;

    ENGINE_CREATE_FUNC(SendFlowersScreenMsg)
    bool init() override;
    void showMsgItem(engine::Node* system) override;
    bool childrenIsRunningActions() const override;
};
