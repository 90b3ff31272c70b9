/*
 * Builds a row from up to two background nodes and switches which one is visible. The factories
 * lead to initWithNode, directly or through initWithFrameName, which first turns frame names into
 * nodes; setTouched then flips the visibility of both.
 */
#include "ces/CEScrollView/CETableViewCell.h"

#include "ces/CEScrollView/CEScrollUtil.h"
#include "engine/sprite/Sprite.h"

namespace ce {

using engine::Node;
using engine::Size;

namespace {

// A plain node of `size` holding the frame's sprite stretched over it; none for an
// unknown frame.
Node* stretchedBackground(const std::string& frameName, const Size& size) {
    engine::Sprite* sprite = createStretchedSprite(frameName, size);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(engine::Point());
    sprite->setPosition(engine::Point());
    // The sprite carries the stretching scale, so an unscaled holder around it gives the cell a
    // background whose content size is really `size`.
    Node* holder = Node::create();
    holder->setContentSize(size);
    holder->addChild(sprite);
    return holder;
}

}  // namespace

CETableViewCell* CETableViewCell::createWithNode(Node* normal, Node* selected) {
    CETableViewCell* cell = new CETableViewCell();
    return engine::autoreleased(cell, cell->initWithNode(normal, selected));
}

CETableViewCell* CETableViewCell::createWithFrameName(const std::string& normalFrame,
                                                      const std::string& selectedFrame, const Size& size) {
    CETableViewCell* cell = new CETableViewCell();
    return engine::autoreleased(cell, cell->initWithFrameName(normalFrame, selectedFrame, size));
}

bool CETableViewCell::initWithNode(Node* normal, Node* selected) {
    if (!TableViewCell::init()) return false;
    normalBg_ = normal;
    selectedBg_ = selected;
    if (normal) addChild(normal);
    if (selected) {
        // Matches the initial touched_ of false. setTouched returns early for an unchanged state,
        // so a selected background left visible here would stay until the row had been touched and
        // released.
        selected->setVisible(false);
        addChild(selected);
    }
    return true;
}

bool CETableViewCell::initWithFrameName(const std::string& normalFrame, const std::string& selectedFrame,
                                        const Size& size) {
    if (!initWithNode(stretchedBackground(normalFrame, size), stretchedBackground(selectedFrame, size))) {
        return false;
    }
    setContentSize(size);
    return true;
}

void CETableViewCell::setTouched(bool touched) {
    if (touched == touched_) return;
    touched_ = touched;
    // Each background is handled on its own: a touched cell without a selected background shows
    // none, since the normal one is hidden all the same.
    if (normalBg_) normalBg_->setVisible(!touched);
    if (selectedBg_) selectedBg_->setVisible(touched);
}

void CETableViewCell::describe(engine::DumpFields& fields) const {
    TableViewCell::describe(fields);
    if (touched_) fields.addFlag("touched");
}

}  // namespace ce
