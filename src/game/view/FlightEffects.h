#pragma once
// What the award tiles after a fight and the evolve effect share: a node that flies
// on a curve from where it lies into a button, with a flash where it starts, a
// trail behind it and a flash where it arrives, and shrinks away there. The
// drift of the curve's control points comes from the engine's one random source.

#include "engine/base/Geometry.h"

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

namespace flight {

constexpr float kFlyTime = 1.5f;
constexpr float kFlyEaseRate = 0.75f;
constexpr float kShrinkDelay = 1.26f;
constexpr float kShrinkTime = 0.24f;
constexpr float kShrinkScale = 0.7f;
constexpr float kFadeTime = 0.2f;
constexpr float kFadeEaseRate = 0.8f;
constexpr float kFlashTime = 0.1f;
constexpr float kTrailTime = 2.3f;

constexpr const char* kFlashStartPlist = "particleplist/fight_report_trailstart.plist";
constexpr const char* kFlashEndPlist = "particleplist/fight_report_trailend.plist";
constexpr const char* kTrailPlist = "particleplist/fight_report_trailing.plist";

// A uniform pick from -spread to spread.
int drift(int spread);

// The curve through the two control points to `end` over 1.5 s, eased out, and the
// shrink to 0.7 in its last 0.24 s.
engine::FiniteTimeAction* flyAction(const engine::Point& control1, const engine::Point& control2,
                                    const engine::Point& end);
// The control points that bulge away from the end on the start's side, each
// drifted by up to `spread`.
void sideControls(const engine::Point& start, const engine::Point& end, int spread, engine::Point& control1,
                  engine::Point& control2);
// The shrink to a tenth and fade out, 0.2 s eased out.
engine::FiniteTimeAction* shrinkAway();

// A flash (`plist` of the two above) on `layer` where `node` stands now, gone when
// done; a missing node is asserted, a missing list shows nothing.
void addFlash(engine::Node* layer, engine::Node* node, const char* plist);
// The trail that follows `node` for 2.3 s, on `layer` behind its other children.
void addTrail(engine::Node* layer, engine::Node* node);

}  // namespace flight
