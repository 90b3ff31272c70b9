#include "game/view/MainMenu.h"

#include "game/view/control/ControlSlot.h"

bool MainMenu::init() {
    if (!Node::init()) return false;
    setContentSize(engine::Size(kSize, kSize));
    centerBtn_ = control_slot::add(this, engine::Size(60, 60), engine::Point(kSize - 64, 4));
    control_slot::add(this, engine::Size(50, 50), engine::Point(kSize - 124, 8))->setTag(kStrengthenTag);
    setOpened(false);
    return true;
}

void MainMenu::setOpened(bool opened) {
    opened_ = opened;
    if (engine::Node* strengthen = getMainUIBtnByTag(kStrengthenTag)) strengthen->setVisible(opened);
}
