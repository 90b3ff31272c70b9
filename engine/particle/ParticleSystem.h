#pragma once
// A particle emitter read from a property list (the particle designer's format).
// Headless, no particle is simulated: a deterministic model tells how many are
// alive, and the emitter keeps its settings and the whole list for game code.
//
// The model:
// - The update is scheduled at priority 1 on creation and, like every node timer,
//   paused while the system is off the running scene: a system never added ages
//   and emits nothing.
// - While active it emits total / life particles per second, and the count is what
//   it emitted during the last life span (at most the total).
// - Drawn, each particle alive is a quad of the texture (rect) at its start size
//   and start colour, blended as the list says, spread over the position variance
//   around the system's origin by a fixed pattern: the same count draws the same
//   picture.
// - Past its duration (kDurationInfinity: never) it stops. Stopped for life + life
//   variance it is finished; with auto-remove on it then leaves its parent with
//   clean-up.
// - `resetSystem` starts it afresh: active, no particles, time from zero.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class Dictionary;
class Texture;

class ParticleSystem : public Node {
public:
    enum PositionType {
        // Particles stay where they were emitted in the world.
        kPositionTypeFree = 0,
        // Particles follow the system's parent.
        kPositionTypeRelative = 1,
        // Particles move with the system.
        kPositionTypeGrouped = 2,
    };
    static constexpr float kDurationInfinity = -1;

    ParticleSystem() = default;
    ~ParticleSystem() override;

    // None, with a log line, when the list is missing or holds nothing.
    static ParticleSystem* create(const std::string& plist);
    // Reads "maxParticles", "duration", "particleLifespan", "particleLifespanVariance",
    // "sourcePositionVariancex" and "sourcePositionVariancey", and loads the image
    // "textureFileName" when it lies beside the list or on the search paths (game
    // lists often name a sprite frame there instead, which the game sets itself).
    virtual bool initWithFile(const std::string& plist);

    // The list as read.
    Dictionary* getDictionary() const { return dictionary_; }
    const std::string& getTextureFileName() const { return textureFileName_; }

    unsigned getTotalParticles() const { return totalParticles_; }
    void setTotalParticles(unsigned total) { totalParticles_ = total; }
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getLife() const { return life_; }
    void setLife(float seconds) { life_ = seconds; }
    float getLifeVar() const { return lifeVar_; }
    void setLifeVar(float seconds) { lifeVar_ = seconds; }
    const Point& getPosVar() const { return posVar_; }
    void setPosVar(const Point& variance) { posVar_ = variance; }
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setAutoRemoveOnFinish(bool on) { autoRemoveOnFinish_ = on; }

    // Retained. The whole texture, or a rect of it (points) for the particles.
    void setTexture(Texture* texture);
    void setTextureWithRect(Texture* texture, const Rect& rect);
    Texture* getTexture() const { return texture_; }
    const Rect& getTextureRect() const { return textureRect_; }

    // Stops emitting; the particles alive live on.
    void stopSystem();
    void resetSystem();
    bool isActive() const { return active_; }
    // Stopped for life + life variance.
    bool isFinished() const;
    // Alive now, as of the last update.
    unsigned particleCount() const { return particleCount_; }
    // Since the last reset (or creation), counted by the updates.
    float getElapsed() const { return elapsed_; }

    // Game subclasses that override it call this one.
    void update(float dt) override;
    void draw() override;

    void describe(DumpFields& fields) const override;

private:
    unsigned countAlive() const;

    Dictionary* dictionary_ = nullptr;
    std::string textureFileName_;
    Texture* texture_ = nullptr;
    Rect textureRect_;
    unsigned totalParticles_ = 0;
    float duration_ = kDurationInfinity;
    float life_ = 0;
    float lifeVar_ = 0;
    Point posVar_;
    PositionType positionType_ = kPositionTypeFree;
    bool autoRemoveOnFinish_ = false;
    // How a particle is drawn: "startParticleSize" (points; none: the texture rect's
    // size), "startColor…" and "blendFunc…" of the list.
    float startSize_ = 0;
    Rgba startColor_;
    BlendFunc blendFunc_;

    bool active_ = true;
    float elapsed_ = 0;
    float stoppedAt_ = 0;  // the elapsed time when it stopped
    unsigned particleCount_ = 0;
};

}  // namespace engine
