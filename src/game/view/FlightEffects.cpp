/*
 * Supplies the pieces of a node's flight: the curve's control points, the flight and final shrink
 * as actions, and the particles around it. Nothing here runs an action or keeps state; the caller
 * runs what is returned and orders the steps, while the particles are added to the layer at once
 * and set to remove themselves.
 */
#include "game/view/FlightEffects.h"

#include "ces/CEParticle/CEParticleSystemQuad.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace flight {

// Spread 3 gives a span of 7, so the remainder runs from 0 to 6 and the result from 3 to -3. The
// spread must not be negative; 0 gives a span of 1 and no drift.
int drift(int spread) {
    const uint32_t span = static_cast<uint32_t>(2 * spread + 1);
    return spread - static_cast<int>(engine::Random::next() % span);
}

engine::FiniteTimeAction* flyAction(const engine::Point& control1, const engine::Point& control2,
                                    const engine::Point& end) {
    // The delay of 1.26 s and the shrink of 0.24 s add up to the 1.5 s flight, so both branches
    // end together. Change these times as a set.
    return engine::Spawn::create(
        engine::EaseOut::create(engine::BezierTo::create(kFlyTime, control1, control2, end), kFlyEaseRate),
        engine::Sequence::create(engine::DelayTime::create(kShrinkDelay),
                                 engine::ScaleTo::create(kShrinkTime, kShrinkScale)));
}

void sideControls(const engine::Point& start, const engine::Point& end, int spread, engine::Point& control1,
                  engine::Point& control2) {
    // The first point mirrors the end's x across the start. Without drift, start (100, 50) and end
    // (160, 20) give (40, 50) and then (100, 20).
    control1 = engine::Point(2 * start.x - end.x + drift(spread), start.y + drift(spread));
    control2 = engine::Point(start.x + drift(spread), end.y + drift(spread));
}

engine::FiniteTimeAction* shrinkAway() {
    // The target scale is absolute: a node left at 0.7 by flyAction goes to 0.1, not to a tenth of
    // 0.7.
    return engine::Spawn::create(engine::EaseOut::create(engine::ScaleTo::create(kFadeTime, 0.1f), kFadeEaseRate),
                                 engine::EaseOut::create(engine::FadeOut::create(kFadeTime), kFadeEaseRate));
}

void addFlash(engine::Node* layer, engine::Node* node, const char* plist) {
    ENGINE_ASSERT(node, "a flash needs the node it starts from");
    if (!node || !layer) return;
    ce::CEParticleSystemQuad* flash = ce::CEParticleSystemQuad::create(plist);
    if (!flash) return;
    flash->setDuration(kFlashTime);
    flash->setAutoRemoveOnFinish(true);
    // The position is taken once and used unconverted, so `node` must be placed in the same
    // coordinates as the children of `layer`.
    flash->setPosition(node->getPosition());
    layer->addChild(flash, 0);
}

void addTrail(engine::Node* layer, engine::Node* node) {
    if (!node || !layer) return;
    ce::CEFollowingParticle* trail = ce::CEFollowingParticle::create(kTrailPlist, node);
    if (!trail) return;
    // At 2.3 s the trail's duration outlasts the 1.5 s flight by 0.8 s.
    trail->setDuration(kTrailTime);
    trail->setAutoRemoveOnFinish(true);
    layer->addChild(trail, -1);
}

}  // namespace flight
