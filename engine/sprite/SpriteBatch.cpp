/*
 * Builds a scene node around one retained texture and checks that added children use it. Both
 * factories end in initWithTexture, which runs Node::init before it takes the texture; the file
 * form fetches the texture from TextureCache first.
 */
#include "engine/sprite/SpriteBatch.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"

namespace engine {

SpriteBatch::~SpriteBatch() { safeRelease(texture_); }

SpriteBatch* SpriteBatch::create(const std::string& file) {
    SpriteBatch* batch = new SpriteBatch();
    return autoreleased(batch, batch->initWithFile(file));
}

SpriteBatch* SpriteBatch::createWithTexture(Texture* texture) {
    SpriteBatch* batch = new SpriteBatch();
    return autoreleased(batch, batch->initWithTexture(texture));
}

bool SpriteBatch::initWithTexture(Texture* texture) {
    if (!Node::init()) return false;
    setTexture(texture);
    return true;
}

bool SpriteBatch::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    return texture && initWithTexture(texture);
}

void SpriteBatch::setTexture(Texture* texture) { assignRetained(texture_, texture); }

void SpriteBatch::addChild(Node* child, int zOrder, int tag) {
    // The check compares Texture pointers, so one picture loaded as two Texture objects also
    // warns. A null child matches neither branch and goes on to Node::addChild without a warning.
    if (const Sprite* sprite = dynamic_cast<const Sprite*>(child)) {
        if (sprite->getTexture() != texture_) warn("SpriteBatch: a child sprite of another texture");
    } else if (child) {
        warn("SpriteBatch: a child that is not a sprite");
    }
    Node::addChild(child, zOrder, tag);
}

}  // namespace engine
