/*
 * Keeps a stack of begun targets and, while it holds any, a visit hook on Node that copies a
 * visited node's state into the innermost target's record. With drawing on, begin also opens a
 * canvas on the renderer over the texture's image, and drawing_ remembers that there is one to
 * close. Both end and the destructor leave through leaveStack, which closes the canvas and takes
 * the hook away with the last target.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/sprite/ContentScale.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/Texture.h"

namespace engine {

namespace {

// Begun targets, innermost last.
std::vector<RenderTarget*>& begunTargets() {
    static std::vector<RenderTarget*> targets;
    return targets;
}

uint8_t channel(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

RenderTarget::~RenderTarget() {
    // leaveStack reads sprite_ to find the canvas it closes, so it has to run before the sprite is
    // released.
    if (leaveStack()) warn("RenderTarget: destroyed while begun");
    safeRelease(sprite_);
}

RenderTarget* RenderTarget::create(int width, int height) {
    RenderTarget* target = new RenderTarget();
    return autoreleased(target, target->initWithSize(width, height));
}

bool RenderTarget::initWithSize(int width, int height) {
    const float scale = contentScale();
    // Rounded up so that a fractional scale cuts nothing off: 3 points at scale 1.5 are 4.5
    // pixels, so 5. The sides stay floats until they are checked, before the casts to unsigned.
    const float pixelsWide = std::ceil(width * scale), pixelsHigh = std::ceil(height * scale);
    if (width <= 0 || height <= 0 || pixelsWide > Texture::kMaxPixelsSide || pixelsHigh > Texture::kMaxPixelsSide) {
        warn("RenderTarget: no picture of %d x %d", width, height);
        return false;
    }
    if (!Node::init()) return false;
    Texture* texture =
        Texture::createWithPixelSize(static_cast<unsigned>(pixelsWide), static_cast<unsigned>(pixelsHigh));
    texture->setCanvas();
    Sprite* sprite = Sprite::createWithTexture(texture);
    if (!sprite) return false;
    sprite->setFlipY(true);
    assignRetained(sprite_, sprite);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void RenderTarget::begin() {
    if (isBegun()) {
        warn("RenderTarget::begin: already begun");
        return;
    }
    // The check above keeps a target from standing in the stack twice, so leaveStack has a single
    // entry to remove.
    begunTargets().push_back(this);
    Node::setVisitHook(&RenderTarget::recordVisit);
    if (Renderer::isDrawingEnabled()) {
        if (Image* picture = sprite_->getTexture()->canvasImage()) {
            Renderer::getInstance()->beginCanvas(*picture, contentScale());
            drawing_ = true;
        }
    }
}

void RenderTarget::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTarget::end() {
    // Only a warning: this target still ends, and the inner one stays begun and goes on receiving
    // visits.
    if (isBegun() && begunTargets().back() != this) {
        warn("RenderTarget::end: a target begun inside this one is still begun");
    }
    if (!leaveStack()) warn("RenderTarget::end: not begun");
}

bool RenderTarget::leaveStack() {
    std::vector<RenderTarget*>& targets = begunTargets();
    auto found = std::find(targets.begin(), targets.end(), this);
    if (found == targets.end()) return false;
    targets.erase(found);
    if (drawing_) {
        drawing_ = false;
        Image* picture = sprite_->getTexture()->canvasImage();
        if (Renderer::isDrawingEnabled() && picture) Renderer::getInstance()->endCanvas(*picture);
    }
    // The hook must go with the last target, since recordVisit takes back() of the stack without
    // checking that there is one.
    if (targets.empty()) Node::setVisitHook(nullptr);
    return true;
}

bool RenderTarget::isBegun() const {
    const std::vector<RenderTarget*>& targets = begunTargets();
    return std::find(targets.begin(), targets.end(), this) != targets.end();
}

void RenderTarget::clear(float r, float g, float b, float a) {
    visits_.clear();
    clearColor_ = Rgba(channel(r), channel(g), channel(b), channel(a));
    ++clearCount_;
    if (Renderer::isDrawingEnabled()) {
        if (Image* picture = sprite_->getTexture()->canvasImage()) picture->fill(clearColor_);
    }
}

void RenderTarget::draw() {
    Node::draw();
    if (Renderer::current()) sprite_->visit();
}

void RenderTarget::recordVisit(Node* node) {
    RenderTarget* target = begunTargets().back();
    // The state is copied now because the node may move, change or die before the record is read.
    // A node visited twice gets two entries.
    target->visits_.push_back(Visit{node, node->getPosition(), node->getScaleX(), node->getScaleY(),
                                    node->getColor(), node->getOpacity()});
}

unsigned RenderTarget::visitCountOf(const Node* node) const {
    return static_cast<unsigned>(
        std::count_if(visits_.begin(), visits_.end(), [node](const Visit& visit) { return visit.node == node; }));
}

void RenderTarget::describe(DumpFields& fields) const {
    Node::describe(fields);
    if (!visits_.empty()) fields.addInt("visits", static_cast<long>(visits_.size()));
    if (isBegun()) fields.addFlag("begun");
}

}  // namespace engine
