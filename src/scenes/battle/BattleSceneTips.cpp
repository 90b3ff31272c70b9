// The battle scene's number tips over the fighters an action takes, the screen's
// shake, and the names floating over the actors.

#include <algorithm>
#include <cmath>

#include "ces/CELabel/CELabelTTFStroke.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/text/CharMapLabel.h"
#include "game/util/GameUtil.h"
#include "scenes/battle/BattleScene.h"

using engine::Array;
using engine::Point;

namespace {

// The tips' character maps: cells of 32 x 70 points from the space on.
constexpr unsigned kGlyphWidth = 32;
constexpr unsigned kGlyphHeight = 70;
constexpr unsigned kFirstGlyph = ' ';
// The spacing of the tips of one group and between groups (seconds).
constexpr float kTipSpacing = 0.1f;
// A tip's pop, rise and fade once the first tip has been shown (seconds).
constexpr float kTipPop = 0.2f;
constexpr float kTipRise = 0.1f;
constexpr float kTipFade = 0.8f;
constexpr float kTipHold = 0.3f;
// A tip rises this far, or further over a tip just shown at the same x.
constexpr float kRise = 30;
constexpr float kHigherRise = 45;
constexpr float kSmallTipScale = 0.4f;
constexpr float kSmallTipPop = 2.0f;
constexpr float kTipPopFactor = 1.5f;
// The screen's shake: twelve steps around its place, then back.
constexpr float kShakeStep = 0.03f;
constexpr float kShakeBack = 0.01f;
const Point kShakeOffsets[] = {{-3, 0}, {0, -3}, {3, 0}, {0, 3}, {-2, -2}, {2, 2},
                               {-2, -2}, {2, 2},  {-1, 0}, {0, -1}, {1, 0}, {0, 1}};
// The floating names.
constexpr float kNameSize = 12;
constexpr const char* kNameFont = "ArialRoundedMTBold";
constexpr float kNameFade = 0.5f;

}  // namespace

engine::CharMapLabel* BattleScene::doCreatTipsLabel(const std::string& text, float scale, const Point& position,
                                                    const std::string& font) {
    engine::CharMapLabel* label = engine::CharMapLabel::create(text, font, kGlyphWidth, kGlyphHeight, kFirstGlyph);
    if (!label) {
        // Each failing name is stored once, so a map that cannot be read gives one warning however
        // many tips ask for it; the null result still comes back every time, and addTip then
        // leaves the tip out.
        if (std::find(missingFonts_.begin(), missingFonts_.end(), font) == missingFonts_.end()) {
            missingFonts_.push_back(font);
            engine::warn("BattleScene: the tips' character map \"%s\" cannot be read; its tips do not show",
                         font.c_str());
        }
        return nullptr;
    }
    label->setScale(scale);
    label->setPosition(position);
    return label;
}

void BattleScene::addTip(Array* group, const std::string& text, float scale, const Point& at, const char* font) {
    if (engine::CharMapLabel* label = doCreatTipsLabel(text, scale, at, font)) group->addObject(label);
}

void BattleScene::doPushTips(float) {
    // Drops a call still waiting, so that calling this directly while the timer is set leaves one
    // chain running, not two.
    unschedule(SCHEDULE_FN(BattleScene::doPushTips));
    auto* group = tipsList_->count() > 0 ? dynamic_cast<Array*>(tipsList_->objectAtIndex(0)) : nullptr;
    if (!group) {
        tipsList_->removeAllObjects();
        setPosition(0, 0);
        return;
    }
    if (group->count() > 0) {
        // The scene takes the label as a child before the group lets go of it; the other way
        // round, the group's reference could be the last one.
        if (auto* label = dynamic_cast<engine::CharMapLabel*>(group->objectAtIndex(0))) onPlayerTips(label);
        group->removeObjectAtIndex(0);
    }
    // An empty group, such as one whose labels could not be made, is dropped here too and costs
    // one interval.
    if (group->count() == 0) tipsList_->removeObjectAtIndex(0);
    scheduleOnce(SCHEDULE_FN(BattleScene::doPushTips), kTipSpacing);
}

void BattleScene::onPlayerTips(engine::CharMapLabel* label) {
    label->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(label, kTipZOrder);
    popTime_ = kTipPop;
    riseTime_ = kTipRise;
    fadeTime_ = kTipFade;
    // ScaleBy multiplies the scale the label already has: 0.4 pops to 0.8, while 1 pops to 1.5.
    // Scales are floats, hence the tolerance.
    const float pop = std::fabs(label->getScale() - kSmallTipScale) < 1e-4f ? kSmallTipPop : kTipPopFactor;
    if (shakePending_) {
        shakePending_ = false;
        shake();
    }
    const Point at(std::trunc(label->getPosition().x), std::trunc(label->getPosition().y));
    label->setPosition(at);
    float rise = kRise;
    // Truncated x values make this test exact. A match clears lastTipX_, so successive tips at x
    // 100 rise 30, 45, 30, 45 and neighbours end at different heights.
    if (static_cast<int>(at.x) == lastTipX_) {
        rise = kHigherRise;
        lastTipX_ = 0;
    } else {
        lastTipX_ = static_cast<int>(at.x);
    }
    // The rise and the pop start together, and the Spawn ends with the longer one at 0.2 s; hold
    // and fade bring the label's life to 1.3 s, so tips started 0.1 s apart overlap.
    label->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(riseTime_, Point(at.x, at.y + rise)),
                              engine::ScaleBy::create(popTime_, pop)),
        engine::DelayTime::create(kTipHold), engine::FadeOut::create(fadeTime_),
        engine::CallFuncN::create(this, CALLN_FN(BattleScene::doPushTipsCall))));
}

void BattleScene::doPushTipsCall(engine::Node* label) {
    if (label) label->removeFromParent();
}

void BattleScene::shake() {
    const Point home = getPosition();
    std::vector<engine::FiniteTimeAction*> steps;
    // Each target is measured from home, not from the step before, so the offsets do not add up.
    // The whole run takes 12 x 0.03 + 0.01 = 0.37 s.
    for (const Point& offset : kShakeOffsets) steps.push_back(engine::MoveTo::create(kShakeStep, home + offset));
    steps.push_back(engine::MoveTo::create(kShakeBack, home));
    runAction(engine::Sequence::createWithActions(steps));
}

void BattleScene::onPlayerTextEffect(const std::string& text, const Point& position, const engine::Rgb& colour) {
    if (text.empty()) return;
    ce::CELabelTTFStroke* label =
        GameUtil::createBoldStrokeLabel(text, kNameSize, engine::Rgb(255, 255, 255), kNameFont);
    if (!label) return;
    addChild(label, kNameZOrder);
    label->setPosition(position);
    label->setColor(colour);
    // Scaling by 1 changes nothing, so the first step is a wait of popTime_, which onPlayerTips
    // also sets. The move then only drops the fraction of x: 100.6 becomes 100.
    label->runAction(engine::Sequence::create(
        engine::ScaleBy::create(popTime_, 1.0f),
        engine::MoveTo::create(popTime_, Point(std::trunc(position.x), position.y)),
        engine::FadeOut::create(kNameFade), engine::CallFuncN::create(this, CALLN_FN(BattleScene::doTextEffectCall))));
}

void BattleScene::doTextEffectCall(engine::Node* label) {
    if (label) label->removeFromParent();
}
