#pragma once
// A node whose sprite children share one texture and would be drawn in one call.
// Headless it is state only: the texture, the blend function, and a warning for a
// child that does not fit (it is added all the same).

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

class SpriteBatch : public Node {
public:
    SpriteBatch() = default;
    ~SpriteBatch() override;

    // None when the image cannot be read.
    static SpriteBatch* create(const std::string& file);
    static SpriteBatch* createWithTexture(Texture* texture);
    virtual bool initWithTexture(Texture* texture);
    bool initWithFile(const std::string& file);

    Texture* getTexture() const { return texture_; }
    void setTexture(Texture* texture);
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }

    // The shorter forms come here too.
    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

private:
    Texture* texture_ = nullptr;
    BlendFunc blendFunc_;
};

}  // namespace engine
