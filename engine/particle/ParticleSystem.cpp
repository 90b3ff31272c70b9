/*
 * Derives an emitter's population from elapsed time alone, with no state per particle. Loading
 * copies the list's settings into fields and schedules the update; each update advances the clock,
 * ends emission at the duration and stores the count that draw later turns into quads. Stopping
 * records its moment in stoppedAt_, from which both the count and the finished test are measured.
 */
#include "engine/particle/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/ContentScale.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"

namespace engine {

namespace {

// Counts that land on a whole number through float sums must not fall just below it.
constexpr float kCountTolerance = 1e-4f;

float number(const Dictionary* list, const char* key, float fallback) {
    // A missing key and a value that is not a string both end as null here and give the fallback.
    const String* value = dynamic_cast<const String*>(list->objectForKey(key));
    return value ? value->floatValue() : fallback;
}

// The image beside the list, else on the search paths; empty when neither has it.
std::string findImage(const std::string& name, const std::string& plist) {
    if (name.empty()) return std::string();
    Files* files = Files::getInstance();
    std::string beside;
    // A false result ends the search: the search paths are not tried for such a name.
    if (!files->besideDataFile(name, plist, "particle texture", beside)) return std::string();
    if (files->isFileExist(beside)) return beside;
    const std::string found = files->fullPath(name);
    return files->isFileExist(found) ? found : std::string();
}

}  // namespace

ParticleSystem::~ParticleSystem() {
    safeRelease(dictionary_);
    safeRelease(texture_);
}

ParticleSystem* ParticleSystem::create(const std::string& plist) {
    ParticleSystem* system = new ParticleSystem();
    return autoreleased(system, system->initWithFile(plist));
}

bool ParticleSystem::initWithFile(const std::string& plist) {
    Files* files = Files::getInstance();
    const std::string path = files->fullPath(plist);
    if (!files->isFileExist(path)) {
        log("ParticleSystem: cannot read \"%s\"", plist.c_str());
        return false;
    }
    Dictionary* list = files->readDictionary(path);
    if (list->count() == 0) {
        log("ParticleSystem: \"%s\" holds no settings", plist.c_str());
        return false;
    }
    if (!Node::init()) return false;
    assignRetained(dictionary_, list);
    totalParticles_ = clampToUnsigned(number(list, "maxParticles", 0));
    duration_ = number(list, "duration", kDurationInfinity);
    life_ = number(list, "particleLifespan", 0);
    lifeVar_ = number(list, "particleLifespanVariance", 0);
    posVar_ = Point(number(list, "sourcePositionVariancex", 0), number(list, "sourcePositionVariancey", 0));
    // A negative size becomes 0, which draw takes as "use the texture rect's size".
    startSize_ = std::max(number(list, "startParticleSize", 0), 0.0f);
    auto channel = [list](const char* key) {
        // Maps 0..1 to a byte, rounding to nearest: 0.5 gives 127.5 and so 128. A channel the list
        // lacks counts as 1, so a list without colours draws opaque white.
        return static_cast<uint8_t>(std::lround(std::clamp(number(list, key, 1), 0.0f, 1.0f) * 255));
    };
    startColor_ = Rgba(channel("startColorRed"), channel("startColorGreen"), channel("startColorBlue"),
                       channel("startColorAlpha"));
    blendFunc_ = BlendFunc{static_cast<unsigned>(number(list, "blendFuncSource", gl_blend::ONE)),
                           static_cast<unsigned>(number(list, "blendFuncDestination", gl_blend::ONE_MINUS_SRC_ALPHA))};
    textureFileName_ = list->valueForKey("textureFileName")->str();
    const std::string image = findImage(textureFileName_, path);
    // Finding no image is no failure: the system still loads and counts its particles, but draws
    // nothing until a texture is set.
    if (!image.empty()) setTexture(TextureCache::getInstance()->addImage(image));
    scheduleUpdateWithPriority(1);
    return true;
}

void ParticleSystem::setTexture(Texture* texture) {
    setTextureWithRect(texture, texture ? Rect(Point(), texture->getContentSize()) : Rect());
}

void ParticleSystem::setTextureWithRect(Texture* texture, const Rect& rect) {
    assignRetained(texture_, texture);
    textureRect_ = rect;
}

void ParticleSystem::stopSystem() {
    // A second stop must not move stoppedAt_, or the system would finish later and the count would
    // take in time without emission.
    if (!active_) return;
    active_ = false;
    stoppedAt_ = elapsed_;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    stoppedAt_ = 0;
    particleCount_ = 0;
}

// The variance matters only here, not in the count: stopped at 5 s with life 2 and variance 0.5,
// the count reaches 0 at 7 s but the system is finished at 7.5 s.
bool ParticleSystem::isFinished() const { return !active_ && elapsed_ - stoppedAt_ >= life_ + lifeVar_; }

// Counts what was emitted in the part of the last life span during which the system was active.
// With total 100 and life 2, at 5 s the window is 5 - 3 = 2 s, giving 100; stopped at 5 s, at 6 s
// it is 5 - 4 = 1 s, giving 50, and from 7 s on it is empty. The early return also guards the
// division by life.
unsigned ParticleSystem::countAlive() const {
    if (life_ <= 0) return 0;
    const float emittedUntil = active_ ? elapsed_ : stoppedAt_;
    const float window = emittedUntil - std::max(0.0f, elapsed_ - life_);
    if (window <= 0) return 0;
    const float emitted = std::floor(totalParticles_ / life_ * window + kCountTolerance);
    return std::min(totalParticles_, clampToUnsigned(emitted));
}

void ParticleSystem::update(float dt) {
    elapsed_ += dt;
    // A negative duration never ends, while 0 ends at the first update.
    if (active_ && duration_ >= 0 && elapsed_ >= duration_) {
        active_ = false;
        // The duration, not the elapsed time, so a long frame emits nothing extra: with duration
        // 1, a step from 0.95 to 1.05 s still stops at 1.
        stoppedAt_ = duration_;
    }
    particleCount_ = countAlive();
    // Must stay last: leaving the parent may drop the final reference to this system, after which
    // no member may be touched.
    if (autoRemoveOnFinish_ && isFinished() && getParent()) removeFromParentAndCleanup(true);
}

namespace {

// A fixed spread in [−1, 1] for particle i on one axis (a hash, not a simulation).
float spread(unsigned i, unsigned axis) {
    uint32_t h = i * 2654435761u + axis * 40503u + 12345u;
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    // The low 16 bits cover 0 to 65535, so the ends map to exactly -1 and 1.
    return static_cast<float>(h & 0xFFFF) / 32767.5f - 1.0f;
}

}  // namespace

void ParticleSystem::draw() {
    Node::draw();
    Renderer* renderer = Renderer::current();
    const Image* image = texture_ ? texture_->getImage() : nullptr;
    if (!renderer || !image || particleCount_ == 0) return;
    const float scale = contentScale();
    // The texture rect is in points; the scale turns it into image pixels.
    const Rect from(textureRect_.origin * scale, textureRect_.size * scale);
    const float size = startSize_ > 0 ? startSize_ : std::max(textureRect_.size.width, textureRect_.size.height);
    // Written as negated comparisons so that NaN is refused along with zero and negative sizes.
    if (!(size > 0) || !(from.size.width > 0) || !(from.size.height > 0)) return;
    const uint8_t opacity = static_cast<uint8_t>(startColor_.a * getDisplayedOpacity() / 255);
    // Premultiplied when the list blends that way, else straight.
    const Rgb rgb(startColor_.r, startColor_.g, startColor_.b);
    // The colour must match the blend source: with ONE the blending no longer multiplies by alpha,
    // so it has to be in the colour already.
    const Rgba color = blendFunc_.src == gl_blend::ONE ? premultiplied(rgb, opacity) : Rgba(rgb.r, rgb.g, rgb.b, opacity);
    // Three corners fix the quad, in the same order as the positions below: bottom left, bottom
    // right, top left. Image rows run downwards, so the bottom corners take the largest y.
    const Point texels[3] = {Point(from.getMinX(), from.getMaxY()), Point(from.getMaxX(), from.getMaxY()), from.origin};
    const float half = size / 2;
    for (unsigned i = 0; i < particleCount_; ++i) {
        // The offset depends only on the index, so a particle keeps its place while the count
        // changes around it.
        const Point at(posVar_.x * spread(i, 0), posVar_.y * spread(i, 1));
        const Point corners[3] = {Point(at.x - half, at.y - half), Point(at.x + half, at.y - half),
                                  Point(at.x - half, at.y + half)};
        renderer->drawTexturedQuad(*image, corners, texels, color, blendFunc_, texture_->isAntiAlias(), false);
    }
}

void ParticleSystem::describe(DumpFields& fields) const {
    Node::describe(fields);
    fields.addInt("particles", particleCount_);
    fields.addInt("total", totalParticles_);
    if (!active_) fields.addFlag("stopped");
    if (positionType_ != kPositionTypeFree) fields.addInt("positionType", positionType_);
    if (autoRemoveOnFinish_) fields.addFlag("autoRemove");
}

}  // namespace engine
