#pragma once
// The main screen's main menu at the bottom right, in its smallest form: the place
// of its centre button and of the strengthen button (tag 7), which shows while the
// menu is open. The other menu buttons, the looks and the opening animation join it
// with the main screen.

#include "engine/base/Create.h"
#include "engine/scene/Node.h"

class MainMenu : public engine::Node {
public:
    static constexpr float kSize = 100;
    static constexpr int kStrengthenTag = 7;

    ENGINE_CREATE_FUNC(MainMenu)
    bool init() override;

    engine::Node* getCenterBtn() const { return centerBtn_; }
    // A menu button by its tag; none for an unknown tag.
    engine::Node* getMainUIBtnByTag(int tag) const { return getChildByTag(tag); }
    // Whether the menu is open; its buttons show only then.
    bool isOpened() const { return opened_; }
    void setOpened(bool opened);

private:
    engine::Node* centerBtn_ = nullptr;  // a child
    bool opened_ = false;
};
