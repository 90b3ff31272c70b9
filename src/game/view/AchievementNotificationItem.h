#pragma once
// The toast of an achievement just reached: its picture in a tile, its name and its
// points over a badge, queued by the screen-message overlay (ScreenAchievementMsg),
// which fades it in and out. Touching it runs its touch target (the shared displays
// open the achievement screen at the achievement's category and take the toast
// away). The achievement shown is the toast's user object.
//
// The toast is as big as its background, anchored at its centre. While in the
// running scene it takes touches one by one at priority -128 and claims those that
// begin on it; the target runs when such a touch also ends on it.

#include "ces/CEScreenMsg/CEScreenMsgItem.h"
#include "engine/event/TouchDispatcher.h"

class GridTileItem;
namespace ce {
class CELabelTTFStroke;
class CEParticleSystemQuad;
}  // namespace ce

class AchievementNotificationItem : public ce::CEScreenNodeItem, public engine::TargetedTouchDelegate {
public:
    static constexpr int kTouchPriority = -128;

    ENGINE_CREATE_FUNC(AchievementNotificationItem)
    bool init() override;

    // Children.
    virtual GridTileItem* getAchievementGTI() const { return achievementGTI_; }
    virtual ce::CELabelTTFStroke* getAchievementName() const { return achievementName_; }
    virtual ce::CELabelTTFStroke* getAchievementPoint() const { return achievementPoint_; }
    // Stopped until the toast stands in place; none without its particle list.
    virtual ce::CEParticleSystemQuad* getParticleEffect() const { return particleEffect_; }

    // The callback runs on the target with the toast when it is touched; a none
    // target touches nobody. The target is not retained.
    void setTouchTarget(engine::Object* target, engine::MenuFn callback);
    engine::Object* getTouchTarget() const { return touchTarget_; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    bool _isTouched(const engine::Touch* touch) const;

    GridTileItem* achievementGTI_ = nullptr;  // children
    ce::CELabelTTFStroke* achievementName_ = nullptr;
    ce::CELabelTTFStroke* achievementPoint_ = nullptr;
    ce::CEParticleSystemQuad* particleEffect_ = nullptr;
    engine::Object* touchTarget_ = nullptr;  // not retained
    engine::MenuFn touchCallback_ = nullptr;
};
