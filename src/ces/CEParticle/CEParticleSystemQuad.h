#pragma once
// Particle effects of the widget library, read from particle property lists:
//
// - CEParticleSystemQuad runs only while it is in the running scene: its per-frame
//   update is scheduled when it enters and taken off when it leaves, so a system
//   that was never added neither ages nor emits.
// - CEFollowingParticle puts itself, every frame, where its target node's anchor
//   point lies, whichever parent either of them has.
// - CERotatingParticle circles a centre point once in 1.44 s (starting to the right
//   of it and going through the bottom, the left and the top), pauses 1.0 s without
//   emitting, and starts again.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/particle/ParticleSystem.h"

namespace ce {

class CEParticleSystemQuad : public engine::ParticleSystem {
public:
    // None when the list is missing or holds nothing.
    static CEParticleSystemQuad* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile) override;

    // The particles take the texture and rectangle of a sprite frame; an unknown
    // frame is asserted and leaves the texture as it was.
    void setTextureWithFrameName(const std::string& frameName);

    void onEnter() override;
    void onExit() override;
};

class CEFollowingParticle : public CEParticleSystemQuad {
public:
    static CEFollowingParticle* create(const std::string& plistFile, engine::Node* targetNode);
    virtual bool initWithFile(const std::string& plistFile, engine::Node* targetNode);
    ~CEFollowingParticle() override;

    // Retained; none stops the following.
    virtual engine::Node* getTargetNode() const { return targetNode_; }
    virtual void setTargetNode(engine::Node* node) { engine::assignRetained(targetNode_, node); }
    // Kept for the caller; the following does not use it.
    virtual const engine::Point& getCenterPoint() const { return centerPoint_; }
    virtual void setCenterPoint(const engine::Point& point) { centerPoint_ = point; }

    void update(float dt) override;

private:
    engine::Node* targetNode_ = nullptr;
    engine::Point centerPoint_;
};

class CERotatingParticle : public CEParticleSystemQuad {
public:
    // Starts at the angle of 90 degrees, to the right of the centre (0, 0).
    static CERotatingParticle* create(const std::string& plistFile, float radius);
    virtual bool initWithFile(const std::string& plistFile, float radius);

    virtual float getRadius() const { return radius_; }
    virtual void setRadius(float radius) { radius_ = radius; }
    virtual const engine::Point& getCenterPoint() const { return centerPoint_; }
    virtual void setCenterPoint(const engine::Point& point) { centerPoint_ = point; }

    // Degrees, 90 at the start of each circle.
    float getAngle() const { return angle_; }
    // False during the pause after a circle.
    bool isCircling() const { return running_; }

    // After the pause: the next circle, from the start.
    void replayParticle(float dt);

    void update(float dt) override;
    void onEnter() override;
    // Also drops a pending replay.
    void onExit() override;

private:
    float radius_ = 0;
    engine::Point centerPoint_;
    float angle_ = 90;
    bool running_ = true;
};

}  // namespace ce
