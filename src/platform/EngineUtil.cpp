#include "platform/EngineUtil.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/sprite/Texture.h"
#include "engine/sprite/TextureCache.h"

using engine::Node;
using engine::Point;
using engine::Rect;
using engine::SpriteFrame;

namespace {

// The frame of `name` from the cache, or one made from the image file of that name;
// `madeFromFile` tells which.
SpriteFrame* findFrame(const std::string& name, bool& madeFromFile) {
    madeFromFile = false;
    if (SpriteFrame* cached = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) return cached;
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage(name);
    if (!texture) return nullptr;
    madeFromFile = true;
    return SpriteFrame::createWithTexture(texture, Rect(Point(), texture->getContentSize()));
}

}  // namespace

void EngineUtil::addChildToParentCenter(Node* child, Node* parent) {
    if (!parent) {
        engine::warn("EngineUtil::addChildToParentCenter: no parent");
        return;
    }
    const engine::Size& size = parent->getContentSize();
    addChildToParent(child, parent, Point(size.width * 0.5f, size.height * 0.5f), Point(0.5f, 0.5f));
}

void EngineUtil::addChildToParent(Node* child, Node* parent, const Point& position) {
    addChildToParent(child, parent, position, Point(0, 0));
}

void EngineUtil::addChildToParent(Node* child, Node* parent, const Point& position, const Point& anchorPoint) {
    if (!child || !parent) {
        engine::warn("EngineUtil::addChildToParent: no %s", child ? "parent" : "child");
        return;
    }
    child->setAnchorPoint(anchorPoint);
    child->setPosition(position);
    parent->addChild(child);
}

SpriteFrame* EngineUtil::getSpriteFrame(const std::string& name) {
    bool madeFromFile = false;
    return findFrame(name, madeFromFile);
}

engine::Sprite* EngineUtil::spriteOrEmpty(const std::string& frameName) {
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName)) return sprite;
    engine::androidLog(engine::kLogWarn, "EngineUtil", "no frame %s: an empty sprite stands in", frameName.c_str());
    return engine::Sprite::create();
}

SpriteFrame* EngineUtil::getSpriteFrameAndSaveCache(const std::string& name) {
    bool madeFromFile = false;
    SpriteFrame* frame = findFrame(name, madeFromFile);
    if (madeFromFile) engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    return frame;
}

bool EngineUtil::isInsideName(const std::string& name) {
    return engine::isInsideName(name);
}

SpriteFrame* EngineUtil::getSpriteFrameInFolder(const std::string& folder, const std::string& name,
                                                const std::string& extension, bool saveCache) {
    if (!isInsideName(name)) {
        engine::warn("EngineUtil: refused the picture name \"%s\" under \"%s\"", name.c_str(), folder.c_str());
        return nullptr;
    }
    const std::string path = folder + "/" + name + extension;
    return saveCache ? getSpriteFrameAndSaveCache(path) : getSpriteFrame(path);
}

Rect EngineUtil::getNodeWorldRect(Node* node) {
    if (!node) {
        engine::warn("EngineUtil::getNodeWorldRect: no node");
        return Rect();
    }
    Point origin = node->getPosition();
    if (Node* parent = node->getParent()) {
        origin = parent->convertToWorldSpace(origin);
    } else {
        engine::warn("EngineUtil::getNodeWorldRect: the node has no parent; its position stands for the world");
    }
    const engine::Size& size = node->getContentSize();
    const Point& anchor = node->getAnchorPoint();
    return Rect(origin - Point(size.width * anchor.x, size.height * anchor.y), size);
}

std::string EngineUtil::fixedLabelTTFString(const std::string& text) {
    std::string fixed;
    fixed.reserve(text.size() + text.size() / 2);
    for (size_t i = 0; i < text.size(); ++i) {
        fixed += text[i];
        if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == '\n') fixed += ' ';
    }
    return fixed;
}

bool EngineUtil::writeablePathExistFile(const char* name) {
    if (!name) return false;
    const std::string path = engine::Files::getInstance()->getWritablePath() + name;
    // Regular files only: opening a named pipe planted there would block.
    FILE* file = engine::openRegularFile(path);
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool EngineUtil::copyFileToWritablePath(const char* source, const char* name) {
    if (!source || !name) {
        engine::warn("EngineUtil::copyFileToWritablePath: no %s", source ? "target name" : "source");
        return false;
    }
    engine::Files* files = engine::Files::getInstance();
    std::string data;
    if (!files->getContents(source, data)) {
        engine::warn("EngineUtil::copyFileToWritablePath: cannot read \"%s\"", source);
        return false;
    }
    const std::string target = files->getWritablePath() + name;
    if (!engine::writeFileAtomically(target, data, 0600)) {
        engine::warn("EngineUtil::copyFileToWritablePath: cannot write \"%s\"", target.c_str());
        return false;
    }
    return true;
}

void EngineUtil::delayCall(float delay, engine::Object* target, engine::ScheduleFn selector) {
    if (!target || !selector) {
        engine::warn("EngineUtil::delayCall: no target or no selector");
        return;
    }
    engine::Director::getInstance()->getScheduler()->scheduleSelector(selector, target, 0, 0, delay, false);
}
