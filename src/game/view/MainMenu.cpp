#include "game/view/MainMenu.h"

#include "game/view/control/ControlSlot.h"

bool MainMenu::init() {
    if (!Node::init()) return false;
    setContentSize(engine::Size(kSize, kSize));
    centerBtn_ = control_slot::add(this, engine::Size(50, 50), engine::Point(kSize - 54, 4));
    // Left of the centre button while the menu is open.
    control_slot::add(this, engine::Size(40, 40), engine::Point(kSize - 98, 8))->setTag(kStrengthenTag);
    setOpened(false);
    return true;
}

void MainMenu::setOpened(bool opened) {
    opened_ = opened;
    if (engine::Node* strengthen = getMainUIBtnByTag(kStrengthenTag)) strengthen->setVisible(opened);
}
