/*
 * Drives three particle effects through the engine's scene callbacks and a per-frame update. The
 * base class ties that update to being in the scene, and the two subclasses add a movement step in
 * front of it: one copies a target node's place, the other computes a point on a circle. Both set
 * the position first, so the base step of the same frame already works with it. The circling
 * effect also alternates between running and pausing, through a flag and a one-shot timer.
 */
#include "ces/CEParticle/CEParticleSystemQuad.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace ce {

namespace {

constexpr int kUpdatePriority = 1;
// Degrees per second: one circle in 1.44 s.
constexpr float kTurnSpeed = 250;
constexpr float kStartAngle = 90;
// One full circle after the start.
constexpr float kEndAngle = kStartAngle + 360;
constexpr float kReplayDelay = 1.0f;

}  // namespace

// ---- CEParticleSystemQuad

CEParticleSystemQuad* CEParticleSystemQuad::create(const std::string& plistFile) {
    CEParticleSystemQuad* system = new CEParticleSystemQuad();
    return engine::autoreleased(system, system->initWithFile(plistFile));
}

bool CEParticleSystemQuad::initWithFile(const std::string& plistFile) {
    if (!ParticleSystem::initWithFile(plistFile)) return false;
    // Scheduled only while in the scene.
    unscheduleUpdate();
    return true;
}

void CEParticleSystemQuad::setTextureWithFrameName(const std::string& frameName) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    ENGINE_ASSERT(frame, "setTextureWithFrameName");
    if (frame) setTextureWithRect(frame->getTexture(), frame->getRect());
}

void CEParticleSystemQuad::onEnter() {
    ParticleSystem::onEnter();
    scheduleUpdateWithPriority(kUpdatePriority);
}

void CEParticleSystemQuad::onExit() {
    unscheduleUpdate();
    ParticleSystem::onExit();
}

// ---- CEFollowingParticle

CEFollowingParticle* CEFollowingParticle::create(const std::string& plistFile, engine::Node* targetNode) {
    CEFollowingParticle* system = new CEFollowingParticle();
    return engine::autoreleased(system, system->initWithFile(plistFile, targetNode));
}

bool CEFollowingParticle::initWithFile(const std::string& plistFile, engine::Node* targetNode) {
    if (!CEParticleSystemQuad::initWithFile(plistFile)) return false;
    // The setter retains the target; the destructor gives that reference back.
    setTargetNode(targetNode);
    return true;
}

CEFollowingParticle::~CEFollowingParticle() { engine::safeRelease(targetNode_); }

void CEFollowingParticle::update(float dt) {
    // World space is the common ground between the two nodes, and a position is measured in the
    // parent's space, hence both a target and a parent are needed. Lacking either, the effect
    // stays where it is and still updates.
    if (targetNode_ && getParent()) {
        const engine::Point world = targetNode_->convertToWorldSpace(targetNode_->getAnchorPointInPoints());
        setPosition(getParent()->convertToNodeSpace(world));
    }
    CEParticleSystemQuad::update(dt);
}

// ---- CERotatingParticle

CERotatingParticle* CERotatingParticle::create(const std::string& plistFile, float radius) {
    CERotatingParticle* system = new CERotatingParticle();
    return engine::autoreleased(system, system->initWithFile(plistFile, radius));
}

bool CERotatingParticle::initWithFile(const std::string& plistFile, float radius) {
    if (!CEParticleSystemQuad::initWithFile(plistFile)) return false;
    radius_ = radius;
    // Creation puts the centre at (0, 0), so another centre has to be set afterwards.
    centerPoint_ = engine::Point();
    angle_ = kStartAngle;
    return true;
}

void CERotatingParticle::update(float dt) {
    if (running_) {
        angle_ += kTurnSpeed * dt;
        // Sine gives x and cosine gives y, so 90 degrees is (radius, 0) and 180 is (0, -radius). A
        // step past 450 is not drawn: from 448, a frame of 0.02 s adds 5 and gives 453, which
        // begins the pause at the last position.
        if (angle_ <= kEndAngle) {
            const float radians = engine::degreesToRadians(angle_);
            setPosition(centerPoint_.x + radius_ * std::sin(radians), centerPoint_.y + radius_ * std::cos(radians));
        } else {
            stopSystem();
            running_ = false;
            scheduleOnce(SCHEDULE_FN(CERotatingParticle::replayParticle), kReplayDelay);
        }
    }
    CEParticleSystemQuad::update(dt);
}

void CERotatingParticle::replayParticle(float) {
    running_ = true;
    angle_ = kStartAngle;
    resetSystem();
}

void CERotatingParticle::onEnter() {
    // The angle is kept, so an effect that left in mid-circle goes on from there. One that left
    // during the pause still has an angle above 450; its first update stops it again and schedules
    // a new replay, so the pause starts over.
    running_ = true;
    CEParticleSystemQuad::onEnter();
}

void CERotatingParticle::onExit() {
    unscheduleAllSelectors();
    CEParticleSystemQuad::onExit();
}

}  // namespace ce
