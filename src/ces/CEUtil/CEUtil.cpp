#include "ces/CEUtil/CEUtil.h"

#include "ces/CEButton/CEMenu.h"
#include "ces/CEButton/CETabBar.h"
#include "ces/CEScrollView/CETableView.h"
#include "engine/base/Log.h"
#include "engine/control/Visibility.h"
#include "engine/event/Touch.h"
#include "engine/nodefile/NodeFileReader.h"
#include "engine/platform/Audio.h"
#include "engine/scroll/ScrollView.h"

namespace ce {

void playClickSound() { engine::Audio::getInstance()->playEffect(kClickSound); }

void setCEcomponentSoundEffect(bool on) {
    CEMenu::playSoundEffect = on;
    CETabBar::playSoundEffect = on;
    CETableView::playSoundEffect = on;
}

engine::Node* getNodeWithCcbiFileName(const char* fileName) {
    engine::NodeFileReader* reader = new engine::NodeFileReader(engine::NodeLoaderLibrary::createDefault());
    engine::Node* root = reader->readNodeFile(fileName ? fileName : "");
    reader->release();
    return root;
}

bool isVisibleAndHasVisibleParents(engine::Node* node) {
    ENGINE_ASSERT(node, "isVisibleAndHasVisibleParents");
    return node && engine::isVisibleWithAncestors(node);
}

engine::Node* createWithNode(engine::Node* node) {
    if (!node) {
        engine::warn("ce::createWithNode: no node to wrap");
        return nullptr;
    }
    engine::Node* container = engine::Node::create();
    node->setAnchorPoint(engine::Point());
    container->addChild(node);
    container->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size& size = node->getContentSize();
    container->setContentSize(engine::Size(size.width * node->getScaleX(), size.height * node->getScaleY()));
    return container;
}

bool touchInScrollView(engine::Touch* touch, engine::Node* node) {
    ENGINE_ASSERT(node, "touchInScrollView");
    if (!node || !touch) return false;
    for (engine::Node* parent = node->getParent(); parent; parent = parent->getParent()) {
        if (engine::ScrollView* scrollView = dynamic_cast<engine::ScrollView*>(parent)) {
            const engine::Point point = scrollView->convertToNodeSpace(touch->getLocation());
            return engine::Rect(engine::Point(), scrollView->getViewSize()).containsPoint(point);
        }
    }
    return false;
}

}  // namespace ce
